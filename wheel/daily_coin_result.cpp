// The daily wheel's result popup: the prize of the spin that ended or, without a spin, the time
// to the next one; extra spins for rewarded videos; and the per-frame update that takes the
// video's outcome and watches the daily-spin wait.
#include <algorithm>
#include <string>

#include "ads/ad_network.h"
#include "engine/scene/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "layout/axis_factors.h"
#include "layout/daily_wheel_space.h"
#include "layout/screen_adaptation.h"
#include "rewards/popup_backdrop.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "wheel/daily_coin.h"
#include "wheel/daily_coin_layout.h"
#include "wheel/daily_coin_nodes.h"

namespace dw = game::daily_wheel;
namespace layout = game::daily_wheel::layout;
using namespace game::daily_wheel::nodes;

namespace {

constexpr uint8_t kDimAlpha = 170;
constexpr int kResultDimZ = 4999;
constexpr int kResultZ = 5000;
constexpr int kVideoPopupZ = 10001;
constexpr int kBadgeZ = 5;
constexpr float kGlowScale = 0.8f;
constexpr float kGlowTurnSeconds = 4.0f;
constexpr float kMediaIconSeconds = 0.5f;
constexpr float kPopupLeaveDelaySeconds = 0.2f;
constexpr float kPopupLeaveSeconds = 0.75f;
constexpr engine::Color4 kTextOutline{140, 29, 160, 255};
constexpr int kTextOutlineWidth = 2;

std::string wonText(int prize) {
    return "YOU WON ! \n" + std::to_string(prize) + " \nCoins";
}

std::string nextSpinText() {
    auto& bridge = CommanBridge::getInstance();
    return "Next Spin " + bridge.getSecondsToHoures(nextSpinTime - bridge.getCurrentTime());
}

} // namespace

void Daily_Coin::addResultPopup() {
    resultDim = addChild(std::make_unique<engine::ColorLayer>(engine::Color4{0, 0, 0, kDimAlpha}),
                         kResultDimZ);
    resultDim->setScale(0);
    resultLayer = addChild(designLayer(), kResultZ);
    resultLayer->setScale(0);
    addResultArt(*resultLayer);
    addResultButtons(*resultLayer);
}

void Daily_Coin::addResultArt(engine::Layer& popup) {
    popup.addChild(spriteAt("Daily_Reword_Congress_1.png", layout::kCongratulations));
    popup.addChild(spriteAt("EarnCoin_Popup_Back.png", layout::kPopupBack));
    popup.addChild(spriteAt("EarnCoin_Popup.png", layout::kPopupPanel));
    resultGlow = popup.addChild(spriteAt("EarnCoin_Light.png", layout::kPrize));
    resultGlow->runAction(engine::repeatForever(engine::rotateBy(kGlowTurnSeconds, 360.f)));
    resultCoin = popup.addChild(spriteAt("EarnCoin_Coin.png", layout::kPrize));
    wonLabel = popup.addChild(
        labelAt(wonText(0), 55, dw::designPoint(layout::kWonLabel.x, layout::kWonLabel.y)));
    wonLabel->setOutline(kTextOutline, kTextOutlineWidth);
    videoBox = popup.addChild(spriteAt("MN_coin_box.png", layout::kVideoBox));
    const engine::Size box = videoBox->contentSize();
    videoBox
        ->addChild(blinkingSpriteAt("MN_media1.png", "MN_media2.png", {0, 0}, kMediaIconSeconds))
        ->setPosition(box.width / 2, box.height / 2);
    auto* plate = popup.addChild(spriteAt("EarnCoin_Time_Btn.png", layout::kTimerPlate));
    const engine::Size plateSize = plate->contentSize();
    nextSpinLabel =
        plate->addChild(labelAt("Next Spin ", 40, {plateSize.width / 2, plateSize.height / 2}));
    nextSpinLabel->setBold(true);
    nextSpinLabel->setOutline(kTextOutline, kTextOutlineWidth);
}

void Daily_Coin::addResultButtons(engine::Layer& popup) {
    auto menu = std::make_unique<engine::Menu>();
    const auto onTap = [this](engine::MenuItem& item) { menuSpinCallback(item); };
    extraSpinButton = menu->addChild(
        buttonAt("EarnCoin_Spin_Again.png", layout::kExtraSpinButton, kExtraSpinTag, onTap));
    const engine::Size button = extraSpinButton->contentSize();
    const engine::Vec2 corner{button.width - layout::kBadgeInset.x,
                              button.height - layout::kBadgeInset.y};
    auto* badge =
        extraSpinButton->addChild(std::make_unique<engine::Sprite>("MN_red.png"), kBadgeZ);
    badge->setPosition(corner);
    const engine::Size badgeSize = badge->contentSize();
    videosLeftLabel =
        badge->addChild(labelAt("0", 36, {badgeSize.width / 2, badgeSize.height / 2}));
    videosLeftLabel->setBold(true);
    menu->addChild(buttonAt("EarnCoin_close.png", layout::kResultClose, kCloseTag, onTap));
    popup.addChild(std::move(menu));
}

void Daily_Coin::showSpinWheelDonePopup(int mode) {
    resultMode_ = mode;
    spinInProgress_ = false;
    scheduleUpdate();
    videosLeftLabel->setText(std::to_string(avalableNoOfChanceToViewVideoForSpin));
    wonLabel->setText(wonText(spinPrize));
    wheelLayer->setScale(0);
    wheelDim->setScale(0);
    resultLayer->setScale(1);
    resultDim->setScale(1);
    showPrizeParts(mode == kPrizeMode);
    showExtraSpinButton(mode);
    showNextSpinCountdown();
}

