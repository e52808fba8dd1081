/*
 * Builds one run of the game, passes the host's events to it and takes it down again. buildEngine
 * makes the engine with the host's sound; the constructor then adds the JNI host and the HTTP
 * client and gives both to the application. Frames, touches, the back key and size changes go to
 * the engine, while pause and resume go to the application and restart the frame pacer.
 * Construction has to happen inside a call from Java, because the host's classes are looked up
 * during it.
 */
#include "platform/jni/jni_game.h"

#include <chrono>

#include "app/fresh_game_state.h"
#include "app/game_app.h"
#include "app/globals_dump.h"
#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "engine/system/activity_log.h"
#include "engine/system/task_queue.h"
#include "platform/headless/dump_json.h"
#include "platform/headless/scene_dump.h"
#include "platform/jni/callback_gate.h"
#include "platform/jni/host_log.h"
#include "platform/jni/jni_audio_device.h"
#include "platform/jni/jni_host.h"
#include "platform/jni/jni_http_client.h"
#include "platform/jni/native_registration.h"

namespace platform::jni {
namespace {

std::unique_ptr<engine::Engine> buildEngine(const JniLaunch& launch) {
    resetProcessWideGameState(); // before anything of the new game exists
    auto device = std::make_unique<JniAudioDevice>(launch.settings.hostMainClass);
    // Ownership moves into the setup below, so this raw pointer is kept to bind the device once
    // the engine, and with it the activity log, exists.
    JniAudioDevice* audio = device.get();
    auto clock = std::make_unique<engine::SystemWallClock>();
    engine::EngineSetup setup;
    setup.assetDir = launch.assetDir;
    setup.writableDir = launch.dataDir;
    setup.windowSize = launch.window;
    // The clock is read here because setup takes it over two lines further on.
    setup.seed = launch.seed != 0 ? launch.seed : static_cast<uint32_t>(clock->nowMs());
    setup.store = engine::SettingsStore::open(launch.dataDir / "settings.db");
    setup.clock = std::move(clock);
    setup.audio = std::move(device);
    auto engine = std::make_unique<engine::Engine>(std::move(setup));
    audio->bind(engine->activity());
    return engine;
}

} // namespace

// Members are initialised in declaration order: the engine reads launch.settings before settings_
// moves it away, and the HTTP client then reads settings_.
JniGame::JniGame(JniLaunch launch)
    : engine_(buildEngine(launch)), settings_(std::move(launch.settings)),
      host_(std::make_unique<JniHost>()),
      http_(std::make_unique<JniHttpClient>(settings_.hostMainClass)) {
    // Looked up while the host's own call is on this thread's stack: JNI then searches the
    // host's class loader. A thread with no Java caller gets the system loader, which on a phone
    // does not see the app's classes.
    host_->prepareClass(settings_.hostMainClass);
    registerNativesFor(settings_);
    hostLog_ = std::make_unique<HostLog>(settings_.hostMainClass);
    app_ = std::make_unique<GameApp>(*host_, *http_, settings_);
    app_->launch();
}

NativeCallbackRouter& JniGame::callbacks() {
    return app_->nativeCallbacks();
}

// The gate closes first so that no callback reaches an application being destroyed. The HTTP
// client goes before the engine because its open requests point to the engine's queue and activity
// log.
JniGame::~JniGame() {
    closeCallbackGate();
    app_->destroy();
    app_.reset();
    http_.reset();
    host_.reset();
    engine_.reset();
}

void JniGame::surfaceCreated() {}

void JniGame::resize(engine::Size window) {
    engine_->view().setFrameSize(window);
}

void JniGame::frameAt(int64_t nowNanos) {
    // One display frame may run several steps or none, as the pacer decides from the elapsed time.
    for (int steps = pacer_.stepsAt(nowNanos); steps > 0; --steps) {
        engine_->stepFrame();
    }
}

void JniGame::touch(engine::InputDispatcher::Phase phase, int touchId, engine::Vec2 windowPixel) {
    const engine::Vec2 point = engine_->view().windowToView(windowPixel);
    engine_->input().touches(phase, {{touchId, point}});
}

void JniGame::backKey() {
    engine_->input().backKeyPressed();
    engine_->input().backKeyReleased();
}

void JniGame::pause() {
    app_->background();
    pacer_.restart();
}

void JniGame::resume() {
    app_->foreground();
    pacer_.restart(); // the time in the background is not played
}

std::optional<std::string> JniGame::dump(std::string_view what) {
    nlohmann::json out;
    if (what == "globals") {
        out = describeGlobals();
    } else if (what == "store") {
        out = runner::storeToJson(engine_->store());
    } else if (what == "scene") {
        out = runner::describeRunningScene(*engine_);
    } else if (what == "screen") {
        out = runner::describeRunningScreen(*engine_);
    } else if (what == "host") {
        out = runner::activityToJson(engine_->activity());
        // Reading this dump empties the log, so the next one holds just what was recorded since.
        engine_->activity().clear();
    } else {
        return std::nullopt;
    }
    // Invalid UTF-8 in a string is replaced; the library's default handler would throw instead.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace platform::jni
