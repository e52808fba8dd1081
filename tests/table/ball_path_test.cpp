// The ball's path: its shape round the wheel, and that the ball lies over a pocket during the
// whole landing window whatever angle the wheel has reached.
#include "table/ball_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "table/landing_check.h"
#include "table/wheel_pockets_data.h"

namespace {

namespace wp = game::wheel_pockets;

double radiusOf(engine::Vec2 p) {
    return std::hypot(p.x - kWheelCentreOnLayer.x, p.y - kWheelCentreOnLayer.y);
}

// Angle round the wheel centre, degrees, anticlockwise, unwrapped along the path.
std::vector<double> unwrappedAngles() {
    std::vector<double> out;
    double previous = 0;
    for (const engine::Vec2 p : ballPath()) {
        double a = std::atan2(p.y - kWheelCentreOnLayer.y, p.x - kWheelCentreOnLayer.x) * 180.0 /
                   std::numbers::pi;
        if (!out.empty()) {
            while (a - previous > 180.0) {
                a -= 360.0;
            }
            while (a - previous < -180.0) {
                a += 360.0;
            }
        }
        out.push_back(a);
        previous = a;
    }
    return out;
}

TEST(BallPathTest, StartsOutsideDropsOntoTheRingAndSettles) {
    const auto& path = ballPath();
    EXPECT_EQ(path[0], engine::Vec2(536, 1401));
    EXPECT_EQ(path[203], engine::Vec2(465, 1401));
    EXPECT_EQ(path[285], engine::Vec2(465, 1413));
    EXPECT_EQ(path[286], engine::Vec2(465, 1404));
    EXPECT_EQ(path[287], engine::Vec2(465, 1401));
}

struct Band {
    int first;
    int last;
    double inner;
    double outer;
};

TEST(BallPathTest, EachTurnKeepsToItsTrack) {
    const Band bands[] = {{0, 86, 210.0, 216.01 /* the start itself lies at 216.002 */},
                          {94, 191, 183.0, 193.0},
                          {203, 287, 139.5, 145.5}};
    for (const Band& band : bands) {
        for (int i = band.first; i <= band.last; ++i) {
            const double r = radiusOf(ballPath()[i]);
            EXPECT_GE(r, band.inner - 1e-3) << i; // float points
            EXPECT_LE(r, band.outer + 1e-3) << i;
        }
    }
    // Between the tracks the ball only moves inwards.
    for (int i = 1; i < 203; ++i) {
        EXPECT_LE(radiusOf(ballPath()[i]), radiusOf(ballPath()[i - 1]) + 1e-3) << i;
    }
}

TEST(BallPathTest, ThreeClockwiseTurnsInStepsOfAtMostTwentySeven) {
    const auto& path = ballPath();
    const std::vector<double> angle = unwrappedAngles();
    for (int i = 1; i < kBallPathPoints; ++i) {
        const engine::Vec2 d = path[i] - path[i - 1];
        EXPECT_LE(std::hypot(d.x, d.y), 27.0) << i;
        EXPECT_LT(angle[i], angle[i - 1]) << "not clockwise at " << i;
    }
    EXPECT_NEAR(angle[0] - angle[287], 1080.0, 0.5);
    EXPECT_NEAR(angle[0] - angle[90], 360.0, 1.0);  // first turn
    EXPECT_NEAR(angle[0] - angle[203], 720.0, 0.5); // second turn, onto the ring
}

bool overSomePocket(engine::Vec2 inWheel) {
    for (const wp::PocketPoint& pocket : wp::pocketPoints) {
        if (std::fabs(pocket.x - inWheel.x) <= 15.0f && std::fabs(pocket.y - inWheel.y) <= 15.0f) {
            return true;
        }
    }
    return false;
}

// The check runs once between 4.0 and 4.5 s; a frame either side is covered as well, whichever
// comes first in a frame, the check or the ball's step.
TEST(BallPathTest, DuringTheLandingWindowAPocketIsUnderTheBallAtEveryWheelAngle) {
    for (int i = kLandingFirstPoint - 1; i <= kLandingLastPoint + 1; ++i) {
        for (int step = 0; step < 7200; ++step) {
            const float rotation = -0.05f * static_cast<float>(step);
            const engine::Vec2 inWheel = toWheelSpace(ballPath()[i], rotation);
            ASSERT_TRUE(overSomePocket(inWheel))
                << "point " << i << " with the wheel at " << rotation << " degrees";
        }
    }
}

} // namespace
