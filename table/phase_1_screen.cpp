// What the table tells the runner about itself, its per-frame duties and its ways out to the
// other screens.
#include <nlohmann/json.hpp>

#include "ads/ad_network.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "rewards/reward_credit.h"
#include "session/game_session.h"
#include "state/amount_text.h"
#include "state/comman_bridge.h"
#include "table/phase_1.h"

namespace {

// Starting from an explicit array makes an empty container come out as [] and not as null, which a
// default-made json would be.
template <class Values> nlohmann::json listOf(const Values& values) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& value : values) {
        out.push_back(value);
    }
    return out;
}

} // namespace

// Reads the table without changing it. rewardFlow and describeKeyFocus() receive the same object
// for their part, so a key they write must not clash with one written here.
void Phase_1::describeMembers(nlohmann::json& out) const {
    out["balance"] = bets_->balance();
    out["roundStartBalance"] = bets_->roundStartBalance();
    out["totalBet"] = bets_->totalBet();
    out["selectedChip"] = chips_.selectedChip();
    out["chipButtonPosition"] = chips_.chipButtonPosition();
    out["chipSpriteTag"] = chipSpriteTag();
    out["winningNumber"] = winningNumber;
    out["recentTag"] = recent_.recentTag();
    out["lastRoundWon"] = lastRoundWon;
    out["lastRoundBet"] = lastRoundBet;
    out["lastRoundWin"] = lastRoundWin;
    out["roundWin"] = roundWin;
    out["winFlag"] = winFlag;
    out["roundResult"] = roundResult;
    out["ballPathIndex"] = wheel_.ballPathIndex();
    out["ballLandDelay"] = wheel_.ballLandDelay();
    out["steerWeight"] = steerWeight;
    out["unsteeredPocket"] = lastLanding_.unsteeredPocket;
    out["steered"] = lastLanding_.steered;
    rewardFlow.describeMembers(out);
    out["which_phase"] = whichTable();
    nlohmann::json chips = nlohmann::json::object();
    nlohmann::json numbers = nlohmann::json::object();
    // Spots with nothing on them are left out, so a reader has to take a missing key as empty. The
    // keys are decimal text: chips on spot 17 alone give a single entry "17".
    for (int spot = 1; spot <= 189; ++spot) {
        if (!bets_->spotChips(spot).empty()) {
            chips[std::to_string(spot)] = listOf(bets_->spotChips(spot));
        }
        if (!bets_->spotNumbers(spot).empty()) {
            numbers[std::to_string(spot)] = listOf(bets_->spotNumbers(spot));
        }
    }
    nlohmann::json stakes = nlohmann::json::object();
    for (int spot = 1; spot <= 189; ++spot) {
        // A null label means the spot gets no key.
        if (const engine::Label* label = stakes_.label(spot)) {
            stakes[std::to_string(spot)] = label->text();
        }
    }
    out["spotChips"] = chips;
    out["spotStakeLabels"] = stakes;
    out["spotNumbers"] = numbers;
    out["spotHistory"] = listOf(bets_->spotHistory());
    out["chipIndexHistory"] = listOf(bets_->chipIndexHistory());
    out["chipValueHistory"] = listOf(bets_->chipValueHistory());
    nlohmann::json rebet = nlohmann::json::array();
    for (const Placement& p : rebetLayout_) {
        // The braces build a two-element array: chip 3 on spot 17 is written as [17,3].
        rebet.push_back({p.spot, p.chipIndex});
    }
    out["rebetLayout"] = rebet;
    out["rebetOffered"] = rebetOffered();
    // An empty table has no step to undo, so 0 is written without asking for a step size.
    out["undoStepSize"] = bets_->empty() ? 0 : bets_->undoStepSize();
    describeKeyFocus(out);
}

void Phase_1::update(float) {
    rewardFlow.update();
}

void Phase_1::goToLobby() {
    // Set before the scene is replaced, so the table is already marked as leaving when the change
    // begins.
    leaving_ = true;
    engine::Engine::current().director().replaceScene(session_.createScreen(ScreenName::Lobby));
}

// The table waits underneath, paused, and carries on when the loading screen pops itself.
void Phase_1::showInterstitialOverTable() {
    engine::Engine::current().director().pushScene(
        session_.createScreen(ScreenName::Loading, kLoadingBackToPusher));
}

std::string Phase_1::rewardBalanceText() const {
    return amountText(bets_->balance());
}

// The chips on the layout stay counted in the stored balance until SPIN takes them out of it.
void Phase_1::creditRewardChips(int coins) {
    // The amount must not be negative, as the cast to unsigned would turn -1 into the largest
    // uint64_t. The credit comes first because the store call below reads the balance again.
    bets_->credit(static_cast<uint64_t>(coins));
    refreshBetLabels();
    // During a spin the bet is passed as 0, because the stake has already left the stored balance.
    storeTableBalance(bets_->balance(), spinInProgress_ ? 0 : bets_->totalBet(), session_.bridge());
}
