#pragma once
// One run of the game inside the host activity: the engine with the device's folders, clock and
// the host's sound, the JNI host, the HTTP client and the application object, built in that
// order and torn down in the reverse one.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/game_settings.h"
#include "engine/scene/geometry.h"
#include "engine/scene/input_dispatcher.h"
#include "platform/jni/frame_pacer.h"

class GameApp;
class NativeCallbackRouter;

namespace engine {
class Engine;
} // namespace engine

namespace engine {
class HttpClient;
} // namespace engine

namespace platform::jni {

class HostLog;
class JniHost;

struct JniLaunch {
    engine::Size window;
    std::filesystem::path assetDir;
    std::filesystem::path dataDir;
    GameSettings settings;
    uint32_t seed = 0; // 0: from the clock
};

class JniGame {
public:
    // Game thread: builds, launches and opens the game to the host's callbacks.
    explicit JniGame(JniLaunch launch);
    // Closes the game to callbacks first, then tears it down.
    ~JniGame();
    JniGame(const JniGame&) = delete;
    JniGame& operator=(const JniGame&) = delete;

    // The host's surface was made again: nothing of the game is reset.
    void surfaceCreated();
    // The surface's new size: the view reads touches and fits the scene by it.
    void resize(engine::Size window);
    // A display frame at `nowNanos` (CLOCK_MONOTONIC): the steps real time asks for.
    void frameAt(int64_t nowNanos);
    engine::Engine& engine() { return *engine_; }
    // Where work from other threads reaches this game (opened to the host by the C entry).
    NativeCallbackRouter& callbacks();
    void touch(engine::InputDispatcher::Phase phase, int touchId, engine::Vec2 windowPixel);
    void backKey();
    void pause();
    void resume();
    // The runner's dump `what`; nullopt for an unknown name.
    std::optional<std::string> dump(std::string_view what);

private:
    std::unique_ptr<engine::Engine> engine_; // first: made from the launch's settings
    GameSettings settings_;
    std::unique_ptr<JniHost> host_;
    std::unique_ptr<HostLog> hostLog_; // the game's log lines to the host, when it takes them
    std::unique_ptr<engine::HttpClient> http_;
    std::unique_ptr<GameApp> app_; // last: goes first, before everything it refers to
    FramePacer pacer_;
};

} // namespace platform::jni
