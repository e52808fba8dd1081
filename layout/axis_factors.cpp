#include "layout/axis_factors.h"

#include "layout/screen_adaptation.h"

namespace {

bool isLandscape() {
    return screenSize.width > screenSize.height;
}

// The design lengths swap with the orientation.
float designWidth() {
    return isLandscape() ? designResolutionSize.height : designResolutionSize.width;
}
float designHeight() {
    return isLandscape() ? designResolutionSize.width : designResolutionSize.height;
}

} // namespace

float horizontalAxisFactor() {
    // Before launch screenSize is empty: lay out as designed.
    if (!(screenSize.width > 0))
        return 1.0f;
    return screenSize.width / designWidth();
}

float verticalAxisFactor() {
    if (!(screenSize.height > 0))
        return 1.0f;
    return Check_Pos_Y * screenSize.height / designHeight();
}

float meanAxisFactor() {
    return (horizontalAxisFactor() + verticalAxisFactor()) * 0.5f;
}
