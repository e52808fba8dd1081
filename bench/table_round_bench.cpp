// The roulette table headless: one whole round from the SPIN tap to the touches coming back
// (735 frames), with chips on the layout, a settings store on disk and the real asset pack.
#include <benchmark/benchmark.h>

#include "table_run.h"

namespace {

// Chips on a few spots, then SPIN and every frame until the touches are back.
void BM_TableSpinRound(benchmark::State& state) {
    const bench::fs::path assets = ROULETTE_BENCH_ASSETS;
    if (!bench::fs::exists(assets / "Play_area_Board.png")) {
        state.SkipWithError("the asset pack is not built");
        return;
    }
    bench::TableRun run(assets);
    for (auto _ : state) {
        state.PauseTiming();
        run.placeChips();
        state.ResumeTiming();
        run.tapSpin();
        run.frames(bench::TableRun::kRoundFrames - 2);
    }
}
BENCHMARK(BM_TableSpinRound)->Unit(benchmark::kMillisecond);

} // namespace
