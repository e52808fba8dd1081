// The table's wheel (340 × 340) drawn turned onto an opaque 640 × 1136 picture, by a new angle
// each time: the one-pass blit the game uses (argument 1) beside the same picture found by
// testing every pixel of the turned box (argument 0), its reference.
// Built only with the desktop front end, whose build defines where the asset pack is.
#ifdef ROULETTE_DESKTOP_BENCH_ASSETS
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include <SDL2/SDL_image.h>

#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/sdl_libraries.h"
#include "platform/desktop/turned_blit.h"

namespace {

void BM_TurnedWheelBlit(benchmark::State& state) {
    const std::filesystem::path wheel =
        std::filesystem::path(ROULETTE_DESKTOP_BENCH_ASSETS) / "Spin_ani_2.png";
    const desktop::SdlLibraries libraries(0);
    desktop::SurfacePtr loaded(IMG_Load(wheel.c_str()));
    if (!loaded) {
        state.SkipWithError("the asset pack is not built");
        return;
    }
    desktop::SurfacePtr source(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    desktop::SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(target.get(), nullptr, 0xff1f6f3f);
    const auto blit = state.range(0) != 0 ? desktop::blitTurned : desktop::blitTurnedEveryPixel;
    const engine::Rect local{0, 0, 340, 340};
    float radians = 0;
    for (auto _ : state) {
        radians += 0.127f;
        const float cos = std::cos(radians), sin = std::sin(radians);
        // Turned round its centre, shown at (320, 400) with y up.
        const engine::AffineTransform toPixel = engine::AffineTransform{1, 0, 0, -1, 320, 400} *
                                                engine::AffineTransform{cos, sin, -sin, cos, 0, 0} *
                                                engine::AffineTransform{1, 0, 0, 1, -170, -170};
        blit(*target, *source, toPixel, local, {}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
        benchmark::DoNotOptimize(target->pixels);
    }
}
BENCHMARK(BM_TurnedWheelBlit)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

#endif // ROULETTE_DESKTOP_BENCH_ASSETS