void Daily_Coin::showPrizeParts(bool shown) {
    const float f = meanAxisFactor();
    resultGlow->setScale(shown ? kGlowScale : 0.f);
    resultCoin->setScale(shown ? f : 0.f);
    wonLabel->setScale(shown ? f : 0.f);
    videoBox->setScale(shown ? 0.f : f);
}

// With no extra-spin video left the button is disabled; without a prize to show it also goes.
void Daily_Coin::showExtraSpinButton(int mode) {
    const bool videosLeft = avalableNoOfChanceToViewVideoForSpin > 0;
    const std::string image =
        mode == kPrizeMode ? "EarnCoin_Spin_Again.png" : "EarnCoin_Get_Spin.png";
    extraSpinButton->setNormalImage(image);
    extraSpinButton->setSelectedImage(image);
    extraSpinButton->setEnabled(videosLeft);
    const bool hidden = !videosLeft && mode != kPrizeMode;
    extraSpinButton->setScale(hidden ? 0.f : 1.f);
}

void Daily_Coin::showNextSpinCountdown() {
    nextSpinLabel->setText(nextSpinText());
}

void Daily_Coin::Create_Video_popup() {
    if (isVideoPopupOpen()) {
        return;
    }
    auto popup = designLayer();
    addPopupBackdrop(*popup);
    popup->addChild(spriteAt("text_popup.png", layout::kVideoPanel));
    const engine::Vec2 text{layout::kVideoPanel.x,
                            layout::kVideoPanel.y + layout::kVideoTextAbovePanel};
    auto* offer = popup->addChild(labelAt("Watch Rewarded Ads \n    And Get 1 Spin Free.", 33,
                                          dw::designPoint(text.x, text.y)));
    offer->setBold(true);
    auto menu = std::make_unique<engine::Menu>();
    const auto onTap = [this](engine::MenuItem& item) { menuvideocallback(item); };
    menu->addChild(buttonAt("EarnCoin_close.png", layout::kVideoClose, kVideoCloseTag, onTap));
    menu->addChild(buttonAt("Popup_Watch_Vidseo.png", layout::kVideoWatch, kVideoWatchTag, onTap));
    popup->addChild(std::move(menu));
    videoPopup = addChild(std::move(popup), kVideoPopupZ, kVideoPopupTag);
}

// A popup on its way out takes no more taps.
void Daily_Coin::menuvideocallback(engine::MenuItem& item) {
    if (item.runningActionCount() > 0 || videoPopup == nullptr ||
        videoPopup->runningActionCount() > 0) {
        return;
    }
    if (item.tag() == kVideoWatchTag) {
        CommanBridge::getInstance().pauseSpinTimer();
        extraSpinVideo_.requested();
        AdNetwork::getInstance().showRewardAd();
    } else if (item.tag() == kVideoCloseTag) {
        videoPopup->runAction(engine::sequence(
            engine::delay(kPopupLeaveDelaySeconds),
            engine::easeBackInOut(engine::moveTo(kPopupLeaveSeconds, layout::kPopupGone)),
            engine::callback([this] { videoPopup = nullptr; }), engine::removeSelf()));
    }
}

bool Daily_Coin::isVideoPopupOpen() const {
    return childByTag(kVideoPopupTag) != nullptr;
}

void Daily_Coin::removeVideoPopup() {
    if (videoPopup != nullptr) {
        videoPopup->stopAllActions();
        videoPopup->removeFromParent();
        videoPopup = nullptr;
    }
}

void Daily_Coin::update(float /*dt*/) {
    takeVideoOutcome();
    watchNextSpinWait();
}

// An outcome that arrives during a spin waits for the spin's popup.
void Daily_Coin::takeVideoOutcome() {
    if (spinInProgress_ || !AdNetwork::hasInstance()) {
        return;
    }
    switch (extraSpinVideo_.take(AdNetwork::getInstance().rewardAdStatus)) {
    case dw::VideoOutcome::Rewarded:
        grantExtraSpin();
        break;
    case dw::VideoOutcome::Failed:
        CommanBridge::getInstance().resumeSpinTimer();
        break;
    case dw::VideoOutcome::None:
        break;
    }
}

void Daily_Coin::grantExtraSpin() {
    unscheduleUpdate();
    removeVideoPopup();
    auto& bridge = CommanBridge::getInstance();
    avalableNoOfChanceToViewVideoForSpin = std::max(0, avalableNoOfChanceToViewVideoForSpin - 1);
    bridge.SetIntUserDefault("avalableNoOfChanceToViewVideoForSpin",
                             avalableNoOfChanceToViewVideoForSpin);
    isSpinEnable = true;
    bridge.SetBoolUserDefault("isSpinEnable", true);
    showSpinWheel();
}

void Daily_Coin::watchNextSpinWait() {
    if (nextSpinSeconds == 0 || nextSpinTime == 0 || isSpinEnable) {
        return;
    }
    auto& bridge = CommanBridge::getInstance();
    if (nextSpinTime > bridge.getCurrentTime()) {
        showNextSpinCountdown();
        return;
    }
    bridge.stopSpinTimer();
    isSpinEnable = true;
    bridge.SetBoolUserDefault("isSpinEnable", true);
    showSpinWheel();
}
