/*
 * Carries a screen's rewarded videos from the offer to the payout. A tap or button leads to
 * showRewardVideoAd, which notes the coins, shows the loading panel and asks the ad service for a
 * video. update then polls the ad status every frame and pays according to rewardKind: chips, or
 * an hour off the wait. The session's allowance counts the videos left; once it is used up, the
 * bridge's countdown runs until refillAllowance restores it. createRewardDonePopup has to run
 * first, since showRewardDonePopup does nothing without its popup.
 */
#include "rewards/reward_video_flow.h"

#include <string>

#include <nlohmann/json.hpp>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "engine/scene/label.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "engine/system/settings_store.h"
#include "layout/touch_hits.h"
#include "rewards/loading_panel.h"
#include "rewards/not_enough_chips_popup.h"
#include "rewards/reward_screen.h"
#include "rewards/video_offer_caption.h"
#include "rewards/video_offer_popup.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

constexpr const char* kAllowanceKey = store_keys::kAvalableNoOfChanceToViewVideo;

// The allowance is kept in the store and the session's value reloaded from it.
void storeAllowance(CommanBridge& bridge, Allowances& allowances, int allowance) {
    bridge.SetIntUserDefault(kAllowanceKey, allowance);
    allowances.avalableNoOfChanceToViewVideo = bridge.GetIntUserDefault(kAllowanceKey);
}

// Zero and negative counts both mean no videos are left.
bool allowanceUsedUp(const Allowances& allowances) {
    return allowances.avalableNoOfChanceToViewVideo < 1;
}

void clickAndBounce(engine::Node& button) {
    helper_class::Tap_sound();
    helper_class::Scale_in_out_once(&button);
}

std::string remainingWaitText(const CommanBridge& bridge) {
    // The wait is kept as an end time, so the rest is worked out afresh on each call: an end at
    // 5000 and a clock at 1400 leave 3600 seconds.
    return bridge.getSecondsToHoures(bridge.countdowns().nextRewardAdTime -
                                     bridge.getCurrentTime());
}

} // namespace

RewardVideoFlow::RewardVideoFlow(RewardScreen& screen, GameSession& session)
    : screen_(screen), session_(session), bridge_(session.bridge()) {}

void RewardVideoFlow::createRewardDonePopup() {
    // Another emplace would destroy the popup that rewardDonePopup() may already have handed out,
    // so a second call keeps the first one.
    if (popup_)
        return;
    popup_.emplace(screen_.rewardHost(), screen_.rewardContainerPosition(),
                   RewardDoneView{screen_.rewardBalanceText(),
                                  session_.allowances.earnCoinForVideoShow,
                                  session_.allowances.avalableNoOfChanceToViewVideo});
    // The callback holds this flow's address; the flow cannot be copied, so the address stays
    // right for as long as the popup is a member of it.
    popup_->onButton = [this](int tag, engine::MenuItem& item) {
        menuWatchAgainCallback(tag, item);
    };
}

void RewardVideoFlow::Create_Video_popup() {
    screen_.rewardPopupOpening();
    VideoOfferPopup::open(screen_.rewardHost(), screen_.rewardContainerPosition());
}

void RewardVideoFlow::createNotEnoughChipsPopup() {
    screen_.rewardPopupOpening();
    NotEnoughChipsPopup::open(screen_.rewardHost(), screen_.rewardContainerPosition());
}

void RewardVideoFlow::createLoddingPanel() {
    // An open panel is reused, but the request is registered on each call.
    if (!loadingPanel())
        LoadingPanel::open(screen_.rewardHost(), screen_.rewardContainerPosition());
    video_.requested();
}

void RewardVideoFlow::closeLoadingPanel() {
    if (LoadingPanel* panel = loadingPanel())
        panel->close();
}

// Looked up on the host each time, so the flow keeps no pointer that could outlive the panel.
LoadingPanel* RewardVideoFlow::loadingPanel() const {
    return LoadingPanel::find(screen_.rewardHost());
}

bool RewardVideoFlow::isRewardPopupOpen() const {
    return popup_ && popup_->isOpen();
}

