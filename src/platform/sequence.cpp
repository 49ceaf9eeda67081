/*
 * Drives timed sequences as coroutines that are resumed on a frame clock. A sequence has run to
 * its first wait before adopt() takes its handle; from then on resume() runs one step and settle()
 * either sets the next due frame or destroys the coroutine. Ended instances keep their slot with
 * an empty handle until compact(), so the loops here skip empty handles.
 */
#include "platform/sequence.h"

#include <algorithm>
#include <limits>

#include "platform/stage.h"

namespace gv {

int framesForSeconds(double seconds, int framesPerSecond) {
    // wait(0) gives 1, so a sequence does not come due again in the frame that resumed it; the
    // upper limit is applied before the narrowing to int.
    return static_cast<int>(std::clamp<long long>(wholeFramesIn(seconds, framesPerSecond), 1, std::numeric_limits<int>::max()));
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

void SequenceRunner::adopt(std::string name, const void* owner, Sequence sequence, std::int64_t currentFrame) {
    Sequence::Handle handle = sequence.release();
    if (!handle) return;
    if (handle.promise().error) {
        // The error lives in the coroutine's promise, so it is copied out before destroy() frees
        // that.
        auto error = handle.promise().error;
        handle.destroy();
        std::rethrow_exception(error);
    }
    if (handle.done()) {
        handle.destroy();
        return;
    }
    // A wait of 0.5 s on a clock of 60, adopted in frame 100, falls due in frame 130.
    Instance instance{std::move(name), owner, handle, currentFrame + waitFrames(handle), false};
    instances_.push_back(std::move(instance));
}

void SequenceRunner::resume(size_t index, std::int64_t frame) {
    // Lets stop() recognise the instance whose step is on the stack.
    running_ = index;
    Sequence::Handle handle = instances_[index].handle;
    ++instances_[index].steps;
    handle.resume();
    running_ = SIZE_MAX;
    // The step may have started sequences, so the vector may have moved: index again.
    settle(instances_[index], frame);
}

void SequenceRunner::settle(Instance& instance, std::int64_t frame) {
    Sequence::Handle handle = instance.handle;
    if (handle.promise().error) {
        auto error = handle.promise().error;
        handle.destroy();
        // Emptied before the throw, so that clear() does not destroy the coroutine a second time.
        instance.handle = {};
        std::rethrow_exception(error);
    }
    if (handle.done() || instance.stopRequested) {
        handle.destroy();
        instance.handle = {};
        return;
    }
    instance.dueFrame = frame + waitFrames(handle);
}

int SequenceRunner::waitFrames(Sequence::Handle handle) const { return framesForSeconds(handle.promise().waitSeconds, framesPerSecond_); }

void SequenceRunner::stop(std::string_view name, const void* owner) {
    for (size_t i = 0; i < instances_.size(); ++i) {
        Instance& instance = instances_[i];
        if (!instance.handle || instance.owner != owner || instance.name != name) continue;
        if (i == running_) {
            // A step cannot be destroyed while it runs; it ends as soon as it suspends.
            instance.stopRequested = true;
        } else {
            instance.handle.destroy();
            instance.handle = {};
        }
    }
}

bool SequenceRunner::running(std::string_view name) const {
    for (const Instance& instance : instances_)
        if (instance.handle && !instance.stopRequested && instance.name == name) return true;
    return false;
}

int SequenceRunner::stepsTaken(std::string_view name) const {
    int least = -1;
    for (const Instance& instance : instances_)
        if (instance.handle && !instance.stopRequested && instance.name == name && (least < 0 || instance.steps < least))
            least = instance.steps;
    return least;
}

int SequenceRunner::runningCount() const {
    int count = 0;
    for (const Instance& instance : instances_)
        if (instance.handle && !instance.stopRequested) ++count;
    return count;
}

void SequenceRunner::compact() {
    // Erasing would shift the indices that running_ and resume() hold.
    if (running_ != SIZE_MAX) return;
    std::erase_if(instances_, [](const Instance& instance) { return !instance.handle; });
}

void SequenceRunner::clear() {
    // Not to be called from within a step: a coroutine may be destroyed only while it is
    // suspended.
    for (Instance& instance : instances_)
        if (instance.handle) instance.handle.destroy();
    instances_.clear();
}

}  // namespace gv
