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
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"
#include "wheel/daily_coin.h"
#include "wheel/daily_coin_layout.h"
#include "wheel/daily_coin_nodes.h"
#include "wheel/daily_spin_store.h"

namespace dw = game::daily_wheel;
namespace layout = game::daily_wheel::layout;
using namespace game::daily_wheel::nodes;

namespace {

constexpr int kVideoPopupZ = 10001;
constexpr float kPopupLeaveDelaySeconds = 0.2f;
constexpr float kPopupLeaveSeconds = 0.75f;
// A reward held during a spin waits this long after the prize popup opens, so the prize is seen.
constexpr float kPrizeSeenSeconds = 2.0f;

std::string nextSpinText(const CommanBridge& bridge) {
    return "Next Spin " +
           bridge.getSecondsToHoures(bridge.countdowns().nextSpinTime - bridge.getCurrentTime());
}

} // namespace

void Daily_Coin::showSpinWheelDonePopup(int mode) {
    resultMode_ = mode;
    spinInProgress_ = false;
    if (mode == kPrizeMode) {
        prizeBeingSeen_ = true;
        scheduleOnce("prizeSeen", kPrizeSeenSeconds, [this](float) { prizeBeingSeen_ = false; });
    }
    scheduleUpdate();
    wheel_.hide();
    result_.show(mode == kPrizeMode, spinPrize,
                 session_.allowances.avalableNoOfChanceToViewVideoForSpin);
    showNextSpinCountdown();
}

void Daily_Coin::showNextSpinCountdown() {
    result_.showCountdown(nextSpinText(session_.bridge()));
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
    result_.showCloseButton(false);
}

// A popup on its way out takes no more taps.
void Daily_Coin::menuvideocallback(engine::MenuItem& item) {
    if (item.runningActionCount() > 0 || videoPopup == nullptr ||
        videoPopup->runningActionCount() > 0) {
        return;
    }
    if (item.tag() == kVideoWatchTag) {
        session_.bridge().pauseSpinTimer();
        extraSpinVideo_.requested();
        session_.ads().showRewardAd();
    } else if (item.tag() == kVideoCloseTag) {
        videoPopup->runAction(engine::sequence(
            engine::delay(kPopupLeaveDelaySeconds),
            engine::easeBackInOut(engine::moveTo(kPopupLeaveSeconds, layout::kPopupGone)),
            engine::callback([this] { videoPopupGone(); }), engine::removeSelf()));
    }
}

bool Daily_Coin::isVideoPopupOpen() const {
    return childByTag(kVideoPopupTag) != nullptr;
}

void Daily_Coin::removeVideoPopup() {
    if (videoPopup != nullptr) {
        videoPopup->stopAllActions();
        videoPopup->removeFromParent();
        videoPopupGone();
    }
}

void Daily_Coin::videoPopupGone() {
    videoPopup = nullptr;
    result_.showCloseButton(true);
}

void Daily_Coin::update(float /*dt*/) {
    takeVideoOutcome();
    watchNextSpinWait();
}

// An outcome that arrives during a spin waits until its prize popup has been seen.
void Daily_Coin::takeVideoOutcome() {
    if (spinInProgress_ || prizeBeingSeen_ || !session_.hasAds()) {
        return;
    }
    switch (extraSpinVideo_.take(session_.ads().rewardAdStatus)) {
    case dw::VideoOutcome::Rewarded:
        grantExtraSpin();
        break;
    case dw::VideoOutcome::Failed:
        session_.bridge().resumeSpinTimer();
        break;
    case dw::VideoOutcome::None:
    case dw::VideoOutcome::DroppedReward: // never: the wheel leaves what it does not await
    case dw::VideoOutcome::DroppedFailure:
        break;
    }
}

void Daily_Coin::grantExtraSpin() {
    unscheduleUpdate();
    removeVideoPopup();
    grantExtraDailySpin(session_.bridge(), session_.allowances);
    showSpinWheel();
}

void Daily_Coin::watchNextSpinWait() {
    if (session_.bridge().countdowns().nextSpinSeconds == 0 ||
        session_.bridge().countdowns().nextSpinTime == 0 || session_.allowances.isSpinEnable) {
        return;
    }
    auto& bridge = session_.bridge();
    // A clock set back while the game is in front: the same limit as at launch.
    bridge.keepSpinTimerWithinItsLength();
    if (session_.bridge().countdowns().nextSpinTime > bridge.getCurrentTime()) {
        showNextSpinCountdown();
        return;
    }
    bridge.stopSpinTimer();
    session_.allowances.isSpinEnable = true;
    bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, true);
    showSpinWheel();
}