void RewardVideoFlow::showRewardVideoAd(int coins, bool refuse) {
    // With the allowance used up and refuse set, no video is requested and rewardKind and
    // rewardCoins stay as they were.
    if (allowanceUsedUp(session_.allowances) && refuse) {
        if (popup_)
            popup_->showCoinBox(true);
        showRewardDonePopup(RewardDonePopup::TimeReducedOrWaiting);
        return;
    }
    // Any video played while the allowance lasts pays chips, even if reduce time was chosen
    // earlier. ReduceTime therefore survives to the payout only when the allowance is used up.
    if (!allowanceUsedUp(session_.allowances))
        rewardKind = Chips;
    // Stored with the request because grantChips reads it when the outcome arrives, some frames
    // later.
    rewardCoins = coins;
    createLoddingPanel();
    session_.ads().showRewardAd();
}

void RewardVideoFlow::showRewardDonePopup(int mode) {
    if (!popup_)
        return;
    if (mode == RewardDonePopup::ChipsRewarded)
        screen_.showVideoPanelText(videoOfferCaption(rewardCoins));
    popup_->showMode(mode, {screen_.rewardBalanceText(), rewardCoins,
                            session_.allowances.avalableNoOfChanceToViewVideo});
    // These two modes can leave the player without videos. If the allowance was 1, grantChips has
    // just made it 0 and the wait starts here. The waiting view starts none, as its wait already
    // exists.
    const bool startsWait =
        mode == RewardDonePopup::ChipsRewarded || mode == RewardDonePopup::AllowanceRefilled;
    if (startsWait && allowanceUsedUp(session_.allowances)) {
        // The wait must be running before its remaining time is read below. That text then
        // replaces the offer caption set at the top of this method.
        startOrResumeRewardWait();
        if (mode == RewardDonePopup::ChipsRewarded)
            screen_.showVideoPanelText(remainingWaitText(bridge_));
    }
}

void RewardVideoFlow::startOrResumeRewardWait() {
    // Non-zero seconds mean a countdown is already there to go on with; zero starts a new one of
    // the configured length.
    if (bridge_.countdowns().nextRewardAdSeconds != 0)
        bridge_.resumeRewardAdTimer();
    else
        bridge_.startRewardAdTimer(bridge_.countdowns().nextRewardAdSeconds_value);
}

void RewardVideoFlow::menuWatchAgainCallback(int tag, engine::MenuItem& item) {
    if (screen_.rewardRules().bouncePopupButtons)
        helper_class::Scale_in_out_once(&item);
    screen_.rewardControlUsed();
    if (tag == RewardDonePopup::kCloseTag) {
        if (session_.hasAds())
            session_.ads().rewardAdStatus = reward_ad_status::kTaken;
        hideRewardPopup();
        return;
    }
    if (tag != RewardDonePopup::kWatchAgainTag && tag != RewardDonePopup::kReduceTimeTag)
        return;
    // Checked before anything changes, so a tap without a connection leaves the popup open and the
    // earlier choice in place.
    if (!bridge_.isInternetConnected()) {
        bridge_.showNetworkErrorMessage();
        return;
    }
    // The choice is kept while the offer popup is shown; watchOfferedVideo reads it when the
    // player accepts.
    rewardKind = tag == RewardDonePopup::kReduceTimeTag ? ReduceTime : Chips;
    // Hidden before the offer opens, because touchBegan swallows every touch while this popup is
    // open and the offer's buttons could not be reached.
    hideRewardPopup();
    Create_Video_popup();
}

void RewardVideoFlow::hideRewardPopup() {
    if (popup_)
        popup_->hide();
}

// The loading panel comes before the reward-done popup. With neither on show the result is false
// and the key is left to the caller, even if an offer popup is open.
bool RewardVideoFlow::backKeyReleased() {
    // The way out of a request whose outcome never comes: it is given up, and an outcome
    // arriving later grants nothing.
    if (LoadingPanel* panel = loadingPanel()) {
        panel->close();
        video_.forget();
        return true;
    }
    if (!isRewardPopupOpen())
        return false;
    hideRewardPopup();
    return true;
}

bool RewardVideoFlow::touchBegan(engine::Vec2 world) {
    // A video being asked for keeps the player on the screen that asked, so that its reward is
    // paid there and its panel goes with the outcome.
    if (isRewardPopupOpen() || loadingPanel())
        return true;
    engine::Node& host = screen_.rewardHost();
    // An offer popup claims every touch, including those that miss both of its buttons, so nothing
    // beneath it reacts.
    if (VideoOfferPopup* offer = VideoOfferPopup::find(host)) {
        videoOfferTouched(*offer, world);
        return true;
    }
    if (NotEnoughChipsPopup* chips = NotEnoughChipsPopup::find(host)) {
        notEnoughChipsTouched(*chips, world);
        return true;
    }
    return false;
}

