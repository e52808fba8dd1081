/*
 * Computes confidence intervals and chi-square tests from plain counts and sums. Both tests turn
 * their statistic into a p-value through chiSquareSurvival, which picks whichever incomplete-gamma
 * expansion converges quickly for its argument.
 */
#include "tools/odds/statistics.h"

#include <algorithm>
#include <cmath>

namespace odds {

namespace {

// Regularized lower incomplete gamma P(a, x) by its series (good for x < a + 1).
double lowerGammaSeries(double a, double x) {
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 1000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-15) {
            break;
        }
    }
    // The factor is built from logarithms, since the gamma function itself overflows for large a;
    // x must be above zero.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularized upper incomplete gamma Q(a, x) by its continued fraction (good for x >= a + 1),
// evaluated with the modified Lentz method.
double upperGammaFraction(double a, double x) {
    constexpr double kTiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        // A zero here would be divided by below, so it is replaced by a tiny value.
        if (std::fabs(d) < kTiny) {
            d = kTiny;
        }
        c = b + an / c;
        if (std::fabs(c) < kTiny) {
            c = kTiny;
        }
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < 1e-15) {
            break;
        }
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace

Interval wilsonInterval(uint64_t successes, uint64_t trials, double z) {
    if (trials == 0) {
        return {0, 1};
    }
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = z * z;
    // The centre is pulled towards one half and the width stays above zero even at p = 0: 0 of 10
    // at 95 % gives 0.139 ± 0.139, about [0, 0.28].
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Interval meanInterval(double sum, double sumOfSquares, uint64_t n, double z) {
    if (n == 0) {
        return {0, 0};
    }
    const double count = static_cast<double>(n);
    const double mean = sum / count;
    if (n < 2) {
        return {mean, mean};
    }
    // Rounding can push the difference slightly below zero when all values are equal, and the
    // square root would then fail. Values 0 and 2 give (4 - 2 * 1) / 1 = 2.
    const double variance = std::max(0.0, (sumOfSquares - sum * mean) / (count - 1));
    const double half = z * std::sqrt(variance / count);
    return {mean - half, mean + half};
}

// With 2 degrees and x = 2, a and half are both 1, so the series is used and the result is exp(-1)
// = 0.368.
double chiSquareSurvival(double x, int degreesOfFreedom) {
    if (degreesOfFreedom <= 0) {
        return 1;
    }
    if (x <= 0) {
        return 1;
    }
    const double a = degreesOfFreedom / 2.0;
    const double half = x / 2.0;
    if (half < a + 1) {
        return 1.0 - lowerGammaSeries(a, half);
    }
    return upperGammaFraction(a, half);
}

ChiSquare chiSquareAgainstUniform(std::span<const uint64_t> counts) {
    ChiSquare out;
    if (counts.size() < 2) {
        return out;
    }
    double total = 0;
    for (uint64_t count : counts) {
        total += static_cast<double>(count);
    }
    out.degreesOfFreedom = static_cast<int>(counts.size()) - 1;
    if (total == 0) {
        return out;
    }
    const double expected = total / static_cast<double>(counts.size());
    // Counts of 10 and 20 are each 5 off the expected 15, so the statistic is 2 * 25 / 15 = 3.33
    // with one degree of freedom.
    for (uint64_t count : counts) {
        const double difference = static_cast<double>(count) - expected;
        out.statistic += difference * difference / expected;
    }
    out.pValue = chiSquareSurvival(out.statistic, out.degreesOfFreedom);
    return out;
}

// Independent chi-square statistics add up along with their degrees of freedom, so the sum is
// tested as one. A row with no counts adds no degrees either, and an incomplete row at the end is
// not read.
ChiSquare chiSquareOfRowsAgainstUniform(std::span<const uint64_t> counts, std::size_t rowLength) {
    ChiSquare out;
    if (rowLength < 2) {
        return out;
    }
    for (std::size_t start = 0; start + rowLength <= counts.size(); start += rowLength) {
        const std::span<const uint64_t> row = counts.subspan(start, rowLength);
        if (std::all_of(row.begin(), row.end(), [](uint64_t count) { return count == 0; })) {
            continue;
        }
        const ChiSquare rowTest = chiSquareAgainstUniform(row);
        out.statistic += rowTest.statistic;
        out.degreesOfFreedom += rowTest.degreesOfFreedom;
    }
    out.pValue = chiSquareSurvival(out.statistic, out.degreesOfFreedom);
    return out;
}

} // namespace odds
