#pragma once
// The game in a desktop window: `roulette` without --headless. Builds the window, the desktop
// backends (SDL_mixer audio, alert dialogs, the browser opener, the shifted real clock), the
// engine and the desktop host, then has the caller build the game on them and runs it at 60
// frames per second until the window closes. With --script the script runs on top of the
// window, and its `wait` lets real time pass.
#include <functional>
#include <memory>

#include "platform/headless/launch_options.h"
#include "platform/headless/script_runner.h"

namespace engine {
class Engine;
}

namespace desktop {

class DesktopHost;

// The game as the window drives it. `app` is launched when the window is up (or by the
// script), sent to the background and back with the window's focus, and torn down when the
// window closes (or the script ends); it is destroyed before the host and the engine.
struct DesktopGame {
    std::unique_ptr<runner::ScriptedGame> app;
    // Waits, at most the given seconds, until no HTTP request is outstanding (`http wait`).
    std::function<void(double timeoutSeconds)> waitForHttp;
};

// Builds the game once the engine and the desktop host exist. The game hands the host its way
// of delivering native callbacks (DesktopHost::setCallbackSink).
using DesktopGameFactory = std::function<DesktopGame(engine::Engine& engine, DesktopHost& host)>;

// Runs the game in a window. Returns the exit status: 0; 1 when no window could be opened or
// the game was not built; with a script, the script runner's status.
int runDesktop(const runner::LaunchOptions& options, const DesktopGameFactory& makeGame);

// The desktop's own key of the settings file: true starts the desktop host offline.
inline constexpr const char* kOfflineSettingKey = "desktopOffline";
// Reads that key; false when the file is absent, unreadable or says nothing.
bool readOfflineSetting(const std::filesystem::path& settingsFile);

} // namespace desktop
