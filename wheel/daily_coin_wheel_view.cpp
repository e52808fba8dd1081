/*
 * Builds the wheel's scene once, hidden, and switches it on and off by scaling the layer and its
 * dim. The turning itself is driven from outside through wheel() and pointer(), so nothing here
 * knows the spin's speed or result. build() has to come first, as the other methods use the
 * pointers it fills in. Within a round, show() brings everything up, hideButtons() clears the hint
 * and home button for the spin, and hide() makes way for the result.
 */
#include "wheel/daily_coin_wheel_view.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "layout/axis_factors.h"
#include "wheel/daily_coin_layout.h"
#include "wheel/daily_coin_nodes.h"
#include "wheel/daily_wheel_prizes_data.h"

namespace dw = game::daily_wheel;
namespace layout = game::daily_wheel::layout;
using namespace game::daily_wheel::nodes;

namespace {

constexpr float kHintSwingSeconds = 0.5f;
constexpr float kLightSeconds = 0.5f;
constexpr uint8_t kDimAlpha = 170;
constexpr int kDimZ = 5000;
constexpr int kWheelZ = 5000;

} // namespace

// The wheel starts hidden; show() brings it up when a spin is available.
void DailyWheelView::build(engine::Node& screen, int spinTag, int closeTag,
                           const engine::MenuItem::Callback& onTap) {
    // The dim and the wheel share one z value, so they depend on being added in this order for the
    // dim to lie behind.
    wheelDim = screen.addChild(
        std::make_unique<engine::ColorLayer>(engine::Color4{0, 0, 0, kDimAlpha}), kDimZ);
    wheelDim->setScale(0);
    wheelLayer = screen.addChild(designLayer(), kWheelZ);
    wheelLayer->setScale(0);
    wheelLayer->addChild(spriteAt("Daily_Reword_Spinner_Frame.png", layout::kSpinnerFrame));
    wheelLayer->addChild(blinkingSpriteAt("Daily_Reword_Spinner_Light_1.png",
                                          "Daily_Reword_Spinner_Light_2.png", layout::kSpinnerFrame,
                                          kLightSeconds));
    wheelSprite = wheelLayer->addChild(spriteAt("Daily_Reword_Spinner_Main.png", layout::kWheel));
    // -7.5 degrees is the same angle as 352.5, the rest position of stop 24, so the wheel first
    // appears with a segment centred.
    wheelSprite->setRotation(static_cast<float>(dw::kInitialRotationDegrees));
    wheelArrow = wheelLayer->addChild(spriteAt("Daily_Reword_Spinner_Arrow.png", layout::kPointer));
    // The pointer is placed and rotated about this point, three quarters of the way up its image,
    // so its wobble during a spin pivots there.
    wheelArrow->setAnchorPoint(layout::kPointerAnchor);
    addMenu(spinTag, closeTag, onTap);
}

void DailyWheelView::addMenu(int spinTag, int closeTag, const engine::MenuItem::Callback& onTap) {
    auto menu = std::make_unique<engine::Menu>();
    spinButton_ =
        menu->addChild(buttonAt("Daily_Reword_Spinner_Btn.png", layout::kWheel, spinTag, onTap));
    // The hint carries the spin button's tag, so a tap on either looks alike by tag; isSpinHint()
    // tells them apart by address.
    spinHint =
        menu->addChild(buttonAt("spin_wheel_spin_earrow.png", layout::kSpinHint, spinTag, onTap));
    // The two relative moves cancel out, 20 to the right and 20 back in one second, so the hint
    // doesn't drift however long it swings.
    spinHint->runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(kHintSwingSeconds, layout::kSpinHintSwing),
                         engine::moveBy(kHintSwingSeconds, layout::kSpinHintSwing * -1.f))));
    homeButton_ =
        menu->addChild(buttonAt("Level_btn_Home.png", layout::kHomeButton, closeTag, onTap));
    wheelLayer->addChild(std::move(menu));
}

void DailyWheelView::show() {
    const float f = meanAxisFactor();
    // These scales have to be set again here because hideButtons() leaves them at 0 and hide()
    // doesn't touch them.
    spinHint->setScale(f);
    homeButton_->setScale(f);
    wheelLayer->setScale(1);
    wheelDim->setScale(1);
}

void DailyWheelView::hide() {
    wheelLayer->setScale(0);
    wheelDim->setScale(0);
}

void DailyWheelView::hideButtons() {
    homeButton_->setScale(0);
    spinHint->setScale(0);
}

bool DailyWheelView::isShown() const {
    return wheelLayer->scale() > 0.5f;
}
