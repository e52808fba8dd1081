#pragma once
// The command line of the `roulette` executable, shared by the window and the headless runner.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace runner {

struct LaunchOptions {
    bool headless = false;
    std::filesystem::path dataDir;  // the writable directory
    std::filesystem::path assetDir; // the asset folder
    engine::Size window{640, 1136}; // pixels reported to the game at launch
    std::optional<uint32_t> seed;   // none: taken from the clock
    std::optional<int64_t> clockMs; // none: the real time
    std::filesystem::path settingsFile;
    std::string scriptFile; // "-" or empty: standard input (headless)
    float zoom = 0;         // desktop window zoom; 0 = fit the screen
};

struct ParsedOptions {
    std::optional<LaunchOptions> options;
    std::string error; // set when the command line is wrong
    bool helpRequested = false;
};

// `defaultAssets` is the asset pack built with the project.
ParsedOptions parseLaunchOptions(const std::vector<std::string>& args,
                                 const std::filesystem::path& defaultAssets);

// The per-user data directory: $XDG_DATA_HOME/roulette, else ~/.local/share/roulette.
std::filesystem::path defaultDataDirectory();

const char* launchUsage();

} // namespace runner
