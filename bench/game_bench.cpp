// The real game scene: load and bind, and one frame of step and draw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "game_fixture.h"
#include "bench_clock.h"
#include "platform/renderer.h"

namespace gv::bench {
namespace {

using Clock = std::chrono::steady_clock;

testing::GameScene& game() {
    static testing::GameScene scene;
    return scene;
}

void LoadAndBindTheGameScene(benchmark::State& state) {
    auto& g = game();
    const auto begin = Clock::now();
    for (auto _ : state) g.startNewGame();
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count() / static_cast<double>(state.iterations());
    state.counters["of_1s_budget"] = seconds;
    state.counters["nodes"] = static_cast<double>(g.scene().nodeCount() - 1);
}
BENCHMARK(LoadAndBindTheGameScene)->Unit(benchmark::kMillisecond);

// The hall with the demon, as after the start fade; everything drawn every frame.
void GameFrameStepAndDrawOffscreen(benchmark::State& state) {
    auto& g = game();
    g.startPlaying();
    OffscreenTarget target;
    Renderer renderer(target.renderer(), *g.engine().services().art);
    renderer.beginFrame();
    renderer.drawScene(g.scene());
    const double begin = threadCpuSeconds();
    for (auto _ : state) {
        g.engine().runFrame();
        renderer.beginFrame();
        renderer.drawScene(g.scene());
    }
    state.counters["of_frame_budget"] = (threadCpuSeconds() - begin) / static_cast<double>(state.iterations()) * 30.0;
}
BENCHMARK(GameFrameStepAndDrawOffscreen)->Unit(benchmark::kMillisecond);

void GameFrameStepOnly(benchmark::State& state) {
    auto& g = game();
    g.startPlaying();
    for (auto _ : state) g.engine().runFrame();
}
BENCHMARK(GameFrameStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gv::bench

BENCHMARK_MAIN();
