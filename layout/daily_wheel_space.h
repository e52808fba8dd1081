#pragma once
// How the daily wheel's screen puts its 640 x 1136 design on the device, from the adaptation
// computed at launch.
#include "engine/scene/geometry.h"

namespace game::daily_wheel {

// A design point on the screen.
engine::Vec2 designPoint(float x, float y);

// Where a screen layer goes so that the design sits centred in the extended view.
engine::Vec2 designOrigin();

} // namespace game::daily_wheel
