// The table's rules at their busiest: the hit test run for every touch move of a drag, and the
// settlement of a spin with a chip on every one of the 189 spots, written to a settings store on
// disk with every write committed.
//
// The settlement benchmarks report the median and the 99th percentile of single rounds as p50_ms
// and p99_ms. The directory is ROULETTE_BENCH_DIR when set, else the system's temporary one.

#include <benchmark/benchmark.h>

#include "bench_dir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "table/bet_layout.h"
#include "table/bet_spots_data.h"
#include "table/settlement.h"
#include "table/table_bets.h"

namespace {

namespace fs = std::filesystem;

// The layout with the inside rows the level file ships, without reading a file.
BetLayout shippedLayout() {
    engine::PlistDictionary level;
    for (int spot = BetLayout::kFirstInsideSpot; spot <= BetLayout::kLastSpot; ++spot) {
        const game::bet_spots::Coverage covered = game::bet_spots::insideCoverage(spot);
        engine::PlistDictionary row;
        for (std::size_t j = 0; j < covered.count; ++j) {
            row[std::to_string(j + 1)] = engine::PlistValue(int64_t{covered.ids[j]});
        }
        level["Sub_level_" + std::to_string(spot)] = engine::PlistValue(std::move(row));
    }
    engine::PlistDictionary root;
    root["Main_level_1"] = engine::PlistValue(std::move(level));
    return BetLayout::fromLevelData(engine::PlistValue(std::move(root)));
}

// The touch cursor: "Spin_ball.png" (22 x 22) at scale 0.3, anchored at (0.5, 0.05).
engine::Rect cursorBox(engine::Vec2 at) {
    constexpr float side = 22.0f * 0.3f;
    return {at.x - 0.5f * side, at.y - 0.05f * side, side, side};
}

// A finger dragging a chip over the whole layout in small steps, rows of it left to right.
std::vector<engine::Rect> dragAcrossTheLayout() {
    std::vector<engine::Rect> boxes;
    for (float y = 260; y < 1170; y += 7.0f) {
        for (float x = 110; x < 590; x += 3.0f) {
            boxes.push_back(cursorBox({x, y}));
        }
    }
    return boxes;
}

void BM_FindSpot_TouchMove(benchmark::State& state) {
    const BetLayout layout = shippedLayout();
    const std::vector<engine::Rect> boxes = dragAcrossTheLayout();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.findSpot(boxes[i]));
        i = i + 1 == boxes.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_FindSpot_TouchMove);

// The slowest single probe: inside the layout's bounds but on no spot, so every rectangle is
// tested.
void BM_FindSpot_MissInsideTheLayout(benchmark::State& state) {
    const BetLayout layout = shippedLayout();
    const engine::Rect gap(346.5f, 720.0f, 1.0f, 1.0f); // between 17 and the line to 18
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.findSpot(gap));
    }
}
BENCHMARK(BM_FindSpot_MissInsideTheLayout);

// An engine over a store file on disk, holding the keys a played game has.
std::unique_ptr<engine::Engine> engineOnDisk(const fs::path& dir) {
    engine::EngineSetup setup;
    setup.writableDir = dir;
    setup.store = engine::SettingsStore::open(dir / "settings.db");
    auto running = std::make_unique<engine::Engine>(std::move(setup));
    engine::SettingsStore& store = running->store();
    for (const char* key : {"Balance", "Career_money_won", "Red_win", "Black_win", "Odd_win",
                            "Even_win", "Straight_win", "Last_win", "Biggets_win"}) {
        store.setInt(key, 1000);
    }
    for (int n = 0; n <= 40; ++n) {
        store.setInt("Statastic_number_" + std::to_string(n), 10);
    }
    return running;
}

// Table 5, one 10000 chip on every spot: 17 wins on its straight, red, odd, the column, the
// dozen, half the layout and every split, street, corner and line that touches it.
TableBets everySpotCovered(const BetLayout& layout) {
    TableBets bets(layout, 5, 100'000'000);
    for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
        bets.place(spot, 8);
    }
    return bets;
}

template <typename Round> void timeEachRound(benchmark::State& state, Round round) {
    std::vector<double> millis;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        round();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        millis.push_back(seconds * 1e3);
    }
    if (millis.empty()) {
        return;
    }
    std::sort(millis.begin(), millis.end());
    const auto at = [&millis](double q) {
        return millis[static_cast<std::size_t>(q * static_cast<double>(millis.size() - 1))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
}

void BM_WorstSettlement_AllSpotsOnTableFive(benchmark::State& state) {
    const bench::BenchDir dir("table-bench");
    const auto running = engineOnDisk(dir.path());
    CommanBridge bridge(running->store(), running->clock());
    const BetLayout layout = shippedLayout();
    const TableBets bets = everySpotCovered(layout);
    int winningSpots = 0;
    timeEachRound(state, [&] {
        const Settlement s = settleRound(bets, 17, bets.totalBet(), 5);
        writeSettlement(s, bridge);
        winningSpots = static_cast<int>(s.winningSpots.size());
    });
    state.counters["winning_spots"] = winningSpots;
}
BENCHMARK(BM_WorstSettlement_AllSpotsOnTableFive)->UseManualTime()->Unit(benchmark::kMillisecond);

// For comparison: the same round stored spot by spot, the balance after every settled spot and
// the win and statistics after every winning one (some 330 committed writes).
void BM_WorstSettlement_WritesSpotBySpot(benchmark::State& state) {
    const bench::BenchDir dir("table-bench");
    const auto running = engineOnDisk(dir.path());
    CommanBridge bridge(running->store(), running->clock());
    const BetLayout layout = shippedLayout();
    const TableBets bets = everySpotCovered(layout);
    const auto add = [&bridge](const std::string& key, int n) {
        bridge.SetIntUserDefault(key, bridge.GetIntUserDefault(key) + n);
    };
    timeEachRound(state, [&] {
        const Settlement s = settleRound(bets, 17, bets.totalBet(), 5);
        uint64_t balance = bets.balance();
        std::size_t next = 0;
        for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
            const bool won = next < s.winningSpots.size() && s.winningSpots[next].spot == spot;
            if (won) {
                balance += s.winningSpots[next++].win;
            }
            bridge.SetAmountUserDefault("Balance", static_cast<int64_t>(balance));
            if (won) {
                bridge.SetAmountUserDefault("Career_money_won",
                                            bridge.GetAmountUserDefault("Career_money_won") + 1);
                add("Black_win", 1);
                add("Odd_win", 1);
                add("Straight_win", 1);
                add("Statastic_number_17", 1);
            }
        }
        bridge.SetAmountUserDefault("Last_win", static_cast<int64_t>(s.roundWin));
    });
}
BENCHMARK(BM_WorstSettlement_WritesSpotBySpot)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
