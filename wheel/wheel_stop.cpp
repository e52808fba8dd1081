/*
 * Rounds a spin's final rotation up to a stop and derives its prize segment.
 */
#include "wheel/wheel_stop.h"

#include "wheel/daily_wheel_prizes_data.h"

namespace game::daily_wheel {

WheelStop stopForRotation(float rotationDegrees) {
    constexpr int kWholeTurn = 360;
    const int wholeDegrees = static_cast<int>(rotationDegrees);
    // The second modulo brings negative remainders into 0..359.
    const int withinTurn = ((wholeDegrees % kWholeTurn) + kWholeTurn) % kWholeTurn;
    const int segmentDegrees = static_cast<int>(kSegmentDegrees);
    // Adding 14 before dividing rounds up: 15 gives 1, 16 gives 2.
    const int stop =
        withinTurn == 0 ? kSegmentCount : (withinTurn + segmentDegrees - 1) / segmentDegrees;
    return {stop, kSegmentCount + 2 - stop, static_cast<float>(stopRotationDegrees(stop))};
}

} // namespace game::daily_wheel
