/*
 * Turns design coordinates into positions and scales from the global screen, view and design
 * sizes. These are read anew on each call, so a result taken before they are set does not correct
 * itself later.
 */
#include "screens/design_space.h"

#include "app/screen_adaptation.h"

namespace design {
namespace {

bool portrait() {
    return screenSize.width < screenSize.height;
}

// The design length along each axis: the portrait formulas swap 640 and 1136 in landscape.
engine::Size designLengths() {
    return portrait() ? designResolutionSize
                      : engine::Size{designResolutionSize.height, designResolutionSize.width};
}

} // namespace

engine::Vec2 viewFactors() {
    if (!(screenSize.width > 0 && screenSize.height > 0)) {
        return {1, 1}; // before launch
    }
    return {ViewResolutionSize.width / screenSize.width,
            ViewResolutionSize.height / screenSize.height};
}

engine::Vec2 axisFactors() {
    if (!(screenSize.width > 0 && screenSize.height > 0)) {
        return {1, 1}; // before launch
    }
    const engine::Size design = designLengths();
    // A portrait screen of 1280 x 2272 with Check_Pos_Y at 1 gives 2 on both axes.
    return {screenSize.width / design.width, Check_Pos_Y * screenSize.height / design.height};
}

float meanAxisFactor() {
    const engine::Vec2 factors = axisFactors();
    return (factors.x + factors.y) * 0.5f;
}

engine::Vec2 onView(float x, float y) {
    const engine::Vec2 factors = viewFactors();
    return {x * factors.x, y * factors.y};
}

engine::Vec2 onExtendedView(float x, float y) {
    const engine::Vec2 factors = viewFactors();
    // A zero or negative Check_Pos_Y counts as 1; a 0 would turn every y into 0.
    const float checkY = Check_Pos_Y > 0 ? Check_Pos_Y : 1.0f;
    return {x * factors.x, y * checkY * factors.y};
}

float backgroundScale() {
    return BackgroundScale * meanAxisFactor();
}

} // namespace design
