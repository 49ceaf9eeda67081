// Scene load, frame step and draw, and headless frame rate on a scene the size of the game's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine_fixture.h"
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

void FrameStepAndDraw(benchmark::State& state) {
    auto& headless = engine();
    headless.engine().loadScene("synthetic");
    OffscreenTarget target;
    ArtLibrary art(headless.engine().services().art->folder());
    Renderer renderer(target.renderer(), art);
    renderer.beginFrame();
    renderer.drawScene(headless.scene());  // rasterise the pictures once, as the first frame does
    const auto begin = Clock::now();
    for (auto _ : state) {
        headless.engine().runFrame();
        renderer.beginFrame();
        renderer.drawScene(headless.scene());
        renderer.present();
    }
    state.counters["of_frame_budget"] = secondsPerIteration(begin, state) / kFrameBudgetSeconds;
}
BENCHMARK(FrameStepAndDraw)->Unit(benchmark::kMillisecond);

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
