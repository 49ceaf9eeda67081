/*
 * Makes rasters ahead of need and keeps them until they are asked for. want() ranks the jobs into
 * pending_ and canStart() decides whether the front one has room. Then run() on the worker's
 * thread, or repeated step() calls by the owner, draw it and pass it through finish() into
 * finished_, from where take() moves it out. Both ways share this state under mutex_, which is let
 * go while pixels are drawn.
 */
#include "platform/raster_worker.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

#include "platform/pixel_memory.h"
#include "platform/threads.h"

namespace gv {
namespace {

size_t surfaceBytes(const SDL_Surface* surface) {
    return surface != nullptr ? static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h) : 0;
}

}  // namespace

RasterWorker::RasterWorker(size_t heldBudgetBytes, Making making)
    : budget_(heldBudgetBytes), making_(making), rasterFormat_(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {
    if (making_ == Making::OnItsThread) thread_ = std::thread([this] { run(); });
}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // run() looks at stopping_ only between rasters, so one being made is finished before the join
    // returns; after it no worker thread touches the members, and they are released without the
    // lock.
    if (thread_.joinable()) thread_.join();
    stepping_.reset();
    finished_.clear();  // before the format record the rasters share
    SDL_FreeFormat(rasterFormat_);
}

void RasterWorker::run() {
    // Ahead of need: the frames, and the pictures they must make now, come first.
    yieldToTheGame();
    std::unique_lock lock(mutex_);
    while (true) {
        // canStart() is more than a test: it may free finished rasters to make room, so it relies
        // on the predicate being run with the lock held.
        changed_.wait(lock, [this] { return stopping_ || canStart() || returnPages_; });
        if (stopping_) return;
        if (!canStart()) {
            returnPages_ = false;
            // returnPages_ is already down while the lock is off, so this flag keeps
            // waitUntilIdle() blocked until the call has returned.
            returningPages_ = true;
            lock.unlock();
            returnFreedPages();
            lock.lock();
            returningPages_ = false;
            ++pagesReturned_;
            changed_.notify_all();
            continue;
        }
        Job job = std::move(pending_.front());
        pending_.pop_front();
        inProgress_ = job.key;
        claimed_ = false;
        lock.unlock();
        std::string error;
        Raster raster;
        raster.surface = rasterPicture(job.request, error);
        raster.opaque = everyPixelOpaque(raster.surface.get());
        lock.lock();
        finish(job.key, std::move(raster));
        changed_.notify_all();
    }
}

void RasterWorker::finish(const std::string& key, Raster raster) {
    ++made_;
    // A failed raster is not kept: the caller makes it again and reports why.
    if (raster.surface != nullptr && (claimed_ || wanted_.count(key) != 0)) {
        held_ += surfaceBytes(raster.surface.get());
        finished_[key] = std::move(raster);
    }
    // Cleared only after the last use of key, which step() passes as a reference to inProgress_
    // itself; clearing it also lets a waiting take() go on.
    inProgress_.clear();
    returnPages_ = true;
}

bool RasterWorker::step() {
    std::unique_lock lock(mutex_);
    if (stepping_ == nullptr) {
        if (!canStart()) {
            if (!returnPages_) return false;
            returnPages_ = false;
            lock.unlock();
            returnFreedPages();
            lock.lock();
            ++pagesReturned_;
            return true;
        }
        Job job = std::move(pending_.front());
        pending_.pop_front();
        inProgress_ = job.key;
        claimed_ = false;
        stepping_ = std::make_unique<BandedRaster>(std::move(job.request));
    }
    lock.unlock();
    if (!stepping_->step()) return true;
    std::string error;
    Raster raster;
    raster.surface = stepping_->take(error);
    raster.opaque = everyPixelOpaque(raster.surface.get());
    stepping_.reset();
    lock.lock();
    finish(inProgress_, std::move(raster));
    return true;
}

bool RasterWorker::makeUntil(std::chrono::steady_clock::time_point until) {
    if (making_ != Making::InSteps) return false;
    while (step())
        if (std::chrono::steady_clock::now() >= until) return true;
    return false;
}

void RasterWorker::drop(const std::string& key) {
    auto it = finished_.find(key);
    if (it == finished_.end()) return;
    held_ -= surfaceBytes(it->second.surface.get());
    finished_.erase(it);
}

