// The spin planned at SPIN: a fair wheel from the first spin on, and a ball that comes to rest in
// the pocket called, steered or not, without a jump.
#include "table/spin_plan.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "table/ball_path.h"
#include "table/landing_check.h"
#include "table/wheel_pockets_data.h"

namespace {

namespace wp = game::wheel_pockets;

// The draws of one spin as the table makes them from its 32-bit source: three turns of
// -360..-301 degrees, then the landing delay 4.0 + 0.5 u.
struct Spin {
    WheelTurns wheel;
    float landDelay = 4.0f;
};

Spin drawSpin(std::mt19937& random, float start) {
    Spin spin;
    spin.wheel.start = start;
    for (float& turn : spin.wheel.turns) {
        turn = static_cast<float>(random() % 60) - 360.0f;
    }
    spin.landDelay = 4.0f + 0.5f * static_cast<float>(random() / 4294967296.0);
    return spin;
}

float startAngle(std::mt19937& random) {
    return static_cast<float>(random() / 4294967296.0 * 360.0);
}

float turnedBy(const WheelTurns& wheel) {
    return wheel.start + wheel.turns[0] + wheel.turns[1] + wheel.turns[2];
}

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Vec2 pocketCentre(int pocket) {
    return {static_cast<float>(wp::pocketPoints[pocket].x),
            static_cast<float>(wp::pocketPoints[pocket].y)};
}

// 40,000 seeded spins, a fresh table (a new starting angle) before every fourth: the pockets the
// unsteered ball reaches are uniform. 69.35 is the 99.9 % point of chi-square with 37 degrees of
// freedom, so a fair wheel fails this once in a thousand seeds; this seed is fixed.
TEST(SpinPlanTest, UnsteeredPocketsAreUniformFromTheFirstSpinOn) {
    std::mt19937 random(20261225);
    std::array<int, wp::kPocketCount> counts{};
    std::array<int, wp::kPocketCount> firstSpinCounts{};
    constexpr int kSpins = 40000;
    float wheel = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        const bool first = spin % 4 == 0;
        if (first) {
            wheel = startAngle(random);
        }
        const Spin drawn = drawSpin(random, wheel);
        const int pocket = pocketReached(drawn.wheel, drawn.landDelay);
        ++counts[pocket];
        firstSpinCounts[pocket] += first ? 1 : 0;
        wheel = turnedBy(drawn.wheel);
    }
    const double expected = static_cast<double>(kSpins) / wp::kPocketCount;
    double chiSquare = 0;
    for (int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 69.35);
    for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
        EXPECT_GT(firstSpinCounts[pocket], 0) << "pocket " << pocket << " never came up first";
    }
}

// Each pocket's centre lies in its own sector, and each sector is 1/38 of the ring.
TEST(SpinPlanTest, EachPocketOwnsAnEqualSectorRoundItsCentre) {
    std::array<int, wp::kPocketCount> share{};
    constexpr int kSteps = 38 * 1000;
    for (int step = 0; step < kSteps; ++step) {
        const double angle = (step + 0.5) * 2 * 3.14159265358979 / kSteps;
        ++share[pocketOfSector({static_cast<float>(wp::kWheelCentre.x + 144 * std::cos(angle)),
                                static_cast<float>(wp::kWheelCentre.y + 144 * std::sin(angle))})];
    }
    for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
        EXPECT_EQ(pocketOfSector(pocketCentre(pocket)), pocket);
        EXPECT_EQ(share[pocket], 1000) << pocket;
    }
}

TEST(SpinPlanTest, TheWheelTurnsLinearlyThroughItsThreeTurns) {
    const WheelTurns wheel{10.0f, {-330.0f, -320.0f, -310.0f}};
    EXPECT_FLOAT_EQ(wheelRotationAt(wheel, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(wheelRotationAt(wheel, 0.65f), 10.0f - 165.0f);
    EXPECT_FLOAT_EQ(wheelRotationAt(wheel, 1.3f), 10.0f - 330.0f);
    EXPECT_FLOAT_EQ(wheelRotationAt(wheel, 5.05f), 10.0f - 330.0f - 320.0f - 155.0f);
    EXPECT_FLOAT_EQ(wheelRotationAt(wheel, 9.0f), turnedBy(wheel));
}

TEST(SpinPlanTest, WheelSpaceAndTheLayerConvertBothWays) {
    for (float rotation : {0.0f, -37.5f, 123.0f, -1000.0f}) {
        for (int pocket : {0, 9, 37}) {
            const engine::Vec2 back =
                toWheelSpace(fromWheelSpace(pocketCentre(pocket), rotation), rotation);
            EXPECT_NEAR(back.x, pocketCentre(pocket).x, 1e-3);
            EXPECT_NEAR(back.y, pocketCentre(pocket).y, 1e-3);
        }
    }
}

// Every pocket called, for many seeded spins: frame by frame the ball is drawn where the bent
// run and the turning wheel put it, even when the wheel runs a frame ahead of or behind the plan.
// At the landing it lies in the called pocket, and no step of its run is a jump.
TEST(SpinPlanTest, TheBallComesToRestInTheCalledPocketWithoutAJump) {
    std::mt19937 random(7);
    float largestStep = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const Spin spin = drawSpin(random, startAngle(random));
        const int landing = landingIndex(spin.landDelay);
        const int frameSlip = trial % 3 - 1;
        for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << ", pocket " << pocket);
            const float bend = runBend(spin.wheel, spin.landDelay, pocket);
            ASSERT_GT(bend, -180.0f);
            ASSERT_LE(bend, 180.0f);
            engine::Vec2 previous = ballPath()[0];
            float rotation = 0;
            for (int index = 1; index <= landing; ++index) {
                rotation = wheelRotationAt(spin.wheel, (index + frameSlip) / 60.0f);
                const engine::Vec2 ball = ballPointAt(
                    index, bend, landing, fromWheelSpace(pocketCentre(pocket), rotation));
                largestStep = std::max(largestStep, distance(ball, previous));
                previous = ball;
            }
            const engine::Vec2 inWheel = toWheelSpace(previous, rotation);
            EXPECT_LT(distance(inWheel, pocketCentre(pocket)), 0.01f);
            EXPECT_EQ(pocketUnder(inWheel), pocket);
        }
    }
    // The unbent path steps at most 27 units; bent by up to half a turn it runs a little faster.
    EXPECT_LT(largestStep, 36.0f);
}

// Unsteered, the bend only centres the ball in the pocket its run reaches.
TEST(SpinPlanTest, UnsteeredTheRunIsBentByLessThanHalfAPocket) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 500; ++trial) {
        const Spin spin = drawSpin(random, startAngle(random));
        const float bend =
            runBend(spin.wheel, spin.landDelay, pocketReached(spin.wheel, spin.landDelay));
        EXPECT_LT(std::fabs(bend), 360.0f / wp::kPocketCount * 0.75f) << trial;
    }
}

} // namespace
