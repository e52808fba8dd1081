#pragma once
// The rewarded video the daily wheel asked for for its extra spin: taken once, only while
// awaited, like every screen's video.
#include "ads/reward_video_outcome.h"

namespace game::daily_wheel {

using VideoOutcome = ::VideoOutcome;
using ExtraSpinVideo = AwaitedRewardVideo;

} // namespace game::daily_wheel
