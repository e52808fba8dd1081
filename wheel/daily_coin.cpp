#include "wheel/daily_coin.h"

#include <nlohmann/json.hpp>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/describe.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "layout/axis_factors.h"
#include "layout/banner_backdrop.h"
#include "layout/daily_wheel_space.h"
#include "layout/screen_adaptation.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "wheel/daily_coin_layout.h"
#include "wheel/daily_coin_nodes.h"
#include "wheel/daily_wheel_prizes_data.h"

namespace dw = game::daily_wheel;
namespace layout = game::daily_wheel::layout;
using namespace game::daily_wheel::nodes;

namespace {

constexpr float kBackKeyDelaySeconds = 1.0f;
constexpr float kCloseDelaySeconds = 0.2f;
constexpr float kHintSwingSeconds = 0.5f;
constexpr float kLightSeconds = 0.5f;
constexpr uint8_t kDimAlpha = 170;
constexpr int kDimZ = 5000;
constexpr int kWheelZ = 5000;
constexpr int kEffectsZ = 1001;

} // namespace

bool Daily_Coin::init() {
    addEffectsLayer();
    addBackKeyListener();
    addBackground();
    addWheelScreen();
    addResultPopup();
    showSpinWheel(true);
    ::addBannerBackdrop(*this);
    return true;
}

void Daily_Coin::addEffectsLayer() {
    effects = addChild(std::make_unique<helper_class>(), kEffectsZ);
    effects->Hint_main();
}

// The back key works only once the screen has been up for a moment, so that the press that
// opened it cannot close it.
void Daily_Coin::addBackKeyListener() {
    backKey_ = listenToBackKey([this] { onBackKey(); }, false);
    scheduleOnce("enableBackKey", kBackKeyDelaySeconds,
                 [this](float) { backKey_->setEnabled(true); });
}

void Daily_Coin::addBackground() {
    auto decoration = designLayer();
    auto background = spriteAt("Daily_Reword_Bg_2.png", layout::kScreenCentre);
    background->setScale(BackgroundScale * meanAxisFactor());
    decoration->addChild(std::move(background));
    decoration->addChild(spriteAt("Daily_Reword_Ligh_Panel.png", layout::kLightPanel));
    decoration->addChild(blinkingSpriteAt("Daily_Reword_Light_1.png", "Daily_Reword_Light_2.png",
                                          layout::kLightPanel, kLightSeconds));
    decoration->addChild(spriteAt("Daily_Reword_Text_main.png", layout::kLightPanel));
    addChild(std::move(decoration));
}

// The wheel screen starts hidden; showSpinWheel brings it up when a spin is available.
void Daily_Coin::addWheelScreen() {
    wheelDim =
        addChild(std::make_unique<engine::ColorLayer>(engine::Color4{0, 0, 0, kDimAlpha}), kDimZ);
    wheelDim->setScale(0);
    wheelLayer = addChild(designLayer(), kWheelZ);
    wheelLayer->setScale(0);
    wheelLayer->addChild(spriteAt("Daily_Reword_Spinner_Frame.png", layout::kSpinnerFrame));
    wheelLayer->addChild(blinkingSpriteAt("Daily_Reword_Spinner_Light_1.png",
                                          "Daily_Reword_Spinner_Light_2.png", layout::kSpinnerFrame,
                                          kLightSeconds));
    wheelSprite = wheelLayer->addChild(spriteAt("Daily_Reword_Spinner_Main.png", layout::kWheel));
    wheelSprite->setRotation(static_cast<float>(dw::kInitialRotationDegrees));
    wheelTurnTarget_ = wheelSprite->rotation();
    wheelArrow = wheelLayer->addChild(spriteAt("Daily_Reword_Spinner_Arrow.png", layout::kPointer));
    wheelArrow->setAnchorPoint(layout::kPointerAnchor);
    addWheelMenu();
}

void Daily_Coin::addWheelMenu() {
    auto menu = std::make_unique<engine::Menu>();
    const auto onTap = [this](engine::MenuItem& item) { menuSpinCallback(item); };
    spinButton =
        menu->addChild(buttonAt("Daily_Reword_Spinner_Btn.png", layout::kWheel, kSpinTag, onTap));
    spinHint =
        menu->addChild(buttonAt("spin_wheel_spin_earrow.png", layout::kSpinHint, kSpinTag, onTap));
    spinHint->runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(kHintSwingSeconds, layout::kSpinHintSwing),
                         engine::moveBy(kHintSwingSeconds, layout::kSpinHintSwing * -1.f))));
    homeButton =
        menu->addChild(buttonAt("Level_btn_Home.png", layout::kHomeButton, kCloseTag, onTap));
    wheelLayer->addChild(std::move(menu));
}

void Daily_Coin::showSpinWheel(bool /*ignored*/) {
    if (!isSpinEnable) {
        showSpinWheelDonePopup(kNoSpinMode);
        return;
    }
    CommanBridge::getInstance().pauseSpinTimer();
    resultLayer->setScale(0);
    resultDim->setScale(0);
    spinReady = true;
    const float f = meanAxisFactor();
    spinHint->setScale(f);
    homeButton->setScale(f);
    wheelLayer->setScale(1);
    wheelDim->setScale(1);
}

void Daily_Coin::menuSpinCallback(engine::MenuItem& item) {
    const bool busy = &item != spinHint && item.runningActionCount() > 0;
    if (busy || isVideoPopupOpen() || closing_) {
        return;
    }
    switch (item.tag()) {
    case kSpinTag:
        if (spinReady) {
            spinReady = false;
            spinWheel();
        }
        break;
    case kCloseTag:
        closeScreen();
        scheduleOnce("popScene", kCloseDelaySeconds,
                     [](float) { engine::Engine::current().director().popScene(); });
        break;
    case kExtraSpinTag:
        if (CommanBridge::getInstance().isInternetConnected()) {
            scheduleUpdate();
            Create_Video_popup();
        } else {
            CommanBridge::getInstance().showNetworkErrorMessage();
        }
        break;
    default:
        break;
    }
}

// Leaving for the lobby: it refreshes its balance once, and the outcome of a video still playing
// is no longer this screen's.
void Daily_Coin::closeScreen() {
    closing_ = true;
    Is_Check_Spin = 1;
    unscheduleUpdate();
    extraSpinVideo_.forget();
    if (AdNetwork::hasInstance()) {
        AdNetwork::getInstance().rewardAdStatus = -1;
    }
}

void Daily_Coin::onBackKey() {
    if (closing_) {
        return;
    }
    closeScreen();
    engine::Engine::current().director().popScene();
}

void Daily_Coin::describeMembers(nlohmann::json& out) const {
    out["spinReady"] = spinReady;
    out["spinSpeed"] = spinSpeed;
    out["tickSoundBusy"] = tickSoundBusy;
    out["spinPrize"] = spinPrize;
    out["stopSegment"] = stopSegment;
    out["wheelRotation"] = engine::dumpNumber(wheelSprite->rotation());
    out["wheelShown"] = wheelLayer->scale() > 0.5f;
    out["resultShown"] = resultLayer->scale() > 0.5f;
    out["resultMode"] = resultMode_;
    out["videoPopupOpen"] = isVideoPopupOpen();
    out["videoAwaited"] = extraSpinVideo_.isAwaited();
}
