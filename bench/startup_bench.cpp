// Cold start to the first presented frame, against a bare SDL window in the same run, and the
// peak memory of the synthetic scene.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "synthetic_scene.h"

namespace gv::bench {
namespace {

struct Outcome {
    double seconds = 0;
    long peakKilobytes = 0;
    int status = -1;
};

Outcome spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Outcome outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    outcome.peakKilobytes = usage.ru_maxrss;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

void ColdStartAgainstBareWindow(benchmark::State& state) {
    static const std::string assets = writeSyntheticAssets();
    double game = 0, bare = 0;
    long peak = 0;
    for (auto _ : state) {
        const Outcome b = spawn({BARE_WINDOW_BIN});
        const Outcome g = spawn({BENCH_GAME_BIN, "--assets", assets, "--frames", "1"});
        if (b.status != 0 || g.status != 0) {
            state.SkipWithError("a program did not start (is there a display? run under xvfb-run)");
            return;
        }
        bare += b.seconds;
        game += g.seconds;
        peak = std::max(peak, g.peakKilobytes);
        state.SetIterationTime(g.seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / n * 1000;
    state.counters["bare_window_ms"] = bare / n * 1000;
    state.counters["ratio_to_bare"] = game / bare;
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(ColdStartAgainstBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void PeakMemoryOverASecondOfFrames(benchmark::State& state) {
    static const std::string assets = writeSyntheticAssets();
    long peak = 0;
    for (auto _ : state) {
        const Outcome g = spawn({BENCH_GAME_BIN, "--assets", assets, "--frames", "30"});
        if (g.status != 0) {
            state.SkipWithError("the benchmark scene did not run");
            return;
        }
        peak = std::max(peak, g.peakKilobytes);
        state.SetIterationTime(g.seconds);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["of_150MB_target"] = static_cast<double>(peak) / 1024.0 / 150.0;
}
BENCHMARK(PeakMemoryOverASecondOfFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv::bench

BENCHMARK_MAIN();
