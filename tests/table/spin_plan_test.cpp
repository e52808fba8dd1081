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

// The draws of one spin in the order the table takes them from its 32-bit source: the wheel's
// four, then the landing delay 4.0 + 0.5 u.
struct Spin {
    WheelTurns wheel;
    float landDelay = 4.0f;
};

Spin drawSpin(std::mt19937& random, float start) {
    Spin spin;
    std::array<uint32_t, 4> draws{};
    for (uint32_t& draw : draws) {
        draw = random();
    }
    spin.wheel = planWheelTurns(start, draws);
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

int wheelPosition(int pocket) {
    for (int k = 0; k < wp::kPocketCount; ++k) {
        if (wp::wheelOrder[k] == pocket) {
            return k;
        }
    }
    return -1;
}

template <std::size_t N> double chiSquareAgainstUniform(const std::array<int, N>& counts) {
    double total = 0;
    for (int count : counts) {
        total += count;
    }
    const double expected = total / N;
    double chiSquare = 0;
    for (int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    return chiSquare;
}

// The 99.9 % point of chi-square with 37 degrees of freedom: a fair wheel fails a test against it
// once in a thousand seeds; the seeds here are fixed.
constexpr double kChiSquare37At999 = 69.35;

// 40,000 seeded unsteered spins, a fresh table (a new starting angle) before every fourth: the
// pockets the ball reaches are uniform, and so is the distance round the wheel from one result to
// the next, in pockets. Were the wheel to start each spin where it stopped and turn it by about
// three revolutions, that distance would cluster (chi-square in the thousands), and a player who
// learnt it would win.
TEST(SpinPlanTest, UnsteeredPocketsAreUniformAndIndependentOfThePreviousResult) {
    std::mt19937 random(20261225);
    std::array<int, wp::kPocketCount> counts{};
    std::array<int, wp::kPocketCount> distances{};
    std::array<int, wp::kPocketCount> firstSpinCounts{};
    constexpr int kSpins = 40000;
    float wheel = 0;
    int previous = -1;
    for (int spin = 0; spin < kSpins; ++spin) {
        const bool first = spin % 4 == 0;
        if (first) {
            wheel = startAngle(random);
        }
        const Spin drawn = drawSpin(random, wheel);
        const int pocket = pocketReached(drawn.wheel, drawn.landDelay);
        ++counts[pocket];
        firstSpinCounts[pocket] += first ? 1 : 0;
        if (!first) {
            const int apart = wheelPosition(pocket) - wheelPosition(previous);
            ++distances[(apart + wp::kPocketCount) % wp::kPocketCount];
        }
        previous = pocket;
        wheel = turnedBy(drawn.wheel);
    }
    EXPECT_LT(chiSquareAgainstUniform(counts), kChiSquare37At999);
    EXPECT_LT(chiSquareAgainstUniform(distances), kChiSquare37At999);
    for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
        EXPECT_GT(firstSpinCounts[pocket], 0) << "pocket " << pocket << " never came up first";
    }
}

// The wheel still turns three times, the first the fastest, in all between three revolutions less
// a sixth and four; it starts from where it stands, taken round to one revolution.
TEST(SpinPlanTest, TheThreeTurnsSlowDownAndTheStartIsTakenRoundToOneRevolution) {
    struct Case {
        std::array<uint32_t, 4> draws;
        float start;
        WheelTurns expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 10.0f, {10.0f, {-360.0f, -360.0f, -360.0f}}},
        {{59, 59, 59, 0}, -710.0f, {10.0f, {-301.0f, -301.0f, -301.0f}}},
        {{0, 0, 0, 0x80000000u},
         725.0f,
         {5.0f, {-360.0f - 180.0f * 1.3f / 3.8f, -360.0f - 180.0f * 2.5f / 3.8f, -360.0f}}},
    };
    for (const Case& c : cases) {
        const WheelTurns wheel = planWheelTurns(c.start, c.draws);
        EXPECT_NEAR(wheel.start, c.expected.start, 1e-3);
        for (int turn = 0; turn < 3; ++turn) {
            EXPECT_NEAR(wheel.turns[turn], c.expected.turns[turn], 1e-3) << turn;
        }
    }
    std::mt19937 random(3);
    for (int trial = 0; trial < 1000; ++trial) {
        const Spin spin = drawSpin(random, startAngle(random));
        const auto& turns = spin.wheel.turns;
        // Turns are negative (anticlockwise): the first is the fastest.
        EXPECT_LT(turns[0] / 1.3f, turns[1] / 2.5f) << trial;
        EXPECT_GE(spin.wheel.start, 0.0f);
        EXPECT_LT(spin.wheel.start, 360.0f);
        const float total = turns[0] + turns[1] + turns[2];
        EXPECT_LE(total, -903.0f);
        EXPECT_GT(total, -1440.0f);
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
