#pragma once

// Runs a program as a child process, the honest way to time a cold start and weigh its memory,
// optionally watched by the present probe (present_probe.c, loaded with LD_PRELOAD).
#include <string>
#include <vector>

namespace gv::bench {

struct ProbedPresent {
    double atSeconds = 0;  // after the child was forked
    double workSeconds = 0;
    double rssMegabytes = 0;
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
};

struct ChildOptions {
    bool probe = false;
    bool fast = false;  // the probe skips the pacer's sleeps
    std::vector<std::pair<std::string, std::string>> setEnv;
    std::vector<std::string> unsetEnv;
};

// Runs argv[0] (a path) with its arguments; its standard output goes to /dev/null.
ChildRun runChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// The middle value (of a copy).
double median(std::vector<double> values);

}  // namespace gv::bench
