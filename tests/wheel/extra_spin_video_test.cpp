// The wheel takes a video's outcome once, and only for a video it is waiting for.
#include <gtest/gtest.h>

#include <vector>

#include "wheel/extra_spin_video.h"

namespace dw = game::daily_wheel;
using dw::VideoOutcome;

namespace {

// One row of the table: the statuses are fed to a single video object in order, and `outcomes`
// needs one entry per status.
struct Sequence {
    const char* name;
    bool awaited;
    std::vector<int> statuses; // what the ad service holds at each look
    std::vector<VideoOutcome> outcomes;
    int statusAfter; // after the last look
};

// `take` receives the status by reference: it sets it to -1 when it consumes an outcome and
// otherwise leaves it as it was.
TEST(ExtraSpinVideo, TakesEachOutcomeOnceWhileAwaited) {
    const std::vector<Sequence> sequences = {
        {"playing", true, {0, 0}, {VideoOutcome::None, VideoOutcome::None}, 0},
        {"rewarded", true, {1}, {VideoOutcome::Rewarded}, -1},
        {"failed or closed", true, {2}, {VideoOutcome::Failed}, -1},
        {"a second success", true, {1, 1}, {VideoOutcome::Rewarded, VideoOutcome::None}, 1},
        {"a close after the reward", true, {1, 2}, {VideoOutcome::Rewarded, VideoOutcome::None}, 2},
        {"a success after the close", true, {2, 1}, {VideoOutcome::Failed, VideoOutcome::None}, 1},
        {"nothing asked for", false, {1}, {VideoOutcome::None}, 1},
        {"a stale failure", false, {2}, {VideoOutcome::None}, 2},
    };
    for (const Sequence& s : sequences) {
        dw::ExtraSpinVideo video;
        // Rows that are not awaited skip the request, so even a success or failure already present
        // must be left in place.
        if (s.awaited) {
            video.requested();
        }
        int status = 0;
        for (std::size_t i = 0; i < s.statuses.size(); ++i) {
            // Each look overwrites what the last one left. For {1, 1} the first look takes the
            // reward and writes -1, then a new 1 arrives, gives None and stays 1.
            status = s.statuses[i];
            EXPECT_EQ(video.take(status), s.outcomes[i]) << s.name << ", look " << i;
        }
        EXPECT_EQ(status, s.statusAfter) << s.name;
    }
}

TEST(ExtraSpinVideo, AnOutcomeAfterForgettingIsLeftAlone) {
    dw::ExtraSpinVideo video;
    video.requested();
    // Forgetting withdraws the request, so the success below is treated as one nobody asked for.
    video.forget();
    int status = 1;
    EXPECT_EQ(video.take(status), VideoOutcome::None);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(video.isAwaited());
}

} // namespace
