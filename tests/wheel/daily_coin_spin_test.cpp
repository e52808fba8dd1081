// The daily wheel's spin on the screen itself: the wheel comes to rest on the centre of the
// segment that its prize belongs to, for every start speed.
#include "app/game_app.h"
#include "tests/wheel/wheel_screen_fixture.h"

#include "state/countdowns.h"
#include "state/game_globals.h"
#include "wheel/daily_wheel_prizes_data.h"

namespace dw = game::daily_wheel;

namespace wheel_tests {
namespace {

struct SpinCase {
    int startSpeed;
    float restRotation;
    int prize;
};

// From the first rotation of -7.5 degrees, a spin of start speed s turns s(s + 1) / 2 degrees.
constexpr SpinCase kEverySpeed[] = {
    {50, 187.5f, 200}, {51, 232.5f, 300}, {52, 292.5f, 1000}, {53, 337.5f, 100},
    {54, 37.5f, 300},  {55, 97.5f, 600},  {56, 142.5f, 800},  {57, 202.5f, 100},
    {58, 262.5f, 500}, {59, 322.5f, 700}, {60, 22.5f, 800},   {61, 82.5f, 400},
    {62, 142.5f, 800}, {63, 202.5f, 100}, {64, 277.5f, 600},  {65, 337.5f, 100},
    {66, 37.5f, 300},  {67, 112.5f, 700}, {68, 172.5f, 5000}, {69, 247.5f, 3000},
    {70, 322.5f, 700},
};

// The stop n whose centre 15n - 7.5 the wheel rests on; 0 when it rests between centres.
int stopAtRest(float rotation) {
    for (int n = 1; n <= dw::kSegmentCount; ++n) {
        if (rotation == static_cast<float>(dw::stopRotationDegrees(n))) {
            return n;
        }
    }
    return 0;
}

using DailyWheelSpin = WheelScreenTest;

TEST_F(DailyWheelSpin, EveryStartSpeedRestsOnTheSegmentItPays) {
    for (const SpinCase& c : kEverySpeed) {
        SCOPED_TRACE("start speed " + std::to_string(c.startSpeed));
        GameApp::current().session().allowances.isSpinEnable = true;
        GameApp::current().session().bridge().countdowns().nextSpinSeconds =
            GameApp::current().session().bridge().countdowns().nextSpinTime = 0;
        openWheel();
        const int balanceBefore = storedBalance();
        nextStartSpeedIs(c.startSpeed);
        tap(320, 525);
        EXPECT_EQ(members()["spinSpeed"], c.startSpeed - 1); // the first tick ran at the tap
        seconds(c.startSpeed * 0.1 + 0.2);

        const auto m = members();
        const float rest = m["wheelRotation"].get<float>();
        EXPECT_FLOAT_EQ(rest, c.restRotation);
        const int n = stopAtRest(rest);
        ASSERT_NE(n, 0);
        EXPECT_EQ(m["stopSegment"], 26 - n);
        EXPECT_EQ(m["spinPrize"], c.prize);
        EXPECT_EQ(m["spinPrize"], dw::prizeAtStop(n)); // what the art shows under the pointer
        EXPECT_EQ(storedBalance(), balanceBefore + c.prize);
        popWheel();
    }
}

TEST_F(DailyWheelSpin, TheWheelStopsAfterOneTickPerDegreeOfStartSpeed) {
    openWheel();
    nextStartSpeedIs(50);
    tap(320, 525); // the spin started one frame ago
    EXPECT_EQ(members()["stopSegment"], 13) << "decided as SPIN is pressed";
    frames(6 * 50 - 2);
    EXPECT_EQ(members()["spinSpeed"], 0);
    const auto turning = members()["wheelRotation"];
    frames(1);
    EXPECT_EQ(members()["wheelRotation"], turning) << "the last tick stops the turn";
    EXPECT_FALSE(members()["resultShown"].get<bool>());
    seconds(1.4);
    EXPECT_FALSE(members()["resultShown"].get<bool>());
    seconds(0.1);
    EXPECT_TRUE(members()["resultShown"].get<bool>());
    EXPECT_EQ(members()["resultMode"], 2);
}

TEST_F(DailyWheelSpin, TheTickIsHeardOnlyInTheFastPartOfASpin) {
    openWheel();
    nextStartSpeedIs(50);
    tap(320, 525);
    seconds(5.5);
    EXPECT_EQ(effectsPlayed("bottlesound.mp3"), 0);

    GameApp::current().session().allowances.isSpinEnable = true;
    popWheel();
    openWheel();
    nextStartSpeedIs(60);
    tap(320, 525);
    seconds(6.5);
    // speeds 60 down to 51 tick; a tick sound blocks the next ones for 0.2 s
    const int ticks = effectsPlayed("bottlesound.mp3");
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 5);
}

TEST_F(DailyWheelSpin, ASecondTapDuringASpinChangesNothing) {
    openWheel();
    nextStartSpeedIs(55);
    tap(320, 525);
    seconds(1);
    const int speed = members()["spinSpeed"];
    tap(320, 525);
    tap(470, 525); // where the hint stood
    const int speedAfterTaps = members()["spinSpeed"];
    EXPECT_LE(speedAfterTaps, speed); // the taps take 4 frames: at most one more tick
    EXPECT_GE(speedAfterTaps, speed - 1);
    seconds(6);
    EXPECT_EQ(members()["spinPrize"], 600);
    EXPECT_EQ(storedBalance(), 2000 + 600);
}

TEST_F(DailyWheelSpin, TheWheelIsHiddenWithoutASpinAndShownWithOne) {
    GameApp::current().session().allowances.isSpinEnable = false;
    GameApp::current().session().bridge().countdowns().nextSpinSeconds = 3'600'000;
    GameApp::current().session().bridge().countdowns().nextSpinTime = now() + 1'800'000;
    openWheel();
    EXPECT_FALSE(members()["wheelShown"].get<bool>());
    EXPECT_FALSE(members()["spinReady"].get<bool>());
    EXPECT_TRUE(members()["resultShown"].get<bool>());
    EXPECT_EQ(members()["resultMode"], 1);
    tap(320, 525);
    EXPECT_EQ(storedBalance(), 2000);
}

TEST_F(DailyWheelSpin, APrizeBeyondTheStoresRangeIsStoredAtItsTop) {
    bed.store().setInt("Balance", 2'147'483'600);
    openWheel();
    nextStartSpeedIs(50);
    tap(320, 525);
    seconds(5.2);
    EXPECT_EQ(members()["spinPrize"], 200);
    EXPECT_EQ(storedBalance(), 2'147'483'647);
}

// A second spin on the same screen starts where the first one rested: from 187.5 degrees a start
// speed of 68 turns 2346 degrees to 2533.5, the segment that pays nothing.
TEST_F(DailyWheelSpin, ASecondSpinStartsWhereTheFirstRestedAndMayPayNothing) {
    openWheel();
    nextStartSpeedIs(50);
    spinAndWaitForPopup();
    tap(320, 430); // an extra spin for a video
    tap(320, 498);
    hostCallback("rewardAdSuccessCallback");
    frames(1);
    ASSERT_TRUE(members()["spinReady"].get<bool>());
    nextStartSpeedIs(68);
    spinAndWaitForPopup();
    const auto m = members();
    EXPECT_EQ(m["wheelRotation"], 7.5);
    EXPECT_EQ(m["stopSegment"], 25);
    EXPECT_EQ(m["spinPrize"], 0);
    EXPECT_TRUE(find("NO WIN \nTHIS TIME").shown) << "nothing won is not congratulated";
    EXPECT_FALSE(find("YOU WON").shown);
    EXPECT_EQ(storedBalance(), 2200);
}

} // namespace
} // namespace wheel_tests
