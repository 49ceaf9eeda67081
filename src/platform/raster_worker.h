#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/picture_raster.h"
#include "platform/sdl_handles.h"

struct SDL_PixelFormat;

namespace gv {

// Rasterises pictures on a thread of its own before they are needed, so that showing one costs
// only making its texture. It holds finished rasters up to a budget of pixel memory and starts
// nothing more until some are taken or no longer wanted. Textures are not its business: SDL
// makes those on the renderer's thread. Where there is no thread to be had, it makes them in
// steps its owner gives time to (makeUntil), a band of rows at a time, and every call below
// that would wait for the thread takes the steps itself instead.
class RasterWorker {
public:
    enum class Making { OnItsThread, InSteps };
    struct Job {
        std::string key;  // how the caller will ask for it
        RasterRequest request;
    };
    struct Raster {
        SurfaceHandle surface;  // null: not made ahead (or it failed); the caller makes it itself
        bool opaque = false;
        bool waitedFor = false;  // take() found it still being made and waited for it
    };

    explicit RasterWorker(size_t heldBudgetBytes, Making making = Making::OnItsThread);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Replaces what is wanted, most wanted first. Finished rasters no longer wanted are freed;
    // the one being made is finished. With the budget full, finished rasters less wanted than
    // one still to make are freed to make room for it, and made again in their turn.
    void want(const std::vector<Job>& jobs);
    // Takes the raster made for `key`, waiting for it when it is being made right now. The caller
    // owns the surface. Null when it was not made ahead; it is then no longer wanted.
    Raster take(const std::string& key);
    // Whether the raster for `key` is made and waiting to be taken; whether it is still to be made
    // or being made. Neither, once asked for: it failed, and the caller makes it to say why.
    bool holds(const std::string& key) const;
    bool busyWith(const std::string& key) const;
    void setBudget(size_t bytes);
    // Blocks until nothing more can be started (all wanted are made, or the budget is full) and
    // freed pages asked to be handed back have been.
    void waitUntilIdle();
    // Asks for the pages freed by rasterising to be handed back to the system (returnFreedPages)
    // once nothing can be started: a raster leaves many small blocks behind in the heap of every
    // thread that helped make it, and the heaps would otherwise keep them. Rasters the worker
    // makes itself ask for this on their own.
    void returnFreedPagesWhenIdle();
    size_t pagesReturned() const;

    // Made in steps: takes steps until `until` (at least one when there is anything to do).
    // Returns whether anything is left to do. On its own thread it does nothing.
    bool makeUntil(std::chrono::steady_clock::time_point until);
    bool makesInSteps() const { return making_ == Making::InSteps; }

    size_t heldBytes() const;
    size_t made() const;

private:
    void run();
    // Keeps a finished raster when it is still wanted (or waited for); the lock is held.
    void finish(const std::string& key, Raster raster);
    // Made in steps: the next step, false when there is nothing to do. The lock is not held.
    bool step();
    // Whether a raster can be started: one is still to make and there is room for it, if need be
    // by freeing finished ones less wanted. The lock is held.
    bool canStart();
    void drop(const std::string& key);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> pending_;
    std::unordered_set<std::string> wanted_;
    std::vector<Job> jobsWanted_;                   // as last wanted, once each, most wanted first
    std::unordered_map<std::string, size_t> rank_;  // each wanted key's place in jobsWanted_
    std::unordered_map<std::string, Raster> finished_;
    std::string inProgress_;
    bool claimed_ = false;  // the raster in progress is waited for: keep it whatever is wanted
    size_t budget_;
    size_t held_ = 0;
    size_t made_ = 0;
    bool stopping_ = false;
    bool returnPages_ = false;
    bool returningPages_ = false;
    size_t pagesReturned_ = 0;
    Making making_;
    std::unique_ptr<BandedRaster> stepping_;  // made in steps: the raster in progress
    // SDL keeps one description per pixel format, shared by every surface of it; the rasters'
    // is made here, before the thread starts, and held, so no thread makes it while another reads it.
    SDL_PixelFormat* rasterFormat_;
    std::thread thread_;  // last: started once everything it uses exists
};

}  // namespace gv
