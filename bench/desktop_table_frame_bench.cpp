// One frame of the roulette table during a spin, stepped and drawn with the software renderer at
// 640 × 1136: the real table screen of a launched game, panned up to the turning wheel with the
// ball running round it, chips on the layout, the HUD with its glows and the recent numbers.
// Built only with the desktop front end, whose build defines where the asset pack is.
#ifdef ROULETTE_DESKTOP_BENCH_ASSETS
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/scene/director.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/view.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/sdl_libraries.h"
#include "table_run.h"

namespace {

// Frames into a spin at which the measured window starts (the pan is over at 1.5 s) and how
// many frames it lasts (the wheel turns until 6.3 s).
constexpr int kSpinFramesBefore = 100;
constexpr int kFramesMeasuredPerSpin = 250;

void BM_DesktopTableSpinFrame(benchmark::State& state) {
    const bench::fs::path assets = ROULETTE_DESKTOP_BENCH_ASSETS;
    if (!bench::fs::exists(assets / "Play_area_Board.png")) {
        state.SkipWithError("the asset pack is not built");
        return;
    }
    const desktop::SdlLibraries libraries(0);
    bench::TableRun run(assets);
    desktop::OffscreenCanvas canvas({640, 1136});
    // Argument 1: as the game draws it, turned pictures drawn into the canvas by hand in one pass
    // and the layers that stand still from frame to frame kept; 2: the same, every layer drawn
    // every frame (as while the table pans); 0: turned by SDL (into a new surface, then
    // blended), every layer drawn, for comparison in the same run.
    const bool byHand = state.range(0) != 0;
    desktop::SceneRenderer renderer(canvas.renderer(), run.engine().textures(),
                                    byHand ? &canvas.target() : nullptr, state.range(0) == 1);
    engine::DrawList list;
    auto drawFrame = [&] {
        engine::buildDrawList(run.engine().director(), run.engine().view(), list);
        renderer.draw(list);
    };
    auto startSpin = [&run] {
        run.placeChips();
        run.tapSpin();
        run.frames(kSpinFramesBefore);
    };
    startSpin();
    for (int warm = 0; warm < 3; ++warm) { // textures and label pictures are made once
        drawFrame();
        canvas.picture();
    }
    if (const char* shot = std::getenv("ROULETTE_BENCH_SHOT")) { // to look at the frame
        std::string error;
        desktop::savePng(canvas.picture(), shot, error);
    }
    int measured = 0;
    for (auto _ : state) {
        if (++measured > kFramesMeasuredPerSpin) {
            state.PauseTiming();
            run.frames(bench::TableRun::kRoundFrames);
            startSpin();
            measured = 0;
            state.ResumeTiming();
        }
        run.engine().stepFrame();
        drawFrame();
        benchmark::DoNotOptimize(canvas.picture().pixels);
    }
}
BENCHMARK(BM_DesktopTableSpinFrame)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

#endif // ROULETTE_DESKTOP_BENCH_ASSETS
