/*
 * Checks how the headless front end ties game frames to a virtual wall clock: 60 frames make one
 * second, also while the frame loop is stopped. A rig joins a real engine, the clock and a front
 * end whose HTTP settling is replaced by a counter. The tests drive the front end and read the
 * clock and the engine's frame count directly.
 */
#include "platform/headless/headless_front_end.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/engine.h"
#include "engine/scene/scheduler.h"
#include "engine/system/wall_clock.h"

namespace runner {
namespace {

constexpr int64_t kStart = 1'766'476'800'000;

// The engine owns the clock and the raw pointer only observes it. The front end refers to both, so
// it is declared last and destroyed first. Its callback holds the rig's address, so a rig must not
// be moved.
struct HeadlessRig {
    engine::VirtualWallClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<HeadlessFrontEnd> frontEnd;
    int settled = 0;

    HeadlessRig() {
        engine::EngineSetup setup;
        auto owned = std::make_unique<engine::VirtualWallClock>(kStart);
        clock = owned.get();
        setup.clock = std::move(owned);
        engine = std::make_unique<engine::Engine>(std::move(setup));
        frontEnd = std::make_unique<HeadlessFrontEnd>(
            *engine, *clock, [this](double) { ++settled; }, nullptr);
    }
};

TEST(HeadlessFrontEnd, WallClockFollowsGameTimeWithoutDrift) {
    HeadlessRig rig;
    rig.frontEnd->passFrames(1);
    EXPECT_EQ(rig.clock->nowMs(), kStart + 16);
    // Three frames are exactly 50 ms; adding a rounded 16 for each would give 48.
    rig.frontEnd->passFrames(2);
    EXPECT_EQ(rig.clock->nowMs(), kStart + 50);
    for (int i = 0; i < 57; ++i)
        rig.frontEnd->passFrames(1);
    EXPECT_EQ(rig.clock->nowMs(), kStart + 1000) << "60 frames are exactly one second";
    rig.frontEnd->passFrames(60 * 3600);
    EXPECT_EQ(rig.clock->nowMs(), kStart + 1000 + 3'600'000);
    EXPECT_EQ(rig.engine->frameCount(), 60 + 60 * 3600);
}

TEST(HeadlessFrontEnd, ClockCommandsMoveOnlyTheClock) {
    HeadlessRig rig;
    std::string error;
    EXPECT_TRUE(rig.frontEnd->moveClock(false, 5000, error));
    EXPECT_EQ(rig.clock->nowMs(), kStart + 5000);
    // True sets an absolute time, while false above adds to the current one.
    EXPECT_TRUE(rig.frontEnd->moveClock(true, 42, error));
    EXPECT_EQ(rig.clock->nowMs(), 42);
    EXPECT_FALSE(rig.frontEnd->moveClock(true, -1, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(rig.engine->frameCount(), 0);
}

TEST(HeadlessFrontEnd, InTheBackgroundOnlyTheWallClockMoves) {
    HeadlessRig rig;
    int fired = 0;
    rig.engine->scheduler().scheduleOnce(nullptr, "once", 0.5f, [&](float) { ++fired; });
    rig.engine->stopFrameLoop();
    rig.frontEnd->passFrames(60);
    EXPECT_EQ(rig.clock->nowMs(), kStart + 1000);
    EXPECT_EQ(fired, 0);
    rig.engine->startFrameLoop();
    // The second spent in the background does not count towards the timer: 29 frames are about
    // 0.483 s.
    rig.frontEnd->passFrames(29);
    EXPECT_EQ(fired, 0);
    rig.frontEnd->passFrames(1);
    EXPECT_EQ(fired, 1) << "a 0.5 s one-shot fires on its 30th stepped frame";
}

TEST(HeadlessFrontEnd, HttpWaitSettlesThenStepsOneFrame) {
    HeadlessRig rig;
    rig.frontEnd->settleHttp(15);
    EXPECT_EQ(rig.settled, 1);
    EXPECT_EQ(rig.engine->frameCount(), 1);
}

} // namespace
} // namespace runner
