// Action timing: whole frames, exact ends, eases, and how composites pass frames on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "scene_test_support.h"

using namespace engine;

namespace {

struct FramesCase {
    double seconds;
    int64_t frames;
};

// Zero and negative times take no frame, and a tiny positive time takes a whole one. The computed
// cases catch rounding noise: 0.1 + 0.2 is slightly above 0.3, so a plain ceiling of its product
// with 60 would give 19 instead of 18.
TEST(FramesFor, RoundsUpToWholeFramesWithoutFloatDrift) {
    const FramesCase cases[] = {{0.0, 0},       {-1.0, 0},      {1.0 / 60, 1}, {0.0001, 1},
                                {0.1, 6},       {0.25, 15},     {0.5, 30},     {1.0, 60},
                                {1.5 / 60, 2},  {6.3, 378},     {4.1, 246},    {12.25, 735},
                                {0.35 * 3, 63}, {0.1 + 0.2, 18}};
    for (const auto& c : cases)
        EXPECT_EQ(framesFor(c.seconds), c.frames) << c.seconds;
}

// 0.1f is really about 0.1000000015, which times 60 is just over 6; a plain ceiling would give 7
// frames.
TEST(FramesFor, FloatSecondsReadAsTheirDecimal) {
    const std::pair<float, int64_t> cases[] = {{0.1f, 6},   {0.2f, 12},  {0.3f, 18}, {0.7f, 42},
                                               {6.3f, 378}, {4.1f, 246}, {1.3f, 78}};
    for (const auto& [seconds, frames] : cases)
        EXPECT_EQ(framesForFloat(seconds), frames) << seconds;
}

// The curve dips about 10% below the start and rises as far above the end, mirrored around the
// middle. Exact values at 0 and 1 let an eased action start and end in the right place.
TEST(BackEase, ValuesAtKeyPoints) {
    EXPECT_FLOAT_EQ(backEaseInOut(0.0f), 0.0f);
    EXPECT_NEAR(backEaseInOut(0.25f), -0.0996818f, 1e-6);
    EXPECT_FLOAT_EQ(backEaseInOut(0.5f), 0.5f);
    EXPECT_NEAR(backEaseInOut(0.75f), 1.0996818f, 1e-6);
    EXPECT_FLOAT_EQ(backEaseInOut(1.0f), 1.0f);
}

class ActionTest : public ::testing::Test {
protected:
    // Members are initialised in the order written: the scene needs the engine and the node needs
    // the scene, so these three must keep this order.
    scene_test::TestEngine t;
    Scene* scene = t.runScene();
    Node* node = scene->addChild(std::make_unique<Node>());
    std::vector<std::pair<const char*, int64_t>> log;

