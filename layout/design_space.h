#pragma once
// Where the screens put design points (640 x 1136 portrait canvas) on the device's view, from the
// adaptation values computed at launch.
#include "engine/scene/geometry.h"

namespace design {

// ViewResolutionSize / screenSize, per axis: scales positions that follow the whole extended view.
engine::Vec2 viewFactors();
// The design's horizontal and vertical placement factors (both 1 in portrait).
engine::Vec2 axisFactors();
// The normal scale of a plain sprite (1 in portrait).
float meanAxisFactor();
// A design point multiplied per axis by viewFactors().
engine::Vec2 onView(float x, float y);
// A design point on the whole extended view, vertical placement factor included: x times view
// width / screen width, y times Check_Pos_Y times view height / screen height.
engine::Vec2 onExtendedView(float x, float y);
// The scale that makes a full-screen background cover the extended view.
float backgroundScale();

} // namespace design
