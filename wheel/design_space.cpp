#include "wheel/design_space.h"

#include "app/screen_adaptation.h"

namespace game::daily_wheel {

ScreenFactors screenFactors() {
    if (!(screenSize.width > 0 && screenSize.height > 0)) {
        return {}; // not launched yet: as designed
    }
    const bool portrait = screenSize.width < screenSize.height;
    const engine::Size design =
        portrait ? designResolutionSize
                 : engine::Size{designResolutionSize.height, designResolutionSize.width};
    return {screenSize.width / design.width, Check_Pos_Y * screenSize.height / design.height};
}

engine::Vec2 designPoint(float x, float y) {
    const ScreenFactors f = screenFactors();
    return {x * f.x, y * f.y};
}

engine::Vec2 designOrigin() {
    return {GameLayerPositionX, GameLayerPositionY};
}

} // namespace game::daily_wheel
