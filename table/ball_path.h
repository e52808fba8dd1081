#pragma once
// The path the ball runs on the game layer, one point per frame from the spin: three clockwise
// turns round the wheel, the last on the pocket ring, so that the ball lies over a pocket during
// the whole landing window, whatever angle the wheel has turned to.
#include <array>

#include "engine/scene/geometry.h"

inline constexpr int kBallPathPoints = 288;
// The wheel's centre on the game layer.
inline constexpr engine::Vec2 kWheelCentreOnLayer{320, 1402};
// The landing check runs between these points (4.0 s and 4.5 s at 60 frames a second).
inline constexpr int kLandingFirstPoint = 240;
inline constexpr int kLandingLastPoint = 270;

// The 288 points, computed once.
const std::array<engine::Vec2, kBallPathPoints>& ballPath();
