// The real game scene in process: its load with its own art and sounds, cold (a fresh engine and
// art library) and warm; one frame of the hall, step and draw, with the game thread's and the
// whole process's CPU; and how much the texture cache holds over the whole walkthrough against
// the size of the window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "app/script_driver.h"
#include "bench_clock.h"
#include "game_fixture.h"
#include "platform/renderer.h"

namespace gv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;

testing::GameScene& game() {
    static testing::GameScene scene;
    return scene;
}

double seconds(Clock::time_point begin) { return std::chrono::duration<double>(Clock::now() - begin).count(); }

// The first load in a fresh engine: nothing rasterised, decoded or parsed yet.
void LoadTheGameSceneCold(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<testing::GameScene>();
        state.ResumeTiming();
        const auto begin = Clock::now();
        fresh->startNewGame();
        total += seconds(begin);
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    const double perLoad = total / static_cast<double>(state.iterations());
    state.counters["load_ms"] = perLoad * 1000;
    // The load happens inside a frame, which must fit the frame budget not to hitch.
    state.counters["of_frame_budget"] = perLoad / kFrameBudgetSeconds;
}
BENCHMARK(LoadTheGameSceneCold)->Iterations(5)->Unit(benchmark::kMillisecond);

// Loading again in the same engine, with whatever it kept from the first load.
void LoadTheGameSceneWarm(benchmark::State& state) {
    auto& g = game();
    g.startNewGame();
    const auto begin = Clock::now();
    for (auto _ : state) g.startNewGame();
    const double perLoad = seconds(begin) / static_cast<double>(state.iterations());
    state.counters["load_ms"] = perLoad * 1000;
    state.counters["of_frame_budget"] = perLoad / kFrameBudgetSeconds;
    state.counters["nodes"] = static_cast<double>(g.scene().nodeCount() - 1);
}
BENCHMARK(LoadTheGameSceneWarm)->Unit(benchmark::kMillisecond);

// The load alone once its files are parsed and its art checked ahead, as the page's walkthrough
// loads it: building and binding the scene tree and the scripts' first steps. The head start is
// taken in steps on this thread, outside the timing.
void LoadTheGameScenePrepared(benchmark::State& state) {
    testing::GameScene g(createMemoryStore(), true);
    auto prepare = [&g] {
        g.engine().prepareScene("gamegamen");
        while (g.engine().continuePreparation()) {}
    };
    prepare();
    g.startNewGame();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // As in the game, frames run between loads: the last load's files are let go of in them.
        g.frames(40);
        prepare();
        state.ResumeTiming();
        const auto begin = Clock::now();
        g.startNewGame();
        total += seconds(begin);
    }
    const double perLoad = total / static_cast<double>(state.iterations());
    state.counters["load_ms"] = perLoad * 1000;
    state.counters["of_frame_budget"] = perLoad / kFrameBudgetSeconds;
}
BENCHMARK(LoadTheGameScenePrepared)->Unit(benchmark::kMillisecond);

// The hall with the demon, as after the start fade; everything drawn every frame.
void GameFrameStepAndDrawOffscreen(benchmark::State& state) {
    auto& g = game();
    g.startPlaying();
    OffscreenTarget target(720, 1280);
    Renderer renderer(target.renderer(), *g.engine().services().art);
    renderer.beginFrame();
    renderer.drawScene(g.scene());
    const double threadBegin = threadCpuSeconds();
    const std::clock_t processBegin = std::clock();
    for (auto _ : state) {
        g.engine().runFrame();
        renderer.beginFrame();
        renderer.drawScene(g.scene());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_thread_of_budget"] = (threadCpuSeconds() - threadBegin) / n / kFrameBudgetSeconds;
    state.counters["process_of_budget"] = static_cast<double>(std::clock() - processBegin) / CLOCKS_PER_SEC / n / kFrameBudgetSeconds;
}
BENCHMARK(GameFrameStepAndDrawOffscreen)->Unit(benchmark::kMillisecond);

void GameFrameStepOnly(benchmark::State& state) {
    auto& g = game();
    g.startPlaying();
    for (auto _ : state) g.engine().runFrame();
}
BENCHMARK(GameFrameStepOnly)->Unit(benchmark::kMicrosecond);

// The whole-game walkthrough with the scene drawn at the window's size after every command (each
// tap, each wait), on the software renderer: the most the texture cache held, against the size of
// one full screen of pixels.
void TextureCacheOverTheWalkAgainstWindowSize(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const double screenMegabytes = static_cast<double>(width) * height * 4 / (1024.0 * 1024.0);
    size_t peakBytes = 0, endBytes = 0;
    for (auto _ : state) {
        testing::GameScene g;
        OffscreenTarget target(width, height);
        Renderer renderer(target.renderer(), *g.engine().services().art);
        const GameDefinition definition = defineGame();
        DriverContext context;
        context.engine = &g.engine();
        context.game = &definition;
        context.store = &g.store();
        context.adverts = &g.adverts();
        context.art = g.engine().services().art;
        context.sounds = &g.sounds;
        context.atCheckpoint = [&](const std::string&) {
            if (g.engine().scene() == nullptr) return;
            renderer.beginFrame();
            renderer.drawScene(g.scene());
            peakBytes = std::max(peakBytes, renderer.cacheStats().bytes);
        };
        if (runScript(WHOLE_GAME_SCRIPT, context) != 0) {
            state.SkipWithError("the whole-game walkthrough failed");
            return;
        }
        endBytes = renderer.cacheStats().bytes;
    }
    state.counters["peak_cache_MB"] = static_cast<double>(peakBytes) / (1024.0 * 1024.0);
    state.counters["end_cache_MB"] = static_cast<double>(endBytes) / (1024.0 * 1024.0);
    state.counters["screen_MB"] = screenMegabytes;
    state.counters["peak_in_screens"] = static_cast<double>(peakBytes) / (1024.0 * 1024.0) / screenMegabytes;
    // The cache lives inside the 60 MB a window may use above a bare SDL window's.
    state.counters["of_60MB_headroom"] = static_cast<double>(peakBytes) / (1024.0 * 1024.0) / 60.0;
}
BENCHMARK(TextureCacheOverTheWalkAgainstWindowSize)
    ->Args({450, 800})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gv::bench

BENCHMARK_MAIN();