// Gives the feedback and locks the screen's touches for a moment; taking the popup away is left to
// the caller's leave().
void RewardVideoFlow::closeOfferPopup(engine::Node& button) {
    clickAndBounce(button);
    screen_.rewardControlUsed();
    screen_.lockTouches(kPopupCloseLockSeconds);
}

void RewardVideoFlow::videoOfferTouched(VideoOfferPopup& popup, engine::Vec2 world) {
    // A leaving popup can still be found on the host. Its touches stay swallowed, but a second tap
    // on close or watch does nothing.
    if (popup.isLeaving())
        return;
    if (hitsWorldPoint(popup.closeButton(), world)) {
        closeOfferPopup(*popup.closeButton());
        popup.leave();
    } else if (hitsWorldPoint(popup.watchButton(), world)) {
        // The button is used before removeNow; neither the popup nor its buttons may be touched
        // after that.
        clickAndBounce(*popup.watchButton());
        screen_.rewardControlUsed();
        popup.removeNow();
        watchOfferedVideo();
    }
}

void RewardVideoFlow::notEnoughChipsTouched(NotEnoughChipsPopup& popup, engine::Vec2 world) {
    if (popup.isLeaving())
        return;
    if (hitsWorldPoint(popup.closeButton(), world)) {
        screen_.notEnoughChipsDismissed();
        closeOfferPopup(*popup.closeButton());
        popup.leave();
    } else if (hitsWorldPoint(popup.watchButton(), world)) {
        clickAndBounce(*popup.watchButton());
        screen_.notEnoughChipsDismissed();
        // The popup goes before the connection is checked, so an offline player sees the network
        // message without it. Otherwise the screen's rules decide between the offer popup and a
        // direct request, which ends in the waiting view when the allowance is used up.
        popup.removeNow();
        screen_.rewardControlUsed();
        if (!bridge_.isInternetConnected())
            bridge_.showNetworkErrorMessage();
        else if (screen_.rewardRules().notEnoughChipsOpensOffer)
            Create_Video_popup();
        else
            showRewardVideoAd(session_.allowances.earnCoinForVideoShow, true);
    }
}

void RewardVideoFlow::watchOfferedVideo() {
    if (!bridge_.isInternetConnected()) {
        bridge_.showNetworkErrorMessage();
        return;
    }
    // While the allowance is used up only a chosen reduce-time video plays; otherwise the video
    // is a chips video.
    showRewardVideoAd(coinsForOfferedVideo(), rewardKind != ReduceTime);
}

// Take a normal grant of 200 and rewardCoins at 150 after a reduction. Where offers follow
// reductions, a chosen chips video gives 150, a first video with nothing chosen gives 200, and a
// reduce-time video with no allowance gives 0. On the other screen the reduce-time video returns
// rewardCoins, leaving it unchanged, and everything else gives 200.
int RewardVideoFlow::coinsForOfferedVideo() const {
    const bool offered = screen_.rewardRules().offerFollowsReductions;
    if (rewardKind == ReduceTime && allowanceUsedUp(session_.allowances))
        return offered ? 0 : rewardCoins; // a reduce-time video grants no chips
    return offered && rewardKind != NothingChosen ? rewardCoins
                                                  : session_.allowances.earnCoinForVideoShow;
}

void RewardVideoFlow::update() {
    // The outcome comes first: a reduction that ends the wait refills the allowance here, and
    // followRewardWait then finds nothing to follow in the same frame.
    takeVideoOutcome();
    followRewardWait();
}

void RewardVideoFlow::takeVideoOutcome() {
    if (!session_.hasAds())
        return;
    // The status is handed over every frame, requested or not, and take() sorts it into awaited
    // and dropped outcomes.
    switch (video_.take(session_.ads().rewardAdStatus)) {
    case VideoOutcome::Rewarded:
        closeLoadingPanel();
        // With NothingChosen neither grant runs; the panel still closes and the balance is still
        // refreshed.
        if (rewardKind == ReduceTime)
            grantReduction();
        else if (rewardKind == Chips)
            grantChips();
        screen_.refreshRewardBalance();
        break;
    case VideoOutcome::DroppedReward:
        // Asked for by a screen that has gone, or given up here: nothing is granted.
        screen_.refreshRewardBalance();
        break;
    case VideoOutcome::Failed:
        closeLoadingPanel();
        break;
    case VideoOutcome::DroppedFailure:
    case VideoOutcome::None:
        break;
    }
}

