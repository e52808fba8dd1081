// The floors the desktop's frame and start-up stand on, measured beside them: a full-frame copy
// of a 640 × 1136 picture with the software renderer, and SDL's window, software renderer and
// first present with nothing of the game.
#ifdef ROULETTE_DESKTOP_BENCH_ASSETS
#include <benchmark/benchmark.h>

#include <chrono>

#include <SDL2/SDL.h>

#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/sdl_libraries.h"

namespace {

void BM_DesktopFullFrameCopyFloor(benchmark::State& state) {
    const desktop::SdlLibraries libraries(0);
    desktop::OffscreenCanvas canvas({640, 1136});
    desktop::SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(picture.get(), nullptr, 0x00336699);
    desktop::TexturePtr texture(SDL_CreateTextureFromSurface(&canvas.renderer(), picture.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(&canvas.renderer(), texture.get(), nullptr, nullptr);
        benchmark::DoNotOptimize(canvas.picture().pixels);
    }
}
BENCHMARK(BM_DesktopFullFrameCopyFloor)->Unit(benchmark::kMillisecond);

// Argument 1: the window's pixels shown as the game's software window shows them (SDL's own
// framebuffer); 0: SDL left to choose, which asks a hidden OpenGL context first.
void BM_DesktopWindowFirstPresentFloor(benchmark::State& state) {
    for (auto _ : state) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (state.range(0) != 0) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        } else {
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        }
        const auto start = std::chrono::steady_clock::now();
        {
            const desktop::SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            desktop::WindowPtr window(SDL_CreateWindow("floor", 0, 0, 320, 568, 0));
            desktop::RendererPtr renderer(
                SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
            SDL_RenderClear(renderer.get());
            SDL_RenderPresent(renderer.get());
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        }
    }
}
BENCHMARK(BM_DesktopWindowFirstPresentFloor)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

#endif // ROULETTE_DESKTOP_BENCH_ASSETS
