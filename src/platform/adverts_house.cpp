/*
 * Serves adverts offline: loads are answered after a set wait, and what loaded is shown through
 * HouseCards. load() starts a frame count on the advert, update() runs it down and queues the
 * answer, and delivering the queue marks the advert loaded and tells its listeners. A banner
 * appears on that delivery, while the other kinds wait for show(). The service keeps weak
 * references to its adverts and they hold a plain pointer back, so whichever goes first has to
 * clear what the other holds. One card and one banner at most are up at a time.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/advert_cards.h"
#include "platform/advert_queue.h"
#include "platform/adverts.h"
#include "platform/debug_log.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace gv {
namespace {

// Waits are held in frames. readConfig() replaces each of these values; the defaults equal its
// fallback seconds at 30 frames a second, such as 0.5 seconds for 15 frames.
struct HouseConfig {
    int latencyFrames = 15;
    double noFillRate = 0.0;
    int closeAfterFrames = 90;
    int rewardFrames = 300;
    std::uint32_t seed = 1;
};

// Holds the time between nothing and an hour, logs a value it had to change, and rounds to the
// nearest frame. At 30 frames a second 0.5 gives 15, -2 gives 0, and 0.01 also rounds to 0.
int framesFor(const Settings& settings, const char* key, double fallbackSeconds, int framesPerSecond) {
    double seconds = settings.number(key, fallbackSeconds);
    if (seconds < 0 || seconds > 3600) {
        const double fixed = std::clamp(seconds, 0.0, 3600.0);
        debugLog("house adverts: '" + std::string(key) + "' is " + std::to_string(seconds) + "; using " + std::to_string(fixed));
        seconds = fixed;
    }
    return static_cast<int>(std::lround(seconds * framesPerSecond));
}

HouseConfig readConfig(const Settings& settings, int framesPerSecond) {
    HouseConfig c;
    c.latencyFrames = framesFor(settings, "adverts.house.latency_seconds", 0.5, framesPerSecond);
    c.closeAfterFrames = framesFor(settings, "adverts.house.interstitial_close_after_seconds", 3, framesPerSecond);
    c.rewardFrames = framesFor(settings, "adverts.house.rewarded_seconds", 10, framesPerSecond);
    const double rate = settings.number("adverts.house.no_fill_rate", 0.0);
    // At 0 no load fails for want of an advert; at 1 every load does, because draw() stays below
    // 1.
    c.noFillRate = std::clamp(rate, 0.0, 1.0);
    if (c.noFillRate != rate)
        debugLog("house adverts: 'adverts.house.no_fill_rate' is " + std::to_string(rate) + "; using " + std::to_string(c.noFillRate));
    c.seed = static_cast<std::uint32_t>(settings.wholeNumber("adverts.house.random_seed", 1, 0, 0xffffffff));
    return c;
}

class HouseService;

// Has to be owned by a shared_ptr, as make() arranges, because the service takes shared and weak
// references from the object itself.
class HouseAdvert : public Advert, public std::enable_shared_from_this<HouseAdvert> {
public:
    HouseAdvert(HouseService* service, AdvertKind kind, std::string unitId, AdSize size, Reward reward)
        : Advert(kind, std::move(unitId), std::move(reward)), service_(service), size_(size) {}
    ~HouseAdvert() override;

    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_ && !destroyed_; }
    void show() override;
    void destroy() override;
    bool destroyed() const override { return destroyed_; }
    float heightInPixels() const override;
    float widthInPixels() const override;

    // Frames until the pending load answers; negative when none is on its way.
    int pendingFrames = -1;
    // Written by the service: set when a good answer is delivered, cleared when the advert is
    // shown or a load fails.
    bool loaded_ = false;
    AdSize size() const { return size_; }
    // Called when the service goes first. From then on load() and show() do nothing and the pixel
    // sizes are zero.
    void detach() { service_ = nullptr; }

private:
    HouseService* service_;
    AdSize size_;
    bool destroyed_ = false;
};

class HouseService : public QueuedAdvertService<AdvertService> {
public:
    // Members are set up in the order they are declared, so config_ must stay ahead of random_,
    // and canvas_ ahead of the screen sizes. Until setScreenSize() is called, one pixel counts as
    // one canvas unit. A layout that cannot be used throws from here.
    HouseService(const Settings& settings, const std::string& artDir, const Stage& stage)
        : config_(readConfig(settings, stage.framesPerSecond)),
          random_(config_.seed),
          cards_(artDir, HouseCardLook::fromSettings(settings), HouseCardLayout::fromSettings(settings, stage.canvas), stage),
          canvas_(stage.canvas),
          screenWidth_(canvas_.x),
          screenHeight_(canvas_.y) {}

    ~HouseService() override {
        // Adverts may outlive the service, and their destructors would call back into it. The one
        // in cardHold_ is detached here as well, before that member is released.
        for (auto& weak : adverts_)
            if (auto advert = weak.lock()) advert->detach();
    }

    AdSize adaptiveBannerSizeFullWidth() const override {
        const float density = pixelsPerUnit();
        const int width = static_cast<int>(std::lround(screenWidth_ / density));
        // 15% of the width, held between 50 and 90: a width of 360 gives 54, 320 gives 50 and 800
        // gives 90.
        const int height = std::clamp(static_cast<int>(std::lround(width * 0.15)), 50, 90);
        return {width, height};
    }

    void update() override {
        std::erase_if(adverts_, [](const auto& weak) { return weak.expired(); });
        // Answers only go into the queue, so nothing here adds or removes adverts mid-loop.
        for (const auto& weak : adverts_) {
            auto advert = weak.lock();
            if (!advert || advert->destroyed() || advert->pendingFrames < 0) continue;
            // Counts and tests in the same pass, so a wait of 15 is answered on the 15th update
            // and a wait of 0 on the next one. answerLoad() sets the count back to -1, so each
            // wait is answered once.
            if (advert->pendingFrames > 0) --advert->pendingFrames;
            if (advert->pendingFrames == 0) answerLoad(*advert);
        }
        // tick() stands first so that the countdown runs whether or not the card has an owner.
        if (cards_.tick() && cardOwner_ != nullptr) {
            queue_.push(cardOwner_->weak_from_this(), [](Advert& a) { a.earnedReward.emit(a.reward()); });
        }
    }

    bool handleTap(Vec2 canvasPoint) override {
        if (cards_.card() != HouseCards::Card::None) {
            if (cards_.closeAt(canvasPoint)) closeCard();
            return true;  // nothing under a card can be reached
        }
        return cards_.bannerContains(canvasPoint);
    }

    const Scene* overlay() const override { return cards_.anythingShown() ? &cards_.scene() : nullptr; }

    void setScreenSize(int widthPixels, int heightPixels) override {
        // Keeps the last usable size; a zero would make the scale that layoutBanner() divides by
        // zero.
        if (widthPixels <= 0 || heightPixels <= 0) return;
        screenWidth_ = static_cast<float>(widthPixels);
        screenHeight_ = static_cast<float>(heightPixels);
        layoutBanner();
    }
    void setScreenDensity(float pixelsPerUnit) override {
        density_ = pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 0.0f;
        layoutBanner();
    }

    // Without a density a window 1080 pixels wide gives 3 pixels per unit, which makes it 360
    // units wide.
    float pixelsPerUnit() const { return density_ > 0 ? density_ : screenWidth_ / 360.0f; }

    // --- for the adverts ---
    void noteLoad(AdvertKind kind) { countLoadRequest(kind); }
    int latencyFrames() const { return config_.latencyFrames; }

    void showCard(HouseAdvert& advert) {
        // Returns before loaded_ is cleared, so the refused advert keeps its load and can be shown
        // later.
        if (cards_.card() != HouseCards::Card::None) {
            debugLog(std::string("house adverts: show() of a ") + advertKindName(advert.kind()) + " while another card is up; ignored");
            return;
        }
        advert.loaded_ = false;  // one showing per load
        cardOwner_ = &advert;
        // A card on screen stays until the player closes it, even when the scene that showed it
        // has ended and let go of its advert (the game leaves for the title under the card).
        cardHold_ = advert.shared_from_this();
        // show() has turned banners away, so what is not an interstitial here is rewarded.
        if (advert.kind() == AdvertKind::Interstitial) cards_.showInterstitial(config_.closeAfterFrames);
        else cards_.showRewarded(config_.rewardFrames);
    }

    // The advert is destroyed or gone: take down what it has on screen, without a word.
    void forget(const HouseAdvert& advert) {
        if (cardOwner_ == &advert) {
            cards_.hideCard();
            // Cleared before the hold is dropped: releasing the last reference runs the advert's
            // destructor, which calls forget() again and must find nothing left to do.
            cardOwner_ = nullptr;
            cardHold_.reset();
        }
        if (bannerOwner_ == &advert) {
            cards_.hideBanner();
            bannerOwner_ = nullptr;
        }
    }

    const HouseCards& cards() const { return cards_; }

private:
    std::shared_ptr<Advert> make(AdvertKind kind, const std::string& unitId, AdSize size, Reward reward) override {
        auto advert = std::make_shared<HouseAdvert>(this, kind, unitId, size, std::move(reward));
        // Kept weakly, so the caller decides how long the advert lives; update() drops the entries
        // that have expired.
        adverts_.push_back(advert);
        return advert;
    }

    // Uniform in [0, 1) from the seeded generator, the same on every platform.
    double draw() { return static_cast<double>(random_() >> 8) / static_cast<double>(1u << 24); }

    void answerLoad(HouseAdvert& advert) {
        // Cleared before the answer is delivered, so a load() made in between starts a new wait.
        advert.pendingFrames = -1;
        std::string reason;
        // An empty id fails without a draw and so leaves the random sequence where it was.
        // Otherwise, with a rate of 0.25, a draw of 0.1 fails and one of 0.25 loads.
        if (advert.unitId().empty()) reason = "no advert unit id was given";
        else if (draw() < config_.noFillRate) reason = "no fill: the house has no advert for unit '" + advert.unitId() + "' right now";
        std::weak_ptr<Advert> target = advert.weak_from_this();
        if (reason.empty()) {
            // The state changes on delivery, not now, and before the signal, so a listener can
            // call show() straight away. The cast holds because the target is a HouseAdvert.
            queue_.push(target, [this](Advert& a) {
                auto& house = static_cast<HouseAdvert&>(a);
                house.loaded_ = true;
                if (house.kind() == AdvertKind::Banner) showBanner(house);
                a.loaded.emit();
            });
        } else {
            queue_.push(target, [this, reason](Advert& a) {
                auto& house = static_cast<HouseAdvert&>(a);
                house.loaded_ = false;
                // A banner whose reload fails gives up the strip before its listeners hear of it.
                if (bannerOwner_ == &house) forget(house);
                a.failedToLoad.emit(reason);
            });
        }
    }

    void showBanner(HouseAdvert& banner) {
        // The newest banner to load takes over the strip. When the earlier one is destroyed,
        // forget() sees that it is not the owner and leaves the strip up.
        bannerOwner_ = &banner;
        layoutBanner();
    }

    void layoutBanner() {
        if (bannerOwner_ == nullptr) return;
        // Pixels on screen, then canvas units through the same fit-and-centre the renderer uses.
        const float pixels = static_cast<float>(bannerOwner_->size().height) * pixelsPerUnit();
        // With a 1920 by 1080 window over a 1280 by 720 canvas the scale is 1.5; a banner 90 units
        // tall at a density of 2 is 180 pixels, or 120 canvas units.
        const float canvasScale = std::min(screenWidth_ / canvas_.x, screenHeight_ / canvas_.y);
        cards_.showBanner(pixels / canvasScale);
    }

    void closeCard() {
        // Copied because cardOwner_ is cleared before the notice is queued. The notice must take
        // its weak reference before the hold goes, as that may free the advert.
        HouseAdvert* owner = cardOwner_;
        cards_.hideCard();
        cardOwner_ = nullptr;
        if (owner != nullptr) queue_.push(owner->weak_from_this(), [](Advert& a) { a.closed.emit(); });
        cardHold_.reset();  // a game that still holds the advert hears the close; a gone one does not
    }

    HouseConfig config_;
    std::mt19937 random_;
    HouseCards cards_;
    std::vector<std::weak_ptr<HouseAdvert>> adverts_;
    HouseAdvert* cardOwner_ = nullptr;       // cleared by the advert when it is destroyed or freed
    std::shared_ptr<HouseAdvert> cardHold_;  // keeps the advert of the card on screen alive
    // Has no hold beside it, unlike the card: the strip goes as soon as the game lets go of its
    // banner.
    HouseAdvert* bannerOwner_ = nullptr;
    Vec2 canvas_;
    float screenWidth_;
    float screenHeight_;
    float density_ = 0.0f;  // 0: not told
};

HouseAdvert::~HouseAdvert() {
    if (service_ != nullptr) service_->forget(*this);
}

void HouseAdvert::load(const AdRequest&) {
    if (service_ == nullptr) return;
    // Counted ahead of the checks below, so a repeated load, or one on a destroyed advert, still
    // shows in the count.
    service_->noteLoad(kind());
    if (destroyed_) return;
    // A second load while one is on its way keeps the first countdown: a game that asks every
    // frame still gets its answer after the usual wait instead of never.
    if (pendingFrames >= 0) return;
    // Even a wait of 0 is answered from update(), so listeners are not called from inside load().
    pendingFrames = service_->latencyFrames();
}

void HouseAdvert::show() {
    // A banner needs no show(): it goes up when its load is delivered.
    if (service_ == nullptr || destroyed_ || kind() == AdvertKind::Banner) return;
    if (!loaded_) {
        debugLog(std::string("house adverts: show() of the ") + advertKindName(kind()) + " '" + unitId() +
                 "' before it loaded; nothing shown");
        return;
    }
    service_->showCard(*this);
}

void HouseAdvert::destroy() {
    if (destroyed_) return;
    // Notices already queued are dropped as well, because the queue checks destroyed() before it
    // runs them.
    destroyed_ = true;
    loaded_ = false;
    pendingFrames = -1;
    if (service_ != nullptr) service_->forget(*this);
}

float HouseAdvert::heightInPixels() const {
    if (kind() != AdvertKind::Banner || service_ == nullptr) return 0.0f;
    return static_cast<float>(size_.height) * service_->pixelsPerUnit();
}

float HouseAdvert::widthInPixels() const {
    if (kind() != AdvertKind::Banner || service_ == nullptr) return 0.0f;
    return static_cast<float>(size_.width) * service_->pixelsPerUnit();
}

}  // namespace

std::unique_ptr<AdvertService> createHouseAdvertService(const Settings& settings, const std::string& artDir, const Stage& stage) {
    // Comes first because the service uses the stage's frame rate and canvas while it is being
    // built, and divides by both later.
    requirePlayableStage(stage);
    return std::make_unique<HouseService>(settings, artDir, stage);
}

}  // namespace gv
