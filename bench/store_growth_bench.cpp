// The store's part of a launch on a store that has seen many spins, beside the same on a new
// one (its floor): the game keeps the newest 1,000 results, so a million spins leave the same
// store as a thousand. Argument: spins seen (0 = a new store with the game's other keys, the
// floor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_dir.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "table/recent_numbers.h"

namespace {

constexpr int kOtherKeys = 100; // the balance, the statistics, the timers...

void makeStore(const std::filesystem::path& file, int spins) {
    auto store = engine::SettingsStore::open(file);
    CommanBridge bridge(*store);
    const engine::SettingsStore::Transaction seeding(*store);
    for (int k = 0; k < kOtherKeys; ++k) {
        store->setInt("Statastic_number_" + std::to_string(k), k);
    }
    const int newest = kNoRecentTag + spins;
    store->setInt("Display_tag", newest);
    // What the window leaves after `spins` results: the newest 1,000 of them.
    for (int tag = std::max(kNoRecentTag + 1, newest - kKeptResults + 1); tag <= newest; ++tag) {
        store->setInt("Display_number_" + std::to_string(tag), tag % 38);
    }
}

void BM_StoreAtLaunch_AfterSpins(benchmark::State& state) {
    const bench::BenchDir dir("store-growth-bench");
    const auto file = dir.path() / "settings.db";
    makeStore(file, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto store = engine::SettingsStore::open(file);
        CommanBridge bridge(*store);
        benchmark::DoNotOptimize(trimStoredResults(bridge));
    }
}
BENCHMARK(BM_StoreAtLaunch_AfterSpins)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace
