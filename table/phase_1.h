#pragma once
// The roulette table screen: the betting layout with its chips, the HUD, the controls, and the
// wheel above the layout that the screen pans up to while a spin runs.
//
// The rules live in plain classes (BetLayout, TableBets, the landing check, the settlement,
// the recent-numbers column) and the screen's parts in widgets of their own (the wheel view,
// the HUD, the round buttons, the chip panel, the spot highlights, the recent column, the result
// popup); this layer routes touches and keys, runs the round's timeline and asks the rules.
// Members keep the names the dumps show.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "layout/focus_frame.h"
#include "layout/screen_layer.h"
#include "rewards/reward_screen.h"
#include "rewards/reward_video_flow.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "table/bet_layout.h"
#include "table/chip_panel.h"
#include "table/recent_column.h"
#include "table/result_popup.h"
#include "table/round_buttons.h"
#include "table/spot_focus.h"
#include "table/spot_highlights.h"
#include "table/stake_labels.h"
#include "table/table_bets.h"
#include "table/table_hud.h"
#include "table/wheel_view.h"

namespace engine {
class Node;
class Scene;
class Sprite;
class TouchListener;
struct Touch;
enum class Key;
} // namespace engine

class GameSession;
class helper_class;
struct Settlement;

// createScene(session) makes a new scene holding one new table, for the table chosen in the
// session (its `which_phase`).
class Phase_1 : public ScreenLayer<Phase_1>, public RewardScreen {
public:
    ~Phase_1() override;

    std::string screenClassName() const override { return "Phase_1"; }
    void describeMembers(nlohmann::json& out) const override;

    // Per frame: the reward-video duties.
    void update(float dt) override;

    // --- Bet editing ---
    void undo_data();
    void undo_data_efftes();
    void clear_all_data();
    void clear_all_data_2();
    void hide_shadow_images();

    // --- Touch lock ---
    void setToucheOff(float seconds);
    void setTouche(float);

    // --- Banner ---
    void Hide_Banner_Continue();
    void restartBannerSuppression();

    // --- Popups (the reward-video flow, rewardFlow, runs them) ---
    void Create_Video_popup();
    void createNotEnoughChipsPopup();

    // What the reward-video flow asks of the table.
    RewardRules rewardRules() const override { return kTableRewardRules; }
    engine::Node& rewardHost() override { return *this; }
    engine::Vec2 rewardContainerPosition() const override;
    std::string rewardBalanceText() const override;
    void creditRewardChips(int coins) override;
    void lockTouches(float seconds) override { setToucheOff(seconds); }
    void rewardPopupOpening() override;
    void rewardControlUsed() override { restartBannerSuppression(); }
    void notEnoughChipsDismissed() override;

    // --- Spin, settlement, round end ---
    void startSpin();
    void landingCheck();
    void create_panel_number(int pocket);
    void Answer_calulation(float);
    void Answer_effets(float);
    void Create_Last_Popup(float);

    // For tests and the runner: the table's rules.
    const TableBets& bets() const { return *bets_; }
    const TableHud& hud() const { return hud_; }
    const ChipPanel& chipPanel() const { return chips_; }
    const WheelView& wheel() const { return wheel_; }
    const BetLayout& layout() const { return layout_; }
    // Forces the result of the next spin (pocket index 0-37); tests only.
    void forceNextPocket(int pocket) { forcedPocket_ = pocket; }
    // What the last spin decided: the pocket the ball's run reached before any steer (-1 before
    // the first spin), and whether the result was steered onto a bet number instead.
    struct LandingObservation {
        int unsteeredPocket = -1;
        bool steered = false;
    };
    const LandingObservation& lastLanding() const { return lastLanding_; }
    // The last settled round as its dump shows it: the winning number's id, whether it paid.
    int winningNumberId() const { return static_cast<int>(winningNumber); }
    bool lastRoundPaid() const { return lastRoundWon == 1; }

private:
    friend class ScreenLayer<Phase_1>;
    explicit Phase_1(GameSession& session);
    bool init();

    // The table played at: the session's chosen table.
    int whichTable() const;

    // Building, in the order the screen is made.
    void buildGameLayer();
    void startBannerSuppression();
    void addAdSizeMarker();

