/*
 * Turns a finished video's status into an outcome, once per awaited video.
 */
#include "wheel/extra_spin_video.h"

namespace game::daily_wheel {
namespace {

constexpr int kRewarded = 1;
constexpr int kFailed = 2;
constexpr int kTaken = -1;

} // namespace

VideoOutcome ExtraSpinVideo::take(int& rewardAdStatus) {
    // Any other status leaves the wait open for a later call.
    if (!awaited_ || (rewardAdStatus != kRewarded && rewardAdStatus != kFailed)) {
        return VideoOutcome::None;
    }
    const bool rewarded = rewardAdStatus == kRewarded;
    // The result is read first because this overwrites it.
    rewardAdStatus = kTaken;
    awaited_ = false;
    return rewarded ? VideoOutcome::Rewarded : VideoOutcome::Failed;
}

} // namespace game::daily_wheel
