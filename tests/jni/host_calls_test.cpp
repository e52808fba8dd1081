// The game's calls of the host's static methods through JNI, and the host's answers coming back
// on Java threads.
#include <gtest/gtest.h>

#include <thread>

#include "host_script.h"
#include "library_game.h"

namespace jnitest {
namespace {

using Calls = std::vector<std::string>;

// A game whose ad service has downloaded its lists; `rewarded` is the rewarded-video list.
class HostCallsWith : public testing::Test {
protected:
    explicit HostCallsWith(std::vector<std::string> rewarded) : served(std::move(rewarded)) {}

    void SetUp() override {
        ASSERT_NE(game.handle(), nullptr);
        ASSERT_TRUE(startAdServiceWithServedLists(game, served, kAdActivity));
        game.dump("host"); // forget the launch
    }
    int rewardAdStatus() { return game.dump("globals")["rewardAdStatus"].get<int>(); }

    ServedAds served;
    LibraryGame game{{.settingsJson = served.settings()}};
};

class HostCalls : public HostCallsWith {
protected:
    HostCalls() : HostCallsWith({"ADMOB", "APPLOVIN"}) {}
};

class HostCallsToOneNetwork : public HostCallsWith {
protected:
    HostCallsToOneNetwork() : HostCallsWith({"ADMOB", "ADMOB", "ADMOB"}) {}
};

TEST_F(HostCalls, ARewardReportedOnAJavaThreadIsGrantedOnTheGameThread) {
    host::followWith("showAdmobRewardAd", kAdActivity, "rewardAdSuccessCallback", true);
    host::callNative(kAdActivity, "rewardAdFailedCallback"); // the walk starts over
    host::joinThreads();
    EXPECT_EQ(host::calls(), Calls{"showAdmobRewardAd"});
    EXPECT_EQ(rewardAdStatus(), 0) << "queued for the game thread, not run on the Java one";
    game.frames(1);
    EXPECT_EQ(rewardAdStatus(), 1);
    EXPECT_EQ(game.dump("host")["callbacks"],
              nlohmann::json({"rewardAdFailedCallback", "rewardAdSuccessCallback"}));
}

TEST_F(HostCalls, ARefusingNetworkPassesTheRequestToTheNext) {
    host::answer("showAdmobRewardAd", "false");
    host::callNative(kAdActivity, "rewardAdFailedCallback");
    EXPECT_EQ(host::calls(), (Calls{"showAdmobRewardAd", "showApplovinRewardAd"}));
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"showAdmobRewardAd=false", "showApplovinRewardAd=true"}));
    EXPECT_EQ(rewardAdStatus(), 0) << "AppLovin shows the video; its outcome comes later";
}

TEST_F(HostCalls, AThrowingMethodCountsAsMissingAndTheWalkGoesOn) {
    host::answer("showAdmobRewardAd", "throw");
    testing::internal::CaptureStderr();
    host::callNative(kAdActivity, "rewardAdFailedCallback"); // fails here if left pending
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"showAdmobRewardAd=false", "showApplovinRewardAd=true"}));
    EXPECT_NE(log.find("java.lang.IllegalStateException: the host refuses showAdmobRewardAd"),
              std::string::npos)
        << log;
    EXPECT_EQ(rewardAdStatus(), 0);
}

TEST_F(HostCallsToOneNetwork, AMethodThatKeepsThrowingIsReportedOnce) {
    host::answer("showAdmobRewardAd", "throw");
    testing::internal::CaptureStderr();
    host::callNative(kAdActivity, "rewardAdFailedCallback");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(host::calls(), (Calls(3, "showAdmobRewardAd"))) << "asked each time";
    EXPECT_EQ(rewardAdStatus(), 2) << "the list was used up";
    const std::string report = "the host refuses showAdmobRewardAd";
    const auto first = log.find(report);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(report, first + 1), std::string::npos) << log;
}

TEST_F(HostCalls, ACallbackDuringAHostCallWaitsForTheNextFrame) {
    // The host reports the reward before its method has even returned.
    host::followWith("showAdmobRewardAd", kAdActivity, "rewardAdSuccessCallback", false);
    host::callNative(kAdActivity, "rewardAdFailedCallback");
    EXPECT_EQ(rewardAdStatus(), 0);
    game.frames(1);
    EXPECT_EQ(rewardAdStatus(), 1);
}

TEST_F(HostCalls, BannerWalkAsksEachNetworkInTurn) {
    host::callNative(kAdActivity, "failedToLoadBanner");
    host::callNative(kAdActivity, "failedToLoadBanner");
    host::callNative(kAdActivity, "failedToLoadBanner"); // used up: nothing more to ask
    EXPECT_EQ(host::calls(), (Calls{"ShowAdmobBannerAdShow", "appLovinBannerLoad"}));
}

} // namespace
} // namespace jnitest
