#pragma once
// Off the screen: where nodes are moved to take them away, a fresh point each time.
#include "engine/scene/geometry.h"
#include "engine/system/random_source.h"

// (9000 + r1 mod 1000, 9000 + r2 mod 1000) with two fresh 32-bit random numbers.
engine::Vec2 parkingPosition(engine::RandomSource& random);
