#pragma once
// The command line of the `roulette` executable, shared by the window and the headless runner.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/system/log.h"

namespace runner {

// What draws the game's pictures: the window's and the screenshots'.
enum class RendererChoice {
    Automatic, // the window: OpenGL ES when the desktop offers it; screenshots: software
    Software,  // SDL's renderer (on the CPU under Xvfb and for screenshots)
    Gles       // the OpenGL ES 2.0 renderer a phone uses
};

struct LaunchOptions {
    bool headless = false;
    std::filesystem::path dataDir;  // the writable directory
    bool dataDirGiven = false;      // --data was on the command line
    std::filesystem::path assetDir; // the asset folder
    engine::Size window{640, 1136}; // pixels reported to the game at launch
    bool windowGiven = false;       // --window was on the command line
    std::optional<uint32_t> seed;   // none: taken from the clock
    std::optional<int64_t> clockMs; // none: the real time
    std::filesystem::path settingsFile;
    std::string scriptFile;           // "-" or empty: standard input (headless)
    float zoom = 0;                   // desktop window zoom; 0 = fit the screen
    std::filesystem::path recordFile; // desktop: where the session is recorded as a script
    RendererChoice renderer = RendererChoice::Automatic; // --renderer software|gles
    bool showFps = false; // desktop: the frame counter shows from the start
    engine::LogLevel logLevel = engine::LogLevel::Info; // --log-level
};

struct ParsedOptions {
    std::optional<LaunchOptions> options;
    std::string error; // set when the command line is wrong
    bool helpRequested = false;
    bool versionRequested = false;
    std::string unknownOption; // set when the error is an option the game does not take
};

// `defaultAssets` is the asset pack built with the project.
ParsedOptions parseLaunchOptions(const std::vector<std::string>& args,
                                 const std::filesystem::path& defaultAssets);

// "WxH" with both sides from 1 to 16384 pixels.
std::optional<engine::Size> parseWindowSize(const std::string& text);

// The per-user data directory: $XDG_DATA_HOME/roulette, else ~/.local/share/roulette.
std::filesystem::path defaultDataDirectory();

// --help: every option with its meaning and default.
std::string launchHelp();

} // namespace runner
