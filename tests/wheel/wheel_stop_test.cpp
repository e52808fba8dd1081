// The stop rule: the whole degrees within one turn pick the segment, the wheel snaps to its centre.
#include <gtest/gtest.h>

#include "wheel/daily_wheel_prizes_data.h"
#include "wheel/free_chip.h"
#include "wheel/wheel_stop.h"

namespace dw = game::daily_wheel;

namespace {

// One row of the table below: the rotation fed in, then the stop and the snapped angle expected
// from it.
struct StopCase {
    float rotation;
    int stop;
    float snap;
};

TEST(WheelStop, WholeDegreesWithinOneTurnPickTheSegment) {
    // The first two rows are the turns for speeds 50 and 70 checked in the last test, less 7.5:
    // 1275 - 7.5 = 1267.5. Taking off three whole turns leaves 187.5, whose whole degrees, 187,
    // fall in 181-195 and so give stop 13, centred at 13 * 15 - 7.5 = 187.5.
    const StopCase cases[] = {
        {1267.5f, 13, 187.5f}, // start speed 50 from the first rotation
        {2477.5f, 22, 322.5f}, // start speed 70
        {1.5f, 1, 7.5f},       {15.9f, 1, 7.5f},     {16.f, 2, 22.5f},
        {30.5f, 2, 22.5f},     {31.f, 3, 37.5f},     {345.9f, 23, 337.5f},
        {346.f, 24, 352.5f},   {359.9f, 24, 352.5f}, {360.f, 24, 352.5f}, // m = 0 counts as 24
        {720.5f, 24, 352.5f},  {721.f, 1, 7.5f},
    };
    for (const StopCase& c : cases) {
        const dw::WheelStop stop = dw::stopForRotation(c.rotation);
        EXPECT_EQ(stop.stop, c.stop) << "rotation " << c.rotation;
        // Segments run against the stops: stop 1 is segment 25 and stop 24 is segment 2, so the
        // prize index, one less, runs from 24 down to 1.
        EXPECT_EQ(stop.stopSegment, 26 - c.stop) << "rotation " << c.rotation;
        EXPECT_FLOAT_EQ(stop.snapRotation, c.snap) << "rotation " << c.rotation;
    }
}

TEST(WheelStop, ATurnEndingOnWholeTurnsPaysTheTopPrize) {
    const dw::WheelStop stop = dw::stopForRotation(1080.f);
    EXPECT_EQ(free_Chip[static_cast<std::size_t>(stop.stopSegment - 1)], 2000);
}

TEST(WheelStop, EverySnapIsTheCentreOfTheSegmentPaid) {
    for (int n = 1; n <= dw::kSegmentCount; ++n) {
        const float centre = static_cast<float>(dw::stopRotationDegrees(n));
        // The extra turn must drop out of the result: 367.5 has to give stop 1, just as 7.5 does.
        const dw::WheelStop stop = dw::stopForRotation(centre + 360.f);
        EXPECT_EQ(stop.stop, n);
        EXPECT_FLOAT_EQ(stop.snapRotation, centre);
        EXPECT_EQ(free_Chip[static_cast<std::size_t>(stop.stopSegment - 1)], dw::prizeAtStop(n));
    }
}

TEST(WheelStop, ASpinTurnsTheSumOfItsSpeeds) {
    // The speeds sum as 1 + 2 + ... + 50 = 50 * 51 / 2 = 1275.
    EXPECT_EQ(dw::spinTurnDegrees(50), 1275);
    EXPECT_EQ(dw::spinTurnDegrees(70), 2485);
    EXPECT_EQ(dw::spinTurnDegrees(1), 1);
}

} // namespace
