#include "child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scratch_folder.h"

namespace gv::bench {

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void readProbe(const std::string& path, long long forkedAt, ChildRun& run) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return;
    std::istringstream header(line);
    std::string word;
    long long exitAt = 0, skipped = 0, threadCpu = 0;
    header >> word >> exitAt >> word >> skipped >> word >> threadCpu;
    run.skippedSleepSeconds = static_cast<double>(skipped) * 1e-9;
    run.presentThreadCpuSeconds = static_cast<double>(threadCpu) * 1e-9;
    long long at = 0, work = 0;
    long rss = 0;
    while (in >> at >> work >> rss)
        run.presents.push_back({static_cast<double>(at - forkedAt) * 1e-9, static_cast<double>(work) * 1e-9,
                                static_cast<double>(rss) / 1024.0});
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, const ChildOptions& options) {
    static int runs = 0;
    const std::string probeOut = scratchFolder("probe") + "/run" + std::to_string(++runs) + ".txt";
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const long long forkedAt = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        for (const auto& [name, value] : options.setEnv) setenv(name.c_str(), value.c_str(), 1);
        for (const std::string& name : options.unsetEnv) unsetenv(name.c_str());
        if (options.probe) {
            setenv("LD_PRELOAD", PRESENT_PROBE_LIB, 1);
            setenv("GV_PROBE_OUT", probeOut.c_str(), 1);
            if (options.fast) setenv("GV_PROBE_FAST", "1", 1);
        }
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        execv(args[0], args.data());
        _exit(127);
    }
    ChildRun run;
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.wallSeconds = static_cast<double>(monotonicNs() - forkedAt) * 1e-9;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakRssMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (options.probe) readProbe(probeOut, forkedAt, run);
    std::error_code ec;
    std::filesystem::remove(probeOut, ec);
    return run;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace gv::bench
