#pragma once
// The reward-video flow of a screen: the video-offer and not-enough-chips popups and their
// buttons, the request with its loading panel, the outcome polled every frame, the wait's
// countdown and expiry, and the reward-done popup with its three views and buttons. The lobby
// and the table each hold one, built with the screen and living as long as it; where they
// differ is in RewardRules and in what RewardScreen does for them.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "ads/reward_video_outcome.h"
#include "engine/scene/geometry.h"
#include "rewards/reward_done_popup.h"

namespace engine {
class MenuItem;
}

class CommanBridge;
class GameSession;
class LoadingPanel;
class NotEnoughChipsPopup;
class RewardScreen;
class VideoOfferPopup;

class RewardVideoFlow {
public:
    enum Kind { NothingChosen = 0, Chips = 1, ReduceTime = 2 };
    static constexpr float kPopupCloseLockSeconds = 0.95f;
    static constexpr int kReducedRefillDiscount = 50; // the lobby's offer after a reduction

    // The session's bridge is the store the allowance and the wait are kept in, and their clock;
    // its ad service shows the videos.
    RewardVideoFlow(RewardScreen& screen, GameSession& session);
    RewardVideoFlow(const RewardVideoFlow&) = delete;
    RewardVideoFlow& operator=(const RewardVideoFlow&) = delete;

    // What the next video is for, and the chips it grants and the popups show.
    int rewardKind = NothingChosen;
    int rewardCoins = 0;

    // Builds the reward-done popup hidden; once, while the screen is made.
    void createRewardDonePopup();
    // The popups.
    void Create_Video_popup();
    void createNotEnoughChipsPopup();
    // Shows the loading panel (one at a time) until the request's outcome arrives; the outcome
    // is awaited while the panel is shown.
    void createLoddingPanel();
    // Asks for a rewarded video granting `coins`; with `refuse` set and the allowance used up,
    // opens the waiting view instead.
    void showRewardVideoAd(int coins, bool refuse);
    void showRewardDonePopup(int mode);
    // The reward-done popup's buttons: 101 watch again, 102 close, 103 reduce time.
    void menuWatchAgainCallback(int tag, engine::MenuItem& item);

    // The screen's touch handler asks first. True: the touch belonged to the reward popups (or
    // was swallowed by the open reward-done popup) and the screen tests nothing else.
    bool touchBegan(engine::Vec2 world);
    // True when the back key gave up the request in flight or closed the open reward-done popup.
    bool backKeyReleased();
    // The reward duties of the screen's per-frame update, run first in it: the outcome of a
    // request, then the wait's countdown and its expiry.
    void update();

    bool isRewardPopupOpen() const;
    // The panel of the request in flight; nullptr when none.
    LoadingPanel* loadingPanel() const;
    // Built by createRewardDonePopup.
    RewardDonePopup* rewardDonePopup() { return popup_ ? &*popup_ : nullptr; }

    // rewardKind, rewardCoins and whether a request is in flight (loadingPanel), for the dumps.
    void describeMembers(nlohmann::json& out) const;

private:
    void videoOfferTouched(VideoOfferPopup& popup, engine::Vec2 world);
    void notEnoughChipsTouched(NotEnoughChipsPopup& popup, engine::Vec2 world);
    void closeOfferPopup(engine::Node& button);
    void watchOfferedVideo();
    int coinsForOfferedVideo() const;

    void takeVideoOutcome();
    void grantChips();
    void grantReduction();
    void followRewardWait();
    void startOrResumeRewardWait();
    void refillAllowance();
    void hideRewardPopup();
    void closeLoadingPanel();

    RewardScreen& screen_;
    GameSession& session_;
    CommanBridge& bridge_;
    // The request the loading panel stands for. Every outcome is taken, awaited or not, so that a
    // stale one cannot be granted later.
    AwaitedRewardVideo video_{AwaitedRewardVideo::Unawaited::Dropped};
    std::optional<RewardDonePopup> popup_;
};
