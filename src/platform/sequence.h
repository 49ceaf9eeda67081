#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coroutine.h"

namespace gv {

// Whole frames for a wait on a clock of `framesPerSecond`: the first frame in which `seconds`
// have passed. A wait is never shorter than one frame.
int framesForSeconds(double seconds, int framesPerSecond);

// The return type of a timed sequence: a coroutine that runs up to its first wait inside the call
// that starts it, then one step per finished wait.
class Sequence {
public:
    struct promise_type {
        double waitSeconds = 0;  // of the wait it is suspended at; the runner counts it in frames
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        co::suspend_never initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// `co_await wait(0.5)` inside a sequence.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

// Runs the sequences of a scene. Instances are kept in start order; a step of a due instance runs
// after the frame's per-frame step. Owners give each script its own names.
class SequenceRunner {
public:
    // Waits are counted on a clock of this many frames a second.
    explicit SequenceRunner(int framesPerSecond) : framesPerSecond_(framesPerSecond) {}
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;
    ~SequenceRunner() { clear(); }

    // Takes a freshly started sequence (already run up to its first wait, or finished).
    void adopt(std::string name, const void* owner, Sequence sequence, std::int64_t currentFrame);
    // Ends every instance of `name` of `owner`; no later step of them runs.
    void stop(std::string_view name, const void* owner);
    // Runs the steps due in `frame`, in start order, while `keepGoing()` holds.
    template <typename KeepGoing>
    void runDue(std::int64_t frame, KeepGoing keepGoing) {
        for (size_t i = 0; i < instances_.size() && keepGoing(); ++i) {
            if (instances_[i].handle && instances_[i].dueFrame <= frame) resume(i, frame);
        }
        compact();
    }
    bool running(std::string_view name) const;
    // The steps the least advanced running instance of `name` has taken after the one that ran as
    // it started (0 until its first wait ends); -1 when none runs.
    int stepsTaken(std::string_view name) const;
    int runningCount() const;
    // Destroys every instance without running any further step.
    void clear();

private:
    struct Instance {
        std::string name;
        const void* owner = nullptr;
        Sequence::Handle handle;
        std::int64_t dueFrame = 0;
        int steps = 0;  // resumed so far
        bool stopRequested = false;
    };
    void resume(size_t index, std::int64_t frame);
    // Looks at a suspended or finished handle: schedules its next step or destroys it.
    void settle(Instance& instance, std::int64_t frame);
    void compact();
    int waitFrames(Sequence::Handle handle) const;

    int framesPerSecond_;
    std::vector<Instance> instances_;
    size_t running_ = SIZE_MAX;  // index of the instance whose step is running now
};

}  // namespace gv
