// How many steps a display frame runs, from the frame times alone.
#include "platform/jni/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace jnitest {
namespace {

using platform::jni::FramePacer;

constexpr int64_t kSecond = 1'000'000'000;

// The steps of frames at `hertz` over `seconds`, the first at 1 s.
std::vector<int> stepsOver(FramePacer& pacer, double hertz, double seconds) {
    std::vector<int> steps;
    for (int frame = 0; frame < static_cast<int>(seconds * hertz); ++frame) {
        // Each time comes from the frame's index, so the cut to whole nanoseconds does not build
        // up: at 24 Hz frame 1 is at 1 s + 41'666'666 ns.
        steps.push_back(pacer.stepsAt(kSecond + static_cast<int64_t>(frame * kSecond / hertz)));
    }
    return steps;
}

int total(const std::vector<int>& steps) {
    int sum = 0;
    for (int s : steps) {
        sum += s;
    }
    return sum;
}

TEST(FramePacer, EveryRateRunsSixtyStepsASecond) {
    for (double hertz : {24.0, 30.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0, 165.0, 240.0}) {
        SCOPED_TRACE(hertz);
        FramePacer pacer;
        const auto steps = stepsOver(pacer, hertz, 10.0);
        // One step for the first frame, then sixty for each second between the first and last.
        const double expected = 1 + (static_cast<double>(steps.size()) - 1) / hertz * 60;
        // At 24 Hz, 240 frames give 1 + 239 / 24 * 60 = 598.5; steps are whole, hence the margin
        // of one.
        EXPECT_NEAR(total(steps), expected, 1);
        // 24 Hz needs 2.5 steps a frame on average, so some frames must run three.
        EXPECT_LE(*std::max_element(steps.begin(), steps.end()), (hertz < 60 ? 3 : 1));
    }
}

TEST(FramePacer, ASixtyHertzDisplayThatJittersRunsOneStepAFrame) {
    FramePacer pacer;
    for (int frame = 0; frame < 600; ++frame) {
        // The offsets cycle through -0.9, 0 and +0.9 ms, so the gaps between frames are about
        // 17.6, 17.6 and 14.9 ms.
        const int64_t jitter = (frame % 3 - 1) * 900'000; // ±0.9 ms around each vsync
        EXPECT_EQ(pacer.stepsAt(kSecond + frame * kSecond / 60 + jitter), 1) << frame;
    }
}

TEST(FramePacer, AStallCatchesUpFourStepsAndDropsTheRest) {
    FramePacer pacer;
    pacer.stepsAt(kSecond);
    EXPECT_EQ(pacer.stepsAt(kSecond + kSecond / 20), 3) << "three frames late: all caught up";
    EXPECT_EQ(pacer.stepsAt(kSecond + kSecond / 20 + 2 * kSecond), 4) << "two seconds: four";
    // Two seconds are worth 120 steps; if the 116 not run were still owed, this frame would run
    // more than one.
    EXPECT_EQ(pacer.stepsAt(kSecond + kSecond / 20 + 2 * kSecond + kSecond / 60), 1)
        << "and the next frame runs on from there, owing nothing";
}

TEST(FramePacer, AClockThatStandsOrGoesBackRunsNothing) {
    FramePacer pacer;
    EXPECT_EQ(pacer.stepsAt(5 * kSecond), 1) << "the first frame runs one step";
    EXPECT_EQ(pacer.stepsAt(5 * kSecond), 0);
    EXPECT_EQ(pacer.stepsAt(4 * kSecond), 0);
    // Had 4 s been taken as the last time, this frame would see over a second pass and catch up
    // several steps.
    EXPECT_EQ(pacer.stepsAt(5 * kSecond + kSecond / 60), 1);
}

TEST(FramePacer, NoTimePassesAcrossARestart) {
    FramePacer pacer;
    pacer.stepsAt(kSecond);
    pacer.restart(); // paused
    // Without the restart these 99 seconds would count as a stall and run four steps.
    EXPECT_EQ(pacer.stepsAt(100 * kSecond), 1);
    EXPECT_EQ(pacer.stepsAt(100 * kSecond + kSecond / 60), 1);
}

} // namespace
} // namespace jnitest