// Each grant is one commit: a kill between the allowance used and the chips credited would
// lose the reward.
void RewardVideoFlow::grantChips() {
    const engine::SettingsStore::Transaction reward(bridge_.store());
    // Counts down from the stored value, not the session's copy, so a stored 3 becomes 2 in both.
    // This has to precede showRewardDonePopup, which looks at the new allowance to decide whether
    // a wait begins.
    storeAllowance(bridge_, session_.allowances, bridge_.GetIntUserDefault(kAllowanceKey) - 1);
    screen_.showVideoChances(session_.allowances.avalableNoOfChanceToViewVideo);
    screen_.creditRewardChips(rewardCoins);
    showRewardDonePopup(RewardDonePopup::ChipsRewarded);
}

void RewardVideoFlow::grantReduction() {
    const engine::SettingsStore::Transaction reward(bridge_.store());
    // One video takes off one hour. With 2 h 30 min left the player goes on waiting for 1 h 30
    // min; with 40 min left the end time is already past and the allowance is refilled.
    bridge_.reduceRewardAdTimerHours(1);
    if (bridge_.getCurrentTime() < bridge_.countdowns().nextRewardAdTime) {
        if (popup_)
            popup_->showCoinBox(false);
        showRewardDonePopup(RewardDonePopup::TimeReducedOrWaiting);
        return;
    }
    // The reduction ended the wait.
    bridge_.stopRewardAdTimer();
    // Refilled before the popup is shown, because showRewardDonePopup would start a new wait if
    // the allowance were still used up.
    refillAllowance();
    if (screen_.rewardRules().offerFollowsReductions) {
        // A normal grant of 200 becomes an offer of 150, and the panel reads "+ 150". The next
        // request keeps this amount because rewardKind is no longer NothingChosen.
        rewardCoins = session_.allowances.earnCoinForVideoShow - kReducedRefillDiscount;
        screen_.showVideoPanelText(videoOfferCaption(rewardCoins));
    } else {
        // The table's watch-again button then offers what its chips videos grant.
        rewardCoins = session_.allowances.earnCoinForVideoShow;
    }
    showRewardDonePopup(RewardDonePopup::AllowanceRefilled);
}

void RewardVideoFlow::followRewardWait() {
    // There is something to follow only while a countdown is set and the allowance is used up.
    if (bridge_.countdowns().nextRewardAdSeconds == 0 ||
        bridge_.countdowns().nextRewardAdTime == 0 || !allowanceUsedUp(session_.allowances))
        return;
    // A clock set back while the game is in front: the same limit as at launch.
    bridge_.keepRewardAdTimerWithinItsLength();
    if (bridge_.getCurrentTime() < bridge_.countdowns().nextRewardAdTime) {
        const std::string remaining = remainingWaitText(bridge_);
        if (popup_)
            popup_->setNextVideoTime(remaining);
        screen_.showVideoPanelText(remaining);
        return;
    }
    {
        // The inner block ends the transaction before any popup work. Stopping the timer and
        // refilling belong in one commit: a stopped wait with a used-up allowance would leave
        // nothing to bring the videos back.
        const engine::SettingsStore::Transaction refill(bridge_.store());
        bridge_.stopRewardAdTimer();
        refillAllowance();
    }
    // A wait that ran out by itself earns the full grant, without the discount taken after a
    // reduction.
    rewardCoins = session_.allowances.earnCoinForVideoShow;
    showRewardDonePopup(RewardDonePopup::AllowanceRefilled);
    // Must follow showRewardDonePopup, since the same mode also serves a wait ended by a
    // reduction.
    if (popup_)
        popup_->rewardCaption->setText(RewardDonePopup::kWaitOverCaption); // nothing was reduced
    screen_.showVideoPanelText(videoOfferCaption(rewardCoins));
}

void RewardVideoFlow::refillAllowance() {
    storeAllowance(bridge_, session_.allowances,
                   session_.allowances.firstTimeAvalableNoOfChanceToViewVideo);
    screen_.showVideoChances(session_.allowances.avalableNoOfChanceToViewVideo);
}

void RewardVideoFlow::describeMembers(nlohmann::json& out) const {
    out["rewardKind"] = rewardKind;
    out["rewardCoins"] = rewardCoins;
    out["loadingPanel"] = loadingPanel() != nullptr;
}
