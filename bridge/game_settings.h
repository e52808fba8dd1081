#pragma once
// What a run of the game is configured with from outside: addresses, the package identifier,
// the host's class paths and the ad keys. Read from a JSON file (`--settings FILE`); every key
// is optional and falls back to the built-in default.
#include <filesystem>
#include <optional>
#include <string>

struct GameSettings {
    std::string adConfigUrl; // whole address of the ad configuration endpoint; empty = none
    std::string packageName = "com.example.roulette";
    std::string socialPageUrl = "https://www.example.com/roulette";
    std::string privacyPageUrl = "https://www.example.com/roulette/privacy";
    std::string hostMainClass = "com/example/roulette/MainActivity";
    std::string hostAdClass = "com/example/roulette/AdActivity";
    // The class whose static native methods a host written in Java alone drives the game with.
    std::string hostNativeClass = "com/example/roulette/RouletteNative";
    // Secrets handed to the host on request; never logged.
    std::string adSdkKey;
    std::string startAppId;
};

// Reads `file` over the defaults. On failure returns nullopt and sets `error` to a text that
// names the file and the problem (never a value of the file).
std::optional<GameSettings> loadGameSettings(const std::filesystem::path& file, std::string& error);
// Same for settings given as JSON text; `origin` names the source in the error text.
std::optional<GameSettings> parseGameSettings(const std::string& text, const std::string& origin,
                                              std::string& error);
