#pragma once
// The few statistics the odds report needs: intervals for a rate and for a mean, and the
// chi-square test of counts against equal shares.
#include <cstdint>
#include <span>

namespace odds {

// The normal quantile of a two-sided 95 % interval.
inline constexpr double kZ95 = 1.959963984540054;

struct Interval {
    double low = 0;
    double high = 0;

    bool contains(double value) const { return value >= low && value <= high; }
};

// Wilson score interval of `successes` out of `trials` (empty trials give [0, 1]).
Interval wilsonInterval(uint64_t successes, uint64_t trials, double z = kZ95);

// Normal interval of the mean of `n` values given their sum and the sum of their squares
// (fewer than two values give a point).
Interval meanInterval(double sum, double sumOfSquares, uint64_t n, double z = kZ95);

struct ChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1; // the chance of a statistic at least this large under equal shares
};

// Pearson's test of `counts` against equal expected shares.
ChiSquare chiSquareAgainstUniform(std::span<const uint64_t> counts);

// The rows of a table of counts (`rowLength` a row), each against equal shares of its own total,
// added up: a test that what follows each kind of event is uniform whatever came before.
// Empty rows add nothing.
ChiSquare chiSquareOfRowsAgainstUniform(std::span<const uint64_t> counts, std::size_t rowLength);

// P(X >= x) for X chi-square distributed with `degreesOfFreedom`.
double chiSquareSurvival(double x, int degreesOfFreedom);

} // namespace odds
