/*
 * Spreads parked nodes over whole-unit points from 9000 to 9999 per axis.
 */
#include "table/parking_position.h"

engine::Vec2 parkingPosition(engine::RandomSource& random) {
    const uint32_t r1 = random.next32();
    const uint32_t r2 = random.next32();
    return {static_cast<float>(9000 + r1 % 1000), static_cast<float>(9000 + r2 % 1000)};
}
