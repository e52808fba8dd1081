/*
 * Scales x and y by separate axis factors; the origin is the game layer's position, unscaled.
 */
#include "wheel/design_space.h"

#include "app/axis_factors.h"
#include "app/screen_adaptation.h"

namespace game::daily_wheel {

engine::Vec2 designPoint(float x, float y) {
    return {x * horizontalAxisFactor(), y * verticalAxisFactor()};
}

engine::Vec2 designOrigin() {
    return {GameLayerPositionX, GameLayerPositionY};
}

} // namespace game::daily_wheel
