#pragma once
// One game of the library, created through its C entry on the calling thread and destroyed with
// the object, in a fresh data folder; and the configuration server whose answer gives the ad
// walks two networks to try.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "config_server.h"
#include "display_clock.h"
#include "platform/jni/roulette_library.h"
#include "tests/support/temp_dir.h"

namespace jnitest {

struct LaunchValues {
    int width = 640;
    int height = 1136;
    std::string settingsJson = "{}";
    std::filesystem::path dataDir; // empty: a fresh folder of the game's own
};

class LibraryGame {
public:
    explicit LibraryGame(LaunchValues values = {});
    ~LibraryGame();
    LibraryGame(const LibraryGame&) = delete;
    LibraryGame& operator=(const LibraryGame&) = delete;

    RouletteGame* handle() const { return game_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void frames(int count);
    // A tap at design point (x, y) of the default 640 x 1136 window, given to the library as the
    // window pixel a phone reports (origin top-left); one frame after each half.
    void tap(float x, float y);
    // One of the runner's dumps ("globals", "store", "host", ...); null JSON when refused.
    nlohmann::json dump(const char* what);
    // Steps frames, letting real time pass, until `done` holds; false after 10 s.
    bool framesUntil(const std::function<bool()>& done);

private:
    TempDir data_;
    std::filesystem::path dataDir_;
    int height_;
    RouletteGame* game_ = nullptr;
    DisplayClock display_;
};

// The configuration server. Its answer lists AdMob then AppLovin for banners and rewarded
// videos, and `interstitial` for interstitials.
class ServedAds {
public:
    explicit ServedAds(std::vector<std::string> interstitial = {"ADMOB", "APPLOVIN"});
    const std::vector<std::string>& interstitial() const { return interstitial_; }
    // Settings JSON with the server's address, the host class paths and the two host strings.
    std::string settings(const std::string& mainClass = "com/example/roulette/MainActivity",
                         const std::string& adClass = "com/example/roulette/AdActivity") const;

private:
    std::vector<std::string> interstitial_;
    std::unique_ptr<configserver::ConfigServer> server_;
};

// Frames from launch until the lobby takes touches: the splash leaves at 4.1 s and the lobby
// ignores taps for its first second.
inline constexpr int kFramesToLobby = 306;

// `game` brought to its lobby, with the configuration of `served` downloaded.
bool reachLobbyWithServedLists(LibraryGame& game, const ServedAds& served);

// The player asks for a rewarded video in the lobby: its video button, then the offer's watch
// button, pressed (the press asks the host). The finger stays down, so that no call of the game
// thread follows and a callback the host answers with waits; releaseWatchButton lifts it.
void askForRewardedVideo(LibraryGame& game);
void releaseWatchButton(LibraryGame& game);

// The player opens the statistics from the lobby; the first time an interstitial is due, so the
// game walks the interstitial networks on the loading screen, in its third second.
inline constexpr int kFramesToInterstitial = 180;
void openStatisticsThroughAnInterstitial(LibraryGame& game);

// One of the runner's dumps of `game`, asked on the calling thread; null JSON when refused.
nlohmann::json dumpOf(RouletteGame* game, const char* what);

// The methods of a "dump host", as "method=result" texts.
std::vector<std::string> hostCallsOf(const nlohmann::json& host);

} // namespace jnitest
