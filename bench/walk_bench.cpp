// The whole-game walkthrough in the game's own window (Mesa GL under Xvfb), as a child process
// watched by the present probe. Frames are timed as the player sees them: at the game's own pace,
// each from the pacer letting it start until its present has returned, held to 4 CPUs and to 2,
// over several runs. Then whether memory stays flat over a long session, and the same walkthrough
// headless, as times real time.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "game_runs.h"

namespace gv::bench {
namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;
constexpr int kPacedRuns = 3;
constexpr double kRssHeadroomMegabytes = 60;         // above a bare SDL window's
constexpr double kLongSessionGrowthMegabytes = 0.2;  // end of the third walk against the first
constexpr double kHeadlessSpeedTarget = 2000;        // times real time

bool walked(const ChildRun& run, benchmark::State& state) {
    if (run.status == 0 && !run.presents.empty()) return true;
    std::fputs(run.errorOutput.c_str(), stderr);
    state.SkipWithError(("the walkthrough did not finish with every check passed in a window (exit " + std::to_string(run.status) +
                         "); is there a display? run under xvfb-run")
                            .c_str());
    return false;
}

int cpusAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// `runs` sets of `cores` CPUs each: apart when the machine has that many, else all the same set
// (and then the runs go one after another).
std::vector<std::string> coreSets(int cores, int runs, bool& apart) {
    apart = cpusAllowed() >= cores * runs;
    std::vector<std::string> sets;
    for (int i = 0; i < runs; ++i) {
        const int first = apart ? i * cores : 0;
        sets.push_back(std::to_string(first) + "-" + std::to_string(first + cores - 1));
    }
    return sets;
}

void put(benchmark::State& state, const std::string& name, const Spread& spread) {
    state.counters[name + "_min"] = spread.min;
    state.counters[name + "_median"] = spread.median;
    state.counters[name + "_max"] = spread.max;
}

// The walkthrough at the game's own pace, `kPacedRuns` times, held to `cores` CPUs, each in a
// display of its own. The very first present of each process (the title's, timed by the start-up
// benchmark) is left out.
void WholeGameWalkAtTheGamesPace(benchmark::State& state) {
    const int cores = static_cast<int>(state.range(0));
    std::vector<double> over, worst, secondWorst, p99, worstPresent, frames, rasterised, waitedFor;
    for (auto _ : state) {
        bool apart = false;
        const std::vector<std::string> sets = coreSets(cores, kPacedRuns, apart);
        std::vector<ChildRun> runs;
        if (apart) {
            std::vector<std::future<ChildRun>> going;
            for (const std::string& set : sets)
                going.push_back(std::async(std::launch::async, [set] {
                    return runScriptInWindow("walk", wholeGameWalks(1), false, {set, true});
                }));
            for (auto& run : going) runs.push_back(run.get());
        } else {
            for (const std::string& set : sets) runs.push_back(runScriptInWindow("walk", wholeGameWalks(1), false, {set, true}));
        }
        double wall = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            const ChildRun& run = runs[r];
            if (!walked(run, state)) return;
            wall = std::max(wall, run.wallSeconds);
            std::vector<ProbedPresent> shown(run.presents.begin() + 1, run.presents.end());
            std::sort(shown.begin(), shown.end(),
                      [](const ProbedPresent& a, const ProbedPresent& b) { return a.frameSeconds > b.frameSeconds; });
            std::vector<double> presentTimes;
            for (const ProbedPresent& p : shown) presentTimes.push_back(p.presentSeconds);
            over.push_back(static_cast<double>(
                std::count_if(shown.begin(), shown.end(), [](const ProbedPresent& p) { return p.frameSeconds > kFrameBudgetSeconds; })));
            worst.push_back(ms(shown.at(0).frameSeconds));
            secondWorst.push_back(ms(shown.at(1).frameSeconds));
            p99.push_back(ms(shown.at(shown.size() / 100).frameSeconds));
            worstPresent.push_back(ms(*std::max_element(presentTimes.begin(), presentTimes.end())));
            frames.push_back(static_cast<double>(shown.size()));
            // Where the slowest frames fell, for whoever tunes them: seconds into the run.
            std::fprintf(stderr, "walk on CPUs %s: %zu frames, %g over 33.3 ms; slowest:", sets[r].c_str(), shown.size(), over.back());
            for (size_t i = 0; i < 5 && i < shown.size(); ++i)
                std::fprintf(stderr, " %.1f ms at %.1f s (present %.1f)", ms(shown[i].frameSeconds), shown[i].atSeconds,
                             ms(shown[i].presentSeconds));
            std::fprintf(stderr, "\n");
            const LookAheadMisses misses = lookAheadMisses(run);
            if (!misses.reported) {
                state.SkipWithError("the walkthrough did not report its look-ahead");
                return;
            }
            rasterised.push_back(static_cast<double>(misses.rasterised));
            waitedFor.push_back(static_cast<double>(misses.waitedFor));
            std::fprintf(stderr, "  %zu pictures rasterised in the frame that showed them, %zu waited for\n", misses.rasterised,
                         misses.waitedFor);
            // The window's Nth drawing is its Nth present: when each was, to set beside the slowest.
            for (const std::string& picture : misses.pictures) {
                const size_t at = picture.rfind("(frame ");
                const size_t frame = at != std::string::npos ? std::stoul(picture.substr(at + 7)) : 0;
                if (frame >= 1 && frame <= run.presents.size())
                    std::fprintf(stderr, "    %s at %.1f s\n", picture.c_str(), run.presents[frame - 1].atSeconds);
                else std::fprintf(stderr, "    %s\n", picture.c_str());
            }
        }
        state.SetIterationTime(wall);
        state.counters["runs_side_by_side"] = apart ? 1 : 0;
    }
    state.counters["cores"] = cores;
    state.counters["runs"] = static_cast<double>(over.size());
    put(state, "frames_over_33ms", spreadOf(over));
    put(state, "worst_frame_ms", spreadOf(worst));
    put(state, "second_worst_ms", spreadOf(secondWorst));
    put(state, "p99_ms", spreadOf(p99));
    put(state, "worst_present_ms", spreadOf(worstPresent));
    put(state, "frames", spreadOf(frames));
    // The look-ahead's misses: pictures a frame rasterised itself to show them (a load's own
    // build not counted), and those it waited for the look-ahead to finish.
    put(state, "rasterised_when_shown", spreadOf(rasterised));
    put(state, "waited_for", spreadOf(waitedFor));
    state.counters["worst_of_budget"] = spreadOf(worst).max / ms(kFrameBudgetSeconds);
}
BENCHMARK(WholeGameWalkAtTheGamesPace)->Arg(4)->Arg(2)->ArgName("cores")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The resident memory at the last present of walk `walk` (1-based) of a run of several walks
// back to back, found by game time: each walk plays `walkSeconds` of it.
double rssAtEndOfWalk(const ChildRun& run, int walk, double walkSeconds) {
    const double end = run.presents.front().gameSeconds + walk * walkSeconds;
    double rss = run.presents.front().rssMegabytes;
    for (const ProbedPresent& p : run.presents)
        if (p.gameSeconds <= end) rss = p.rssMegabytes;
    return rss;
}

