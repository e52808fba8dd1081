#include "platform/desktop/frame_counter.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(FrameCounter, HiddenUntilToggled) {
    FrameCounter counter;
    EXPECT_FALSE(counter.shown());
    counter.toggle();
    EXPECT_TRUE(counter.shown());
    counter.toggle();
    EXPECT_FALSE(counter.shown());
}

TEST(FrameCounter, CountsTheFramesOfTheLastSecond) {
    FrameCounter counter;
    double now = 10.0;
    for (int i = 0; i < 120; ++i) {
        now += 1.0 / 60.0;
        counter.frameEnded(now, 0.001, 0.002);
    }
    EXPECT_EQ(counter.framesPerSecond(), 60);
    EXPECT_EQ(counter.rateLine(), "60 fps");
    // After a stall of two seconds only the frame that ended it counts.
    counter.frameEnded(now + 2.0, 0.0125, 0.5);
    EXPECT_EQ(counter.rateLine(), "1 fps");
    EXPECT_EQ(counter.timesLine(), "step 12.5 ms  draw 500.0 ms");
}

} // namespace
} // namespace desktop
