#pragma once
// The lobby: the player's totals, the five-table carousel with its entry minimums, and the ways
// to the table, the daily wheel, the statistics, the instructions and the reward videos.
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/geometry.h"
#include "layout/screen_layer.h"
#include "lobby/level_screen_carousel.h"
#include "lobby/level_screen_focus.h"
#include "lobby/level_screen_totals.h"
#include "lobby/level_screen_video_button.h"
#include "lobby/level_screen_wheel_button.h"
#include "rewards/reward_screen.h"

class RewardVideoFlow;

namespace engine {
class Label;
class Scene;
class Sprite;
class TouchListener;
struct Touch;
enum class Key;
} // namespace engine

class GameSession;

// createScene(session) makes a new scene holding a new lobby, on the table last sat at.
class LevelScreen : public ScreenLayer<LevelScreen>, public RewardScreen {
public:
    static constexpr float kStartupGuardSeconds = 1.0f;
    static constexpr float kArrowLockSeconds = 0.5f;
    static constexpr float kRefusedEntryLockSeconds = 0.75f;
    static constexpr float kEntrySeconds = 0.6f;

    ~LevelScreen() override;

    std::string screenClassName() const override { return "LevelScreen"; }
    void describeMembers(nlohmann::json& out) const override;

    // Replaces the running scene with the table chosen (the session's which_phase).
    void goToLevel(float dt);
    // Touches come back on when dt is not 0.
    void setTouche(float dt);
    // Touches off now, back on after `delay` seconds (replacing a pending re-enable).
    void setToucheOff(float delay);

    // The popups over the lobby (the reward-video flow's).
    void Create_Video_popup();
    void createNotEnoughChipsPopup();
    void createRewardDonePopup();
    // The daily wheel's way in from the spin-wheel button.
    void openDailyWheel();

    // What the reward-video flow asks of the lobby.
    RewardRules rewardRules() const override;
    engine::Node& rewardHost() override { return *this; }
    engine::Vec2 rewardContainerPosition() const override;
    std::string rewardBalanceText() const override;
    void creditRewardChips(int coins) override;
    void lockTouches(float seconds) override { setToucheOff(seconds); }
    void refreshRewardBalance() override { refreshBalance(); }
    void showVideoChances(int allowance) override;
    void showVideoPanelText(const std::string& text) override;

    void update(float dt) override;

private:
    friend class ScreenLayer<LevelScreen>;
    explicit LevelScreen(GameSession& session);
    void init();
    int lastTableSatAt() const;

    // Building the screen (level_screen_layout.cpp).
    void buildLayout();
    void buildTopButtons();
    void buildTitle();
    void buildAvatar();
    void buildTotals();
    engine::Sprite* addSprite(const char* image, engine::Vec2 designPoint, int z = 0);

    // Touches and keys.
    void onTouchBegan(const std::vector<engine::Touch>& touches);
    bool routeButtonTouch(engine::Vec2 point);
    void onBackKey();
    bool isStartupGuardRunning() const;
    // Keyboard play (level_screen_keys.cpp).
    void buildKeyFocus();
    void onPlayKey(engine::Key key);
    bool pressableByKey(const LobbyKeyFocus::Button& button) const;
    void tapByKey(engine::Vec2 world);
    void disableTouches();

    // What the buttons do.
    void toggleSound();
    void showNextTable();
    void showPreviousTable();
    void tryEnterTable();
    void openInstructions();
    void openStatistics();
    void openSocialPage();

    // The per-frame duties.
    void refreshBalanceAfterDailyWheel();
    void refreshSpinPanel();
    void refreshBalance();

    static void clickAndBounce(engine::Node* button);
    static bool isIdle(const engine::Node* node);

public:
    // Carousel position, 1 ... 5: the table chosen in the session.
    int tableIndex() const;
    // The balance the entry check uses.
    int64_t lobbyBalance = 0;

private:
    GameSession& session_; // the store, the ad service and the screens the lobby reaches
    TableCarousel carousel_;
    LobbyTotals totals_;
    DailyWheelButton wheelButton_;
    VideoRewardButton videoButton_;
    LobbyKeyFocus keyFocus_;
    engine::TouchListener* touchListener = nullptr;
    engine::Sprite* lobbyBackground = nullptr;

    engine::Sprite* soundButton = nullptr;
    engine::Sprite* socialButton = nullptr;
    engine::Sprite* instructionsButton = nullptr;
    engine::Sprite* statisticsButton = nullptr;
    engine::Sprite* playButton = nullptr;
    std::unique_ptr<RewardVideoFlow> rewardFlow;
};
