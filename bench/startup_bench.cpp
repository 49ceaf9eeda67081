// Cold start of the real game, against a bare SDL window started in the same run (interleaved):
// how soon the title's first frame is presented, and how long the switch from the title to the
// game takes. Both are child processes watched by the present probe, so nothing is timed from
// inside the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_runs.h"

namespace gv::bench {
namespace {

constexpr double kTitleTarget = 1.5;   // the title's first present, times a bare window's
constexpr double kSwitchTarget = 0.7;  // the switch to the game, times a bare window's start

bool started(const ChildRun& run, benchmark::State& state, const char* what) {
    if (run.status == 0 && !run.presents.empty()) return true;
    state.SkipWithError((std::string(what) + " did not present a frame (exit " + std::to_string(run.status) +
                         "); is there a display? run under xvfb-run")
                            .c_str());
    return false;
}

// Fork to the first present of the title, with the dummy audio driver or the machine's own
// (possibly missing) sound device.
void TitleFirstPresentAgainstBareWindow(benchmark::State& state, Audio audio) {
    std::vector<double> title, bare, exits, ratios;
    // A first start of each, not counted: the display server and the file cache settle.
    runBareWindow();
    runTitleToFirstPresent(audio);
    for (auto _ : state) {
        const ChildRun b = runBareWindow();
        const ChildRun g = runTitleToFirstPresent(audio);
        if (!started(b, state, "the bare window") || !started(g, state, "the game")) return;
        bare.push_back(b.presents.front().atSeconds);
        title.push_back(g.presents.front().atSeconds);
        exits.push_back(g.wallSeconds);
        ratios.push_back(title.back() / bare.back());
        state.SetIterationTime(g.presents.front().atSeconds);
    }
    // Each pair ran back to back, so the median of their ratios rides out a busy machine.
    const double ratio = median(ratios);
    state.counters["title_first_present_ms"] = ms(median(title));
    state.counters["bare_window_first_present_ms"] = ms(median(bare));
    state.counters["title_process_exit_ms"] = ms(median(exits));
    state.counters["ratio_to_bare"] = ratio;
    state.counters["of_target"] = ratio / kTitleTarget;
}
BENCHMARK_CAPTURE(TitleFirstPresentAgainstBareWindow, dummy_audio, Audio::Dummy)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TitleFirstPresentAgainstBareWindow, default_audio, Audio::DefaultDevice)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The title waits two seconds, as a player would before tapping, then new game is tapped. The
// switch is the slowest frame after the title's first, from the pacer letting the frame start to
// its present: the load builds the game scene in one frame, makes its pictures over the next
// (the title still shown) and draws it in the last, and this is the slowest of them.
void SwitchFromTitleToGameAgainstBareWindow(benchmark::State& state) {
    const std::string script = "start title\nwait 2\ntap newgametap\nwait 1\nexpect scene gamegamen\n";
    std::vector<double> switches, bare, ratios;
    for (auto _ : state) {
        const ChildRun b = runBareWindow();
        const ChildRun g = runScriptInWindow("switch", script, false);
        if (!started(b, state, "the bare window") || !started(g, state, "the game's switch to the house")) return;
        double slowest = 0;
        for (size_t i = 1; i < g.presents.size(); ++i) slowest = std::max(slowest, g.presents[i].workSeconds);
        bare.push_back(b.presents.front().atSeconds);
        switches.push_back(slowest);
        ratios.push_back(slowest / bare.back());
        state.SetIterationTime(slowest);
    }
    const double ratio = median(ratios);
    state.counters["switch_ms"] = ms(median(switches));
    state.counters["bare_window_first_present_ms"] = ms(median(bare));
    state.counters["ratio_to_bare"] = ratio;
    state.counters["of_target"] = ratio / kSwitchTarget;
}
BENCHMARK(SwitchFromTitleToGameAgainstBareWindow)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv::bench

BENCHMARK_MAIN();
