// The game's calls of the host's static methods through JNI, and the host's answers coming back
// on Java threads.
#include <gtest/gtest.h>

#include "host_script.h"
#include "library_game.h"

namespace jnitest {
namespace {

using Calls = std::vector<std::string>;

// A game in its lobby whose ad service has downloaded its lists; `interstitial` is the list of
// interstitial networks.
class HostCallsWith : public testing::Test {
protected:
    // The list goes to `served` before the game exists, because the game gets its settings from
    // there.
    explicit HostCallsWith(std::vector<std::string> interstitial)
        : served(std::move(interstitial)) {}

    void SetUp() override {
        ASSERT_NE(game.handle(), nullptr);
        ASSERT_TRUE(reachLobbyWithServedLists(game, served));
        // There are two records to clear: the game's own, which a dump empties, and the recording
        // host's, which reset() empties. After this a test sees only the calls it causes itself.
        game.dump("host"); // forget the launch
        host::reset();
    }
    // As the tests below read it: 0 while the outcome is open, 1 once rewarded, -1 after the lobby
    // has taken the reward.
    int rewardAdStatus() { return game.dump("globals")["rewardAdStatus"].get<int>(); }

    // Must stay declared above `game`: members are initialised in this order, and the game's
    // initialiser calls served.settings().
    ServedAds served;
    LibraryGame game{{.settingsJson = served.settings()}};
};

class HostCalls : public HostCallsWith {
protected:
    // Two different networks, so that a refusal or failure of the first has a next one to go to.
    HostCalls() : HostCallsWith({"ADMOB", "APPLOVIN"}) {}
};

class HostCallsToOneNetwork : public HostCallsWith {
protected:
    // The same network three times, so that one request calls the same host method three times.
    HostCallsToOneNetwork() : HostCallsWith({"ADMOB", "ADMOB", "ADMOB"}) {}
};

TEST(HostCallsAtLaunch, TheSplashAndTheBannerAskTheJavaHostOnTheGameThread) {
    // No fixture here: its SetUp clears the launch calls that this test checks.
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    EXPECT_EQ(host::calls(), (Calls{"checkAPP", "showAppOpenAd", "ShowAdmobBannerAdShow"}));
    EXPECT_EQ(host::lastCallerName(), "main") << "the test's main thread runs the game";
}

TEST_F(HostCalls, ARewardReportedOnAJavaThreadIsGrantedOnTheGameThread) {
    // With `true` the host reports from a Java thread of its own; with `false`, used further down,
    // it reports from inside the host call.
    host::followWith("showAdmobRewardAd", kAdActivity, "rewardAdSuccessCallback", true);
    askForRewardedVideo(game);
    // Without the join a status of 0 could just mean that the callback had not arrived yet.
    host::joinThreads();
    EXPECT_EQ(host::calls(), (Calls{"isConnected", "showAdmobRewardAd"}));
    EXPECT_EQ(rewardAdStatus(), 0) << "queued for the game thread, not run on the Java one";
    releaseWatchButton(game);
    game.frames(1);
    EXPECT_EQ(game.dump("host")["callbacks"], nlohmann::json({"rewardAdSuccessCallback"}));
    EXPECT_EQ(rewardAdStatus(), -1) << "rewarded, and the lobby took it";
    EXPECT_EQ(game.dump("store")["Balance"], 2200);
}

TEST_F(HostCalls, ARefusedRewardedVideoIsAskedOfTheNextNetwork) {
    // A `false` answer is known as soon as the method returns, so the next network is asked within
    // the same request and no further frame is needed.
    host::answer("showAdmobRewardAd", "false");
    askForRewardedVideo(game);
    // The game's dump pairs each call with the answer it took; host::calls() has the names alone.
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"isConnected=true", "showAdmobRewardAd=false", "showApplovinRewardAd=true"}));
}

TEST_F(HostCalls, ARewardedVideoThatFailsOnAJavaThreadIsAskedOfTheNextNetwork) {
    host::followWith("showAdmobRewardAd", kAdActivity, "rewardAdFailedCallback", true);
    askForRewardedVideo(game);
    host::joinThreads();
    // AdMob accepted the video and failed it afterwards, so the walk stops here until the game
    // thread runs the callback.
    EXPECT_EQ(host::calls(), (Calls{"isConnected", "showAdmobRewardAd"}));
    releaseWatchButton(game);
    game.frames(1);
    EXPECT_EQ(host::calls(), (Calls{"isConnected", "showAdmobRewardAd", "showApplovinRewardAd"}));
    EXPECT_EQ(rewardAdStatus(), 0) << "AppLovin shows it; its outcome comes later";
}

