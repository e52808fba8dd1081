/*
 * Builds the result popup's nodes once, hidden at scale 0, and afterwards adjusts those same nodes
 * through plain pointers into the scene tree. build() therefore has to run before the other public
 * methods, and the pointers hold only while the screen keeps the nodes. show() fills in the texts,
 * then selects the visible parts by scale from two facts: whether there is a spin result to show
 * and how many videos are left. The countdown and the close button have calls of their own, and
 * show() leaves both as they were.
 */
#include "wheel/daily_coin_result_popup.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "layout/axis_factors.h"
#include "layout/daily_wheel_space.h"
#include "wheel/daily_coin_layout.h"
#include "wheel/daily_coin_nodes.h"

namespace dw = game::daily_wheel;
namespace layout = game::daily_wheel::layout;
using namespace game::daily_wheel::nodes;

namespace {

constexpr uint8_t kDimAlpha = 170;
// One below the popup's own z, so that the dim lies behind the panel and its buttons.
constexpr int kResultDimZ = 4999;
constexpr int kResultZ = 5000;
constexpr int kBadgeZ = 5;
constexpr float kGlowScale = 0.8f;
constexpr float kGlowTurnSeconds = 4.0f;
constexpr float kMediaIconSeconds = 0.5f;
constexpr engine::Color4 kTextOutline{140, 29, 160, 255};
constexpr int kTextOutlineWidth = 2;
// Three lines under the coin and above the extra-spin button.
constexpr float kWonTextSize = 40;

// A segment that pays nothing is not congratulated.
std::string wonText(int prize) {
    // A prize of 500 reads "YOU WON ! \n500 \nCoins" on three lines, while 0 gives a caption of
    // two lines.
    if (prize == 0) {
        return "NO WIN \nTHIS TIME";
    }
    return "YOU WON ! \n" + std::to_string(prize) + " \nCoins";
}

} // namespace

void DailyResultPopup::build(engine::Node& screen, int extraSpinTag, int closeTag,
                             const engine::MenuItem::Callback& onTap) {
    resultDim = screen.addChild(
        std::make_unique<engine::ColorLayer>(engine::Color4{0, 0, 0, kDimAlpha}), kResultDimZ);
    // Scale 0 is the hidden state that hide() restores and isShown() tests; the nodes stay in the
    // tree throughout.
    resultDim->setScale(0);
    resultLayer = screen.addChild(designLayer(), kResultZ);
    resultLayer->setScale(0);
    addArt(*resultLayer);
    addButtons(*resultLayer, extraSpinTag, closeTag, onTap);
}

// Siblings are added from back to front: back plate, panel, glow, then coin. The glow and the coin
// share one point, so swapping them would put the light over the coin.
void DailyResultPopup::addArt(engine::Layer& popup) {
    congratulations_ =
        popup.addChild(spriteAt("Daily_Reword_Congress_1.png", layout::kCongratulations));
    popup.addChild(spriteAt("EarnCoin_Popup_Back.png", layout::kPopupBack));
    popup.addChild(spriteAt("EarnCoin_Popup.png", layout::kPopupPanel));
    resultGlow = popup.addChild(spriteAt("EarnCoin_Light.png", layout::kPrize));
    // The turn starts here and repeats without end, also while the glow is at scale 0; showing it
    // again needs no new action.
    resultGlow->runAction(engine::repeatForever(engine::rotateBy(kGlowTurnSeconds, 360.f)));
    resultCoin = popup.addChild(spriteAt("EarnCoin_Coin.png", layout::kPrize));
    // The text, position and scale given here are provisional, since show() sets all three each
    // time.
    wonLabel_ = popup.addChild(labelAt(wonText(0), kWonTextSize,
                                       dw::designPoint(layout::kWonLabel.x, layout::kWonLabel.y)));
    wonLabel_->setOutline(kTextOutline, kTextOutlineWidth);
    videoBox_ = popup.addChild(spriteAt("MN_coin_box.png", layout::kVideoBox));
    const engine::Size box = videoBox_->contentSize();
    // The icon becomes a child of the box, so its position counts from the box and not from the
    // design. The {0, 0} is just a placeholder, replaced by the box's centre.
    videoBox_
        ->addChild(blinkingSpriteAt("MN_media1.png", "MN_media2.png", {0, 0}, kMediaIconSeconds))
        ->setPosition(box.width / 2, box.height / 2);
    auto* plate = popup.addChild(spriteAt("EarnCoin_Time_Btn.png", layout::kTimerPlate));
    const engine::Size plateSize = plate->contentSize();
    nextSpinLabel_ =
        plate->addChild(labelAt("Next Spin ", 40, {plateSize.width / 2, plateSize.height / 2}));
    nextSpinLabel_->setBold(true);
    nextSpinLabel_->setOutline(kTextOutline, kTextOutlineWidth);
}

