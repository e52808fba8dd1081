/*
 * Lets a test drive RewardVideoFlow without a real lobby or table. StandInScreen hands the flow
 * its rules and keeps what the flow asks for in plain counters and strings, while RewardFlowTest
 * owns the host, services and session both work on. A test makes the host report with hostSays and
 * then steps a frame, because the flow acts on reports from StandInScreen::update. The store
 * outlives a screen, and screenOn reads the balance from it, so amounts are stored before a screen
 * is put on.
 */
#pragma once
// A run of the reward flow on a stand-in screen: a headless engine on a virtual wall clock, the
// scripted host (online, every ad network showing), and a screen that keeps its balance and
// labels the way the lobby ("lobby" rules) or the table ("table" rules) does.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "ads/ad_sequences.h"
#include "app/native_callbacks.h"
#include "bridge/game_services.h"
#include "bridge/game_settings.h"
#include "engine/scene/engine.h"
#include "engine/scene/layer.h"
#include "engine/system/http_client.h"
#include "engine/system/wall_clock.h"
#include "platform/host/scripted_host.h"
#include "rewards/reward_credit.h"
#include "rewards/reward_screen.h"
#include "rewards/reward_video_flow.h"
#include "rewards/video_offer_popup.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "tests/rewards/rewards_fixture.h"
#include "tests/support/session_bed.h"

namespace rewards_test {

// A fixed start keeps deadlines computed from the clock equal on every run.
inline constexpr int64_t kStartMs = 1'700'000'000'000;
inline constexpr int64_t kHourMs = 3'600'000;

// Drops each request without calling its Completion, so it can report nothing outstanding and be
// idle at once.
class SilentHttpClient final : public engine::HttpClient {
public:
    void post(std::string, std::string, Completion) override {}
    std::size_t outstanding() const override { return 0; }
    bool waitIdle(std::chrono::milliseconds) override { return true; }
};

// Lobby-like or table-like, by its rules.
class StandInScreen : public engine::Layer, public RewardScreen {
public:
    StandInScreen(RewardRules rules, GameSession& session)
        : session_(session), rules_(rules), flow(*this, session) {}

    RewardRules rewardRules() const override { return rules_; }
    engine::Node& rewardHost() override { return *this; }
    engine::Vec2 rewardContainerPosition() const override { return {0, 0}; }
    std::string rewardBalanceText() const override { return std::to_string(balance); }
    // On the table the reward goes to the chips in hand, and the bet is handed over too, so that
    // the stored amount covers both: 1500 in hand and 500 bet become 1700, stored as 2200.
    void creditRewardChips(int coins) override {
        if (isTable()) {
            balance += coins;
            storeTableBalance(static_cast<uint64_t>(balance), static_cast<uint64_t>(totalBet),
                              session_.bridge());
        } else {
            // Here the store leads: the reward is added there and the shown balance takes the
            // result.
            balance = addRewardToStoredBalance(coins, session_.bridge());
        }
    }
    void lockTouches(float seconds) override { locks.push_back(seconds); }
    void refreshRewardBalance() override {
        ++balanceRefreshes;
        // A table must not reload: its stored balance includes the chips on the layout, so reading
        // it would count the bet twice.
        if (!isTable())
            balance = session_.bridge().GetAmountUserDefault("Balance");
    }
    void showVideoChances(int allowance) override { videoChancesLabel = std::to_string(allowance); }
    void showVideoPanelText(const std::string& text) override { videoPanelLabel = text; }
    void rewardControlUsed() override { ++controlsUsed; }
    void rewardPopupOpening() override { ++popupsOpening; }
    void notEnoughChipsDismissed() override { ++chipChoicesForgotten; }

    // One rule stands for the whole kind of screen; any rule set with this flag on gets the
    // table's bookkeeping.
    bool isTable() const { return rules_.notEnoughChipsOpensOffer; }
    void update(float) override { flow.update(); }

