// The landing check: the pocket under the ball, the steer weights, and the odds of the steer.
#include "table/landing_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/scene/node.h"
#include "table/ball_path.h"
#include "table/wheel_pockets_data.h"
#include "table_test_support.h"

namespace {

namespace wp = game::wheel_pockets;
using table_tests::shippedLayout;

engine::Vec2 pocketPoint(int pocket) {
    return {float(wp::pocketPoints[pocket].x), float(wp::pocketPoints[pocket].y)};
}

TEST(LandingCheckTest, PocketsAndNumberIdsConvert) {
    EXPECT_EQ(pocketToNumberId(0), 49);
    EXPECT_EQ(pocketToNumberId(37), 50);
    EXPECT_EQ(pocketToNumberId(17), 17);
    EXPECT_EQ(numberIdToPocket(49), 0);
    EXPECT_EQ(numberIdToPocket(50), 37);
    EXPECT_EQ(numberIdToPocket(36), 36);
    for (int notANumber : {0, 37, 40, 48, 51, -3}) {
        EXPECT_EQ(numberIdToPocket(notANumber), -1) << notANumber;
    }
}

// The wheel's space as the engine computes it for a turned wheel sprite.
TEST(LandingCheckTest, WheelSpaceMatchesTheEnginesTurnedNode) {
    engine::Node wheel;
    wheel.setContentSize({518, 512});
    wheel.setAnchorPoint({0.5f, 0.5f});
    wheel.setPosition(kWheelCentreOnLayer);
    for (float rotation : {0.0f, -37.5f, -301.0f, 90.0f, -1000.0f}) {
        wheel.setRotation(rotation);
        for (int i : {0, 120, 203, 250}) {
            const engine::Vec2 expected = wheel.convertToNodeSpace(ballPath()[i]);
            const engine::Vec2 actual = toWheelSpace(ballPath()[i], rotation);
            EXPECT_NEAR(actual.x, expected.x, 1e-2) << rotation << " " << i;
            EXPECT_NEAR(actual.y, expected.y, 1e-2) << rotation << " " << i;
        }
    }
}

TEST(LandingCheckTest, EachPocketIsFoundAtItsOwnPoint) {
    for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
        EXPECT_EQ(pocketUnder(pocketPoint(pocket)), pocket);
    }
}

TEST(LandingCheckTest, TheNearerPocketWinsWhenTwoAreInReach) {
    // Half-way between 17 (403, 269) and 5 (403, 245), both within 15 on each axis: the lower.
    EXPECT_EQ(pocketUnder({403, 257}), 5);
    // Between 0 (259, 402) and 28 (282, 399), nearer 0.
    EXPECT_EQ(pocketUnder({270, 400}), 0);
    // 7.8 from 16 (137, 336) and 16.4 from 4 (152, 355), both in reach: the nearer, not the lower.
    EXPECT_EQ(pocketUnder({142, 342}), 16);
    // 8.9 from 28 (282, 399), 16.6 from 0 (259, 402), both in reach.
    EXPECT_EQ(pocketUnder({274, 395}), 28);
}

TEST(LandingCheckTest, OutOfReachTheNearestPocketIsTaken) {
    EXPECT_EQ(pocketUnder({430, 245}), 5); // 27 from 5, 36 from 17, 38 from 22
    EXPECT_EQ(pocketUnder({259, 440}), 0); // 38 from 0, 47 from 28 and 2
    EXPECT_EQ(pocketUnder({250, 70}), 37); // 41 from 00, 46 from 27, 53 from 1
}

struct WeightCase {
    int first;
    int last;
    int weight;
};

TEST(LandingCheckTest, SteerWeightsBySpot) {
    const WeightCase cases[] = {{1, 36, 1},    {37, 50, 0},   {51, 62, 6},   {63, 63, 0},
                                {64, 64, 3},   {65, 75, 4},   {76, 76, 0},   {77, 77, 3},
                                {78, 88, 4},   {89, 90, 0},   {91, 101, 6},  {102, 102, 0},
                                {103, 114, 3}, {115, 138, 2}, {139, 150, 3}, {151, 188, 2},
                                {189, 189, 0}, {0, 0, 0},     {190, 190, 0}};
    for (const WeightCase& c : cases) {
        for (int spot = c.first; spot <= c.last; ++spot) {
            EXPECT_EQ(steerWeight(spot), c.weight) << spot;
        }
    }
}

TableBets betsOn(int whichPhase, std::initializer_list<int> spots) {
    TableBets bets(shippedLayout(), whichPhase, 100'000'000);
    for (int spot : spots) {
        EXPECT_EQ(bets.place(spot, whichPhase == 1 ? 1 : 8), BetRefusal::None);
    }
    return bets;
}

TEST(LandingCheckTest, CandidatesComeFromInsideBetsOnly) {
    const TableBets bets = betsOn(5, {39, 40, 46, 43, 49, 50, 17, 132, 63, 189});
    std::mt19937 shared(7);
    int lastRoundWon = 0;
    const LandingResult result =
        landingCheck(pocketPoint(17), bets, lastRoundWon, 5, false, shared);
    ASSERT_EQ(result.candidates.size(), 2u); // 17 and the split; 63 and 189 never count
    EXPECT_EQ(result.candidates[0], 17);
    EXPECT_TRUE(result.candidates[1] == 17 || result.candidates[1] == 18);
    EXPECT_EQ(result.steerWeight, 3);
}

