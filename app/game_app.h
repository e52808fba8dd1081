#pragma once
// The application object: launch, background, foreground and teardown of one run of the game.
// The front door (headless runner, desktop window, host library) builds the engine first, then
// the host bridge, the HTTP client and the settings, and hands them to GameApp, which refers to
// them and owns none. While it exists the GameApp is the current one.
#include "app/native_callbacks.h"
#include "bridge/game_services.h"
#include "router/screen_router.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"

struct GameSettings;

class HostBridge;
namespace engine {
class HttpClient;
} // namespace engine

class GameApp {
public:
    // Attributes of the GL context, asked for before the view exists.
    struct GlContextAttributes {
        int redBits = 8;
        int greenBits = 8;
        int blueBits = 8;
        int alphaBits = 8;
        int depthBits = 24;
        int stencilBits = 8;
        int multisamplingCount = 0;
    };

    // Call on the game thread, with the engine already built.
    GameApp(HostBridge& host, engine::HttpClient& http, const GameSettings& settings);
    // Ends the ad service of this run too.
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    static GameApp& current(); // aborts when none exists
    static bool exists();
    static GlContextAttributes glContextAttributes() { return {}; }

    // Adapts the design to the window, seeds and rolls the stored state, restores the countdowns
    // and the audio switches, keeps every running scene at the banner's scale ratio, then runs
    // the first scene. Returns true.
    bool launch();
    // Stops the frame loop and silences the audio.
    void background();
    // Restarts the frame loop; sets the music and effects volumes by their own switches; keeps
    // both waits within their length (the device clock may have been set back meanwhile).
    void foreground();
    // Application teardown: shuts the audio down.
    void destroy();

    void setMusicStatus(float on);
    void setSoundStatus(float on);

    // Where the host backend delivers native callbacks, from any thread.
    NativeCallbackRouter& nativeCallbacks() { return callbacks_; }

    // What this run's screens share: the bridge, the ad service, the router, the services.
    GameSession& session() { return session_; }
    const ScreenRouter& screens() const { return screens_; }

private:
    void adaptToWindow();
    void restoreAudioSwitches();
    void runFirstScene();

    GameServices services_;
    CommanBridge bridge_; // over the engine's store and clock, for the launch steps
    ScreenRouter screens_;
    NativeCallbackRouter callbacks_;
    GameSession session_; // last, so that it ends first: its ad service before the services
    GameApp* previous_;
};
