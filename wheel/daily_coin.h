#pragma once
// The daily spin wheel, pushed over the lobby: one free spin per daily-spin wait, its prize added
// to the balance, then the result popup with the next-spin countdown and extra spins for
// rewarded videos. Closing it pops back to the lobby underneath.
#include <memory>
#include <string>

#include "layout/screen_layer.h"
#include "wheel/daily_coin_result_popup.h"
#include "wheel/daily_coin_wheel_view.h"
#include "wheel/extra_spin_video.h"

namespace engine {
class KeyListener;
class Layer;
class MenuItem;
} // namespace engine

class GameSession;

// createScene(session) makes a new scene holding one new wheel screen.
class Daily_Coin : public ScreenLayer<Daily_Coin> {
public:
    // Button tags of the screen's menus.
    static constexpr int kSpinTag = 101;      // spin button and spin hint
    static constexpr int kCloseTag = 102;     // home button and the result popup's close
    static constexpr int kExtraSpinTag = 103; // the result popup's video button
    // Tags of the video popup's buttons and of the popup itself.
    static constexpr int kVideoCloseTag = 101;
    static constexpr int kVideoWatchTag = 102;
    static constexpr int kVideoPopupTag = 6471;
    // Modes of the result popup.
    static constexpr int kNoSpinMode = 1;
    static constexpr int kPrizeMode = 2;

    // The wheel when a spin is available, else the result popup without a prize.
    void showSpinWheel(bool ignored = false);
    void menuSpinCallback(engine::MenuItem& item);

    void spinWheel();
    void Rotation_chack();
    void spinWheelDone();
    void sound_true();

    void showSpinWheelDonePopup(int mode);
    void Create_Video_popup();
    void menuvideocallback(engine::MenuItem& item);
    // Video outcome, then the next-spin countdown.
    void update(float dt) override;

    std::string screenClassName() const override { return "Daily_Coin"; }
    void describeMembers(nlohmann::json& out) const override;

private:
    friend class ScreenLayer<Daily_Coin>;
    explicit Daily_Coin(GameSession& session) : session_(session) {}
    bool init();

    // Building the screen.
    void addEffectsLayer();
    void addBackKeyListener();
    void addBackground();

    void showNextSpinCountdown();

    // Outcomes and closing.
    void takeVideoOutcome();
    void grantExtraSpin();
    void watchNextSpinWait();
    void storeSpinPrize();
    void closeScreen();
    void onBackKey();
    bool isVideoPopupOpen() const;
    void removeVideoPopup();
    // The video popup has left the screen (slid away or removed).
    void videoPopupGone();

    GameSession& session_; // the store, the ad service and the host the wheel reaches

    // Wheel screen.
    DailyWheelView wheel_;
    bool spinReady = false;
    int spinSpeed = 0;
    bool tickSoundBusy = false;
    int spinPrize = 0;
    int stopSegment = 0;
    // The rotation the wheel reaches when its running turn ends.
    float wheelTurnTarget_ = 0.f;
    // From the spin tap until the prize popup opens.
    bool spinInProgress_ = false;
    // For a moment after the prize popup opens: a held video outcome waits.
    bool prizeBeingSeen_ = false;

    // Result popup.
    DailyResultPopup result_;
    engine::Layer* videoPopup = nullptr;
    int resultMode_ = 0; // 0 while the popup has not been shown

    engine::KeyListener* backKey_ = nullptr;
    game::daily_wheel::ExtraSpinVideo extraSpinVideo_;
    bool closing_ = false;
};
