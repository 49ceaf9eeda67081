// Cold start of the real game, against a bare SDL window of the same size started in the same
// run (interleaved), both held to the same 2 CPUs: how soon the title's first frame is presented.
// Then the title's new-game button tapped as a player taps it, and how long from that tap's event
// until the house is first shown, against the title's own 0.2 s wait. Both are child processes
// watched by the present probe, so nothing is timed from inside the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_runs.h"

namespace gv::bench {
namespace {

constexpr double kTitleTarget = 1.5;       // the title's first present, times a bare window's
constexpr double kTitleWaitSeconds = 0.2;  // the title's own wait between the tap and the load
constexpr double kFrameSeconds = 1.0 / 30.0;
const Pinning kTwoCores{"0-1", false};

void put(benchmark::State& state, const std::string& name, const Spread& spread) {
    state.counters[name + "_min"] = spread.min;
    state.counters[name + "_median"] = spread.median;
    state.counters[name + "_max"] = spread.max;
}

bool started(const ChildRun& run, benchmark::State& state, const char* what) {
    if (run.status == 0 && !run.presents.empty()) return true;
    state.SkipWithError(
        (std::string(what) + " did not present a frame (exit " + std::to_string(run.status) + "); is there a display? run under xvfb-run")
            .c_str());
    return false;
}

// Fork to the first present of the title, with the dummy audio driver or the machine's own
// (possibly missing) sound device; the game and the bare window each held to the same 2 CPUs.
void TitleFirstPresentAgainstBareWindow(benchmark::State& state, Audio audio) {
    std::vector<double> title, bare, ratios, cpuRatios;
    // A first start of each, not counted: the display server and the file cache settle.
    runBareWindow(kTwoCores);
    runTitleToFirstPresent(audio, kTwoCores);
    for (auto _ : state) {
        const ChildRun b = runBareWindow(kTwoCores);
        const ChildRun g = runTitleToFirstPresent(audio, kTwoCores);
        if (!started(b, state, "the bare window") || !started(g, state, "the game")) return;
        bare.push_back(ms(b.presents.front().atSeconds));
        title.push_back(ms(g.presents.front().atSeconds));
        ratios.push_back(title.back() / bare.back());
        // The CPU each spent, every thread, to its exit right after that present: what a busy
        // machine's other work does not add to.
        if (b.cpuSeconds > 0) cpuRatios.push_back(g.cpuSeconds / b.cpuSeconds);
        state.SetIterationTime(g.presents.front().atSeconds);
    }
    state.counters["cores"] = 2;
    put(state, "title_first_present_ms", spreadOf(title));
    put(state, "bare_window_first_present_ms", spreadOf(bare));
    // Each pair ran back to back, so their ratios ride out a busy machine.
    put(state, "ratio_to_bare", spreadOf(ratios));
    put(state, "cpu_ratio_to_bare", spreadOf(cpuRatios));
    state.counters["of_target"] = median(ratios) / kTitleTarget;
}
BENCHMARK_CAPTURE(TitleFirstPresentAgainstBareWindow, dummy_audio, Audio::Dummy)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TitleFirstPresentAgainstBareWindow, default_audio, Audio::DefaultDevice)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// Two seconds on the title, as a player looks before tapping, then a real mouse press on new
// game: from the moment its event is in the queue (the game takes it at the start of its next
// frame) until the present that first shows the house has returned. The title waits 0.2 s of
// that by design; the rest is the load. Held to 4 CPUs and to 2.
void TitleTapToTheHouse(benchmark::State& state) {
    const int cores = static_cast<int>(state.range(0));
    const Pinning pinning{"0-" + std::to_string(cores - 1), false};
    std::vector<double> tapToHouse;
    for (auto _ : state) {
        const ChildRun g = runTitleTapToGame(2.0, pinning);
        if (!started(g, state, "the game")) return;
        if (g.tapAtSeconds <= 0 || g.answeredAtSeconds <= 0) {
            state.SkipWithError("the tap on new game did not lead to the house within the run");
            return;
        }
        tapToHouse.push_back(ms(g.answeredAtSeconds - g.tapAtSeconds));
        state.SetIterationTime(g.answeredAtSeconds - g.tapAtSeconds);
    }
    const Spread spread = spreadOf(tapToHouse);
    state.counters["cores"] = cores;
    put(state, "tap_to_house_ms", spread);
    state.counters["title_wait_ms"] = ms(kTitleWaitSeconds);
    // What the load adds to the title's wait, in frames: at most 1 meets the target.
    state.counters["frames_after_wait_max"] = (spread.max / 1000 - kTitleWaitSeconds) / kFrameSeconds;
}
BENCHMARK(TitleTapToTheHouse)->Arg(4)->Arg(2)->ArgName("cores")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv::bench

BENCHMARK_MAIN();