    // The callback stores the pointer, not the text, so the text must outlive the action; the
    // tests pass string literals.
    ActionPtr mark(const char* what) {
        return callback([this, what] { log.emplace_back(what, t.engine->frameCount()); });
    }
};

TEST_F(ActionTest, TweenEndsOnItsLastFrameAtExactlyItsEndValue) {
    // 0.5 s is 30 frames, one unit of x in each. The action leaves the node in the same frame that
    // sets the end value.
    node->runAction(moveTo(0.5f, {30, 60}));
    t.step(29);
    EXPECT_FLOAT_EQ(node->position().x, 29.0f);
    EXPECT_EQ(node->runningActionCount(), 1);
    t.step();
    EXPECT_EQ(node->position(), (Vec2{30, 60}));
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, EaseKeepsTheDurationAndBendsTheProgress) {
    node->runAction(easeBackInOut(moveBy(0.5f, {100, 0})));
    t.step(15);
    EXPECT_NEAR(node->position().x, 50.0f, 1e-4);
    // Frame 29 of 30 stands at about 100.5, on the way back from the peak.
    t.step(14);
    EXPECT_GT(node->position().x, 100.0f); // overshoot before settling
    t.step();
    EXPECT_FLOAT_EQ(node->position().x, 100.0f);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, RotateToTurnsTheShorterWayAndEndsOnTheTarget) {
    struct Case {
        float from, to, halfway;
    };
    // Each turn takes two frames, so one step shows its direction. 350 to 10 goes up by 20 through
    // 360, and a half turn goes up too. 720 to 90 heads for 810, yet the last frame sets the angle
    // as it was asked for, 90.
    const Case cases[] = {
        {350, 10, 360}, {10, 350, 0}, {0, 180, 90}, {0, -90, -45}, {720, 90, 765}};
    for (const auto& c : cases) {
        node->setRotation(c.from);
        node->runAction(rotateTo(2.0f / 60, c.to));
        t.step();
        EXPECT_FLOAT_EQ(node->rotation(), c.halfway) << c.from << " -> " << c.to;
        t.step();
        EXPECT_FLOAT_EQ(node->rotation(), c.to);
    }
}

TEST_F(ActionTest, InstantsInASequenceRunInTheFrameThePreviousActionEnds) {
    // The delay fills frames 1 to 6, with a in its first frame and b and c in its last. The
    // 3-frame move fills 7 to 9, where d runs, so instants cost no frame.
    node->runAction(
        sequence(mark("a"), delay(0.1f), mark("b"), mark("c"), moveBy(0.05f, {3, 0}), mark("d")));
    t.step(12);
    const std::vector<std::pair<const char*, int64_t>> expected = {
        {"a", 1}, {"b", 6}, {"c", 6}, {"d", 9}};
    EXPECT_EQ(log, expected);
    EXPECT_FLOAT_EQ(node->position().x, 3.0f);
}

TEST_F(ActionTest, SequenceChildrenRunBackToBackWithoutLosingFrames) {
    // The two moves take 30 frames each and the callback adds none. Frame 31 already shows y = 1,
    // so no frame is lost at the change.
    auto seq = sequence(moveBy(0.5f, {30, 0}), moveBy(0.5f, {0, 30}), mark("end"));
    EXPECT_EQ(seq->frameCount(), 60);
    node->runAction(std::move(seq));
    t.step(30);
    EXPECT_EQ(node->position(), (Vec2{30, 0}));
    t.step();
    EXPECT_EQ(node->position(), (Vec2{30, 1}));
    t.step(29);
    EXPECT_EQ(node->position(), (Vec2{30, 30}));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second, 60);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, SpawnStartsTogetherAndEndsWithTheLongest) {
    // "first" stands last in the list yet runs in frame 1; "half" waits for its 15-frame delay.
    // The spawn lasts as long as its 30-frame move, and "after" runs in that same last frame.
    node->runAction(
        sequence(spawn(moveBy(0.5f, {30, 0}), sequence(delay(0.25f), mark("half")), mark("first")),
                 mark("after")));
    t.step(1);
    EXPECT_FLOAT_EQ(node->position().x, 1.0f);
    t.step(40);
    const std::vector<std::pair<const char*, int64_t>> expected = {
        {"first", 1}, {"half", 15}, {"after", 30}};
    EXPECT_EQ(log, expected);
}

TEST_F(ActionTest, RepeatRunsEachTimeFromThePreviousEnd) {
    node->runAction(repeat(sequence(delay(0.05f), mark("tick")), 3));
    t.step(20);
    const std::vector<std::pair<const char*, int64_t>> expected = {
        {"tick", 3}, {"tick", 6}, {"tick", 9}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, RepeatOfAnInstantRunsAllTimesInOneFrame) {
    node->runAction(repeat(mark("x"), 3));
    t.step();
    EXPECT_EQ(log.size(), 3u);
    t.step(3);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ActionTest, EndlessRepeatOfAnInstantRunsOncePerFrame) {
    // An instant takes no time, so repeating it without end inside one frame would hang. The
    // endless repeat is therefore held to one run a frame, while the finite one above runs all its
    // times at once.
    node->runAction(repeatForever(mark("x")));
    t.step(5);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(node->runningActionCount(), 1);
}

TEST_F(ActionTest, EndlessRepeatRestartsInTheFrameTheRunEnds) {
    // The first round fills frames 1 to 6 and the next begins in frame 6, so its mark lands there
    // while its delay fills 7 to 12. That gives 1, 6, 12, 18 and not 1, 7, 13.
    node->runAction(repeatForever(sequence(mark("x"), delay(0.1f))));
    t.step(18);
    std::vector<int64_t> frames;
    for (const auto& entry : log)
        frames.push_back(entry.second);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 6, 12, 18}));
}

