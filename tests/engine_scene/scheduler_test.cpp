// Scheduler: frame counting, order, cancellation from callbacks, owners that pause or die.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/system/task_queue.h"
#include "scene_test_support.h"

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    scene_test::TestEngine t;
    // Members initialise in declaration order, so the engine exists before the scene and the scene
    // before the node. The node hangs in the running scene because schedules of a detached node
    // don't advance.
    Scene* scene = t.runScene();
    Node* node = scene->addChild(std::make_unique<Node>());
    std::vector<std::string> log;

    int64_t frame() const { return t.engine->frameCount(); }
    // The callback keeps its own copy of the name and reads the frame number when it fires, giving
    // entries such as "late@3".
    Scheduler::Callback note(std::string what) {
        return [this, what](float) { log.push_back(what + "@" + std::to_string(frame())); };
    }
};

// Delays are counted in frames of 1/60 second: 0.1 takes 6 and 4.1 takes 246, with no drift over
// the longer wait. Even 0 and 0.0001 need one frame.
TEST_F(SchedulerTest, OneShotFiresWhenCountedFramesReachItsDelay) {
    const std::pair<float, int> cases[] = {{0.0f, 1},  {1.0f / 60, 1}, {0.1f, 6},
                                           {0.5f, 30}, {4.1f, 246},    {0.0001f, 1}};
    for (const auto& [delay, expected] : cases) {
        const int64_t start = frame();
        int64_t firedAt = -1;
        int calls = 0;
        node->scheduleOnce("once", delay, [&](float) {
            firedAt = frame() - start;
            ++calls;
        });
        // Runs three frames past the due one, so an early, late or repeated call would be noticed.
        t.step(expected + 3);
        EXPECT_EQ(firedAt, expected) << delay;
        EXPECT_EQ(calls, 1) << delay;
        EXPECT_FALSE(node->isScheduled("once"));
    }
}

// An interval of 0.1 is 6 frames, so "tick" fires on 6, 12 and 18 and its count of 3 ends it. The
// separate first delay of 0.05 puts "late" on frame 3, then one interval later on 9. The callback
// receives the interval in seconds, not the time of one frame.
TEST_F(SchedulerTest, IntervalWithCountAndDelay) {
    std::vector<float> seconds;
    node->schedule(
        "tick", 0.1f,
        [&](float dt) {
            seconds.push_back(dt);
            log.push_back(std::to_string(frame()));
        },
        3);
    node->schedule("late", 0.1f, note("late"), 2, 0.05f);
    t.step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"late@3", "6", "late@9", "12", "18"}));
    ASSERT_EQ(seconds.size(), 3u);
    EXPECT_FLOAT_EQ(seconds[0], 0.1f);
}

TEST_F(SchedulerTest, EveryFrameUpdateGetsOneFrameOfTime) {
    struct Counter : Node {
        int calls = 0;
        float last = 0;
        void update(float dt) override {
            ++calls;
            last = dt;
        }
    };
    auto* counter = scene->addChild(std::make_unique<Counter>());
    counter->scheduleUpdate();
    t.step(4);
    EXPECT_EQ(counter->calls, 4);
    EXPECT_FLOAT_EQ(counter->last, 1.0f / 60);
    counter->unscheduleUpdate();
    t.step();
    EXPECT_EQ(counter->calls, 4);
}

TEST_F(SchedulerTest, RunsInSchedulingOrderAcrossOwners) {
    Node* other = scene->addChild(std::make_unique<Node>());
    other->scheduleOnce("a", 0.05f, note("a"));
    node->scheduleOnce("b", 0.05f, note("b"));
    // A null owner makes a schedule that belongs to no node; it still takes its place in the
    // common order.
    t.engine->scheduler().scheduleOnce(nullptr, "c", 0.05f, note("c"));
    other->scheduleOnce("d", 0.05f, note("d"));
    t.step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a@3", "b@3", "c@3", "d@3"}));
}

TEST_F(SchedulerTest, CancellingInsideCallbacksIsSafe) {
    node->schedule("self", 0, [&](float) {
        log.push_back("self@" + std::to_string(frame()));
        node->unschedule("self");
    });
    node->schedule("killer", 0, [&](float) {
        log.push_back("killer@" + std::to_string(frame()));
        // The victim was scheduled later and is due in this same frame, so cancelling must also
        // stop calls that the current pass hasn't reached yet.
        node->unschedule("victim");
        node->unschedule("killer");
    });
    node->schedule("victim", 0, note("victim"));
    t.step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"self@1", "killer@1"}));
    EXPECT_EQ(t.engine->scheduler().pendingCount(), 0u);
}

