// Scene load, frame step and draw, and headless frame rate on a scene the size of the game's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine_fixture.h"
#include "bench_clock.h"
#include "platform/renderer.h"
#include "synthetic_scene.h"

namespace gv::bench {
namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;
constexpr double kLoadBudgetSeconds = 1.0;

testing::HeadlessEngine& engine() {
    static const std::string assets = writeSyntheticAssets();
    static testing::HeadlessEngine headless(assets);
    static bool registered = false;
    if (!registered) {
        headless.engine().registerScript("synthetic", makeSyntheticController);
        registered = true;
    }
    return headless;
}

using Clock = std::chrono::steady_clock;

double secondsPerIteration(Clock::time_point begin, const benchmark::State& state) {
    return std::chrono::duration<double>(Clock::now() - begin).count() / static_cast<double>(state.iterations());
}

void LoadAndBindSyntheticScene(benchmark::State& state) {
    auto& headless = engine();
    const auto begin = Clock::now();
    for (auto _ : state) headless.engine().loadScene("synthetic");
    state.counters["of_1s_budget"] = secondsPerIteration(begin, state) / kLoadBudgetSeconds;
    state.counters["nodes"] = static_cast<double>(headless.scene().nodeCount() - 1);
}
BENCHMARK(LoadAndBindSyntheticScene)->Unit(benchmark::kMillisecond);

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
    state.counters["of_frame_budget"] = (threadCpuSeconds() - threadBegin) / n / kFrameBudgetSeconds;
    state.counters["process_of_budget"] =
        static_cast<double>(std::clock() - processBegin) / CLOCKS_PER_SEC / n / kFrameBudgetSeconds;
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
    OffscreenTarget target;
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
