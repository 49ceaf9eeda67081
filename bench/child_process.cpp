/*
 * Forks a program behind a chain of wrapper commands, waits for it, and turns the kernel's
 * accounting and the probe's report into one ChildRun. The parent builds the command line; the
 * child applies environment and redirections between fork and exec. Result files are read only
 * after the child has been reaped, because the probe writes its report at exit. A run counter
 * gives simultaneous runs different scratch files.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scratch_folder.h"

namespace gv::bench {

namespace {

// The probe stamps its times with this same system-wide clock, so the child's times can be set
// against the parent's.
long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void readProbe(const std::string& path, long long forkedAt, ChildRun& run) {
    std::ifstream in(path);
    std::string line;
    // Without a report, as when the program was killed by a signal, the probe's fields keep their
    // defaults.
    if (!std::getline(in, line)) return;
    std::istringstream header(line);
    std::string word;
    long long exitAt = 0, skipped = 0, threadCpu = 0, tapAt = 0, answeredAt = 0;
    // Labels are read into word and dropped: the numbers go by position, in the order writeReport
    // prints them.
    header >> word >> exitAt >> word >> skipped >> word >> threadCpu >> word >> tapAt >> word >> answeredAt;
    // 0 means the event did not happen and stays 0 instead of becoming a large negative time.
    auto sinceFork = [forkedAt](long long at) { return at > 0 ? static_cast<double>(at - forkedAt) * 1e-9 : 0.0; };
    run.skippedSleepSeconds = static_cast<double>(skipped) * 1e-9;
    run.presentThreadCpuSeconds = static_cast<double>(threadCpu) * 1e-9;
    run.tapAtSeconds = sinceFork(tapAt);
    run.answeredAtSeconds = sinceFork(answeredAt);
    long long at = 0, frame = 0, present = 0, skippedBy = 0;
    long rss = 0;
    // A present 2 s after the fork with 5 s of sleep skipped by then gets a gameSeconds of 7.
    while (in >> at >> frame >> present >> skippedBy >> rss)
        run.presents.push_back({sinceFork(at), static_cast<double>(frame) * 1e-9, static_cast<double>(present) * 1e-9,
                                sinceFork(at) + static_cast<double>(skippedBy) * 1e-9, static_cast<double>(rss) / 1024.0});
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, const ChildOptions& options) {
    static std::atomic<int> runs{0};
    const int run_number = ++runs;
    const std::string probeOut = scratchFolder("probe") + "/run" + std::to_string(run_number) + ".txt";
    const std::string errorOut = scratchFolder("probe") + "/run" + std::to_string(run_number) + ".stderr";
    // The probe goes into the program itself only, not into the display server or the tools around it.
    std::vector<std::string> command;
    // taskset goes outermost, so the display server and the program both inherit the CPU set.
    if (!options.cores.empty()) command.insert(command.end(), {"/usr/bin/env", "taskset", "-c", options.cores});
    if (options.ownDisplay) {
        // A server number of this run's own: runs side by side must not race for the same display.
        const std::string server = std::to_string(300 + (::getpid() % 400) * 8 + run_number % 8);
        // Process 1234 on its run 3 gets 300 + 34 * 8 + 3 = 575.
        command.insert(command.end(), {"/usr/bin/env", "xvfb-run", "-n", server, "-s", "-screen 0 720x1280x24"});
    }
    command.push_back("/usr/bin/env");
    if (options.probe) {
        command.push_back(std::string("LD_PRELOAD=") + PRESENT_PROBE_LIB);
        command.push_back("GV_PROBE_OUT=" + probeOut);
        if (options.fast) command.push_back("GV_PROBE_FAST=1");
        if (!options.tap.empty()) command.push_back("GV_PROBE_TAP=" + options.tap);
    }
    command.insert(command.end(), argv.begin(), argv.end());
    std::vector<char*> args;
    // The pointers lead into command's strings, so command must not change from here on.
    for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const long long forkedAt = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        // Unsetting comes second: a name in both lists ends up unset.
        for (const auto& [name, value] : options.setEnv) setenv(name.c_str(), value.c_str(), 1);
        for (const std::string& name : options.unsetEnv) unsetenv(name.c_str());
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        if (options.keepErrorOutput) {
            const int errors = open(errorOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (errors >= 0) dup2(errors, STDERR_FILENO);
        }
        execv(args[0], args.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent, and the parent sees status 127.
        _exit(127);
    }
    ChildRun run;
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage's total for children would mix in
    // earlier runs.
    wait4(child, &status, 0, &usage);
    run.wallSeconds = static_cast<double>(monotonicNs() - forkedAt) * 1e-9;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakRssMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (options.probe) readProbe(probeOut, forkedAt, run);
    if (options.keepErrorOutput) {
        std::ifstream errors(errorOut);
        std::ostringstream text;
        text << errors.rdbuf();
        run.errorOutput = text.str();
    }
    std::error_code ec;
    // With an error code, removing a file that was not written does not throw.
    std::filesystem::remove(probeOut, ec);
    std::filesystem::remove(errorOut, ec);
    return run;
}

Spread spreadOf(const std::vector<double>& values) {
    if (values.empty()) return {};
    return {*std::min_element(values.begin(), values.end()), median(values), *std::max_element(values.begin(), values.end())};
}

// Sorting needs the copy. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5, and an empty list 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace gv::bench