    // Touch routing.
    void onTouchesBegan(const std::vector<engine::Touch>& touches);
    void onTouchesMoved(const std::vector<engine::Touch>& touches);
    void onTouchesEnded(const std::vector<engine::Touch>& touches);
    void onTouchCancelled(const std::vector<engine::Touch>& touches);
    void onKeyReleased(engine::Key key);
    void routeMainControls(engine::Vec2 world);
    bool onTheLayout(engine::Vec2 inGameLayer) const;
    void pressUpperButton(int index);
    void chooseChip(int position);
    void toggleChipPanel();
    void leaveTable();
    // The scene changes that other screens provide.
    void goToLobby();
    void showInterstitialOverTable();

    // Drag and drop of the chip in hand.
    void startDrag(engine::Vec2 inGameLayer);
    void drag(engine::Vec2 inGameLayer);
    void drop();
    void dropOn(int spot);
    void removeChipInHand();
    // The chip sprites' tags, from the bets' history (see phase_1_controls.cpp).
    int newestPlacementTag() const;
    int chipInHandTag() const;
    int chipSpriteTag() const;
    void showChipPlaced(bool placed);
    void doubleBets();
    void undoOnePlacement();
    void removePlacedChips();

    // Spin.
    void decideResult();
    void storeRound();
    void moveBall(float);
    void refreshBetLabels();

    // Re-bet (phase_1_rebet.cpp).
    void loadRebetLayout();
    void storeRebetLayout();
    bool rebetOffered() const;
    void refreshClearButton();
    void rebetBets();

    // Keyboard play (phase_1_keys.cpp): the focus on the layout and the keys of the controls.
    void onPlayKey(engine::Key key);
    // The player can act at the table now (see phase_1_controls.cpp); keys need the popups shut
    // too, since a touch goes to them first and a key would act behind them.
    bool canAct() const;
    bool keysReachTheTable() const;
    void showKeyFocus();
    void hideKeyFocus();
    void moveKeyFocus(SpotFocus::Direction direction);
    void placeChipOnKeyFocus();
    void pressButtonByKey(int number);
    void describeKeyFocus(nlohmann::json& out) const;

    // Settlement.
    void stageWinningSpots(const Settlement& settlement);
    void scheduleResultPopup(bool keepPending);

    GameSession& session_; // the store, the ad service and the screens this table reaches

    // --- Layout and rules ---
    BetLayout layout_;
    std::unique_ptr<TableBets> bets_;

    // --- The screen's parts (their nodes owned by the tree) ---
    engine::TouchListener* touchListener = nullptr;
    engine::Layer* gameLayer = nullptr;
    engine::Sprite* tableBackground = nullptr;
    engine::Sprite* board = nullptr;
    WheelView wheel_;
    TableHud hud_;
    RoundButtons buttons_;
    ChipPanel chips_;
    SpotHighlights highlights_;
    RecentColumn recent_{session_.bridge()};
    ResultPopup resultPopup_;
    StakeLabels stakes_;
    SpotFocus spotFocus_;
    FocusFrame focusFrame_;

    // The last spun round's bets at this table, for REBET.
    std::vector<Placement> rebetLayout_;

    // --- The chip in hand ---
    engine::Sprite* chipInHand = nullptr;
    bool chipPlaced_ = false; // the chip last in hand was placed (shown on the table background)
    std::optional<int> dragTouchId_; // the touch that holds the chip in hand

    // --- The round ---
    int steerWeight = 0;
    uint64_t winningNumber = 0;
    int lastRoundWon = 0;
    uint64_t lastRoundBet = 0;
    bool spinInProgress_ = false; // from SPIN until the round is settled
    std::optional<int> forcedPocket_;
    int calledPocket_ = 0; // decided at SPIN, shown at the landing check
    int roundTag_ = 0;     // the round's "Display_tag", stored at SPIN
    LandingObservation lastLanding_;
    bool leaving_ = false;
    helper_class* effects_ = nullptr; // the table's effects layer, owned by the tree
    int winFlag = 0;                  // the round settled last won something (for the dumps)
    int roundResult = 0;              // a ResultPopup::Outcome
    uint64_t roundWin = 0;
    uint64_t lastRoundWin = 0;

    // --- Reward videos: rewardKind, rewardCoins, the popups ---
    RewardVideoFlow rewardFlow{*this, session_};
};
