#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/adverts.h"

namespace gv {

// Advert notifications waiting for the engine's deliverNotifications(). Each holds its advert
// weakly: one that is gone or destroyed by the time of delivery hears nothing.
class NotificationQueue {
public:
    void push(std::weak_ptr<Advert> target, std::function<void(Advert&)> fire) {
        items_.push_back({true, std::move(target), std::move(fire), {}});
    }
    // A notification that belongs to the service rather than to one advert.
    void push(std::function<void()> fire) { items_.push_back({false, {}, {}, std::move(fire)}); }

    // Runs what was queued before the call, in order. What listeners queue meanwhile waits for the
    // next call, so a listener that reloads at once cannot keep one delivery running forever.
    void deliver() {
        std::deque<Item> batch;
        batch.swap(items_);
        for (Item& item : batch) {
            if (!item.forAdvert) {
                if (item.plain) item.plain();
                continue;
            }
            const std::shared_ptr<Advert> advert = item.target.lock();
            if (advert && !advert->destroyed()) item.fire(*advert);
        }
    }

    size_t size() const { return items_.size(); }

private:
    struct Item {
        bool forAdvert = false;
        std::weak_ptr<Advert> target;
        std::function<void(Advert&)> fire;
        std::function<void()> plain;
    };
    std::deque<Item> items_;
};

// What each of our advert services does alike: its adverts come from make(), and every answer,
// the start-up's included, waits in one queue for the engine's deliverNotifications().
template <typename Interface>
class QueuedAdvertService : public Interface {
public:
    void initialise(std::function<void()> onComplete) override {
        if (onComplete) queue_.push(std::move(onComplete));
    }
    std::shared_ptr<Advert> createBanner(const std::string& unitId, AdSize size, AdPosition) override {
        if (size.width <= 0 || size.height <= 0) size = this->adaptiveBannerSizeFullWidth();
        return make(AdvertKind::Banner, unitId, size, {});
    }
    std::shared_ptr<Advert> createInterstitial(const std::string& unitId) override {
        return make(AdvertKind::Interstitial, unitId, {}, {});
    }
    std::shared_ptr<Advert> createRewarded(const std::string& unitId, Reward reward) override {
        return make(AdvertKind::Rewarded, unitId, {}, std::move(reward));
    }
    void deliverNotifications() override { queue_.deliver(); }

protected:
    virtual std::shared_ptr<Advert> make(AdvertKind kind, const std::string& unitId, AdSize size, Reward reward) = 0;

    NotificationQueue queue_;
};

}  // namespace gv
