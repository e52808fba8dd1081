#pragma once
// A spin planned at SPIN: how the wheel will turn, which pocket the ball's run reaches at the
// landing check, and how the run is bent so that the ball comes to rest in the pocket called,
// steered or not, without a jump. Angles are degrees; a wheel rotation is the engine's (positive
// turns clockwise on screen); a bend turns the run anticlockwise when positive.
#include <array>
#include <cstdint>

#include "engine/scene/geometry.h"

struct WheelTurns {
    float start = 0;                 // the wheel's rotation when SPIN is pressed
    std::array<float, 3> turns = {}; // turned in 1.3 s, 2.5 s and 2.5 s
};

// The wheel's turns of a spin, from four draws of the 32-bit source: three turns of
// (r mod 60) - 360 degrees, and a part of a revolution, 360 x r4 / 2^32 degrees, added to the
// first two turns in proportion to their times (the wheel turns that much faster until the third
// turn, which stays as drawn, so it still slows down turn by turn). By the landing check the wheel
// has turned that whole extra part, so where it stands then (and so the pocket the ball reaches)
// owes nothing to where it stood at SPIN: each result is independent of the one before.
// `start` is taken round to [0, 360), where the wheel stands the same.
WheelTurns planWheelTurns(float start, const std::array<uint32_t, 4>& draws);

// The wheel's rotation `seconds` after SPIN (the turns are linear in time).
float wheelRotationAt(const WheelTurns& wheel, float seconds);

// The path index the ball shows when the landing check runs, `ballLandDelay` after SPIN.
int landingIndex(float ballLandDelay);

// The pocket whose sector of the wheel holds a wheel-space point: 38 equal sectors in the wheel's
// order, pocket 0's centred on the top. The pocket centres of the wheel art stray a few degrees
// from these, and the nearest centre would give some pockets 6 % more of the ring than others;
// equal sectors give each exactly its share.
int pocketOfSector(engine::Vec2 pointInWheelSpace);

// The pocket the unbent run reaches at the landing check: the sector under the path point of the
// landing index, in the space of the wheel turned as it is then. The run is then bent onto that
// pocket's centre, so the pocket nearest the resting ball (landing_check.h) is this one.
int pocketReached(const WheelTurns& wheel, float ballLandDelay);

// A wheel-space point (a pocket's centre) on the game layer, the wheel turned by `rotation`.
engine::Vec2 fromWheelSpace(engine::Vec2 pointInWheelSpace, float rotation);

// How far to bend the run, in (-180, 180], so that at the landing index it lies over `pocket`.
float runBend(const WheelTurns& wheel, float ballLandDelay, int pocket);

// From this many points before the landing index the ball is drawn towards the pocket itself,
// and from kRestPoints before it lies in the pocket and turns with the wheel.
inline constexpr int kSettlePoints = 18;
inline constexpr int kRestPoints = 3;

// The ball's point at path index `index` on a run bent by `bend`: the bend grows smoothly from
// nothing at the start to all of it at the landing index.
engine::Vec2 bentRunPoint(int index, float bend, int landingIndex);

// Where the ball is drawn at `index`: the bent run, drawn over the last kSettlePoints towards
// `pocketOnLayer` (the called pocket's centre where the turning wheel has it now), and on it from
// kRestPoints before the landing.
engine::Vec2 ballPointAt(int index, float bend, int landingIndex, engine::Vec2 pocketOnLayer);
