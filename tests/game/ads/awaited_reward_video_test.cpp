// A screen that drops what it does not await (the lobby, the table) takes every outcome once,
// and pays only the one it awaits; giving up marks the shared status taken.
#include <gtest/gtest.h>

#include <vector>

#include "ads/reward_video_outcome.h"

namespace {

// The two lists run in parallel: outcomes[i] is what the look at statuses[i] must return, so a row
// needs both at the same length. awaitedAfter stays false unless a row sets it, as only the still
// playing video does.
struct Looks {
    const char* name;
    bool awaited;
    std::vector<int> statuses; // what the ad service holds at each look
    std::vector<VideoOutcome> outcomes;
    int statusAfter; // after the last look
    bool awaitedAfter = false;
};

TEST(AwaitedRewardVideo, DroppingTakesEveryOutcomeAndPaysOnlyTheAwaitedOne) {
    const std::vector<Looks> cases = {
        {"playing", true, {0, 0}, {VideoOutcome::None, VideoOutcome::None}, 0, true},
        {"rewarded", true, {1}, {VideoOutcome::Rewarded}, -1},
        {"failed or closed", true, {2}, {VideoOutcome::Failed}, -1},
        {"a second success",
         true,
         {1, 1},
         {VideoOutcome::Rewarded, VideoOutcome::DroppedReward},
         -1},
        {"a close after the reward",
         true,
         {1, 2},
         {VideoOutcome::Rewarded, VideoOutcome::DroppedFailure},
         -1},
        {"nothing asked for", false, {1}, {VideoOutcome::DroppedReward}, -1},
        {"a stale failure", false, {2}, {VideoOutcome::DroppedFailure}, -1},
        {"taken already", false, {-1, 0}, {VideoOutcome::None, VideoOutcome::None}, 0},
    };
    for (const Looks& c : cases) {
        AwaitedRewardVideo video(AwaitedRewardVideo::Unawaited::Dropped);
        if (c.awaited) {
            video.requested();
        }
        int status = 0;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            // Each look overwrites the variable as the ad service would, and take may change it in
            // turn. For {1, 2} the first take pays and leaves -1; then 2 is written, and as
            // nothing is awaited any more it comes back as DroppedFailure.
            status = c.statuses[i];
            EXPECT_EQ(video.take(status), c.outcomes[i]) << c.name << ", look " << i;
        }
        EXPECT_EQ(status, c.statusAfter) << c.name;
        EXPECT_EQ(video.isAwaited(), c.awaitedAfter) << c.name;
    }
}

TEST(AwaitedRewardVideo, GivingUpMarksTheStatusTakenOnlyWhileAVideoIsAwaited) {
    for (const bool awaited : {true, false}) {
        for (const int status : {0, 1, 2}) {
            // Built without a mode, the object leaves an outcome it does not await in place: the
            // last take returns None and shared stays 1, where the Dropped mode would have set it
            // to -1.
            AwaitedRewardVideo video;
            if (awaited) {
                video.requested();
            }
            int shared = status;
            video.giveUp(shared);
            // An awaited video is marked taken even at 0, before any outcome has come.
            EXPECT_EQ(shared, awaited ? -1 : status) << awaited << " " << status;
            EXPECT_FALSE(video.isAwaited());
            shared = 1;
            EXPECT_EQ(video.take(shared), VideoOutcome::None) << "a later outcome is not taken";
            EXPECT_EQ(shared, 1);
        }
    }
}

} // namespace
