/*
 * Assembles a run step by step and gives up with a null session and an error text when a required
 * step fails; missing audio only costs a warning. The seed and clock are settled first, because
 * the recorder and the engine must start from the same values. The backends are handed to the
 * engine by ownership, while raw pointers kept aside let them be bound to its files and activity
 * log afterwards. Later parts hold references to earlier ones, which fixes the order of both
 * building and teardown.
 */
#include "platform/desktop/desktop_session.h"

#include <cmath>
#include <random>

#include <SDL2/SDL.h>

#include "engine/scene/engine.h"
#include "engine/system/log.h"
#include "engine/system/settings_store.h"
#include "platform/desktop/adjustable_wall_clock.h"
#include "platform/desktop/desktop_alert_presenter.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/display_check.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/sdl_audio_device.h"
#include "platform/desktop/session_recorder.h"

namespace desktop {
namespace {

PixelSize pictureSize(engine::Size window) {
    // Rounds to whole pixels and keeps each side at least 1, so a width of 0.4 becomes 1 rather
    // than 0.
    return {std::max(1, static_cast<int>(std::lround(window.width))),
            std::max(1, static_cast<int>(std::lround(window.height)))};
}

// The backends the engine is built with, and the desktop objects among them that must reach
// into the engine once it exists.
struct Backends {
    // The setup owns the objects that the pointers below refer to. Moving the setup into the
    // engine moves only the owning pointers, so these addresses stay the same.
    engine::EngineSetup setup;
    SdlAudioDevice* audio = nullptr;
    DesktopAlertPresenter* alerts = nullptr;
    DesktopUrlOpener* urls = nullptr;
    AdjustableWallClock* clock = nullptr;
};

// The seed and the start clock a run uses, fixed before anything reads them.
runner::LaunchOptions withSeedAndClock(runner::LaunchOptions options) {
    if (!options.clockMs) {
        options.clockMs = AdjustableWallClock::systemMs();
    }
    if (!options.seed) {
        // Without a recording the seed is the low 32 bits of the clock, so a given clock also
        // fixes the seed: 1700000000000 becomes 3487918080. A recorded run draws a random seed
        // instead, and the recorder stores it.
        options.seed = options.recordFile.empty() ? static_cast<uint32_t>(*options.clockMs)
                                                  : std::random_device{}();
    }
    return options;
}

// `recorder`, when set, gives the game its wall clock.
Backends makeBackends(const runner::LaunchOptions& options, DesktopPanels& panels,
                      std::unique_ptr<engine::SettingsStore> store,
                      const SessionRecorder* recorder) {
    Backends backends;
    const int64_t startMs = *options.clockMs;
    engine::EngineSetup& setup = backends.setup;
    setup.assetDir = options.assetDir;
    setup.writableDir = options.dataDir;
    setup.windowSize = options.window;
    setup.seed = *options.seed;
    setup.store = std::move(store);
    // With a recorder the clock asks it for the time through a captured raw pointer, so the
    // recorder has to outlive the engine that owns the clock.
    auto clock = recorder == nullptr ? std::make_unique<AdjustableWallClock>(startMs)
                                     : std::make_unique<AdjustableWallClock>(
                                           startMs, [recorder] { return recorder->gameTimeMs(); });
    // The raw pointer must be taken before the move, which leaves the local one null. The other
    // backends below follow the same order.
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
    // These calls need a finished engine, since the file access and the activity log belong to it.
    backends.audio->bind(engine.files(), engine.activity());
    backends.alerts->bind(engine.activity());
    backends.urls->bind(engine.activity());
}

} // namespace

DesktopSession::DesktopSession()
    : video_(SDL_INIT_VIDEO | SDL_INIT_EVENTS), audio_(SDL_INIT_AUDIO) {}

DesktopSession::~DesktopSession() {
    game_.app.reset(); // the game refers to the host and the engine
    // The loop refers to the host, the engine and the panels, so it goes before them. The
    // remaining members follow in reverse order of declaration, which destroys the recorder,
    // panels and window after the engine and shuts SDL down last.
    loop_.reset();
    host_.reset();
    engine_.reset();
}

std::unique_ptr<DesktopSession> DesktopSession::open(const runner::LaunchOptions& given,
                                                     const DesktopGameFactory& makeGame,
                                                     std::string& error) {
    const runner::LaunchOptions options = withSeedAndClock(given);
    std::unique_ptr<DesktopSession> session(new DesktopSession());
    if (!session->video_.ok()) {
        error = "no display: " + session->video_.error();
        return nullptr;
    }
    // SDL can start successfully with a driver that shows nothing, so a working video library is
    // not enough here.
    if (isUnseenVideoDriver(SDL_GetCurrentVideoDriver())) {
        error = noDisplayMessage();
        return nullptr;
    }
    const PixelSize picture = pictureSize(options.window);
    // The window's first log line says which renderer draws; the audio's comes after it.
    session->window_ =
        DesktopWindow::open({picture, options.zoom, "Roulette", options.renderer}, error);
    if (!session->window_) {
        return nullptr;
    }
    if (!session->audio_.ok()) {
        engine::logWarning("no audio: %s", session->audio_.error().c_str());
    }
    session->panels_ = std::make_unique<DesktopPanels>(picture);
    auto store = engine::SettingsStore::open(options.dataDir / "settings.db");
    if (!options.recordFile.empty()) {
        // The stored settings are copied now, before the store is moved into the backends and
        // before the game can change them.
        SessionRecorder::Start start{*options.seed, *options.clockMs, options.window,
                                     settingsForRecording(options.settingsFile), store->entries()};
        session->recorder_ = SessionRecorder::open(options.recordFile, std::move(start), error);
        if (!session->recorder_) {
            return nullptr;
        }
    }
    Backends backends =
        makeBackends(options, *session->panels_, std::move(store), session->recorder_.get());
    session->clock_ = backends.clock;
    session->engine_ = std::make_unique<engine::Engine>(std::move(backends.setup));
    bindToEngine(backends, *session->engine_);
    session->host_ = std::make_unique<DesktopHost>(session->engine_->activity(), *session->panels_);
    // Set before the game is built, so that its first host calls already get the offline answers.
    session->host_->setOffline(readOfflineSetting(options.settingsFile));
    session->host_->setRecorder(session->recorder_.get());

    DesktopSession* self = session.get();
    // The callbacks look the game up when they are called, because it does not exist yet. They
    // must not run before makeGame has filled it in below; the session lives on the heap, so the
    // captured pointer survives the return.
    FrameLoop::Lifecycle lifecycle{[self] { self->game_.app->background(); },
                                   [self] { self->game_.app->foreground(); }};
    session->loop_ = std::make_unique<FrameLoop>(*session->window_, *session->engine_,
                                                 *session->host_, *session->panels_, lifecycle);
    session->loop_->setRecorder(session->recorder_.get());
    session->loop_->frameCounter().setShown(options.showFps);
    session->game_ = makeGame(*session->engine_, *session->host_);
    // Returning here destroys the half-built session, and its destructor copes with parts that are
    // still null.
    if (!session->game_.app) {
        error = "the game could not be built";
        return nullptr;
    }
    return session;
}

} // namespace desktop