// "outer" fires on frame 3. The zero delay of "inner" then means frame 4, not the frame in
// progress, and the reused key counts three new frames to 6.
TEST_F(SchedulerTest, SchedulesMadeInACallbackCountFromTheNextFrame) {
    node->scheduleOnce("outer", 0.05f, [&](float) {
        log.push_back("outer@" + std::to_string(frame()));
        node->scheduleOnce("inner", 0, note("inner"));
        node->scheduleOnce("outer", 0.05f, note("again")); // its own key, fired: allowed
    });
    t.step(8);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@3", "inner@4", "again@6"}));
}

TEST_F(SchedulerTest, SchedulingAPendingKeyKeepsItsTime) {
    EXPECT_TRUE(t.engine->scheduler().scheduleOnce(node, "popup", 0.05f, note("first")));
    t.step(2);
    // Refused while the key is pending: neither the callback nor the due frame changes, so "first"
    // fires on 3 and nothing on 5.
    EXPECT_FALSE(t.engine->scheduler().scheduleOnce(node, "popup", 0.05f, note("second")));
    t.step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"first@3"}));
}

// The queue is drained before the schedules run, so a zero delay set there fires on frame 1,
// unlike one set inside a scheduled callback.
TEST_F(SchedulerTest, WorkPostedToTheMainQueueSchedulesForTheSameFrame) {
    t.engine->mainQueue().post([&] { node->scheduleOnce("posted", 0, note("posted")); });
    t.step();
    EXPECT_EQ(log, (std::vector<std::string>{"posted@1"}));
}

TEST_F(SchedulerTest, ANodeRemovedMidFrameRunsNoMoreSchedulesAndTheyDieWithIt) {
    Node* doomed = scene->addChild(std::make_unique<Node>());
    // Scheduled before the doomed node's own entries, so on frame 3 the removal runs first and
    // both of those must be skipped.
    node->scheduleOnce("remove", 0.05f, [&](float) { doomed->removeFromParent(); });
    doomed->scheduleOnce("same frame", 0.05f, note("same frame"));
    doomed->schedule("later", 0, note("later"));
    t.step(2);
    EXPECT_EQ(log.size(), 2u); // "later" ran on frames 1 and 2
    t.step(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(t.engine->scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, DestroyingANodeFromInsideItsOwnCallbackWaitsForTheFrameEnd) {
    bool callbackFinished = false;
    node->scheduleOnce("bye", 0, [&](float) {
        node->removeFromParent();
        node->setTag(5); // still alive until the frame ends
        callbackFinished = true;
    });
    t.step();
    EXPECT_TRUE(callbackFinished);
    EXPECT_TRUE(scene->children().empty());
}

// Three frames count before the push, the 20 under the other scene don't, and three more complete
// the six: 3 + 20 + 3 = 26.
TEST_F(SchedulerTest, APausedOwnerCountsNothingAndResumesWhereItStopped) {
    node->scheduleOnce("resume", 0.1f, note("fired"));
    t.step(3);
    t.director().pushScene(std::make_unique<Scene>());
    t.step(20);
    EXPECT_TRUE(log.empty());
    t.director().popScene();
    t.step(2);
    EXPECT_TRUE(log.empty());
    t.step();
    EXPECT_EQ(log, (std::vector<std::string>{"fired@26"}));
}

TEST_F(SchedulerTest, ADetachedOwnerWaits) {
    std::unique_ptr<Node> loose = std::make_unique<Node>();
    loose->scheduleOnce("wait", 0, note("loose"));
    t.step(3);
    EXPECT_TRUE(log.empty());
    scene->addChild(std::move(loose));
    // The three detached frames didn't use up the delay; the first attached frame, number 4, does.
    t.step();
    EXPECT_EQ(log, (std::vector<std::string>{"loose@4"}));
}

TEST_F(SchedulerTest, NothingRunsWhileTheFrameLoopIsStopped) {
    node->scheduleOnce("x", 0, note("x"));
    t.engine->stopFrameLoop();
    t.step(5);
    // Stopped steps don't advance the counter either, which is why the schedule later reports
    // frame 1.
    EXPECT_EQ(t.engine->frameCount(), 0);
    EXPECT_TRUE(log.empty());
    t.engine->startFrameLoop();
    t.step();
    EXPECT_EQ(log, (std::vector<std::string>{"x@1"}));
}

} // namespace
