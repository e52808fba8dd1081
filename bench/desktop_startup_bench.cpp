// Start-up of the desktop game to its first frame on screen: SDL and the window, the engine with
// the desktop backends and a settings store on disk, the desktop host, the game's launch, then
// one frame stepped, drawn and shown. The window is SDL's off-screen one, so the benchmark needs
// no display. The first frame is the splash screen's, as the player sees it.
// Built only with the desktop front end, whose build defines where the asset pack is.
#ifdef ROULETTE_DESKTOP_BENCH_ASSETS
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL2/SDL.h>

#include "app/game_app.h"
#include "bridge/game_settings.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/frame_loop.h"
#include "platform/http/curl_http_client.h"
#include "screens/splash_screen.h"

namespace {

namespace fs = std::filesystem;

// The game as the window drives it, without a script.
class LaunchedGame final : public runner::ScriptedGame {
public:
    LaunchedGame(HostBridge& host)
        : http_(platform::CurlHttpClientOptions{.delivery = platform::HttpDelivery::Immediate}),
          app_(std::make_unique<GameApp>(host, http_, settings_)) {}
    ~LaunchedGame() override { app_.reset(); }

    void launch() override { app_->launch(); }
    bool setHostReturn(const std::string&, bool, std::string&) override { return false; }
    bool setHostMissing(const std::string&, std::string&) override { return false; }
    bool callNative(const std::string&, const std::optional<std::string>&, std::string&) override {
        return false;
    }
    nlohmann::json globals() const override { return nlohmann::json::object(); }
    bool setGlobal(const std::string&, const std::string&, std::string&) override { return false; }
    void background() override { app_->background(); }
    void foreground() override { app_->foreground(); }
    void teardown() override { app_->destroy(); }

private:
    GameSettings settings_;
    platform::CurlHttpClient http_;
    std::unique_ptr<GameApp> app_;
};

bool splashIsRunning(engine::Engine& engine) {
    const engine::Scene* scene = engine.director().runningScene();
    return scene != nullptr && !scene->children().empty() &&
           dynamic_cast<const SplashScreen*>(scene->children().front().get()) != nullptr;
}

void BM_DesktopStartupToFirstFrame(benchmark::State& state) {
    const fs::path assets = ROULETTE_DESKTOP_BENCH_ASSETS;
    if (!fs::exists(assets / "SP_Bg.png")) {
        state.SkipWithError("the asset pack is not built");
        return;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    setenv("SDL_VIDEODRIVER", "offscreen", 0); // the game looks for a display before SDL starts
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path data = fs::temp_directory_path() / "roulette-startup-bench";
    runner::LaunchOptions options;
    options.assetDir = assets;
    options.dataDir = data;
    options.zoom = 0.5f;
    options.seed = 1;
    // Argument 0: the software renderer; 1: OpenGL ES 2.0 (llvmpipe here).
    options.renderer =
        state.range(0) == 0 ? runner::RendererChoice::Software : runner::RendererChoice::Gles;
    for (auto _ : state) {
        fs::remove_all(data); // a first run: the store is seeded
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        auto session = desktop::DesktopSession::open(
            options,
            [](engine::Engine&, desktop::DesktopHost& host) {
                return desktop::DesktopGame{std::make_unique<LaunchedGame>(host), {}};
            },
            error);
        if (!session) {
            state.SkipWithError(error.c_str());
            return;
        }
        session->game().app->launch();
        session->loop().runFrame();
        if (!splashIsRunning(session->engine())) {
            state.SkipWithError("the first frame is not the splash screen's");
            return;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        session->game().app->teardown();
    }
    fs::remove_all(data);
}
BENCHMARK(BM_DesktopStartupToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

#endif // ROULETTE_DESKTOP_BENCH_ASSETS
