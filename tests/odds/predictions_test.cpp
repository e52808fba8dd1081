// What the steer rules predict for a wager, on the pack's layout.
#include <gtest/gtest.h>

#include "odds_test_support.h"
#include "tools/odds/predictions.h"
#include "tools/odds/wagers.h"

namespace {

using odds_test::packLayout;

// Chance of one number on a wheel with 38 pockets.
constexpr double kPocket = 1.0 / 38;

// A steered straight wins for certain, an unsteered one with chance 1/38. After a loss that makes
// 0.4444 + 0.0146 = 0.4591, after a win 0.2222 + 0.0205 = 0.2427.
TEST(OddsPredictions, AStraightIsSteeredFourNinthsAfterALossAndTwoNinthsAfterAWin) {
    const std::vector<int> straight{17};
    const odds::Figures afterLoss = odds::predictedFigures(packLayout(), straight, 1, false, false);
    const odds::Figures afterWin = odds::predictedFigures(packLayout(), straight, 1, true, false);
    EXPECT_NEAR(afterLoss.winRate, 4.0 / 9 + 5.0 / 9 * kPocket, 1e-12);
    EXPECT_NEAR(afterWin.winRate, 2.0 / 9 + 7.0 / 9 * kPocket, 1e-12);
    // A winning straight returns 36 units for one staked, so the RTP is 36 times the win rate.
    EXPECT_NEAR(afterLoss.rtp, 36 * afterLoss.winRate, 1e-9);
    EXPECT_NEAR(odds::predictedFigures(packLayout(), straight, 5, false, false).winRate,
                afterWin.winRate, 1e-12)
        << "tables 3-5 toss the coin after a loss too";
}

TEST(OddsPredictions, TheFairFiguresAreThoseOfADoubleZeroWheel) {
    EXPECT_NEAR(odds::fairFigures(packLayout(), {17}).rtp, 36.0 / 38, 1e-12);
    // Five numbers at a return of 7 give 35/38, less than the 36/38 of the other bets here.
    EXPECT_NEAR(odds::fairFigures(packLayout(), {51}).rtp, 35.0 / 38, 1e-12) << "five-number";
    EXPECT_NEAR(odds::fairFigures(packLayout(), {39}).winRate, 18.0 / 38, 1e-12);
    // With one unit on each spot the RTP is the mean of the two, and both are 36/38.
    EXPECT_NEAR(odds::fairFigures(packLayout(), {17, 39}).rtp, 36.0 / 38, 1e-12);
}

TEST(OddsPredictions, NothingIsSteeredWhereTheRulesForbidIt) {
    struct Case {
        const char* what;
        std::vector<int> spots;
        int table;
        bool flag;
    };
    for (const Case& c : {Case{"outside bets only", {39, 44, 47}, 1, false},
                          Case{"two six-lines weigh 12", {56, 57}, 1, false},
                          Case{"the flag on table 3", {17}, 3, true},
                          Case{"the flag on table 5", {17, 132}, 5, true}}) {
        SCOPED_TRACE(c.what);
        const odds::Figures predicted =
            odds::predictedFigures(packLayout(), c.spots, c.table, false, c.flag);
        EXPECT_EQ(predicted.steerChance, 0.0);
        EXPECT_NEAR(predicted.rtp, odds::fairFigures(packLayout(), c.spots).rtp, 1e-12);
    }
    // The same flag that stops steering in the cases above must change nothing at table 1.
    EXPECT_GT(odds::predictedFigures(packLayout(), {17}, 1, false, true).steerChance, 0.0)
        << "the flag counts on tables 3-5 only";
}

TEST(OddsPredictions, ASteerPicksASpotEvenlyThenOneOfItsNumbers) {
    // A straight on 5 and the split 17/18: a steer lands on 5 half the time, on 17 a quarter.
    const std::vector<int> spots{5, 132};
    // Replacing the even pocket chances removes wins by luck, so what remains comes from steering
    // alone.
    odds::PocketChances onlyZero{};
    onlyZero[0] = 1.0; // the ball always over 0, which neither bet covers
    const odds::Figures predicted =
        odds::predictedFigures(packLayout(), spots, 1, false, false, onlyZero);
    EXPECT_NEAR(predicted.winRate, 4.0 / 9, 1e-12);
    // Half the steers pay 36 on the straight and half pay 18 on the split, 27 on average. Over a
    // stake of 2 that is 13.5, and 4/9 of it is 6.
    EXPECT_NEAR(predicted.rtp, 4.0 / 9 * (0.5 * 36 + 0.5 * 18) / 2, 1e-12);
}

TEST(OddsPredictions, EveryReportWagerCoversWhatItsNameSays) {
    const std::vector<std::size_t> sizes{1, 2, 3, 4, 6, 5, 12, 12, 18, 18};
    const auto& wagers = odds::reportWagers();
    // The extra wager comes last and is not held against a size.
    ASSERT_EQ(wagers.size(), sizes.size() + 1);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(wagers[i].name);
        ASSERT_EQ(wagers[i].spots.size(), 1u);
        EXPECT_EQ(packLayout().coverage(wagers[i].spots[0]).size(), sizes[i]);
    }
    // The steering tests above rely on spot 132 being this split.
    EXPECT_EQ(packLayout().coverage(132), (std::vector<int>{17, 18}));
    EXPECT_EQ(packLayout().coverage(51).size(), 5u);
}

} // namespace
