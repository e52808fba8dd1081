/*
 * Maps design points and scales to the view by multiplying them with factors read afresh from the
 * adaptation globals, so results follow any change to those globals.
 */
#include "layout/design_space.h"

#include "layout/axis_factors.h"
#include "layout/screen_adaptation.h"

namespace design {
engine::Vec2 viewFactors() {
    if (!(screenSize.width > 0 && screenSize.height > 0)) {
        return {1, 1}; // before launch
    }
    return {ViewResolutionSize.width / screenSize.width,
            ViewResolutionSize.height / screenSize.height};
}

engine::Vec2 axisFactors() {
    return {horizontalAxisFactor(), verticalAxisFactor()};
}

float meanAxisFactor() {
    // The leading :: picks the global function; without it this one would call itself forever.
    return ::meanAxisFactor();
}

engine::Vec2 onView(float x, float y) {
    const engine::Vec2 factors = viewFactors();
    return {x * factors.x, y * factors.y};
}

engine::Vec2 onExtendedView(float x, float y) {
    const engine::Vec2 factors = viewFactors();
    // A factor of zero or less counts as 1, so points don't collapse onto y 0.
    const float checkY = Check_Pos_Y > 0 ? Check_Pos_Y : 1.0f;
    return {x * factors.x, y * checkY * factors.y};
}

float backgroundScale() {
    return BackgroundScale * meanAxisFactor();
}

} // namespace design
