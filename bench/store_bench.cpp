#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/debug_log.h"
#include "platform/key_value_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSaveKeys = 41;
constexpr double kSaveTargetSeconds = 0.005;

// One save as the game makes it: "saved0".."saved40" in one transaction, synced to disk before
// it returns. Wall time is what counts: the cost is waiting for the disk, not the CPU.
//
// The file lives in a scratch folder under the working directory rather than /tmp, which is
// often a RAM disk where a sync costs nothing and the figure would flatter us.
void saveFortyOneKeys(benchmark::State& state) {
    std::string pattern = (fs::current_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a scratch folder in the working directory");
        return;
    }
    const fs::path folder = pattern;
    gv::setDebugLogEcho(false);
    {
        auto store = gv::openSqliteStore((folder / "save.db").string());
        std::string keys[kSaveKeys];
        for (int i = 0; i < kSaveKeys; ++i) keys[i] = "saved" + std::to_string(i);

        int generation = 0;
        const auto begin = std::chrono::steady_clock::now();
        for (auto _ : state) {
            ++generation;
            bool saved = store->transaction([&](gv::KeyValueStore& s) {
                for (const std::string& key : keys) s.setInt(key, generation);
            });
            if (!saved) {
                state.SkipWithError(store->lastError().c_str());
                break;
            }
        }
        const double perSave = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() /
                               static_cast<double>(state.iterations());
        state.counters["of_5ms_target"] = perSave / kSaveTargetSeconds;
        state.SetItemsProcessed(state.iterations() * kSaveKeys);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

BENCHMARK(saveFortyOneKeys)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
