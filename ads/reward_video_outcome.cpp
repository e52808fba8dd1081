/*
 * Turns the shared status into an outcome that can be taken once, and lets a screen take it
 * according to whether it awaits a video.
 */
#include "ads/reward_video_outcome.h"

VideoOutcome takeRewardOutcome(int& status) {
    if (status != reward_ad_status::kRewarded && status != reward_ad_status::kFailed) {
        return VideoOutcome::None;
    }
    const bool rewarded = status == reward_ad_status::kRewarded;
    status = reward_ad_status::kTaken;
    return rewarded ? VideoOutcome::Rewarded : VideoOutcome::Failed;
}

void AwaitedRewardVideo::giveUp(int& status) {
    if (awaited_) {
        status = reward_ad_status::kTaken;
    }
    forget();
}

VideoOutcome AwaitedRewardVideo::take(int& status) {
    if (!awaited_) {
        // Returns before takeRewardOutcome() could mark the status taken, so the outcome stays for
        // another screen.
        if (unawaited_ == Unawaited::LeftAlone) {
            return VideoOutcome::None;
        }
        switch (takeRewardOutcome(status)) {
        case VideoOutcome::Rewarded:
            return VideoOutcome::DroppedReward;
        case VideoOutcome::Failed:
            return VideoOutcome::DroppedFailure;
        default:
            return VideoOutcome::None;
        }
    }
    const VideoOutcome outcome = takeRewardOutcome(status);
    // While there is no outcome the video stays awaited, so take() can be called repeatedly.
    if (outcome != VideoOutcome::None) {
        awaited_ = false;
    }
    return outcome;
}
