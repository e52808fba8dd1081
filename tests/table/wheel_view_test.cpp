// The wheel view on its own: the ball's run along its path, the landing it shows, and the draws
// a spin takes from the game's random source.
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "table/ball_path.h"
#include "table/landing_check.h"
#include "table/spin_plan.h"
#include "table/wheel_pockets_data.h"
#include "table/wheel_view.h"
#include "tests/support/widget_bed.h"

namespace {

using widget_tests::WidgetBed;

constexpr float kWheelStopsAt = 6.3f;
constexpr float kSpinEndSoundAt = 4.0f;

std::vector<int> shownMarkers(const WheelView& wheel) {
    std::vector<int> out;
    for (int pocket = 0; pocket < 38; ++pocket) {
        if (wheel.isMarkerShown(pocket)) {
            out.push_back(pocket);
        }
    }
    return out;
}

// Frame by frame with the wheel turning: the ball runs its path and comes to rest in the pocket
// it was aimed at, then turns with it until the path's end.
TEST(WheelViewTest, TheBallRunsOnePointAFrameAndComesToRestInTheAimedPocket) {
    for (int pocket : {17, 0, 37, 4}) {
        SCOPED_TRACE(pocket);
        WidgetBed bed;
        WheelView wheel;
        wheel.build(bed.gameLayer());
        wheel.startSpin(kWheelStopsAt, kSpinEndSoundAt);
        wheel.aimBall(pocket);
        EXPECT_EQ(wheel.ballPathIndex(), 0);
        const int landing = landingIndex(wheel.ballLandDelay());
        int steps = 1;
        while (wheel.advanceBall()) {
            bed.frames(1); // the ball is placed for the frame in which the wheel turns on
            if (steps >= landing - kRestPoints) {
                const auto& centre = game::wheel_pockets::pocketPoints[pocket];
                ASSERT_NEAR(wheel.ballInWheel().x, centre.x, 0.05) << steps;
                ASSERT_NEAR(wheel.ballInWheel().y, centre.y, 0.05) << steps;
            }
            ++steps;
            ASSERT_LE(steps, kBallPathPoints);
        }
        EXPECT_EQ(steps, kBallPathPoints);
        // A step past the end keeps the ball in its pocket.
        EXPECT_FALSE(wheel.advanceBall());
        EXPECT_EQ(pocketUnder(wheel.ballInWheel()), pocket);
    }
}

// The wheel stands at an angle drawn from the game's random source when it is built, so that a
// first spin at a newly opened table can reach every pocket.
TEST(WheelViewTest, TheWheelStandsAtAnAngleDrawnWhenItIsBuilt) {
    WidgetBed bed;
    engine::RandomSource copy = bed.engine().random();
    WheelView wheel;
    wheel.build(bed.gameLayer());
    const double unit = static_cast<double>(copy.next32()) / 4294967296.0;
    EXPECT_FLOAT_EQ(wheel.wheelRotation(), static_cast<float>(unit * 360.0));
    EXPECT_EQ(copy.next32(), bed.engine().random().next32()) << "one draw";
}

TEST(WheelViewTest, TheBallLiesOverAPocketThroughTheLandingWindowWhileTheWheelTurns) {
    WidgetBed bed;
    WheelView wheel;
    wheel.build(bed.gameLayer());
    wheel.startSpin(kWheelStopsAt, kSpinEndSoundAt);
    for (int frame = 1; frame <= kLandingLastPoint; ++frame) {
        wheel.advanceBall();
        bed.frames(1);
        if (frame >= kLandingFirstPoint) {
            const int pocket = pocketUnder(wheel.ballInWheel());
            EXPECT_GE(pocket, 0) << frame;
            EXPECT_LT(pocket, 38) << frame;
        }
    }
}

TEST(WheelViewTest, ASpinDrawsTheWheelsTurnsThenTheLandingDelayBetweenFourAndFourAndAHalfSeconds) {
    WidgetBed bed;
    WheelView wheel;
    wheel.build(bed.gameLayer());
    for (int spin = 0; spin < 20; ++spin) {
        engine::RandomSource copy = bed.engine().random();
        const float standing = wheel.wheelRotation();
        wheel.startSpin(kWheelStopsAt, kSpinEndSoundAt);
        std::array<uint32_t, 4> draws{};
        for (uint32_t& draw : draws) {
            draw = copy.next32();
        }
        const WheelTurns planned = planWheelTurns(standing, draws);
        EXPECT_FLOAT_EQ(wheel.wheelRotation(), planned.start);
        const double unit = static_cast<double>(copy.next32()) / 4294967296.0;
        EXPECT_FLOAT_EQ(wheel.ballLandDelay(), 4.0f + 0.5f * static_cast<float>(unit));
        EXPECT_GE(wheel.ballLandDelay(), 4.0f);
        EXPECT_LT(wheel.ballLandDelay(), 4.5f);
        EXPECT_EQ(copy.next32(), bed.engine().random().next32()) << "no other draws";
        EXPECT_EQ(wheel.pocketReached(), pocketReached(planned, wheel.ballLandDelay()));
        bed.seconds(kWheelStopsAt + 0.1f);
        EXPECT_NEAR(wheel.wheelRotation(),
                    planned.start + planned.turns[0] + planned.turns[1] + planned.turns[2], 0.01);
    }
}

TEST(WheelViewTest, TheLandingShowsItsPocketAndNumberAndTheNextSpinClearsTheMarker) {
    struct Case {
        int pocket;
        const char* text;
        const char* display;
    };
    const Case cases[] = {{0, "0", "Sping_display_3.png"},
                          {37, "00", "Sping_display_3.png"},
                          {1, "1", "Sping_display_1.png"},
                          {2, "2", "Sping_display_2.png"},
                          {36, "36", "Sping_display_1.png"}};
    WidgetBed bed;
    WheelView wheel;
    wheel.build(bed.gameLayer());
    EXPECT_TRUE(shownMarkers(wheel).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pocket);
        wheel.startSpin(kWheelStopsAt, kSpinEndSoundAt);
        EXPECT_TRUE(shownMarkers(wheel).empty());
        wheel.showLanding(c.pocket);
        EXPECT_EQ(shownMarkers(wheel), std::vector<int>{c.pocket});
        EXPECT_EQ(wheel.resultLabel().text(), c.text);
        EXPECT_EQ(wheel.resultDisplay().image(), c.display);
    }
    wheel.parkBall();
    EXPECT_GE(wheel.ball().position().x, 8000);
}

TEST(WheelViewTest, TheResultDisplayPopsUpWhenTheWheelStopsAndGoesAgain) {
    WidgetBed bed;
    WheelView wheel;
    wheel.build(bed.gameLayer());
    EXPECT_FLOAT_EQ(wheel.resultDisplay().scale(), 0);
    wheel.startSpin(kWheelStopsAt, kSpinEndSoundAt);
    bed.seconds(kWheelStopsAt - 0.1f);
    EXPECT_FLOAT_EQ(wheel.resultDisplay().scale(), 0);
    bed.seconds(1.0f);
    EXPECT_FLOAT_EQ(wheel.resultDisplay().scale(), 1);
    bed.seconds(3.0f);
    EXPECT_FLOAT_EQ(wheel.resultDisplay().scale(), 0);
}

} // namespace
