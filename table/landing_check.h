#pragma once
// Where the ball lands: the pocket under it, or, by fixed odds, one of the numbers the player
// has bet on inside the layout (the steer).
#include <random>
#include <vector>

#include "engine/scene/geometry.h"
#include "table/table_bets.h"

// Pocket index (0..36, 37 for 00) <-> number id (1..36, 49 for 0, 50 for 00).
int pocketToNumberId(int pocket);
// -1 for an id that names no number.
int numberIdToPocket(int numberId);

// A point on the game layer in the space of the wheel image, the wheel turned by
// `wheelRotationDegrees` (positive turns clockwise on screen) round its centre (320, 1402).
engine::Vec2 toWheelSpace(engine::Vec2 layerPoint, float wheelRotationDegrees);

// The nearest of the pockets within 15 units of the point on both axes (the lower index on a
// tie); when none is, the nearest pocket.
int pocketUnder(engine::Vec2 pointInWheelSpace);

// How much an inside bet on `spot` counts towards the steer: 1 straight, 2 split, 3 street,
// 4 corner, 6 six-line shapes; 0 for the spots that never take part.
int steerWeight(int spot);

struct LandingResult {
    int pocket = 0;   // the result, 0..37
    int numberId = 0; // the same as a number id, for settlement
    bool steered = false;
    std::vector<int> candidates; // one number id per inside spot holding chips, ascending spots
    int steerWeight = 0;         // the weights of those spots, summed afresh
};

// The landing check. Draws from `shared` (uniform integer distributions) in this order:
// r = {1..3}; one {0..size-1} per candidate spot, ascending; {1, 2} when the previous round won
// or the table is 3-5, unless the max-amount flag blocks on tables 3-5; {1..3} when r = 2 and the
// gates passed; the candidate {0..size-1} when steering. A check blocked at a gate draws nothing
// after it. `lastRoundWon` is set to 0 whenever it was 1.
LandingResult landingCheck(engine::Vec2 ballInWheelSpace, const TableBets& bets, int& lastRoundWon,
                           int whichPhase, bool maxAmountFlag, std::mt19937& shared);
// The same, from the pocket the ball's run reaches (spin_plan.h), decided when SPIN is pressed.
LandingResult landingCheck(int pocketReached, const TableBets& bets, int& lastRoundWon,
                           int whichPhase, bool maxAmountFlag, std::mt19937& shared);
