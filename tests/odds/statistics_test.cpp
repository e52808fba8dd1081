// The report's intervals and its chi-square test, against values worked out by hand or
// published in tables.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "tools/odds/statistics.h"

namespace {

using odds::Interval;

TEST(OddsStatistics, WilsonIntervalMatchesTheFormulaAndStaysInsideZeroAndOne) {
    // 50 of 100 is symmetric: 0.5 plus and minus 0.0962 at 95 %.
    const Interval half = odds::wilsonInterval(50, 100);
    EXPECT_NEAR(half.low, 0.4038, 1e-4);
    EXPECT_NEAR(half.high, 0.5962, 1e-4);
    // With no hits the upper end is z² / (n + z²) = 3.84 / 23.84 = 0.1611. The lower end must be
    // exactly 0, without a rounding error below it.
    const Interval none = odds::wilsonInterval(0, 20);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_NEAR(none.high, 0.1611, 1e-4);
    const Interval all = odds::wilsonInterval(20, 20);
    EXPECT_NEAR(all.low, 0.8389, 1e-4);
    EXPECT_EQ(all.high, 1.0);
    // No trials say nothing about the rate, so the interval is the whole range instead of a
    // division by zero.
    const Interval empty = odds::wilsonInterval(0, 0);
    EXPECT_EQ(empty.low, 0.0);
    EXPECT_EQ(empty.high, 1.0);
}

TEST(OddsStatistics, MeanIntervalUsesTheSampleVariance) {
    // Values 1, 2, 3, 4: mean 2.5, sample variance 5/3.
    const Interval interval = odds::meanInterval(10, 30, 4);
    const double half = odds::kZ95 * std::sqrt(5.0 / 3.0 / 4.0);
    EXPECT_NEAR(interval.low, 2.5 - half, 1e-12);
    EXPECT_NEAR(interval.high, 2.5 + half, 1e-12);
    // One value has no sample variance, as n - 1 is 0; the interval shrinks to the value.
    const Interval one = odds::meanInterval(7, 49, 1);
    EXPECT_EQ(one.low, 7.0);
    EXPECT_EQ(one.high, 7.0);
}

TEST(OddsStatistics, ChiSquareSurvivalMatchesTheTables) {
    struct Case {
        double x;
        int dof;
        double p;
    };
    // Two degrees of freedom: exp(-x/2) exactly; the others from published critical values.
    for (const Case c :
         {Case{3.0, 2, std::exp(-1.5)}, Case{3.841459, 1, 0.05}, Case{52.191993, 37, 0.05},
          Case{59.892500, 37, 0.01}, Case{20.0, 37, 0.99}, Case{0.0, 37, 1.0}}) {
        SCOPED_TRACE(c.x);
        // The tolerance is 0.2 % of the expected value, with a small floor for tiny ones.
        EXPECT_NEAR(odds::chiSquareSurvival(c.x, c.dof), c.p, 2e-3 * c.p + 1e-9);
    }
    // Subtracting a lower tail from one could leave a rounding error near 1e-16 here.
    EXPECT_LT(odds::chiSquareSurvival(400, 37), 1e-40);
}

TEST(OddsStatistics, ChiSquareOfEqualCountsIsZeroAndOfALopsidedWheelTiny) {
    std::array<uint64_t, 38> equal{};
    equal.fill(100);
    const odds::ChiSquare flat = odds::chiSquareAgainstUniform(equal);
    EXPECT_EQ(flat.statistic, 0.0);
    EXPECT_EQ(flat.degreesOfFreedom, 37);
    EXPECT_EQ(flat.pValue, 1.0);

    std::array<uint64_t, 38> lopsided = equal;
    // Moving 100 counts between two pockets keeps the total, so the expected count stays 100.
    lopsided[0] = 200;
    lopsided[1] = 0;
    const odds::ChiSquare skewed = odds::chiSquareAgainstUniform(lopsided);
    EXPECT_NEAR(skewed.statistic, 200.0, 1e-9); // (100² + 100²) / 100
    EXPECT_LT(skewed.pValue, 1e-20);
}

// Rows of followers: each row against its own equal shares, the statistics and the degrees of
// freedom added up, empty rows left out; the p-value holds at the size of the pocket table.
TEST(OddsStatistics, ChiSquareOfRowsAddsEachRowAgainstItsOwnShares) {
    std::vector<uint64_t> rows(3 * 4, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        rows[i] = 50;     // a flat row
        rows[8 + i] = 10; // a flat row of another size; the middle row stays empty
    }
    const odds::ChiSquare flat = odds::chiSquareOfRowsAgainstUniform(rows, 4);
    EXPECT_EQ(flat.statistic, 0.0);
    EXPECT_EQ(flat.degreesOfFreedom, 6);
    rows[8] = 30;
    rows[9] = 0;
    rows[10] = 5;
    rows[11] = 5; // total 40, each 10 expected: (400 + 100 + 25 + 25) / 10
    const odds::ChiSquare skewed = odds::chiSquareOfRowsAgainstUniform(rows, 4);
    EXPECT_NEAR(skewed.statistic, 55.0, 1e-9);
    EXPECT_EQ(skewed.degreesOfFreedom, 6);
    EXPECT_LT(skewed.pValue, 1e-8);
    EXPECT_NEAR(odds::chiSquareSurvival(1406, 1406), 0.495, 0.005);
    EXPECT_LT(odds::chiSquareSurvival(1600, 1406), 0.001);
}

} // namespace