TEST(LandingCheckTest, WithoutBetsTheBallDecides) {
    const TableBets bets(shippedLayout(), 1, 2000);
    std::mt19937 shared(1);
    for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
        int lastRoundWon = 1;
        const LandingResult r =
            landingCheck(pocketPoint(pocket), bets, lastRoundWon, 1, false, shared);
        EXPECT_EQ(r.pocket, pocket);
        EXPECT_EQ(r.numberId, pocketToNumberId(pocket));
        EXPECT_FALSE(r.steered);
        EXPECT_EQ(lastRoundWon, 0);
    }
}

// The draws, replayed with the same engine, in the order the check makes them.
TEST(LandingCheckTest, DrawsInTheFixedOrder) {
    const TableBets bets = betsOn(1, {17, 132}); // one straight, one split: weight 3
    for (uint32_t seed = 0; seed < 200; ++seed) {
        std::mt19937 shared(seed);
        std::mt19937 replay(seed);
        int lastRoundWon = 1;
        const LandingResult r = landingCheck(pocketPoint(3), bets, lastRoundWon, 1, false, shared);
        const auto draw = [&replay](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(replay);
        };
        const int first = draw(1, 3);
        const int straightPick = draw(0, 0);
        const int splitPick = draw(0, 1);
        EXPECT_EQ(straightPick, 0);
        EXPECT_EQ(r.candidates, (std::vector<int>{17, splitPick == 0 ? 17 : 18}));
        bool steer = draw(1, 2) == 1; // gate A: the last round won
        if (steer) {
            steer = first == 1 || (first == 2 && draw(1, 3) == 1);
        }
        int expected = 3;
        if (steer) {
            expected = r.candidates[static_cast<std::size_t>(draw(0, 1))];
        }
        EXPECT_EQ(r.steered, steer) << seed;
        EXPECT_EQ(r.pocket, expected) << seed;
        EXPECT_EQ(shared(), replay()) << "a different number of draws, seed " << seed;
    }
}

// One straight bet on 17 on table 1, the ball over a uniformly chosen pocket (so it is over 17
// by itself with q = 1/38): the result is 17 with 4/9 + 5/9 q after a lost round and with
// 2/9 + 7/9 q after a won one. Tolerance: 4 standard deviations of the estimate.
TEST(LandingCheckTest, SteerOddsForOneStraightBet) {
    const TableBets bets = betsOn(1, {17});
    std::mt19937 shared(99);
    std::mt19937 ball(5);
    std::uniform_int_distribution<int> anyPocket(0, wp::kPocketCount - 1);
    constexpr int kTrials = 40000;
    constexpr double q = 1.0 / 38.0;
    for (const bool afterWin : {false, true}) {
        int hits = 0;
        for (int t = 0; t < kTrials; ++t) {
            int lastRoundWon = afterWin ? 1 : 0;
            const LandingResult r =
                landingCheck(pocketPoint(anyPocket(ball)), bets, lastRoundWon, 1, false, shared);
            hits += r.numberId == 17 ? 1 : 0;
            ASSERT_EQ(lastRoundWon, 0);
        }
        const double p = afterWin ? 2.0 / 9.0 + 7.0 / 9.0 * q : 4.0 / 9.0 + 5.0 / 9.0 * q;
        const double sigma = std::sqrt(p * (1 - p) / kTrials);
        EXPECT_NEAR(double(hits) / kTrials, p, 4 * sigma)
            << (afterWin ? "after a win" : "after a loss");
    }
}

// Tables 3-5 always pass through the halving gate; with the flag set they never steer.
TEST(LandingCheckTest, NeverSteersOnTheHighTablesOnceTheMaxAmountFlagIsSet) {
    for (int whichPhase = 3; whichPhase <= 5; ++whichPhase) {
        const TableBets bets = betsOn(whichPhase, {17});
        std::mt19937 shared(static_cast<uint32_t>(whichPhase));
        int steeredWithoutFlag = 0;
        for (int t = 0; t < 3000; ++t) {
            int lastRoundWon = t % 2;
            const int pocket = t % wp::kPocketCount;
            const LandingResult flagged =
                landingCheck(pocketPoint(pocket), bets, lastRoundWon, whichPhase, true, shared);
            ASSERT_FALSE(flagged.steered);
            ASSERT_EQ(flagged.pocket, pocket);
            lastRoundWon = 0;
            steeredWithoutFlag +=
                landingCheck(pocketPoint(pocket), bets, lastRoundWon, whichPhase, false, shared)
                        .steered
                    ? 1
                    : 0;
        }
        EXPECT_GT(steeredWithoutFlag, 0) << whichPhase; // the flag is what stops it
    }
}

struct WeightLimitCase {
    std::initializer_list<int> spots;
    int weight;
    bool canSteer;
};

TEST(LandingCheckTest, NeverSteersWhenTheWeightsPassEight) {
    const WeightLimitCase cases[] = {
        {{51, 52}, 12, false}, // two six-line bets
        {{65, 66}, 8, true},   // two corners
        {{17, 18, 19, 51, 132}, 11, false},
        {{39, 40, 46}, 0, false}, // outside bets only
    };
    for (const WeightLimitCase& c : cases) {
        const TableBets bets = betsOn(1, c.spots);
        std::mt19937 shared(3);
        int steered = 0;
        for (int t = 0; t < 2000; ++t) {
            int lastRoundWon = 0;
            const LandingResult r = landingCheck(pocketPoint(t % wp::kPocketCount), bets,
                                                 lastRoundWon, 1, false, shared);
            ASSERT_EQ(r.steerWeight, c.weight);
            steered += r.steered ? 1 : 0;
        }
        EXPECT_EQ(steered > 0, c.canSteer) << c.weight;
    }
}

} // namespace
