#pragma once

#include <deque>
#include <functional>
#include <memory>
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

}  // namespace gv
