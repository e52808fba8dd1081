// The roulette table headless: one whole round from the SPIN tap to the touches coming back
// (735 frames), with chips on the layout, a settings store on disk and the real asset pack;
// beside it the same frames of the table standing open with no spin, and (the floor) of the
// engine with an empty scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "table_run.h"

namespace {

bool assetPackBuilt(benchmark::State& state) {
    if (bench::fs::exists(bench::fs::path(ROULETTE_BENCH_ASSETS) / "Play_area_Board.png"))
        return true;
    state.SkipWithError("the asset pack is not built");
    return false;
}

// Chips on a few spots, then SPIN and every frame until the touches are back.
void BM_TableSpinRound(benchmark::State& state) {
    if (!assetPackBuilt(state))
        return;
    bench::TableRun run(ROULETTE_BENCH_ASSETS);
    for (auto _ : state) {
        state.PauseTiming();
        run.forgetHostCalls();
        run.placeChips();
        state.ResumeTiming();
        run.tapSpin();
        run.frames(bench::TableRun::kRoundFrames - 2);
    }
}
BENCHMARK(BM_TableSpinRound)->Unit(benchmark::kMillisecond);

// A round's frames of the open table with nothing placed and no spin.
void BM_TableIdleRound(benchmark::State& state) {
    if (!assetPackBuilt(state))
        return;
    bench::TableRun run(ROULETTE_BENCH_ASSETS);
    run.forgetHostCalls();
    int64_t hostCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hostCalls += run.hostCallCount();
        run.forgetHostCalls();
        state.ResumeTiming();
        run.frames(bench::TableRun::kRoundFrames);
    }
    hostCalls += run.hostCallCount();
    const double gameSeconds =
        static_cast<double>(state.iterations()) * bench::TableRun::kRoundFrames / 60.0;
    state.counters["hostCallsPerGameSecond"] =
        benchmark::Counter(static_cast<double>(hostCalls) / gameSeconds);
}
BENCHMARK(BM_TableIdleRound)->Unit(benchmark::kMillisecond);

// The floor of a round: its frames stepped by the engine on an empty scene.
void BM_EmptySceneRound(benchmark::State& state) {
    engine::Engine engine{engine::EngineSetup{}};
    engine.director().runWithScene(std::make_unique<engine::Scene>());
    for (auto _ : state) {
        for (int i = 0; i < bench::TableRun::kRoundFrames; ++i)
            engine.stepFrame();
    }
}
BENCHMARK(BM_EmptySceneRound)->Unit(benchmark::kMillisecond);

} // namespace
