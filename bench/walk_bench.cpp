// The whole-game walkthrough in the game's own window (Mesa GL under Xvfb in CI), as a child
// process watched by the present probe: the worst frames, the process's CPU, its peak memory
// against a bare SDL window's, whether memory stays flat over a long session; and the same
// walkthrough headless, as times real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game_runs.h"

namespace gv::bench {
namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;
constexpr double kRssHeadroomMegabytes = 60;  // above a bare SDL window's
constexpr double kHeadlessSpeedTarget = 2000;  // times real time

bool walked(const ChildRun& run, benchmark::State& state) {
    if (run.status == 0 && !run.presents.empty()) return true;
    state.SkipWithError(("the walkthrough did not finish with every check passed in a window (exit " +
                         std::to_string(run.status) + "); is there a display? run under xvfb-run")
                            .c_str());
    return false;
}

// Game time of a fast walk: the wall clock plus the sleeps the probe skipped.
double gameSeconds(const ChildRun& run) { return run.wallSeconds + run.skippedSleepSeconds; }

// One walk through every view, its sleeps skipped so it takes seconds: each frame's own work, from
// the pacer letting it start to its present, is what a paced walk would see.
void WholeGameWalkInWindow(benchmark::State& state) {
    ChildRun walk, bare;
    for (auto _ : state) {
        bare = runBareWindow();
        walk = runScriptInWindow("walk", wholeGameWalks(1), true);
        if (!walked(walk, state)) return;
        state.SetIterationTime(walk.wallSeconds);
    }
    std::vector<double> work;
    for (const ProbedPresent& p : walk.presents) work.push_back(p.workSeconds);
    std::sort(work.rbegin(), work.rend());
    for (size_t i = 0; i < 5 && i < work.size(); ++i) state.counters["worst" + std::to_string(i + 1) + "_ms"] = ms(work[i]);
    state.counters["frames_over_33ms"] =
        static_cast<double>(std::count_if(work.begin(), work.end(), [](double w) { return w > kFrameBudgetSeconds; }));
    state.counters["presents"] = static_cast<double>(work.size());
    state.counters["game_seconds"] = gameSeconds(walk);
    state.counters["worst_of_budget"] = work.front() / kFrameBudgetSeconds;
    // CPU per second of game time is CPU per frame as a fraction of the frame budget.
    state.counters["process_cpu_of_budget"] = walk.cpuSeconds / gameSeconds(walk);
    state.counters["game_thread_cpu_of_budget"] = walk.presentThreadCpuSeconds / gameSeconds(walk);
    state.counters["peak_rss_MB"] = walk.peakRssMegabytes;
    state.counters["bare_window_rss_MB"] = bare.peakRssMegabytes;
    state.counters["rss_over_bare_MB"] = walk.peakRssMegabytes - bare.peakRssMegabytes;
    state.counters["rss_of_target"] = (walk.peakRssMegabytes - bare.peakRssMegabytes) / kRssHeadroomMegabytes;
}
BENCHMARK(WholeGameWalkInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A long session: the walkthrough three times over in one process, against once, in the same run.
void LongSessionRssInWindow(benchmark::State& state) {
    ChildRun once, thrice, bare;
    for (auto _ : state) {
        bare = runBareWindow();
        once = runScriptInWindow("walk", wholeGameWalks(1), true);
        thrice = runScriptInWindow("walk3", wholeGameWalks(3), true);
        if (!walked(once, state) || !walked(thrice, state)) return;
        state.SetIterationTime(thrice.wallSeconds);
    }
    state.counters["peak_rss_1_walk_MB"] = once.peakRssMegabytes;
    state.counters["peak_rss_3_walks_MB"] = thrice.peakRssMegabytes;
    state.counters["growth_MB"] = thrice.peakRssMegabytes - once.peakRssMegabytes;
    state.counters["end_rss_1_walk_MB"] = once.presents.back().rssMegabytes;
    state.counters["end_rss_3_walks_MB"] = thrice.presents.back().rssMegabytes;
    state.counters["rss_of_target"] = (thrice.peakRssMegabytes - bare.peakRssMegabytes) / kRssHeadroomMegabytes;
}
BENCHMARK(LongSessionRssInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The real binary playing the whole game headless, as the tests do.
void HeadlessWholeGameSpeed(benchmark::State& state) {
    const double played = wholeGameSeconds();
    std::vector<double> walls;
    for (auto _ : state) {
        const ChildRun run = runHeadlessWholeGame();
        if (run.status != 0) {
            state.SkipWithError(("the headless whole game failed (exit " + std::to_string(run.status) + ")").c_str());
            return;
        }
        walls.push_back(run.wallSeconds);
        state.SetIterationTime(run.wallSeconds);
    }
    const double speed = played / median(walls);
    state.counters["game_seconds"] = played;
    state.counters["times_real_time"] = speed;
    state.counters["of_target"] = speed / kHeadlessSpeedTarget;  // a speed: 1 or more meets it
}
BENCHMARK(HeadlessWholeGameSpeed)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv::bench

BENCHMARK_MAIN();
