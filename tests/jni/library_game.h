#pragma once
// One game of the library, created through its C entry on the calling thread and destroyed with
// the object, in a fresh data folder; and the configuration server whose answer gives the ad
// walks two networks to try.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "config_server.h"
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
    // One of the runner's dumps ("globals", "store", "host", ...); null JSON when refused.
    nlohmann::json dump(const char* what);
    // Steps frames, letting real time pass, until `done` holds; false after 10 s.
    bool framesUntil(const std::function<bool()>& done);

private:
    TempDir data_;
    std::filesystem::path dataDir_;
    RouletteGame* game_ = nullptr;
};

// The configuration server. Its answer lists AdMob then AppLovin for banners, and `rewarded`
// for rewarded videos.
class ServedAds {
public:
    explicit ServedAds(std::vector<std::string> rewarded = {"ADMOB", "APPLOVIN"});
    const std::vector<std::string>& rewarded() const { return rewarded_; }
    // Settings JSON with the server's address, the host class paths and the two host strings.
    std::string settings(const std::string& mainClass = "com/example/roulette/MainActivity",
                         const std::string& adClass = "com/example/roulette/AdActivity") const;

private:
    std::vector<std::string> rewarded_;
    std::unique_ptr<configserver::ConfigServer> server_;
};

// The ad service of `game` started (by the host's "whenCloseFullAd", which asks the host for
// nothing) and the configuration of `served` downloaded. `adClass` declares that native method.
bool startAdServiceWithServedLists(LibraryGame& game, const ServedAds& served, const char* adClass);

// The methods of a "dump host", as "method=result" texts.
std::vector<std::string> hostCallsOf(const nlohmann::json& host);

} // namespace jnitest