    GameSession& session_;
    RewardRules rules_;
    int64_t balance = 0;
    int64_t totalBet = 0;
    std::vector<float> locks;
    int balanceRefreshes = 0;
    std::string videoChancesLabel;
    std::string videoPanelLabel;
    int controlsUsed = 0;
    int popupsOpening = 0;
    int chipChoicesForgotten = 0;
    RewardVideoFlow flow; // last: it refers to the members above
};

class RewardFlowTest : public RewardsTest {
protected:
    explicit RewardFlowTest(RewardRules rules = kLobbyRewardRules)
        : services_(host, http_, settings_), sessionBed_(*t.engine, services_) {
        // The order matters: the clock is set before any wait can start, and the amounts are
        // stored before screenOn reads them.
        resetRewardGlobals();
        clock().set(kStartMs);
        storeBalance(2000);
        setAllowance(7);
        screenOn(rules);
    }
    ~RewardFlowTest() override { resetRewardGlobals(); }

    // Replaces the screen together with its flow, as when a player moves on; the session and the
    // store stay as they were.
    void screenOn(RewardRules rules) {
        if (stand)
            stand->removeFromParent();
        stand = scene->addChild(std::make_unique<StandInScreen>(rules, session()));
        stand->balance = session().bridge().GetAmountUserDefault("Balance");
        // Made before any test runs because popup() dereferences it unchecked.
        stand->flow.createRewardDonePopup();
        stand->scheduleUpdate();
        t.step(1);
    }

    // Clears what the session holds in memory; both countdown values at 0 mean that no wait is
    // running.
    void resetRewardGlobals() {
        session().endAds();
        session().adSequences.rewardAdSequence.clear();
        session().adSequences.bannerAdSequence.clear();
        session().adSequences.intertialAdSequence.clear();
        session().bridge().countdowns().nextRewardAdSeconds =
            session().bridge().countdowns().nextRewardAdTime = 0;
        session().allowances.avalableNoOfChanceToViewVideo = 0;
    }
    // Changes the store only; a screen already on keeps its old balance until it refreshes or is
    // replaced.
    void storeBalance(int64_t balance) {
        session().bridge().SetAmountUserDefault("Balance", balance);
    }
    int64_t storedBalance() { return session().bridge().GetAmountUserDefault("Balance"); }
    // The stored number and the session's copy must agree, so both are written.
    void setAllowance(int allowance) {
        session().bridge().SetIntUserDefault("avalableNoOfChanceToViewVideo", allowance);
        session().allowances.avalableNoOfChanceToViewVideo = allowance;
    }
    int storedAllowance() {
        return session().bridge().GetIntUserDefault("avalableNoOfChanceToViewVideo");
    }
    // Throws std::bad_cast if the engine runs on another kind of clock.
    engine::VirtualWallClock& clock() {
        return dynamic_cast<engine::VirtualWallClock&>(t.engine->clock());
    }
    void hostSays(const char* callback) { dispatchNativeCallback(session(), callback); }
    GameSession& session() { return sessionBed_.session(); }
    int rewardAdStatus() { return session().ads().rewardAdStatus; }
    int rewardRequests() {
        int count = 0;
        // One log entry can stand for several calls, so the counts are summed.
        for (const auto& call : t.engine->activity().hostCalls())
            if (call.method == "showAdmobRewardAd")
                count += call.count;
        return count;
    }
    bool offerShown() { return VideoOfferPopup::find(*stand) != nullptr; }

    RewardDonePopup& popup() { return *stand->flow.rewardDonePopup(); }

    // Taps a button of the popup shown, by the screen's touch handler.
    void tapButton(const engine::Node& button) { stand->flow.touchBegan(worldCentre(button)); }

    // Must stay above the private members: services_ is built from host, http_ and settings_, and
    // sessionBed_ from services_, in order of declaration.
    platform::ScriptedHost host;
    StandInScreen* stand = nullptr;

private:
    SilentHttpClient http_;
    GameSettings settings_;
    GameServices services_;
    SessionBed sessionBed_;
};

} // namespace rewards_test
