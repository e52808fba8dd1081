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
#include "session/game_session.h"
#include "state/amount_text.h"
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
    hideKeyFocus(); // the winning number's light is the layout's during the round
    winFlag = 0;
    ++session_.Check_Total_Spin;

    const float h = gameLayer->contentSize().height;
    const float panY = h - screenSize.height - 560 * heightFactor() - LongdeviceScaleYDiff;
    const float x = GameLayerPositionX * widthFactor();
    gameLayer->stopAllActions();
    gameLayer->runAction(engine::sequence(engine::moveTo(kPanSeconds, {x, panY}),
                                          engine::delay(kPanHoldSeconds),
                                          engine::moveTo(kPanSeconds, {x, 0})));

    wheel_.startSpin(kWheelStopsAt, kSpinEndSoundAt);
    decideResult();
    wheel_.aimBall(calledPocket_);
    scheduleOnce("landingCheck", wheel_.ballLandDelay(), [this](float) { landingCheck(); });
    scheduleOnce("Answer_calulation", kWheelStopsAt, [this](float dt) { Answer_calulation(dt); });
    scheduleOnce("clear_all_data_2", kCleanUpAt, [this](float) { clear_all_data_2(); });

    lastRoundBet = bets_->totalBet();
    storeRound();
    schedule("moveBall", 0, [this](float dt) { moveBall(dt); });
    bets_->startSpin();
    setToucheOff(kTouchesBackAfter);
}

// The landing check's decision, made as the spin starts so that the ball's run can end in the
// pocket called: from the pocket the run reaches, by the steer's rule and its draws.
void Phase_1::decideResult() {
    const int reached = wheel_.pocketReached();
    lastLanding_ = {reached, false};
    if (forcedPocket_) {
        calledPocket_ = *forcedPocket_;
        forcedPocket_.reset();
        lastRoundWon = 0;
        return;
    }
    const bool maxAmountFlag =
        session_.bridge().GetBoolUserDefault(store_keys::kCheckWhichMaxAmount);
    const LandingResult landing = ::landingCheck(reached, *bets_, lastRoundWon, whichTable(),
                                                 maxAmountFlag, gameRandom().sharedEngine());
    calledPocket_ = landing.pocket;
    steerWeight = landing.steerWeight;
    lastLanding_.steered = landing.steered;
}

// The round is the player's from SPIN on, stored whole in one transaction: the stake is out of
// "Balance", the spin and the result are counted, and the bets are kept with the result until
// they are paid, by this table or by the next launch.
void Phase_1::storeRound() {
    const StakedRound round{whichTable(), lastRoundBet, calledPocket_, stakedSpotsOf(*bets_)};
    roundTag_ = writeRoundStart(round, bets_->balance(), session_.bridge());
    storeRebetLayout();
}

void Phase_1::moveBall(float) {
    if (!wheel_.advanceBall()) {
        unschedule("moveBall");
    }
}

void Phase_1::landingCheck() {
    const int pocket = calledPocket_;
    winningNumber = static_cast<uint64_t>(pocketToNumberId(pocket));
    wheel_.showLanding(pocket);
    if (effects_ != nullptr) {
        effects_->parti_main({447 * widthFactor(), 323 * heightFactor()},
                             kWheelStopsAt - wheel_.ballLandDelay());
    }

    stopAllActions();
    runAction(engine::sequence(engine::delay(kRecentNumberAfterLanding),
                               engine::callback([this, pocket] { create_panel_number(pocket); })));
    wheel_.parkBall();
    board->stopAllActions();
    unschedule("moveBall");

    if (session_.Check_Total_Spin % 10 == 0 && session_.ads().isShowFullAd()) {
        showInterstitialOverTable();
    }
}

// --- The recent-numbers column ---

void Phase_1::create_panel_number(int pocket) {
    recent_.addNumber(roundTag_, pocket); // stored with the round at SPIN
}

// --- Settlement ---

void Phase_1::Answer_calulation(float) {
    spinInProgress_ = false;
    const Settlement settlement =
        settleRound(*bets_, static_cast<int>(winningNumber), lastRoundBet, whichTable());
    if (!settlement.anyChips) {
        return;
    }
    writeSettlement(settlement, session_.bridge());
    applySettlement(settlement, *bets_);
    hud_.showTotalBet(0);
    winFlag = settlement.anyWin ? 1 : 0;
    if (settlement.anyWin || settlement.anyLoss) {
        roundResult = settlement.roundResult; // what the result popup will show
    }
    if (settlement.anyLoss) {
        scheduleResultPopup(false);
    }
    if (settlement.anyWin) {
        stageWinningSpots(settlement);
    }
}

void Phase_1::stageWinningSpots(const Settlement& settlement) {
    playEffect("youwin.mp3");
    lastRoundWon = 1;
    roundWin = settlement.roundWin;
    if (winningNumber >= 1 && winningNumber <= 36) {
        highlights_.show(static_cast<int>(winningNumber));
        unschedule("hide_shadow_images");
        scheduleOnce("hide_shadow_images", 1.0f, [this](float) { hide_shadow_images(); });
    }
    // The balance as it is when the win has flown in: a reward credited meanwhile counts too.
    hud_.showBalanceAfter(kBalanceCountsAfter, [this] { return bets_->balance(); });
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
        gameLayer->addChild(std::make_unique<engine::Label>(amountText(roundWin), kFont, 30));
    flying->setPosition(at(528, 121));
    flying->setColor({255, 0, 0});
    flying->setVisible(true);
    flying->runAction(engine::sequence(
        engine::delay(2.3f), engine::show(),
        engine::spawn(engine::scaleTo(0.25f, 1.0f),
                      engine::bezierTo(1.0f, at(528, 121), at(316, 324), at(114, 122))),
        engine::removeSelf()));
    roundWin = 0;
}

void Phase_1::Create_Last_Popup(float) {
    resultPopup_.show(*gameLayer, static_cast<ResultPopup::Outcome>(roundResult), lastRoundBet,
                      lastRoundWin);
    roundResult = 0;
    lastRoundWin = 0;
    lastRoundBet = 0;
}