TEST_F(ActionTest, StoppingFromInsideOwnCallbackEndsTheWholeSequence) {
    node->runAction(sequence(callback([this] { node->stopAllActions(); }), mark("never")));
    node->runAction(sequence(delay(0.1f), mark("other")));
    // The second action's delay would end in frame 6, so 10 steps would show its mark if it still
    // ran.
    t.step(10);
    EXPECT_EQ(node->runningActionCount(), 0);
    for (const auto& entry : log)
        EXPECT_STRNE(entry.first, "never");
    EXPECT_TRUE(log.empty()); // the other action was stopped too
}

TEST_F(ActionTest, StopByTagAndStopOne) {
    Action* a = node->runAction(moveBy(1, {60, 0}));
    node->runAction(moveBy(1, {0, 60}))->setTag(7);
    t.step(10);
    node->stopActionByTag(7);
    EXPECT_EQ(node->runningActionCount(), 1);
    node->stopAction(a);
    EXPECT_EQ(node->runningActionCount(), 0);
    t.step(10);
    EXPECT_EQ(node->position(), (Vec2{10, 10}));
}

TEST_F(ActionTest, ActionsRunFromAnActionCallbackStartNextFrame) {
    Node* other = scene->addChild(std::make_unique<Node>());
    // The callback runs while actions are being stepped, so the action it starts waits a frame:
    // half of the 2-frame move shows after the second step.
    node->runAction(callback([other] { other->runAction(moveBy(2.0f / 60, {2, 0})); }));
    t.step();
    EXPECT_FLOAT_EQ(other->position().x, 0.0f);
    t.step();
    EXPECT_FLOAT_EQ(other->position().x, 1.0f);
}

TEST_F(ActionTest, ActionsRunFromAScheduleStepInTheSameFrame) {
    // Schedules run before actions within a frame, so an action started here gets its first step
    // at once.
    node->scheduleOnce("go", 0, [this](float) { node->runAction(moveBy(2.0f / 60, {2, 0})); });
    t.step();
    EXPECT_FLOAT_EQ(node->position().x, 1.0f);
}

TEST_F(ActionTest, RemoveSelfDetachesAndTheNodeDiesAfterTheFrame) {
    node->runAction(sequence(delay(0.05f), removeSelf()));
    t.step(2);
    EXPECT_EQ(scene->children().size(), 1u);
    // Frame 3 ends the delay and removes the node, whose pointer is not used after this.
    t.step();
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ActionTest, CloneRunsIndependently) {
    Node* other = scene->addChild(std::make_unique<Node>());
    auto original = sequence(moveBy(0.05f, {3, 0}), hide());
    // The clone has to be taken before std::move gives the original away.
    other->runAction(original->clone());
    node->runAction(std::move(original));
    t.step(3);
    EXPECT_FLOAT_EQ(node->position().x, 3.0f);
    EXPECT_FLOAT_EQ(other->position().x, 3.0f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_FALSE(other->isVisible());
}

TEST_F(ActionTest, AnimationShowsEachFrameForItsDelayAndLoops) {
    for (int i = 1; i <= 3; ++i)
        t.addImage("f" + std::to_string(i) + ".png", 4 * i, 4);
    Sprite* sprite = scene->addChild(std::make_unique<Sprite>("f1.png"));
    sprite->runAction(repeatForever(animate({{"f1.png", "f2.png", "f3.png"}, 0.1f})));
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 19; ++frame) {
        t.step();
        shown.push_back(sprite->image());
    }
    // Frame k shows image floor(k / 6) mod 3 (the loop restarts at frame 18).
    for (int frame = 1; frame <= 19; ++frame)
        EXPECT_EQ(shown[frame - 1], "f" + std::to_string((frame / 6) % 3 + 1) + ".png") << frame;
    // Frame 19 is back on f1.png, the image 4 pixels wide; the others are 8 and 12.
    EXPECT_EQ(sprite->contentSize(), (Size{4, 4}));
}

} // namespace
