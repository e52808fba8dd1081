#include "platform/desktop/run_desktop.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/system/log.h"
#include "engine/system/settings_store.h"
#include "platform/desktop/adjustable_wall_clock.h"
#include "platform/desktop/desktop_alert_presenter.h"
#include "platform/desktop/desktop_front_end.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/sdl_audio_device.h"
#include "platform/desktop/sdl_libraries.h"

namespace desktop {
namespace {

constexpr int kFailure = 1;

PixelSize pictureSize(engine::Size window) {
    return {std::max(1, static_cast<int>(std::lround(window.width))),
            std::max(1, static_cast<int>(std::lround(window.height)))};
}

// The backends the engine is built with, and the desktop objects that must reach into the
// engine once it exists.
struct Backends {
    engine::EngineSetup setup;
    SdlAudioDevice* audio = nullptr;
    DesktopAlertPresenter* alerts = nullptr;
    DesktopUrlOpener* urls = nullptr;
    AdjustableWallClock* clock = nullptr;
};

Backends makeBackends(const runner::LaunchOptions& options, DesktopPanels& panels) {
    Backends backends;
    const int64_t startMs = options.clockMs.value_or(AdjustableWallClock::systemMs());
    engine::EngineSetup& setup = backends.setup;
    setup.assetDir = options.assetDir;
    setup.writableDir = options.dataDir;
    setup.windowSize = options.window;
    setup.seed = options.seed.value_or(static_cast<uint32_t>(startMs));
    setup.store = engine::SettingsStore::open(options.dataDir / "settings.db");
    auto clock = std::make_unique<AdjustableWallClock>(startMs);
    backends.clock = clock.get();
    setup.clock = std::move(clock);
    auto audio = std::make_unique<SdlAudioDevice>();
    backends.audio = audio.get();
    setup.audio = std::move(audio);
    auto alerts = std::make_unique<DesktopAlertPresenter>(panels);
    backends.alerts = alerts.get();
    setup.alerts = std::move(alerts);
    auto urls = std::make_unique<DesktopUrlOpener>();
    backends.urls = urls.get();
    setup.urls = std::move(urls);
    return backends;
}

void bindToEngine(const Backends& backends, engine::Engine& engine) {
    backends.audio->bind(engine.files(), engine.activity());
    backends.alerts->bind(engine.activity());
    backends.urls->bind(engine.activity());
}

int runScript(const std::string& file, engine::Engine& engine, DesktopGame& game,
              FrameLoop& loop, AdjustableWallClock& clock) {
    DesktopFrontEnd frontEnd(loop, clock, game.waitForHttp);
    runner::ScriptRunner script(engine, *game.app, frontEnd, std::cout);
    if (file == "-") {
        return script.run(std::cin);
    }
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "roulette: cannot read script %s\n", file.c_str());
        game.app->teardown();
        return 2;
    }
    return script.run(in);
}

} // namespace

bool readOfflineSetting(const std::filesystem::path& settingsFile) {
    if (settingsFile.empty()) {
        return false;
    }
    std::ifstream in(settingsFile);
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) {
        return false;
    }
    const auto found = settings.find(kOfflineSettingKey);
    return found != settings.end() && found->is_boolean() && found->get<bool>();
}

int runDesktop(const runner::LaunchOptions& options, const DesktopGameFactory& makeGame) {
    const SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video.ok()) {
        std::fprintf(stderr, "roulette: no display: %s\n", video.error().c_str());
        return kFailure;
    }
    const SdlLibraries audio(SDL_INIT_AUDIO);
    if (!audio.ok()) {
        engine::logWarning("no audio: %s", audio.error().c_str());
    }
    const PixelSize picture = pictureSize(options.window);
    std::string error;
    auto window = DesktopWindow::open({picture, options.zoom, "Roulette"}, error);
    if (!window) {
        std::fprintf(stderr, "roulette: %s\n", error.c_str());
        return kFailure;
    }
    DesktopPanels panels(picture);
    Backends backends = makeBackends(options, panels);
    AdjustableWallClock& clock = *backends.clock;
    engine::Engine engine(std::move(backends.setup));
    bindToEngine(backends, engine);
    DesktopHost host(engine.activity(), panels);
    host.setOffline(readOfflineSetting(options.settingsFile));

    DesktopGame game;
    FrameLoop loop(*window, engine, host, panels,
                   {[&game] { game.app->background(); }, [&game] { game.app->foreground(); }});
    game = makeGame(engine, host);
    if (!game.app) {
        std::fprintf(stderr, "roulette: the game could not be built\n");
        return kFailure;
    }
    int status = 0;
    if (options.scriptFile.empty()) {
        loop.setForgetActivity(true);
        game.app->launch();
        loop.runUntilClosed();
        game.app->teardown();
    } else {
        status = runScript(options.scriptFile, engine, game, loop, clock);
    }
    game.app.reset();
    return status;
}

} // namespace desktop
