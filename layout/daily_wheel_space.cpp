/*
 * Scales design points by the axis factors and reports the layer offset, reading the adaptation
 * globals on every call.
 */
#include "layout/daily_wheel_space.h"

#include "layout/axis_factors.h"
#include "layout/screen_adaptation.h"

namespace game::daily_wheel {

engine::Vec2 designPoint(float x, float y) {
    return {x * horizontalAxisFactor(), y * verticalAxisFactor()};
}

engine::Vec2 designOrigin() {
    return {GameLayerPositionX, GameLayerPositionY};
}

} // namespace game::daily_wheel
