/*
 * Builds the daily wheel's screen and routes its taps and back key. The session's spin allowance
 * picks the opening view: the wheel, armed for one spin, or the result popup without a prize. The
 * wheel and the result popup share one tap handler, which tells their buttons apart by tag. Both
 * ways out go through closeScreen before the scene is popped, and the closing flag it sets turns
 * away later taps and back presses.
 */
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
#include "session/game_session.h"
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
constexpr float kLightSeconds = 0.5f;
constexpr int kEffectsZ = 1001;

} // namespace

bool Daily_Coin::init() {
    addEffectsLayer();
    addBackKeyListener();
    addBackground();
    const auto onTap = [this](engine::MenuItem& item) { menuSpinCallback(item); };
    wheel_.build(*this, kSpinTag, kCloseTag, onTap);
    wheelTurnTarget_ = wheel_.wheel().rotation();
    result_.build(*this, kExtraSpinTag, kCloseTag, onTap);
    // Comes after both views are built, because it either hides the result popup and shows the
    // wheel or opens that popup.
    showSpinWheel(true);
    ::addBannerBackdrop(*this);
    return true;
}

void Daily_Coin::addEffectsLayer() {
    // The helper is added first, so its z order, not the order of adding, keeps it above the
    // background, which is added without one.
    addChild(std::make_unique<helper_class>(), kEffectsZ)->Hint_main();
}

// The back key works only once the screen has been up for a moment, so that the press that
// opened it cannot close it.
void Daily_Coin::addBackKeyListener() {
    backKey_ = listenToBackKey([this] { onBackKey(); }, false);
    scheduleOnce("enableBackKey", kBackKeyDelaySeconds,
                 [this](float) { backKey_->setEnabled(true); });
}

// The panel, the blinking lights and the title share one centre, so the order of adding them
// decides which covers which.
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

void Daily_Coin::showSpinWheel(bool /*ignored*/) {
    // Without a spin this returns early: the spin timer is not paused and spinReady is not set.
    if (!session_.allowances.isSpinEnable) {
        showSpinWheelDonePopup(kNoSpinMode);
        return;
    }
    session_.bridge().pauseSpinTimer();
    result_.hide();
    spinReady = true;
    wheel_.show();
}

void Daily_Coin::menuSpinCallback(engine::MenuItem& item) {
    // An item still running an action ignores taps, except the spin hint, which may be tapped
    // while it moves.
    const bool busy = !wheel_.isSpinHint(item) && item.runningActionCount() > 0;
    if (busy || isVideoPopupOpen() || closing_) {
        return;
    }
    switch (item.tag()) {
    case kSpinTag:
        if (spinReady) {
            // Cleared before the turn starts, so a second tap on the button or the hint cannot
            // start another spin.
            spinReady = false;
            spinWheel();
        }
        break;
    case kCloseTag:
        closeScreen();
        // The pop waits 0.2 seconds after the tap; closing_ is already set, so a back press in
        // between cannot pop a second scene.
        scheduleOnce("popScene", kCloseDelaySeconds,
                     [](float) { engine::Engine::current().director().popScene(); });
        break;
    case kExtraSpinTag:
        prizeBeingSeen_ = false; // the player has seen the prize: a tap on its popup
        if (session_.bridge().isInternetConnected()) {
            // Per-frame updates, which take the video's outcome, start only when online;
            // closeScreen stops them.
            scheduleUpdate();
            Create_Video_popup();
        } else {
            session_.bridge().showNetworkErrorMessage();
        }
        break;
    default:
        break;
    }
}

// Leaving for the lobby: it refreshes its balance once, and the outcome of a video this screen
// asked for and still awaits is dropped. An outcome it did not ask for is left to its screen.
void Daily_Coin::closeScreen() {
    closing_ = true;
    session_.Is_Check_Spin = 1;
    unscheduleUpdate();
    // The ad service is reached only if the session has one, but the awaited video is forgotten
    // either way.
    if (session_.hasAds()) {
        extraSpinVideo_.giveUp(session_.ads().rewardAdStatus);
    }
    extraSpinVideo_.forget();
}

void Daily_Coin::onBackKey() {
    if (closing_) {
        return;
    }
    closeScreen();
    engine::Engine::current().director().popScene();
}

void Daily_Coin::describeMembers(nlohmann::json& out) const {
    // The caller's value must be null or a JSON object, since a string key on another type throws.
    out["spinReady"] = spinReady;
    out["spinSpeed"] = spinSpeed;
    out["tickSoundBusy"] = tickSoundBusy;
    out["spinPrize"] = spinPrize;
    out["stopSegment"] = stopSegment;
    out["wheelRotation"] = engine::dumpNumber(wheel_.wheel().rotation());
    out["wheelShown"] = wheel_.isShown();
    out["resultShown"] = result_.isShown();
    out["resultMode"] = resultMode_;
    out["videoPopupOpen"] = isVideoPopupOpen();
    out["videoAwaited"] = extraSpinVideo_.isAwaited();
}
