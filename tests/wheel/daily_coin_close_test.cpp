// Leaving the daily wheel: the home button and the popup's close pop back to the screen below
// after 0.2 s and tell the lobby to refresh its balance; the back key pops at once, once the
// screen has been up for a second; a video's outcome after leaving is dropped.
#include "app/game_app.h"
#include "tests/wheel/wheel_screen_fixture.h"

#include "ads/ad_network.h"
#include "state/countdowns.h"
#include "state/game_globals.h"

namespace wheel_tests {
namespace {

class DailyWheelClose : public WheelScreenTest {
protected:
    void SetUp() override { GameApp::current().session().Is_Check_Spin = 0; }
    void TearDown() override { GameApp::current().session().Is_Check_Spin = 0; }
};

TEST_F(DailyWheelClose, TheHomeButtonPopsAfterAFifthOfASecond) {
    openWheel();
    tap(320, 150);
    EXPECT_EQ(GameApp::current().session().Is_Check_Spin, 1);
    frames(12 - 2);
    EXPECT_EQ(stackSize(), 2u);
    tap(320, 525); // a spin tap while leaving starts nothing
    frames(1);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(storedBalance(), 2000);
    EXPECT_TRUE(GameApp::current().session().allowances.isSpinEnable);
}

TEST_F(DailyWheelClose, TheBackKeyWorksAfterTheFirstSecond) {
    openWheel();
    seconds(0.9);
    backKey();
    EXPECT_EQ(stackSize(), 2u);
    seconds(0.2);
    backKey();
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(GameApp::current().session().Is_Check_Spin, 1);
}

// The outcome of a video another screen asked for is that screen's: leaving the wheel keeps it.
TEST_F(DailyWheelClose, AnOutcomeTheWheelDidNotAskForIsLeftForItsScreen) {
    openWheel();
    seconds(1.1);
    GameApp::current().session().ads().rewardAdStatus = 1;
    backKey();
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_EQ(GameApp::current().session().ads().rewardAdStatus, 1);
}

TEST_F(DailyWheelClose, ARewardAfterThePopupsCloseIsDropped) {
    GameApp::current().session().allowances.isSpinEnable = false;
    bed.store().setBool("isSpinEnable", false);
    GameApp::current().session().bridge().countdowns().nextSpinSeconds = 3'600'000;
    GameApp::current().session().bridge().countdowns().nextSpinTime = now() + 600'000;
    GameApp::current().session().bridge().countdowns().isSpinTimerStart = true;
    openWheel();
    tap(320, 430); // extra spin
    tap(320, 498); // watch
    tap(543, 732); // close the video popup; the video plays on
    seconds(1);
    tap(587, 754); // close the screen
    seconds(0.3);
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_EQ(GameApp::current().session().ads().rewardAdStatus, -1);
    hostCallback("rewardAdSuccessCallback");
    frames(2);
    EXPECT_FALSE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_FALSE(bed.store().getBool("isSpinEnable"));
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_EQ(GameApp::current().session().Is_Check_Spin, 1);
}

TEST_F(DailyWheelClose, ThePrizePopupsCloseReturnsWithThePrizeStored) {
    openWheel();
    spinAndWaitForPopup();
    const int balance = storedBalance();
    EXPECT_GT(balance, 2000 - 1);
    tap(587, 754);
    seconds(0.25);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(GameApp::current().session().Is_Check_Spin, 1);
    EXPECT_EQ(storedBalance(), balance);
}

} // namespace
} // namespace wheel_tests
