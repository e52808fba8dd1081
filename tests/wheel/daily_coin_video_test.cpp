// Extra spins for rewarded videos: the video popup, the daily-spin wait paused while a video
// plays, resumed when it fails and lengthened by the spin it grants; each reward granted once.
#include "app/game_app.h"
#include "tests/wheel/wheel_screen_fixture.h"

#include "ads/ad_network.h"
#include "state/countdowns.h"
#include "state/game_globals.h"

namespace wheel_tests {
namespace {

constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kLeftMs = 25 * 60'000;

class DailyWheelVideo : public WheelScreenTest {
protected:
    // The wheel opened without a spin, 25 minutes before the end of the wait.
    void SetUp() override {
        GameApp::current().session().allowances.isSpinEnable = false;
        bed.store().setBool("isSpinEnable", false);
        GameApp::current().session().bridge().countdowns().nextSpinSeconds = kHourMs;
        GameApp::current().session().bridge().countdowns().nextSpinTime = now() + kLeftMs;
        GameApp::current().session().bridge().countdowns().isSpinTimerStart = true;
        openWheel();
    }

    void openVideoPopup() {
        tap(320, 430);
        ASSERT_TRUE(videoPopupOpen());
    }
    void watchVideo() {
        openVideoPopup();
        tap(320, 498);
        ASSERT_EQ(GameApp::current().session().ads().rewardAdStatus, 0);
    }
    int videosLeft() { return bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"); }
};

TEST_F(DailyWheelVideo, WatchingPausesTheWaitAndARewardGrantsASpin) {
    watchVideo();
    EXPECT_FALSE(GameApp::current().session().bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinSeconds, kLeftMs);
    EXPECT_GE(hostCallCount("showAdmobRewardAd"), 1);
    bed.clock().advance(30'000); // the video plays
    hostCallback("rewardAdSuccessCallback");
    frames(1);
    const auto m = members();
    EXPECT_TRUE(m["wheelShown"].get<bool>());
    EXPECT_TRUE(m["spinReady"].get<bool>());
    EXPECT_FALSE(videoPopupOpen());
    EXPECT_TRUE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
    EXPECT_EQ(videosLeft(), 6);
    EXPECT_EQ(GameApp::current().session().ads().rewardAdStatus, -1);
}

// The spin granted during a wait lengthens what was left of it by a whole wait.
TEST_F(DailyWheelVideo, TheGrantedSpinLengthensTheWaitThatWasLeft) {
    watchVideo();
    hostCallback("rewardAdSuccessCallback");
    frames(1);
    spinAndWaitForPopup();
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinSeconds,
              kLeftMs + kHourMs);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime,
              now() + kLeftMs + kHourMs);
    EXPECT_TRUE(GameApp::current().session().bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(members()["resultMode"], 2);
    EXPECT_TRUE(find("6").shown); // videos left on the badge
}

TEST_F(DailyWheelVideo, SuccessAndCloseInOneFrameGrantOneSpin) {
    watchVideo();
    hostCallback("rewardAdSuccessCallback");
    hostCallback("rewardAdClose");
    frames(1);
    EXPECT_EQ(videosLeft(), 6);
    EXPECT_TRUE(GameApp::current().session().allowances.isSpinEnable);
    hostCallback("rewardAdSuccessCallback"); // the host repeats itself
    frames(2);
    EXPECT_EQ(videosLeft(), 6);
}

TEST_F(DailyWheelVideo, AClosedVideoResumesTheWaitAndKeepsThePopup) {
    watchVideo();
    bed.clock().advance(20'000);
    hostCallback("rewardAdClose");
    frames(1);
    EXPECT_TRUE(GameApp::current().session().bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime,
              now() + kLeftMs); // the time spent on the video is not counted
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now() + kLeftMs));
    EXPECT_TRUE(videoPopupOpen());
    EXPECT_FALSE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_EQ(videosLeft(), 7);
    EXPECT_EQ(GameApp::current().session().ads().rewardAdStatus, -1);
}

TEST_F(DailyWheelVideo, AVideoNoNetworkCanShowFailsLikeAClosedOne) {
    openVideoPopup();
    bed.host().setReturn("showAdmobRewardAd", false);
    tap(320, 498);
    frames(1);
    EXPECT_TRUE(GameApp::current().session().bridge().countdowns().isSpinTimerStart);
    EXPECT_FALSE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_EQ(videosLeft(), 7);
    EXPECT_TRUE(videoPopupOpen());
}

TEST_F(DailyWheelVideo, TheVideoPopupClosesAndTakesNoTapsMeanwhile) {
    openVideoPopup();
    tap(587, 754); // the result popup's close, under the video popup
    seconds(0.5);
    EXPECT_EQ(stackSize(), 2u);
    tap(543, 732);
    EXPECT_TRUE(videoPopupOpen());
    seconds(1.0);
    EXPECT_FALSE(videoPopupOpen());
    EXPECT_EQ(hostCallCount("showAdmobRewardAd"), 0);
}

TEST_F(DailyWheelVideo, OfflineTheHostShowsItsNoticeAndNothingOpens) {
    bed.host().setReturn("isConnected", false);
    tap(320, 430);
    EXPECT_FALSE(videoPopupOpen());
    EXPECT_EQ(hostCallCount("showNetworkErrorMessage"), 1);
}

TEST_F(DailyWheelVideo, TheLastVideoLeavesTheButtonDisabledAfterTheSpin) {
    GameApp::current().session().allowances.avalableNoOfChanceToViewVideoForSpin = 1;
    watchVideo();
    hostCallback("rewardAdSuccessCallback");
    frames(1);
    EXPECT_EQ(videosLeft(), 0);
    spinAndWaitForPopup();
    EXPECT_FALSE(find("EarnCoin_Spin_Again.png").enabled);
}

// A reward that arrives while the wheel turns waits until the spin's prize popup has been seen,
// then offers its spin.
TEST_F(DailyWheelVideo, ARewardDuringASpinWaitsForThePopup) {
    watchVideo();
    tap(543, 732); // the video popup goes; the video still plays
    seconds(1);
    bed.clock().advance(kLeftMs); // meanwhile the wait ends and the wheel is offered
    frames(1);
    ASSERT_TRUE(members()["wheelShown"].get<bool>());
    nextStartSpeedIs(50);
    tap(320, 525);
    seconds(1);
    hostCallback("rewardAdSuccessCallback");
    frames(1);
    EXPECT_FALSE(members()["spinReady"].get<bool>());
    EXPECT_EQ(videosLeft(), 7);
    seconds(4.2 + 1.6);
    EXPECT_TRUE(members()["resultShown"].get<bool>());
    EXPECT_TRUE(find("YOU WON").shown);
    EXPECT_FALSE(members()["wheelShown"].get<bool>());
    EXPECT_EQ(videosLeft(), 7);
    seconds(1.5);
    EXPECT_TRUE(find("YOU WON").shown) << "two seconds to see the prize";
    seconds(0.3);
    const auto m = members();
    EXPECT_EQ(m["spinPrize"], 200);
    EXPECT_FALSE(m["resultShown"].get<bool>());
    EXPECT_TRUE(m["wheelShown"].get<bool>());
    EXPECT_TRUE(m["spinReady"].get<bool>());
    EXPECT_EQ(videosLeft(), 6);
    EXPECT_EQ(storedBalance(), 2200);
}

// The game ends while the video plays: the paused wait kept its deadline, so the next run
// counts down to the same moment and then offers the spin.
TEST_F(DailyWheelVideo, AWaitPausedForAVideoSurvivesTheEndOfTheGame) {
    const int64_t deadline = GameApp::current().session().bridge().countdowns().nextSpinTime;
    watchVideo();
    bed.relaunch();
    EXPECT_FALSE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_TRUE(GameApp::current().session().bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime, deadline);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinSeconds, kLeftMs);
    bed.clock().set(deadline);
    bed.relaunch();
    EXPECT_TRUE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime, 0);
}

} // namespace
} // namespace wheel_tests
