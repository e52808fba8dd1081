// The odds report's speed on one core: whole rounds of the real table, from choosing the chip to
// the touches coming back after the settlement, as the report plays them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

#include "tools/odds/session_blocks.h"
#include "tools/odds/table_session.h"
#include "tools/odds/wagers.h"

namespace {

const std::filesystem::path kAssets = ROULETTE_BENCH_ASSETS;

void countRounds(benchmark::State& state, double roundsPerIteration) {
    state.counters["rounds/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * roundsPerIteration, benchmark::Counter::kIsRate);
}

// One block as a worker plays it: the game launched, the table opened, its first spin, then a
// block's rounds of the straight at table 1.
void BM_OddsBlock(benchmark::State& state) {
    const odds::Session session{&odds::reportWagers()[0], 1, false};
    std::string error;
    uint32_t seed = 1;
    for (auto _ : state) {
        if (!odds::playBlock(kAssets, session, odds::kRoundsPerBlock, seed++, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    countRounds(state, static_cast<double>(odds::kRoundsPerBlock + 1));
}
BENCHMARK(BM_OddsBlock)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rounds alone on one open table, a block's worth, for a wager of one chip and one of six.
void BM_OddsRound(benchmark::State& state) {
    const odds::Wager& wager = odds::reportWagers()[static_cast<std::size_t>(state.range(0))];
    std::string error;
    auto session = odds::TableSession::open({.assets = kAssets, .table = 1, .seed = 7}, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!session->playRound(wager.spots, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.SetLabel(wager.name);
    countRounds(state, 1);
}
BENCHMARK(BM_OddsRound)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(static_cast<int64_t>(odds::kRoundsPerBlock));

// The floor of a round of one chip: its 807 frames (the chip panel opened and its chip taken,
// 66; the chip dropped and SPIN, 4; the spin until the touches are back, 737) stepped by the
// engine on an empty scene.
void BM_OddsRoundFloor(benchmark::State& state) {
    constexpr int kFramesOfARound = 807;
    engine::Engine engine{engine::EngineSetup{}};
    engine.director().runWithScene(std::make_unique<engine::Scene>());
    for (auto _ : state) {
        for (int i = 0; i < kFramesOfARound; ++i)
            engine.stepFrame();
    }
    state.SetLabel("empty scene");
    countRounds(state, 1);
}
BENCHMARK(BM_OddsRoundFloor)->Unit(benchmark::kMillisecond);

} // namespace