// A long session: the walkthrough three times over in one process (its sleeps skipped, so it takes
// seconds; memory does not depend on the pace), the memory at the end of the third walk against
// the end of the first, and the peak against a bare window's.
void LongSessionMemoryInWindow(benchmark::State& state) {
    ChildRun thrice, bare;
    for (auto _ : state) {
        bare = runBareWindow();
        thrice = runScriptInWindow("walk3", wholeGameWalks(3), true);
        if (!walked(thrice, state)) return;
        state.SetIterationTime(thrice.wallSeconds);
    }
    const double walk = wholeGameSeconds();
    const double first = rssAtEndOfWalk(thrice, 1, walk), third = rssAtEndOfWalk(thrice, 3, walk);
    state.counters["end_of_walk_1_MB"] = first;
    state.counters["end_of_walk_2_MB"] = rssAtEndOfWalk(thrice, 2, walk);
    state.counters["end_of_walk_3_MB"] = third;
    state.counters["growth_MB"] = third - first;
    state.counters["growth_of_target"] = (third - first) / kLongSessionGrowthMegabytes;
    state.counters["peak_rss_MB"] = thrice.peakRssMegabytes;
    state.counters["bare_window_rss_MB"] = bare.peakRssMegabytes;
    state.counters["rss_over_bare_MB"] = thrice.peakRssMegabytes - bare.peakRssMegabytes;
    state.counters["rss_of_target"] = (thrice.peakRssMegabytes - bare.peakRssMegabytes) / kRssHeadroomMegabytes;
}
BENCHMARK(LongSessionMemoryInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