bool RasterWorker::canStart() {
    if (pending_.empty()) return false;
    // Tested before the next raster's size is counted, so held_ can pass the budget by one raster:
    // with 10 MB allowed and 9 held, a 4 MB one still starts.
    if (held_ < budget_) return true;
    // With the budget full, finished rasters less wanted than the first one still to make give
    // up their room, least wanted first; still wanted, they are made again in their turn.
    const size_t mostWanted = rank_.at(pending_.front().key);
    // With ranks 0, 3 and 5 finished and rank 1 first to make, 5 is freed, then 3 if that is not
    // enough; 0 stays, and if the budget is still full nothing starts. A raster kept only for a
    // waiting take() may have no rank and is passed over.
    while (held_ >= budget_) {
        size_t least = mostWanted;
        for (const auto& [key, raster] : finished_)
            if (auto it = rank_.find(key); it != rank_.end() && it->second > least) least = it->second;
        if (least == mostWanted) return false;
        const Job& again = jobsWanted_[least];
        drop(again.key);
        // Put back before the first less wanted job, so pending_ stays in rank order and its front
        // is unchanged.
        pending_.insert(std::find_if(pending_.begin(), pending_.end(), [&](const Job& p) { return rank_.at(p.key) > least; }), again);
    }
    return true;
}

void RasterWorker::want(const std::vector<Job>& jobs) {
    {
        std::lock_guard lock(mutex_);
        wanted_.clear();
        pending_.clear();
        rank_.clear();
        jobsWanted_.clear();
        for (const Job& job : jobs) {
            // A repeated key keeps its first, more wanted place: a, b, a gives a rank 0 and b rank
            // 1.
            if (!wanted_.insert(job.key).second) continue;
            rank_.emplace(job.key, jobsWanted_.size());
            jobsWanted_.push_back(job);
            if (finished_.count(job.key) == 0 && job.key != inProgress_) pending_.push_back(job);
        }
        for (auto it = finished_.begin(); it != finished_.end();) {
            auto next = std::next(it);
            if (wanted_.count(it->first) == 0) drop(it->first);
            it = next;
        }
        // Made in steps, one no longer wanted is given up between its bands.
        if (stepping_ != nullptr && wanted_.count(inProgress_) == 0) {
            stepping_.reset();
            inProgress_.clear();
        }
    }
    changed_.notify_all();
}

RasterWorker::Raster RasterWorker::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    const bool waited = inProgress_ == key;
    if (waited) {
        // Without this, a want() that leaves the key out during the wait would make finish() throw
        // the raster away.
        claimed_ = true;
        if (making_ == Making::InSteps) {
            // Its bands left are drawn now: what was drawn ahead is not lost.
            lock.unlock();
            while (inProgress_ == key) step();
            lock.lock();
        }
        changed_.wait(lock, [&] { return inProgress_ != key; });
    }
    // rank_ and jobsWanted_ keep their entries: ranks are positions in jobsWanted_, and taking one
    // out would shift those after it.
    wanted_.erase(key);
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (it->key == key) {
            pending_.erase(it);
            break;
        }
    auto it = finished_.find(key);
    if (it == finished_.end()) return {};
    Raster raster = std::move(it->second);
    raster.waitedFor = waited;
    held_ -= surfaceBytes(raster.surface.get());
    finished_.erase(it);
    lock.unlock();
    changed_.notify_all();  // room in the budget again
    return raster;
}

bool RasterWorker::holds(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return finished_.count(key) != 0;
}

bool RasterWorker::busyWith(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (inProgress_ == key) return true;
    for (const Job& job : pending_)
        if (job.key == key) return true;
    return false;
}

// A smaller budget frees nothing here; canStart() makes room only when a more wanted raster is
// waiting to be made.
void RasterWorker::setBudget(size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        budget_ = bytes;
    }
    changed_.notify_all();
}

void RasterWorker::waitUntilIdle() {
    if (making_ == Making::InSteps) {
        while (step()) {}
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return inProgress_.empty() && !canStart() && !returnPages_ && !returningPages_; });
}

// Several requests before the next idle moment are met by one return; made in steps, a later
// step() with nothing to start does it.
void RasterWorker::returnFreedPagesWhenIdle() {
    {
        std::lock_guard lock(mutex_);
        returnPages_ = true;
    }
    changed_.notify_all();
}

size_t RasterWorker::pagesReturned() const {
    std::lock_guard lock(mutex_);
    return pagesReturned_;
}

size_t RasterWorker::heldBytes() const {
    std::lock_guard lock(mutex_);
    return held_;
}

size_t RasterWorker::made() const {
    std::lock_guard lock(mutex_);
    return made_;
}

}  // namespace gv
