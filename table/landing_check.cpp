/*
 * Decides the winning pocket of a round. A ball position is first reduced to a pocket; the bets on
 * the layout then supply candidate numbers and a summed weight, and a chain of random gates
 * decides whether one candidate replaces that pocket. All draws come from the one shared
 * generator, so adding, dropping or reordering a draw changes what later draws give for the same
 * seed. The last-round flag is both read and cleared here.
 */
#include "table/landing_check.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "state/table_facts.h"
#include "table/ball_path.h"
#include "table/wheel_pockets_data.h"

namespace {

namespace wp = game::wheel_pockets;

// The reach is a square, not a circle: a pocket 14 units off on both axes counts, though it is
// almost 20 away.
constexpr float kPocketReach = 15.0f;

// Both ends are included, and lo must not exceed hi.
int draw(std::mt19937& shared, int lo, int hi) {
    std::uniform_int_distribution<int> distribution(lo, hi);
    return distribution(shared);
}

// The steer decision after r has been drawn, in the order the gates are met.
bool decideSteer(int r, int weight, bool lastRoundWon, int whichPhase, bool maxAmountFlag,
                 std::mt19937& shared) {
    // After a won round, or on a table with the max-amount rule, a coin toss must also succeed.
    // The flag matters only on those tables and blocks before the toss is drawn.
    const bool gateA = lastRoundWon || isTableWithMaxAmountRule(whichPhase);
    if (gateA) {
        if (isTableWithMaxAmountRule(whichPhase) && maxAmountFlag) {
            return false;
        }
        if (draw(shared, 1, 2) != 1) {
            return false;
        }
    }
    // Two corner bets weigh 4 + 4 = 8 and pass; a six-line shape with a street weighs 6 + 3 = 9
    // and stops here.
    if (weight < 1 || weight > 8) {
        return false;
    }
    if (r == 1) {
        return true;
    }
    // Together with r = 1 this gives 1/3 + 1/3 * 1/3 = 4/9 once the weight passes, or 2/9 where
    // the coin toss applies too.
    if (r == 2) {
        return draw(shared, 1, 3) == 1;
    }
    return false;
}

} // namespace

int pocketToNumberId(int pocket) {
    if (pocket == 0) {
        return 49;
    }
    if (pocket == wp::kDoubleZeroPocket) {
        return 50;
    }
    return pocket;
}

int numberIdToPocket(int numberId) {
    if (numberId == 49) {
        return 0;
    }
    if (numberId == 50) {
        return wp::kDoubleZeroPocket;
    }
    return numberId >= 1 && numberId <= 36 ? numberId : -1;
}

engine::Vec2 toWheelSpace(engine::Vec2 layerPoint, float wheelRotationDegrees) {
    // The wheel turned clockwise by a; its own space is the layer turned back, anticlockwise.
    const double radians = static_cast<double>(wheelRotationDegrees) * std::numbers::pi / 180.0;
    // At 90 degrees c is 0 and s is 1, so a point 10 above the centre maps to 10 left of it: the
    // part of the image that the turn carried to the top.
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double dx = layerPoint.x - kWheelCentreOnLayer.x;
    const double dy = layerPoint.y - kWheelCentreOnLayer.y;
    return {static_cast<float>(wp::kWheelCentre.x + dx * c - dy * s),
            static_cast<float>(wp::kWheelCentre.y + dx * s + dy * c)};
}

int pocketUnder(engine::Vec2 point) {
    // Pockets lie 22-26 units apart, so the box of reach often holds two of them: the nearer one
    // is the pocket the ball is in. Strict comparisons keep the lower index on a tie.
    int nearest = 0;
    float nearestSquared = std::numeric_limits<float>::max();
    int nearestInReach = -1;
    float nearestInReachSquared = std::numeric_limits<float>::max();
    // Two minima are kept in one pass, so a point out of reach of every pocket still gets an
    // answer.
    for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
        const float dx = static_cast<float>(wp::pocketPoints[pocket].x) - point.x;
        const float dy = static_cast<float>(wp::pocketPoints[pocket].y) - point.y;
        const float squared = dx * dx + dy * dy;
        if (std::fabs(dx) <= kPocketReach && std::fabs(dy) <= kPocketReach &&
            squared < nearestInReachSquared) {
            nearestInReachSquared = squared;
            nearestInReach = pocket;
        }
        if (squared < nearestSquared) {
            nearestSquared = squared;
            nearest = pocket;
        }
    }
    return nearestInReach >= 0 ? nearestInReach : nearest;
}

// Weights go by spot index alone, so a changed level file alters the numbers of an inside spot but
// not its weight.
int steerWeight(int spot) {
    if (spot >= 1 && spot <= 36) {
        return 1;
    }
    if ((spot >= 115 && spot <= 138) || (spot >= 151 && spot <= 188)) {
        return 2;
    }
    if (spot == 64 || spot == 77 || (spot >= 103 && spot <= 114) || (spot >= 139 && spot <= 150)) {
        return 3;
    }
    if ((spot >= 65 && spot <= 75) || (spot >= 78 && spot <= 88)) {
        return 4;
    }
    if ((spot >= 51 && spot <= 62) || (spot >= 91 && spot <= 101)) {
        return 6;
    }
    return 0;
}

LandingResult landingCheck(engine::Vec2 ballInWheelSpace, const TableBets& bets, int& lastRoundWon,
                           int whichPhase, bool maxAmountFlag, std::mt19937& shared) {
    return landingCheck(pocketUnder(ballInWheelSpace), bets, lastRoundWon, whichPhase,
                        maxAmountFlag, shared);
}

LandingResult landingCheck(int pocketReached, const TableBets& bets, int& lastRoundWon,
                           int whichPhase, bool maxAmountFlag, std::mt19937& shared) {
    LandingResult result;
    result.pocket = pocketReached;
    // Drawn before the bets are looked at, so it is used up even when nothing can be steered.
    const int r = draw(shared, 1, 3);
    for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
        const std::vector<int>& numbers = bets.spotNumbers(spot);
        const int weight = steerWeight(spot);
        // Skipped spots draw nothing and add no weight.
        if (numbers.empty() || weight == 0) {
            continue;
        }
        const int pick = draw(shared, 0, static_cast<int>(numbers.size()) - 1);
        result.candidates.push_back(numbers[static_cast<std::size_t>(pick)]);
        result.steerWeight += weight;
    }
    // Taken before the flag is cleared below; only the value 1 counts as a win.
    const bool wonLastRound = lastRoundWon == 1;
    if (decideSteer(r, result.steerWeight, wonLastRound, whichPhase, maxAmountFlag, shared)) {
        // The list cannot be empty here, because a weight of at least 1 needs a candidate. The
        // pick is even across spots, whatever their weights, so a number offered by two spots has
        // two chances.
        const int pick = draw(shared, 0, static_cast<int>(result.candidates.size()) - 1);
        // A level file may name something that is no number; the ball then stays where it is.
        const int pocket = numberIdToPocket(result.candidates[static_cast<std::size_t>(pick)]);
        if (pocket >= 0) {
            result.pocket = pocket;
            result.steered = true;
        }
    }
    if (wonLastRound) {
        lastRoundWon = 0;
    }
    result.numberId = pocketToNumberId(result.pocket);
    return result;
}
