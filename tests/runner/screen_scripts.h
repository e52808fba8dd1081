#pragma once
// Small helpers for the scripts that walk the game's screens: where the lobby's buttons are on the
// design-size window, the scripts that bring a run to the lobby, and look-ups in scene dumps.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_roulette.h"

namespace runner_test {

// 2025-12-23 08:00 UTC.
inline constexpr long long kScreensClockMs = 1'766'476'800'000;

// Touch points of the lobby on a 640 x 1136 window.
struct LobbyPoints {
    static constexpr const char* next = "556 618";
    static constexpr const char* previous = "74 618";
    static constexpr const char* play = "322 178";
    static constexpr const char* sound = "66 1083";
    static constexpr const char* social = "171 1083";
    static constexpr const char* instructions = "383 1083";
    static constexpr const char* statistics = "488 1083";
    static constexpr const char* spinWheel = "576 168";
    static constexpr const char* video = "64 164";
};

// From launch to a lobby whose start-up guard is over: the splash leaves at 4.1 s.
inline constexpr const char* kToLobby = "wait 4.1\nwait 1\n";
// Makes the next interstitial check say no, so the lobby's scene buttons fade straight through.
inline constexpr const char* kNoInterstitialDue = "global lastFullAdTime 99999999999\n";

// A data folder whose first launch (with its seeding) is done, so that `set` lines stick.
class SeededData {
public:
    SeededData();
    const std::filesystem::path& path() const { return dir_.path(); }
    // Runs `script` on the folder with the screens' seed and clock.
    RunResult run(const std::string& script, std::vector<std::string> args = {}) const;

private:
    TempDir dir_;
};

// Every node of a scene dump (depth first) whose image is `image`.
std::vector<nlohmann::json> nodesWithImage(const nlohmann::json& scene, const std::string& image);
// The one node with `image`; fails the test when there is not exactly one.
nlohmann::json nodeWithImage(const nlohmann::json& scene, const std::string& image);
// True when the scene dump holds a node with `tag`.
bool hasNodeWithTag(const nlohmann::json& scene, int tag);
// The centre of a dump box [x, y, w, h].
std::pair<double, double> boxCentre(const nlohmann::json& box);

} // namespace runner_test
