// The daily wheel's result popup: its two modes, the next-spin countdown and the end of the wait.
#include "app/game_app.h"
#include "tests/wheel/wheel_screen_fixture.h"

#include "state/countdowns.h"
#include "state/game_globals.h"

namespace wheel_tests {
namespace {

constexpr int64_t kHourMs = 3'600'000;

class DailyWheelResult : public WheelScreenTest {
protected:
    // The wheel opened while the daily-spin wait has `leftMs` to go.
    void openWhileWaiting(int64_t leftMs) {
        GameApp::current().session().allowances.isSpinEnable = false;
        bed.store().setBool("isSpinEnable", false);
        GameApp::current().session().bridge().countdowns().nextSpinSeconds = kHourMs;
        GameApp::current().session().bridge().countdowns().nextSpinTime = now() + leftMs;
        GameApp::current().session().bridge().countdowns().isSpinTimerStart = true;
        openWheel();
    }

    // Presses SPIN on a 50-speed spin, checks what is stored the frame after and, two seconds
    // into the turn, backs out with the back key if `backOut`; returns the moment of the press.
    int64_t pressSpinAndLeaveDuringTheTurn(bool backOut) {
        openWheel();
        nextStartSpeedIs(50);
        seconds(1.1); // the back key works once the screen has been up for a second
        tap(320, 525);
        frames(1);
        const int64_t pressedAt = now();
        EXPECT_EQ(storedBalance(), 2200);
        EXPECT_FALSE(bed.store().getBool("isSpinEnable"));
        EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(pressedAt + kHourMs));
        seconds(2.0);
        EXPECT_FALSE(members()["resultShown"].get<bool>());
        if (backOut) {
            backKey();
        }
        return pressedAt;
    }
};

TEST_F(DailyWheelResult, APrizeShowsWithTheNextWaitStarted) {
    openWheel();
    nextStartSpeedIs(50);
    spinAndWaitForPopup();
    const auto m = members();
    EXPECT_TRUE(m["resultShown"].get<bool>());
    EXPECT_FALSE(m["wheelShown"].get<bool>());
    EXPECT_EQ(m["resultMode"], 2);
    EXPECT_TRUE(find("YOU WON ! \n200 \nCoins").shown);
    EXPECT_TRUE(find("EarnCoin_Coin.png").shown);
    EXPECT_FALSE(find("MN_coin_box.png").shown);
    const ShownNode again = find("EarnCoin_Spin_Again.png");
    EXPECT_TRUE(again.shown);
    EXPECT_TRUE(again.enabled);
    EXPECT_EQ(find("7").type, "Label"); // extra-spin videos left on the badge
    EXPECT_TRUE(find("Next Spin 01:00:00").shown);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinSeconds, kHourMs);
    EXPECT_EQ(bed.store().getString("nextSpinSeconds"), "3600000");
    EXPECT_FALSE(bed.store().getBool("isSpinEnable"));
    EXPECT_FALSE(GameApp::current().session().allowances.isSpinEnable);
}

// The spin is used, its prize stored and its wait started as SPIN is pressed: backing out while
// the wheel turns, or the game ending then, cannot bring the spin back for another try.
TEST_F(DailyWheelResult, ThePrizeAndTheWaitAreStoredAsSpinIsPressed) {
    const int64_t pressedAt = pressSpinAndLeaveDuringTheTurn(true);
    EXPECT_EQ(stackSize(), 1u);
    bed.relaunch();
    EXPECT_FALSE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_TRUE(GameApp::current().session().bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime, pressedAt + kHourMs);
    EXPECT_EQ(storedBalance(), 2200);
}

TEST_F(DailyWheelResult, AGameEndedDuringTheTurnKeepsTheSpinUsedAndPaid) {
    const int64_t pressedAt = pressSpinAndLeaveDuringTheTurn(false);
    bed.relaunch();
    EXPECT_FALSE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime, pressedAt + kHourMs);
    EXPECT_EQ(storedBalance(), 2200);
}

TEST_F(DailyWheelResult, WithoutASpinThePopupCountsDownToTheNextOne) {
    openWhileWaiting(40 * 60'000);
    const auto m = members();
    EXPECT_EQ(m["resultMode"], 1);
    EXPECT_FALSE(find("EarnCoin_Coin.png").shown);
    EXPECT_FALSE(find("YOU WON").shown);
    EXPECT_TRUE(find("MN_coin_box.png").shown);
    EXPECT_TRUE(find("EarnCoin_Get_Spin.png").shown);
    EXPECT_TRUE(find("Next Spin 00:40:00").shown);
    bed.clock().advance(61'000);
    frames(1);
    EXPECT_TRUE(find("Next Spin 00:38:59").shown);
}

TEST_F(DailyWheelResult, TheWheelComesBackAtOnceWhenTheWaitEnds) {
    openWhileWaiting(5'000);
    bed.clock().advance(4'999);
    frames(1);
    EXPECT_FALSE(members()["wheelShown"].get<bool>());
    bed.clock().advance(1);
    frames(1);
    const auto m = members();
    EXPECT_TRUE(m["wheelShown"].get<bool>());
    EXPECT_FALSE(m["resultShown"].get<bool>());
    EXPECT_TRUE(m["spinReady"].get<bool>());
    EXPECT_TRUE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinSeconds, 0);
    EXPECT_EQ(bed.store().getString("nextSpinTime"), "0");
}

TEST_F(DailyWheelResult, WithNoVideosLeftTheExtraSpinButtonIsDisabledOrGone) {
    GameApp::current().session().allowances.avalableNoOfChanceToViewVideoForSpin = 0;
    openWhileWaiting(kHourMs);
    EXPECT_FALSE(find("EarnCoin_Get_Spin.png").shown);
    tap(320, 430);
    EXPECT_FALSE(videoPopupOpen());

    popWheel();
    GameApp::current().session().allowances.isSpinEnable = true;
    openWheel();
    spinAndWaitForPopup();
    const ShownNode again = find("EarnCoin_Spin_Again.png");
    EXPECT_TRUE(again.shown);
    EXPECT_FALSE(again.enabled);
    tap(320, 430);
    EXPECT_FALSE(videoPopupOpen());
}

} // namespace
} // namespace wheel_tests
