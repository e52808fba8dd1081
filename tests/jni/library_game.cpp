/*
 * Runs a real game through the library's C entry and gives the tests the steps they share.
 * LibraryGame owns the handle and drives it with frames, taps and dumps, while ServedAds runs a
 * local server whose address reaches the game through its settings JSON. ServedAds must therefore
 * exist before the game that uses it. The free functions build on both to bring a game to the
 * lobby, a rewarded video or an interstitial, and they rely on the frame counts and button
 * positions of the default window.
 */
#include "library_game.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "host_script.h"

namespace jnitest {
namespace {

// Wraps each name in an object of its own and keeps the order: ADMOB, APPLOVIN becomes
// [{"ad_name":"ADMOB"},{"ad_name":"APPLOVIN"}].
nlohmann::json networkList(const std::vector<std::string>& names) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& name : names) {
        list.push_back({{"ad_name", name}});
    }
    return list;
}

std::string configurationAnswer(const std::vector<std::string>& interstitial) {
    const nlohmann::json answer = {
        {"status", 1},
        {"message", "ok"},
        {"ads",
         {{"adTimer", "20"},
          {"bannerAdSequence", networkList({"ADMOB", "APPLOVIN"})},
          {"intertialAdSequence", networkList(interstitial)},
          {"rewardedAdSequence", networkList({"ADMOB", "APPLOVIN"})}}},
    };
    return answer.dump();
}

// The offer's watch button, in window pixels.
constexpr float kWatchX = 320;
// Design y 498 counts from the bottom, so the pixel row is 638 from the top. It goes to
// roulette_touch without the flip in tap and fits only a window 1136 high.
constexpr float kWatchY = 1136 - 498;

} // namespace

LibraryGame::LibraryGame(LaunchValues values)
    : dataDir_(values.dataDir.empty() ? data_.path() : values.dataDir), height_(values.height) {
    // A named copy, because launch borrows the character pointer until roulette_create returns.
    const std::string dataDir = dataDir_.string();
    RouletteLaunch launch{};
    launch.windowWidth = values.width;
    launch.windowHeight = values.height;
    launch.assetDir = ROULETTE_JNI_TEST_ASSETS;
    launch.dataDir = dataDir.c_str();
    launch.settingsJson = values.settingsJson.c_str();
    launch.seed = 7;
    game_ = roulette_create(&launch);
    // Only records the failure, as a constructor can't use ASSERT; tests check handle() themselves
    // before going on.
    EXPECT_NE(game_, nullptr) << "the library refused to create the game";
}

LibraryGame::~LibraryGame() {
    // Runs before the members are destroyed, so the game is gone before its temporary folder is.
    roulette_destroy(game_);
}

void LibraryGame::frames(int count) {
    for (int i = 0; i < count; ++i) {
        roulette_step_frame_at(game_, display_.next());
    }
}

void LibraryGame::tap(float x, float y) {
    const float windowHeight = static_cast<float>(height_);
    // Flips y to a top-left origin: design y 1083 in a window 1136 high becomes pixel row 53.
    roulette_touch(game_, ROULETTE_TOUCH_BEGAN, 0, x, windowHeight - y);
    frames(1);
    roulette_touch(game_, ROULETTE_TOUCH_ENDED, 0, x, windowHeight - y);
    frames(1);
}

nlohmann::json LibraryGame::dump(const char* what) {
    return dumpOf(game_, what);
}

nlohmann::json dumpOf(RouletteGame* game, const char* what) {
    char* text = roulette_dump(game, what);
    if (text == nullptr) {
        return nullptr;
    }
    auto parsed = nlohmann::json::parse(text);
    // The text belongs to the library and is given back once parsed; the JSON value holds its own
    // copy.
    roulette_release_text(text);
    return parsed;
}

bool LibraryGame::framesUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        // The download proceeds in real time, not in frames, so the loop yields between steps. A
        // condition that already holds steps no frame at all.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frames(1);
    }
    return true;
}

ServedAds::ServedAds(std::vector<std::string> interstitial)
    : interstitial_(std::move(interstitial)) {
    std::string error;
    const std::string answer = configurationAnswer(interstitial_);
    server_ = configserver::ConfigServer::start(
        0,
        [answer](const configserver::Request&) {
            return configserver::Reply{200, answer};
        },
        error);
    EXPECT_TRUE(server_) << error;
}

std::string ServedAds::settings(const std::string& mainClass, const std::string& adClass) const {
    nlohmann::json settings = {
        {"adConfigUrl", server_ ? server_->endpointUrl() : std::string()},
        {"hostMainClass", mainClass},
        {"hostAdClass", adClass},
        {"adSdkKey", "test-sdk-key_0123456789"},
        {"startAppId", "123456789"},
    };
    return settings.dump();
}

bool reachLobbyWithServedLists(LibraryGame& game, const ServedAds& served) {
    game.frames(kFramesToLobby);
    const nlohmann::json interstitial = served.interstitial();
    // Waits for the served names in their served order; the game's global holds plain strings, not
    // the ad_name objects.
    return game.framesUntil(
        [&] { return game.dump("globals")["intertialAdSequence"] == interstitial; });
}

void askForRewardedVideo(LibraryGame& game) {
    game.tap(64, 164);
    game.frames(60); // the offer pops up
    // Sent directly, since tap would also lift the finger and step frames.
    roulette_touch(game.handle(), ROULETTE_TOUCH_BEGAN, 0, kWatchX, kWatchY);
}

void releaseWatchButton(LibraryGame& game) {
    roulette_touch(game.handle(), ROULETTE_TOUCH_ENDED, 0, kWatchX, kWatchY);
}

void openStatisticsThroughAnInterstitial(LibraryGame& game) {
    game.tap(488, 1083);
    game.frames(kFramesToInterstitial);
}

std::vector<std::string> hostCallsOf(const nlohmann::json& host) {
    std::vector<std::string> calls;
    for (const auto& call : host["calls"]) {
        std::string text = call["method"].get<std::string>();
        if (call.contains("result")) {
            text += call["result"].get<bool>() ? "=true" : "=false";
        }
        // Repeated calls are stored once with a count. The loop adds count - 1 copies and the line
        // after it the last one: count 3 gives 2 + 1, and a missing count gives 1.
        for (int i = 1; i < call.value("count", 1); ++i) {
            calls.push_back(text);
        }
        calls.push_back(text);
    }
    return calls;
}

} // namespace jnitest
