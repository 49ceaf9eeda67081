// Scene load as the scene grows (800, 1,600 and 6,400 nodes), cold and warm; frame step and draw
// and the headless frame rate on a scene the size of the game's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "bench_clock.h"
#include "engine_fixture.h"
#include "platform/renderer.h"
#include "synthetic_scene.h"

namespace gv::bench {
namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;

// A fresh engine over a synthetic scene of `views` views, its controller registered.
std::unique_ptr<testing::HeadlessEngine> freshEngine(int views) {
    auto headless = std::make_unique<testing::HeadlessEngine>(writeSyntheticAssets(views));
    headless->engine().registerScript("synthetic", [views] { return makeSyntheticController(views); });
    return headless;
}

testing::HeadlessEngine& engine() {
    static const std::unique_ptr<testing::HeadlessEngine> headless = freshEngine(kViews);
    return *headless;
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point begin) { return std::chrono::duration<double>(Clock::now() - begin).count(); }

double secondsPerIteration(Clock::time_point begin, const benchmark::State& state) {
    return secondsSince(begin) / static_cast<double>(state.iterations());
}

void reportLoad(benchmark::State& state, double secondsPerLoad, int views) {
    state.counters["nodes"] = views * kNodesPerView;
    state.counters["load_ms"] = secondsPerLoad * 1000;
    state.counters["ms_per_1000_nodes"] = secondsPerLoad * 1000 * 1000 / (views * kNodesPerView);
    state.counters["of_frame_budget"] = secondsPerLoad / kFrameBudgetSeconds;
}

// The first load in a fresh engine and art library, as a new game's.
void LoadSyntheticSceneCold(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto headless = freshEngine(views);
        state.ResumeTiming();
        const auto begin = Clock::now();
        headless->engine().loadScene("synthetic");
        total += secondsSince(begin);
        state.PauseTiming();
        headless.reset();
        state.ResumeTiming();
    }
    reportLoad(state, total / static_cast<double>(state.iterations()), views);
}
// 800, 1,600 and 6,400 nodes.
BENCHMARK(LoadSyntheticSceneCold)->Arg(kViews)->Arg(kViews * 2)->Arg(kViews * 8)->Iterations(3)->Unit(benchmark::kMillisecond);

// Loading again in the same engine.
void LoadSyntheticSceneWarm(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    auto headless = freshEngine(views);
    headless->engine().loadScene("synthetic");
    const auto begin = Clock::now();
    for (auto _ : state) headless->engine().loadScene("synthetic");
    reportLoad(state, secondsPerIteration(begin, state), views);
}
BENCHMARK(LoadSyntheticSceneWarm)->Arg(kViews)->Arg(kViews * 2)->Arg(kViews * 8)->Unit(benchmark::kMillisecond);

// One frame of the game loop: every script's step, then the whole scene drawn and presented.
void stepAndDraw(benchmark::State& state, SDL_Renderer* target) {
    auto& headless = engine();
    headless.engine().loadScene("synthetic");
    ArtLibrary art(headless.engine().services().art->folder());
    Renderer renderer(target, art);
    renderer.beginFrame();
    renderer.drawScene(headless.scene());  // rasterise the pictures once, as the first frame does
    const double threadBegin = threadCpuSeconds();
    const std::clock_t processBegin = std::clock();
    for (auto _ : state) {
        headless.engine().runFrame();
        renderer.beginFrame();
        renderer.drawScene(headless.scene());
        renderer.present();
    }
    const double n = static_cast<double>(state.iterations());
    // The game's own thread; and the whole process, which also counts a software GL driver's
    // rasteriser threads (work a phone's GPU does).
    state.counters["game_thread_of_budget"] = (threadCpuSeconds() - threadBegin) / n / kFrameBudgetSeconds;
    state.counters["process_of_budget"] = static_cast<double>(std::clock() - processBegin) / CLOCKS_PER_SEC / n / kFrameBudgetSeconds;
}

// The game's own case: a window's accelerated renderer (under a virtual display in CI).
void FrameStepAndDrawInWindow(benchmark::State& state) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((driver != nullptr && std::string(driver) == "dummy") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no display (") + SDL_GetError() + "): run under xvfb-run").c_str());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 450, 800, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sdl == nullptr) {
        state.SkipWithError("no accelerated renderer");
    } else {
        stepAndDraw(state, sdl);
        SDL_DestroyRenderer(sdl);
    }
    if (window != nullptr) SDL_DestroyWindow(window);
}
BENCHMARK(FrameStepAndDrawInWindow)->Unit(benchmark::kMillisecond);

// Headless screenshots and the window's last-resort fallback: SDL's software renderer.
void FrameStepAndDrawOffscreenSoftware(benchmark::State& state) {
    OffscreenTarget target(720, 1280);
    stepAndDraw(state, target.renderer());
}
BENCHMARK(FrameStepAndDrawOffscreenSoftware)->Unit(benchmark::kMillisecond);

void HeadlessFramesWithoutDrawing(benchmark::State& state) {
    auto& headless = engine();
    headless.engine().loadScene("synthetic");
    const auto begin = Clock::now();
    for (auto _ : state) headless.engine().runFrame();
    state.counters["frames_per_second"] = 1.0 / secondsPerIteration(begin, state);
    state.counters["of_5000_target"] = 1.0 / secondsPerIteration(begin, state) / 5000.0;
}
BENCHMARK(HeadlessFramesWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv::bench

BENCHMARK_MAIN();