void DailyResultPopup::addButtons(engine::Layer& popup, int extraSpinTag, int closeTag,
                                  const engine::MenuItem::Callback& onTap) {
    auto menu = std::make_unique<engine::Menu>();
    extraSpinButton_ = menu->addChild(
        buttonAt("EarnCoin_Spin_Again.png", layout::kExtraSpinButton, extraSpinTag, onTap));
    const engine::Size button = extraSpinButton_->contentSize();
    // Measured in the button's own coordinates: a button 200 wide and 80 high would put the
    // badge's centre at (187, 67), 13 in from the right and top edges.
    const engine::Vec2 corner{button.width - layout::kBadgeInset.x,
                              button.height - layout::kBadgeInset.y};
    auto* badge =
        extraSpinButton_->addChild(std::make_unique<engine::Sprite>("MN_red.png"), kBadgeZ);
    badge->setPosition(corner);
    const engine::Size badgeSize = badge->contentSize();
    videosLeftLabel_ =
        badge->addChild(labelAt("0", 36, {badgeSize.width / 2, badgeSize.height / 2}));
    videosLeftLabel_->setBold(true);
    closeButton_ =
        menu->addChild(buttonAt("EarnCoin_close.png", layout::kResultClose, closeTag, onTap));
    popup.addChild(std::move(menu));
}

void DailyResultPopup::show(bool withPrize, int prize, int videosLeft) {
    videosLeftLabel_->setText(std::to_string(videosLeft));
    wonLabel_->setText(wonText(prize));
    // Chosen by the prize alone: 500 puts the caption at height 565 under the coin, 0 lifts it to
    // 630.
    const engine::Vec2 caption = prize != 0 ? layout::kWonLabel : layout::kNoWinLabel;
    wonLabel_->setPosition(dw::designPoint(caption.x, caption.y));
    congratulations_->setVisible(prize != 0);
    resultLayer->setScale(1);
    resultDim->setScale(1);
    showPrizeParts(withPrize, prize != 0);
    showExtraSpinButton(withPrize, videosLeft);
}

void DailyResultPopup::hide() {
    resultLayer->setScale(0);
    resultDim->setScale(0);
}

void DailyResultPopup::showCountdown(const std::string& text) {
    nextSpinLabel_->setText(text);
}

void DailyResultPopup::showCloseButton(bool shown) {
    closeButton_->setVisible(shown);
}

bool DailyResultPopup::isShown() const {
    // The layer's scale is set to 0 or 1 here, so the midpoint separates the two without an exact
    // float comparison.
    return resultLayer->scale() > 0.5f;
}

// The coin and its light shine only on chips won.
void DailyResultPopup::showPrizeParts(bool shown, bool chipsWon) {
    // Three cases arise: a spin that won shows glow, coin and caption; a spin that won nothing
    // shows the caption alone; no spin shows the video box alone. The caption and the box never
    // appear together, which matters because the no-win caption and the box use the same point.
    const float f = meanAxisFactor();
    const bool coinShown = shown && chipsWon;
    resultGlow->setScale(coinShown ? kGlowScale : 0.f);
    resultCoin->setScale(coinShown ? f : 0.f);
    wonLabel_->setScale(shown ? f : 0.f);
    videoBox_->setScale(shown ? 0.f : f);
}

// With no extra-spin video left the button is disabled; without a prize to show it also goes.
void DailyResultPopup::showExtraSpinButton(bool withPrize, int videosLeft) {
    // With 0 videos left, a spin's result keeps the button in view but disabled, and the popup
    // without a spin hides it. With 1 or more it is shown and enabled in both cases.
    const bool anyLeft = videosLeft > 0;
    const std::string image = withPrize ? "EarnCoin_Spin_Again.png" : "EarnCoin_Get_Spin.png";
    // Both states have to be changed together, or a press would flash the other mode's picture.
    extraSpinButton_->setNormalImage(image);
    extraSpinButton_->setSelectedImage(image);
    extraSpinButton_->setEnabled(anyLeft);
    const bool hidden = !anyLeft && !withPrize;
    extraSpinButton_->setScale(hidden ? 0.f : 1.f);
}
