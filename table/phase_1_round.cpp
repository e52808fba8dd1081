// One round at the table: the spin with its pan, wheel and ball, the landing check, the recent
// numbers, the settlement and the round's end (win effects, flying win, result popup).
#include <string>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "effects/sound_effect.h"
#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "layout/table_layout.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/store_keys.h"
#include "table/landing_check.h"
#include "table/phase_1.h"
#include "table/settlement.h"
#include "table/table_nodes.h"

using engine::Vec2;
using namespace table_layout;

namespace {

// The round's timeline, in seconds from the SPIN tap.
constexpr float kPanSeconds = 1.5f;
constexpr float kPanHoldSeconds = 6.25f;
constexpr float kWheelStopsAt = 6.3f;
constexpr float kCleanUpAt = 7.0f;
constexpr float kTouchesBackAfter = 12.25f;
constexpr float kSpinEndSoundAt = 4.0f;
constexpr float kRecentNumberAfterLanding = 4.0f;
constexpr float kResultPopupAfter = 3.0f;
constexpr float kRoundEffectsAfter = 0.1f;
constexpr float kBalanceCountsAfter = 3.4f;

engine::RandomSource& gameRandom() {
    return engine::Engine::current().random();
}

} // namespace

// --- The spin ---

void Phase_1::startSpin() {
    spinInProgress_ = true;
    winFlag = 0;
    auto& bridge = CommanBridge::getInstance();
    bridge.SetIntUserDefault(store_keys::kTotalSpin,
                             bridge.GetIntUserDefault(store_keys::kTotalSpin) + 1);
    ++Check_Total_Spin;

    const float h = gameLayer->contentSize().height;
    const float panY = h - screenSize.height - 560 * heightFactor() - LongdeviceScaleYDiff;
    const float x = GameLayerPositionX * widthFactor();
    gameLayer->stopAllActions();
    gameLayer->runAction(engine::sequence(engine::moveTo(kPanSeconds, {x, panY}),
                                          engine::delay(kPanHoldSeconds),
                                          engine::moveTo(kPanSeconds, {x, 0})));

    wheel_.startSpin(kWheelStopsAt, kSpinEndSoundAt);
    scheduleOnce("landingCheck", wheel_.ballLandDelay(), [this](float) { landingCheck(); });
    scheduleOnce("Answer_calulation", kWheelStopsAt, [this](float dt) { Answer_calulation(dt); });
    scheduleOnce("clear_all_data_2", kCleanUpAt, [this](float) { clear_all_data_2(); });

    lastRoundBet = bets_->totalBet();
    schedule("moveBall", 0, [this](float dt) { moveBall(dt); });
    bets_->startSpin();
    setToucheOff(kTouchesBackAfter);
}

void Phase_1::moveBall(float) {
    if (!wheel_.advanceBall()) {
        unschedule("moveBall");
    }
}

void Phase_1::landingCheck() {
    const Vec2 inWheel = wheel_.ballInWheel();
    const bool maxAmountFlag =
        CommanBridge::getInstance().GetBoolUserDefault(store_keys::kCheckWhichMaxAmount);
    int pocket = 0;
    lastLanding_ = {pocketUnder(inWheel), false};
    if (forcedPocket_) {
        pocket = *forcedPocket_;
        forcedPocket_.reset();
        lastRoundWon = 0;
    } else {
        const LandingResult landing = ::landingCheck(inWheel, *bets_, lastRoundWon, whichTable_,
                                                     maxAmountFlag, gameRandom().sharedEngine());
        pocket = landing.pocket;
        steerWeight = landing.steerWeight;
        lastLanding_.steered = landing.steered;
    }
    winningNumber = static_cast<uint64_t>(pocketToNumberId(pocket));
    wheel_.showLanding(pocket);
    if (help_phase_1 != nullptr) {
        help_phase_1->parti_main({447 * widthFactor(), 323 * heightFactor()},
                                 kWheelStopsAt - wheel_.ballLandDelay());
    }

    stopAllActions();
    runAction(engine::sequence(engine::delay(kRecentNumberAfterLanding),
                               engine::callback([this, pocket] { create_panel_number(pocket); })));
    wheel_.parkBall();
    board->stopAllActions();
    unschedule("moveBall");

    if (Check_Total_Spin % 10 == 0 && AdNetwork::getInstance().isShowFullAd()) {
        showInterstitialOverTable();
    }
}

// --- The recent-numbers column ---

void Phase_1::create_panel_number(int pocket) {
    recent_.addNumber(pocket);
}

// --- Settlement ---

void Phase_1::Answer_calulation(float) {
    spinInProgress_ = false;
    const Settlement settlement =
        settleRound(*bets_, static_cast<int>(winningNumber), lastRoundBet, whichTable_);
    if (!settlement.anyChips) {
        return;
    }
    writeSettlement(settlement, CommanBridge::getInstance());
    applySettlement(settlement, *bets_);
    hud_.showTotalBet("0");
    if (settlement.anyLoss) {
        if (winFlag == 0 && !settlement.anyWin) {
            roundResult = 2;
        }
        scheduleResultPopup(false);
    }
    if (settlement.anyWin) {
        stageWinningSpots(settlement);
    }
}

void Phase_1::stageWinningSpots(const Settlement& settlement) {
    playEffect("youwin.mp3");
    roundResult = 1;
    winFlag = 1;
    lastRoundWon = 1;
    roundWin = settlement.roundWin;
    if (winningNumber >= 1 && winningNumber <= 36) {
        highlights_.show(static_cast<int>(winningNumber));
        unschedule("hide_shadow_images");
        scheduleOnce("hide_shadow_images", 1.0f, [this](float) { hide_shadow_images(); });
    }
    hud_.showBalanceAfter(kBalanceCountsAfter, std::to_string(bets_->balance()));
    unschedule("Answer_effets");
    scheduleOnce("Answer_effets", kRoundEffectsAfter, [this](float dt) { Answer_effets(dt); });
}

void Phase_1::scheduleResultPopup(bool keepPending) {
    if (keepPending && isScheduled("Create_Last_Popup")) {
        return;
    }
    unschedule("Create_Last_Popup");
    scheduleOnce("Create_Last_Popup", kResultPopupAfter,
                 [this](float dt) { Create_Last_Popup(dt); });
}

void Phase_1::Answer_effets(float) {
    lastRoundWin = roundWin;
    scheduleResultPopup(true);
    hud_.showLastWinForAWhile(roundWin);
    auto* flying =
        gameLayer->addChild(std::make_unique<engine::Label>(std::to_string(roundWin), kFont, 30));
    flying->setPosition(at(528, 121));
    flying->setColor({255, 0, 0});
    flying->setVisible(true);
    flying->runAction(engine::sequence(
        engine::delay(2.3f), engine::show(),
        engine::spawn(engine::scaleTo(0.25f, 1.0f),
                      engine::bezierTo(1.0f, at(528, 121), at(316, 324), at(114, 122))),
        engine::removeSelf()));
    writeRoundEffects(roundWin, CommanBridge::getInstance());
    roundWin = 0;
}

void Phase_1::Create_Last_Popup(float) {
    resultPopup_.show(*gameLayer, static_cast<ResultPopup::Outcome>(roundResult), lastRoundBet,
                      lastRoundWin);
    roundResult = 0;
    lastRoundWin = 0;
    lastRoundBet = 0;
}
