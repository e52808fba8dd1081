#pragma once
// One run of the game in a window, assembled: SDL, the window, the desktop panels, the engine
// with the desktop backends, the desktop host, the frame loop and the game on top. Built in that
// order and torn down in reverse, the game first.
#include <memory>
#include <string>

#include "platform/desktop/run_desktop.h"
#include "platform/desktop/sdl_libraries.h"

namespace desktop {

class AdjustableWallClock;
class DesktopHost;
class DesktopPanels;
class DesktopWindow;
class FrameLoop;
class SessionRecorder;

class DesktopSession {
public:
    // Opens the window and builds everything, the game last. nullptr with `error` when there is
    // no display or the game could not be built.
    static std::unique_ptr<DesktopSession> open(const runner::LaunchOptions& options,
                                                const DesktopGameFactory& makeGame,
                                                std::string& error);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    engine::Engine& engine() { return *engine_; }
    DesktopHost& host() { return *host_; }
    FrameLoop& loop() { return *loop_; }
    DesktopGame& game() { return game_; }
    AdjustableWallClock& clock() { return *clock_; }
    DesktopWindow& window() { return *window_; }
    DesktopPanels& panels() { return *panels_; }
    // Null unless the session is recorded (--record).
    SessionRecorder* recorder() { return recorder_.get(); }

private:
    DesktopSession();

    SdlLibraries video_;
    SdlLibraries audio_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<DesktopPanels> panels_;
    std::unique_ptr<SessionRecorder> recorder_; // outlives the game, so it sees the last frame
    AdjustableWallClock* clock_ = nullptr;      // owned by the engine
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<FrameLoop> loop_;
    DesktopGame game_;
};

} // namespace desktop