TEST_F(HostCalls, ARefusingNetworkPassesTheRequestToTheNext) {
    host::answer("showAdmobInterstitial", "false");
    openStatisticsThroughAnInterstitial(game);
    EXPECT_EQ(host::calls(), (Calls{"showAdmobInterstitial", "showApplovinFullAd"}));
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"showAdmobInterstitial=false", "showApplovinFullAd=true"}));
}

TEST_F(HostCalls, AThrowingMethodCountsAsMissingAndTheWalkGoesOn) {
    host::answer("showAdmobInterstitial", "throw");
    testing::internal::CaptureStderr();
    openStatisticsThroughAnInterstitial(game);
    const std::string log = testing::internal::GetCapturedStderr();
    // A throw is recorded as `false`, just like a refusal, and the walk goes on to the next
    // network.
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"showAdmobInterstitial=false", "showApplovinFullAd=true"}));
    EXPECT_NE(log.find("java.lang.IllegalStateException: the host refuses showAdmobInterstitial"),
              std::string::npos)
        << log;
    // A host call that left the exception pending would make the next JNI call of the test fail.
    EXPECT_EQ(host::calls(), (Calls{"showAdmobInterstitial", "showApplovinFullAd"}));
}

TEST_F(HostCallsToOneNetwork, AMethodThatKeepsThrowingIsAskedEachTimeAndReportedOnce) {
    host::answer("showAdmobInterstitial", "throw");
    testing::internal::CaptureStderr();
    openStatisticsThroughAnInterstitial(game);
    const std::string log = testing::internal::GetCapturedStderr();
    // Three copies of the name, one for each ADMOB entry: the first throw does not stop the later
    // entries from being asked.
    EXPECT_EQ(host::calls(), Calls(3, "showAdmobInterstitial"));
    const std::string report = "the host refuses showAdmobInterstitial";
    const auto first = log.find(report);
    ASSERT_NE(first, std::string::npos) << log;
    // The second search starts just past the first match, so finding nothing means the exception
    // was logged once for three throws.
    EXPECT_EQ(log.find(report, first + 1), std::string::npos) << log;
}

TEST_F(HostCalls, ACallbackDuringAHostCallWaitsForTheGameThreadsNextCall) {
    // The host reports the reward before its method has even returned, on the game thread.
    host::followWith("showAdmobRewardAd", kAdActivity, "rewardAdSuccessCallback", false);
    askForRewardedVideo(game);
    EXPECT_EQ(host::calls(), (Calls{"isConnected", "showAdmobRewardAd"}));
    EXPECT_EQ(rewardAdStatus(), 0) << "not inside the host call";
    releaseWatchButton(game);
    // The release is itself a call on the game thread, so it runs the waiting callback; the lobby
    // takes the reward only in the frame after it.
    EXPECT_EQ(rewardAdStatus(), 1) << "rewarded at the start of the game thread's next call";
    game.frames(1);
    EXPECT_EQ(rewardAdStatus(), -1) << "and the lobby took it at its next frame";
}

TEST_F(HostCalls, ABannerThatFailedToLoadIsAskedOfTheNextNetwork) {
    host::callNativeOnNewThread(kAdActivity, "failedToLoadBanner");
    host::joinThreads();
    // SetUp emptied the record, so a call found here could only come from the callback having run
    // on the Java thread.
    EXPECT_TRUE(host::calls().empty()) << "not before the game thread runs it";
    game.frames(1);
    EXPECT_EQ(host::calls(), Calls{"appLovinBannerLoad"});
}

TEST_F(HostCalls, TheBackKeyInTheLobbyAsksForTheHostsExitDialog) {
    roulette_back_key(game.handle());
    // No frame is run in between: a back key pressed on the game thread is handled before the call
    // returns, unlike calls from other threads, which wait.
    EXPECT_EQ(host::calls(), Calls{"showExitPop"});
}

} // namespace
} // namespace jnitest
