#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/signal.h"

namespace gv {

class Scene;

enum class AdvertKind { Banner, Interstitial, Rewarded };
constexpr int kAdvertKindCount = 3;
const char* advertKindName(AdvertKind kind);
// "banner", "interstitial", "rewarded"; false when the word is none of them.
bool parseAdvertKind(std::string_view word, AdvertKind& kind);

struct AdRequest {};  // an empty request: no keywords, no targeting

// What watching a rewarded advert earns, named by the game that asks for the advert.
struct Reward {
    std::string type;
    double amount = 0;
};

// Density-independent units, as advert services size their banners.
struct AdSize {
    int width = 0;
    int height = 0;
};

enum class AdPosition { Bottom };

// One advert object of any kind. Notifications are delivered on the main thread between frames.
class Advert {
public:
    Advert(AdvertKind kind, std::string unitId, Reward reward = {}) : kind_(kind), unitId_(std::move(unitId)), reward_(std::move(reward)) {}
    virtual ~Advert() = default;

    AdvertKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    // Rewarded only: what earnedReward hands over.
    const Reward& reward() const { return reward_; }

    // A load while one is already on its way is ignored: the first answer still comes.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Interstitial and rewarded: show now (a show before loading shows nothing). A loaded advert
    // is good for one showing: isLoaded() is false again once it is shown.
    virtual void show() = 0;
    // Releases the advert; it sends no notification afterwards.
    virtual void destroy() = 0;
    virtual bool destroyed() const = 0;

    // Banner only: its size on screen in pixels.
    virtual float heightInPixels() const { return 0.0f; }
    virtual float widthInPixels() const { return 0.0f; }

    Signal<> loaded;
    Signal<std::string> failedToLoad;
    Signal<> closed;
    Signal<Reward> earnedReward;

private:
    AdvertKind kind_;
    std::string unitId_;
    Reward reward_;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void initialise(std::function<void()> onComplete) = 0;
    virtual AdSize adaptiveBannerSizeFullWidth() const = 0;
    virtual std::shared_ptr<Advert> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<Advert> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<Advert> createRewarded(const std::string& unitId, Reward reward) = 0;

    // Engine hooks. Runs the notifications that are due; main thread, between frames.
    virtual void deliverNotifications() = 0;
    // Once per frame (countdowns, load latency).
    virtual void update() {}
    // A tap in canvas units; true when an advert on screen took it.
    virtual bool handleTap(Vec2 /*canvasPoint*/) { return false; }
    // Whether an advert on screen would take a tap at this point (asks, changes nothing).
    virtual bool covers(Vec2 /*canvasPoint*/) const { return false; }
    // Drawn over the current scene (cards, the banner strip); null when nothing is on screen.
    virtual const Scene* overlay() const { return nullptr; }
    // The window size in pixels, for the adaptive banner.
    virtual void setScreenSize(int /*widthPixels*/, int /*heightPixels*/) {}
    // Pixels per density-independent unit, when the platform knows it; without it a window's
    // width counts as 360 units.
    virtual void setScreenDensity(float /*pixelsPerUnit*/) {}

    // How many loads of a kind were asked for since the last reset (the engine resets on scene load).
    int loadRequests(AdvertKind kind) const { return requests_[static_cast<size_t>(kind)]; }
    void resetRequestCounts() {
        requests_ = {};
        countsReset();
    }

protected:
    void countLoadRequest(AdvertKind kind) { ++requests_[static_cast<size_t>(kind)]; }
    // For services that keep counts of their own (shows) to reset them with the load counts.
    virtual void countsReset() {}

private:
    std::array<int, kAdvertKindCount> requests_{};
};

class Settings;
struct Stage;

// Our own offline house adverts, drawn by the engine over the stage's canvas and timed on its
// clock. Latency, no-fill rate and the cards' words, colours, pictures and layout come from
// settings; a layout that cannot be used throws std::runtime_error naming every fault.
std::unique_ptr<AdvertService> createHouseAdvertService(const Settings& settings, const std::string& artDir, const Stage& stage);

// Answers only when told to: for the script driver and tests.
class ScriptedAdvertService : public AdvertService {
public:
    // The newest live advert of `kind` answers `what` ("loaded", "failed", "closed", "reward").
    // Returns false and fills `error` when there is no such advert or the word is unknown.
    virtual bool answer(AdvertKind kind, std::string_view what, std::string& error) = 0;
    // How many times an advert of `kind` was shown since the last reset.
    virtual int shows(AdvertKind kind) const = 0;
};

std::unique_ptr<ScriptedAdvertService> createScriptedAdvertService();

}  // namespace gv
