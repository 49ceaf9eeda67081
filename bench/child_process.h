#pragma once

// Runs a program as a child process, the honest way to time a cold start and weigh its memory,
// optionally watched by the present probe (present_probe.c, loaded with LD_PRELOAD).
#include <string>
#include <vector>

namespace gv::bench {

struct ProbedPresent {
    double atSeconds = 0;       // after the child was forked
    double frameSeconds = 0;    // the frame as the player sees it: its work and its present
    double presentSeconds = 0;  // of that, inside SDL_RenderPresent
    double gameSeconds = 0;     // game time by then: wall time since the fork, plus the sleeps skipped
    double rssMegabytes = 0;
    double workSeconds() const { return frameSeconds - presentSeconds; }
};

struct ChildRun {
    int status = -1;              // exit status, or -1 when the child did not exit by itself
    double wallSeconds = 0;       // fork to exit
    double cpuSeconds = 0;        // user + system, every thread
    double peakRssMegabytes = 0;  // the child's high-water mark
    // What the probe saw (empty without it).
    std::vector<ProbedPresent> presents;
    double presentThreadCpuSeconds = 0;
    double skippedSleepSeconds = 0;  // fast mode: the sleeps not slept
    // With a tap asked for (ChildOptions::tap): when its press went into the event queue, and when
    // the present that first showed what it led to returned; 0 when that did not happen.
    double tapAtSeconds = 0;
    double answeredAtSeconds = 0;
    // What it wrote to its standard error, when asked for (ChildOptions::keepErrorOutput).
    std::string errorOutput;
};

struct ChildOptions {
    bool probe = false;
    bool fast = false;  // the probe skips the pacer's sleeps
    std::vector<std::pair<std::string, std::string>> setEnv;
    std::vector<std::string> unsetEnv;
    // Held to these CPUs (taskset's list, "0-3"), with every thread and child it starts; empty: any.
    std::string cores;
    // In a virtual display of its own (xvfb-run, 720x1280), held to the same CPUs.
    bool ownDisplay = false;
    // The probe's tap: "X Y W H SECONDS" (see present_probe.cpp).
    std::string tap;
    // Its standard error kept in ChildRun::errorOutput instead of passed on.
    bool keepErrorOutput = false;
};

// Runs argv[0] (a path) with its arguments; its standard output goes to /dev/null. Any thread may
// call it, so runs held to different CPUs can go side by side.
ChildRun runChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// The middle value (of a copy).
double median(std::vector<double> values);

// Smallest, middle and largest of a figure over runs, as "min / median / max".
struct Spread {
    double min = 0, median = 0, max = 0;
};
Spread spreadOf(const std::vector<double>& values);

}  // namespace gv::bench
