/*
 * Plays adverts without a network: none loads, fails, closes or pays out until answer() is given
 * the word for it. answer() picks the newest live advert of the kind and queues a call that, on
 * delivery, sets the loaded flag where needed and emits the matching signal. Adverts report loads
 * and shows back through a plain pointer, which the service clears as it is destroyed. The service
 * lists its adverts weakly and holds strongly just the ones on screen.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "platform/advert_queue.h"
#include "platform/adverts.h"

namespace gv {
namespace {

// What a 720-pixel-wide phone at two pixels per unit gets, so driver logs read the same everywhere.
constexpr AdSize kScriptedBannerSize{360, 54};
constexpr float kScriptedDensity = 2.0f;

class ScriptedService;

class ScriptedAdvert : public Advert {
public:
    ScriptedAdvert(ScriptedService* service, AdvertKind kind, std::string unitId, AdSize size, Reward reward)
        : Advert(kind, std::move(unitId), std::move(reward)), service_(service), size_(size) {}

    void load(const AdRequest& request) override;
    // setLoaded() does not look at destroyed_, so it is tested here too: a destroyed advert stays
    // unloaded even if setLoaded(true) comes later.
    bool isLoaded() const override { return loaded_ && !destroyed_; }
    void show() override;
    void destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }
    bool destroyed() const override { return destroyed_; }
    // A banner 54 units high gives 54 * 2 = 108 pixels; other kinds report 0.
    float heightInPixels() const override {
        return kind() == AdvertKind::Banner ? static_cast<float>(size_.height) * kScriptedDensity : 0.0f;
    }
    float widthInPixels() const override {
        return kind() == AdvertKind::Banner ? static_cast<float>(size_.width) * kScriptedDensity : 0.0f;
    }

    void setLoaded(bool on) { loaded_ = on; }
    // The service goes before its adverts when the game holds on to one: they fall quiet.
    void detach() { service_ = nullptr; }

private:
    ScriptedService* service_;
    AdSize size_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class ScriptedService : public QueuedAdvertService<ScriptedAdvertService> {
public:
    ~ScriptedService() override {
        for (auto& weak : adverts_)
            if (auto advert = weak.lock()) advert->detach();
    }

    AdSize adaptiveBannerSizeFullWidth() const override { return kScriptedBannerSize; }

    // True means the answer was queued, not yet delivered; on false nothing is queued and `error`
    // says why.
    bool answer(AdvertKind kind, std::string_view what, std::string& error) override {
        enum class Word { Loaded, Failed, Closed, Reward };
        Word word;
        if (what == "loaded") word = Word::Loaded;
        else if (what == "failed") word = Word::Failed;
        else if (what == "closed") word = Word::Closed;
        else if (what == "reward") word = Word::Reward;
        else {
            error = "unknown advert answer '" + std::string(what) + "': expected loaded, failed, closed or reward";
            return false;
        }
        if (word == Word::Reward && kind != AdvertKind::Rewarded) {
            error = std::string("only a rewarded advert can answer 'reward', not a ") + advertKindName(kind);
            return false;
        }
        std::shared_ptr<ScriptedAdvert> advert = newestLive(kind);
        if (!advert) {
            error = std::string("no ") + advertKindName(kind) + " advert to answer '" + std::string(what) +
                    "': none was created, or every one was destroyed";
            return false;
        }
        // A weak target, so a waiting answer does not itself keep the advert alive; 'closed'
        // captures a strong reference as well.
        std::weak_ptr<Advert> target = advert;
        switch (word) {
            case Word::Loaded:
                // The flag changes on delivery and before the signal, so a handler asking
                // isLoaded() already sees true.
                queue_.push(target, [](Advert& a) {
                    static_cast<ScriptedAdvert&>(a).setLoaded(true);
                    a.loaded.emit();
                });
                break;
            case Word::Failed:
                queue_.push(target, [](Advert& a) {
                    static_cast<ScriptedAdvert&>(a).setLoaded(false);
                    a.failedToLoad.emit("no fill (scripted answer)");
                });
                break;
            case Word::Closed:
                // Off the screen: the service lets go of it once the close has been delivered.
                queue_.push(target, [hold = advert](Advert& a) { a.closed.emit(); });
                // Removes every entry for this advert, so one shown twice is let go by a single
                // close.
                std::erase(onScreen_, advert);
                break;
            // The advert stays in onScreen_ after a reward; it takes a separate 'closed' to
            // release it.
            case Word::Reward: queue_.push(target, [](Advert& a) { a.earnedReward.emit(a.reward()); }); break;
        }
        return true;
    }

    int shows(AdvertKind kind) const override { return shows_[static_cast<std::size_t>(kind)]; }

    void noteLoad(AdvertKind kind) { countLoadRequest(kind); }
    // A shown card stays on screen, and its advert alive, until it is closed, even when the scene
    // that showed it has ended in the meantime.
    void noteShow(const ScriptedAdvert& shown) {
        ++shows_[static_cast<std::size_t>(shown.kind())];
        if (shown.kind() == AdvertKind::Banner) return;
        for (const auto& weak : adverts_)
            if (auto advert = weak.lock(); advert.get() == &shown) onScreen_.push_back(advert);
    }

protected:
    void countsReset() override { shows_ = {}; }

private:
    std::shared_ptr<Advert> make(AdvertKind kind, const std::string& unitId, AdSize size, Reward reward) override {
        auto advert = std::make_shared<ScriptedAdvert>(this, kind, unitId, size, std::move(reward));
        // Dropping expired entries here keeps the list from growing with each advert made.
        // Appending keeps it in creation order, which newestLive() relies on.
        std::erase_if(adverts_, [](const auto& weak) { return weak.expired(); });
        adverts_.push_back(advert);
        return advert;
    }

    // Searches from the back: with banners A then B, B is answered, or A once B is destroyed.
    std::shared_ptr<ScriptedAdvert> newestLive(AdvertKind kind) const {
        for (auto it = adverts_.rbegin(); it != adverts_.rend(); ++it) {
            auto advert = it->lock();
            if (advert && !advert->destroyed() && advert->kind() == kind) return advert;
        }
        return nullptr;
    }

    std::vector<std::weak_ptr<ScriptedAdvert>> adverts_;
    std::vector<std::shared_ptr<ScriptedAdvert>> onScreen_;
    std::array<int, kAdvertKindCount> shows_{};
};

// Only counts the request; loaded_ waits for a 'loaded' answer.
void ScriptedAdvert::load(const AdRequest&) {
    if (service_ != nullptr) service_->noteLoad(kind());
}

void ScriptedAdvert::show() {
    if (service_ != nullptr) service_->noteShow(*this);
    // A full-screen showing uses up the load, while a banner stays loaded.
    if (kind() != AdvertKind::Banner) loaded_ = false;
}

}  // namespace

std::unique_ptr<ScriptedAdvertService> createScriptedAdvertService() { return std::make_unique<ScriptedService>(); }

}  // namespace gv
