#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/key_value_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSaveKeys = 41;
constexpr int kSaves = 50;
constexpr double kSaveTargetSeconds = 0.005;        // a save's middle
constexpr double kSlowestTargetSeconds = 1.0 / 30;  // the slowest save: within a frame

// Fifty saves as the game makes them: "saved0".."saved40" in one transaction, synced to disk before
// it returns, each timed on its own. Wall time is what counts: the cost is waiting for the disk, not
// the CPU, and a player feels the slowest save, not the usual one.
//
// The file lives in a scratch folder under the working directory rather than /tmp, which is
// often a RAM disk where a sync costs nothing and the figure would flatter us.
void FiftySavesOfFortyOneKeys(benchmark::State& state) {
    std::string pattern = (fs::current_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a scratch folder in the working directory");
        return;
    }
    const fs::path folder = pattern;
    gv::setDebugLogEcho(false);
    std::vector<double> saves;
    {
        auto store = gv::openSqliteStore((folder / "save.db").string());
        std::string keys[kSaveKeys];
        for (int i = 0; i < kSaveKeys; ++i) keys[i] = "saved" + std::to_string(i);
        int generation = 0;
        for (auto _ : state) {
            for (int save = 0; save < kSaves; ++save) {
                ++generation;
                const auto begin = std::chrono::steady_clock::now();
                const bool saved = store->transaction([&](gv::KeyValueStore& s) {
                    for (const std::string& key : keys) s.setInt(key, generation);
                });
                saves.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
                if (!saved) {
                    state.SkipWithError(store->lastError().c_str());
                    break;
                }
            }
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (saves.empty()) return;
    std::sort(saves.begin(), saves.end());
    state.counters["saves"] = static_cast<double>(saves.size());
    state.counters["fastest_ms"] = saves.front() * 1000;
    state.counters["median_ms"] = saves[saves.size() / 2] * 1000;
    state.counters["slowest_ms"] = saves.back() * 1000;
    state.counters["median_of_5ms_target"] = saves[saves.size() / 2] / kSaveTargetSeconds;
    state.counters["slowest_of_frame"] = saves.back() / kSlowestTargetSeconds;
}

BENCHMARK(FiftySavesOfFortyOneKeys)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
