// A host whose class paths the library was not built for, and which lacks some methods: its
// native methods are bound at run time and the missing ones are skipped.
#include <gtest/gtest.h>

#include <algorithm>

#include "host_script.h"
#include "java_calls.h"
#include "library_game.h"

namespace jnitest {
namespace {

using Calls = std::vector<std::string>;

class SpareHost : public testing::Test {
protected:
    // Each test starts in the lobby with the served lists in place, so the calls the game makes on
    // its way there are already in both logs.
    void SetUp() override {
        ASSERT_NE(game.handle(), nullptr);
        ASSERT_TRUE(reachLobbyWithServedLists(game, served));
    }

    ServedAds served;
    LibraryGame game{{.settingsJson = served.settings(kSpareActivity, kSpareAds)}};
};

TEST_F(SpareHost, MissingVoidMethodsAreSkipped) {
    // host::calls() lists what the Java side ran, while the game's dump lists what the game asked
    // for. The two names found only in the dump are the methods this host lacks.
    EXPECT_EQ(host::calls(), Calls{"ShowAdmobBannerAdShow"});
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"checkAPP", "showAppOpenAd", "ShowAdmobBannerAdShow"}))
        << "the game asked for all three";
}

TEST_F(SpareHost, AMissingBoolMethodCountsAsFalse) {
    // Reading the dump empties the game's log and the reset empties the host's, so the calls made
    // during SetUp stay out of the lists below.
    game.dump("host");
    host::reset();
    // AdMob's method exists and answers false, so the game goes on to AppLovin. That method is
    // missing, which also counts as false: it shows in the game's log but not in the host's.
    host::answer("showAdmobInterstitial", "false");
    openStatisticsThroughAnInterstitial(game);
    EXPECT_EQ(host::calls(), Calls{"showAdmobInterstitial"});
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"showAdmobInterstitial=false", "showApplovinFullAd=false"}));
}

TEST_F(SpareHost, WithoutAConnectivityTestTheGameCountsItselfOffline) {
    game.dump("host");
    host::reset();
    // The missing test reads as offline, so the watch button leads to the error message. That
    // method is missing as well, which leaves the host's own log empty.
    askForRewardedVideo(game);
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"isConnected=false", "showNetworkErrorMessage"}))
        << "no video is asked for";
    EXPECT_TRUE(host::calls().empty());
}

TEST_F(SpareHost, ItsCallbacksAreBoundByRegistration) {
    host::callNativeOnNewThread(kSpareAds, "failedToLoadBanner");
    host::callNativeOnNewThread(kSpareAds, "rewardAdSuccessCallback");
    host::joinThreads();
    // The callbacks came from other threads and are recorded only when a frame runs them on the
    // game thread.
    game.frames(1);
    auto callbacks = game.dump("host")["callbacks"].get<std::vector<std::string>>();
    std::sort(callbacks.begin(), callbacks.end()); // the two Java threads run in either order
    EXPECT_EQ(callbacks, (Calls{"failedToLoadBanner", "rewardAdSuccessCallback"}));
}

TEST_F(SpareHost, ItsNativeMethodsAreBoundOnBothClasses) {
    // The activity is tried with the volume calls and the ad class with a string getter, so a
    // binding left out on either class would fail here.
    host::callNative(kSpareActivity, "volumeOff");
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.0}, {"effects", 0.001}}));
    host::callNative(kSpareActivity, "volumeOn");
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.6}, {"effects", 1.0}}));
    EXPECT_EQ(callStaticString(kSpareAds, "initScaleVal", "()Ljava/lang/String;"),
              "test-sdk-key_0123456789");
}

// A host with the optional log method hears the game's lines with their levels; the lines of
// the ad configuration's download come from the game thread and the HTTP worker alike.
TEST_F(SpareHost, ItsLogMethodHearsTheGamesLines) {
    const std::vector<std::string> heard = host::sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "log 2 Get Ad Values Call"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "log 2 Succeeded"), heard.end());
    for (const std::string& line : heard) {
        EXPECT_TRUE(line.starts_with("log ")) << line;
    }
}

} // namespace
} // namespace jnitest
