// Scene lifetimes: replace, push, pop and fades.
#include <gtest/gtest.h>

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scene_test_support.h"

using namespace engine;

namespace {

// A scene that reports its destruction.
struct WatchedScene : Scene {
    explicit WatchedScene(bool& destroyed) : destroyed_(destroyed) { destroyed_ = false; }
    ~WatchedScene() override { destroyed_ = true; }
    bool& destroyed_;
};

class DirectorTest : public ::testing::Test {
protected:
    bool firstDestroyed = false; // declared first: the scenes outlive nothing they report to
    bool secondDestroyed = false;
    scene_test::TestEngine t;
    Director& director = t.director();

    WatchedScene* run(bool& flag) {
        auto scene = std::make_unique<WatchedScene>(flag);
        WatchedScene* raw = scene.get();
        director.runWithScene(std::move(scene));
        return raw;
    }
};

TEST_F(DirectorTest, ReplacedSceneDiesAfterTheFrameNotInItsOwnCallback) {
    WatchedScene* first = run(firstDestroyed);
    bool aliveAfterReplace = false;
    first->scheduleOnce("leave", 0, [&](float) {
        director.replaceScene(std::make_unique<WatchedScene>(secondDestroyed));
        aliveAfterReplace = !firstDestroyed;
        first->setTag(3); // the scene is still there to touch
    });
    t.step();
    EXPECT_TRUE(aliveAfterReplace);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_FALSE(secondDestroyed);
    EXPECT_EQ(director.stackSize(), 1u);
}

TEST_F(DirectorTest, PoppedSceneDiesAfterTheFrame) {
    run(firstDestroyed);
    auto pushed = std::make_unique<WatchedScene>(secondDestroyed);
    WatchedScene* second = pushed.get();
    director.pushScene(std::move(pushed));
    second->runAction(callback([&] {
        director.popScene();
        EXPECT_FALSE(secondDestroyed);
    }));
    t.step();
    EXPECT_TRUE(secondDestroyed);
    EXPECT_FALSE(firstDestroyed);
    EXPECT_EQ(director.stackSize(), 1u);
}

TEST_F(DirectorTest, CoveredSceneIsPausedAndResumesWhereItStopped) {
    WatchedScene* first = run(firstDestroyed);
    Node* mover = first->addChild(std::make_unique<Node>());
    mover->runAction(moveBy(10.0f / 60, {10, 0}));
    struct Counter : Node {
        int calls = 0;
        void update(float) override { ++calls; }
    };
    auto* counter = first->addChild(std::make_unique<Counter>());
    counter->scheduleUpdate();
    t.step(4);
    director.pushScene(std::make_unique<Scene>());
    EXPECT_EQ(director.runningScene()->children().size(), 0u);
    t.step(30);
    EXPECT_FLOAT_EQ(mover->position().x, 4.0f);
    EXPECT_EQ(counter->calls, 4);
    director.popScene();
    EXPECT_EQ(director.runningScene(), first);
    t.step(5);
    EXPECT_FLOAT_EQ(mover->position().x, 9.0f);
    EXPECT_EQ(counter->calls, 9);
    t.step();
    EXPECT_FLOAT_EQ(mover->position().x, 10.0f);
    EXPECT_EQ(mover->runningActionCount(), 0);
}

TEST_F(DirectorTest, StackListsScenesBottomFirst) {
    Scene* first = t.runScene();
    auto pushed = std::make_unique<Scene>();
    Scene* second = pushed.get();
    director.pushScene(std::move(pushed));
    EXPECT_EQ(director.stack(), (std::vector<Scene*>{first, second}));
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorTest, TheLastSceneIsNeverPopped) {
    Scene* only = t.runScene();
    director.popScene();
    t.step();
    EXPECT_EQ(director.runningScene(), only);
}

TEST_F(DirectorTest, FadeShowsTheIncomingSceneAsRunningAndFreezesTheOutgoingOne) {
    WatchedScene* first = run(firstDestroyed);
    int outgoingUpdates = 0;
    first->schedule("tick", 0, [&](float) { ++outgoingUpdates; });
    auto incoming = std::make_unique<WatchedScene>(secondDestroyed);
    WatchedScene* second = incoming.get();
    int incomingUpdates = 0;
    second->schedule("tick", 0, [&](float) { ++incomingUpdates; });
    director.replaceSceneWithFade(std::move(incoming));

    EXPECT_EQ(director.runningScene(), second);
    EXPECT_TRUE(director.isFading());
    EXPECT_EQ(director.sceneToDraw(), first);
    t.step(15);
    EXPECT_FLOAT_EQ(director.fadeProgress(), 0.5f);
    EXPECT_EQ(director.fadeOverlayOpacity(), 255);
    EXPECT_EQ(director.sceneToDraw(), second);
    t.step(14);
    EXPECT_TRUE(director.isFading());
    EXPECT_FALSE(firstDestroyed);
    t.step();
    EXPECT_FALSE(director.isFading());
    EXPECT_TRUE(firstDestroyed);
    EXPECT_EQ(outgoingUpdates, 0);
    EXPECT_EQ(incomingUpdates, 30);
    EXPECT_EQ(director.fadeOverlayOpacity(), 0);
}

TEST_F(DirectorTest, ChangingScenesDuringAFadeEndsTheFadeFirst) {
    run(firstDestroyed);
    director.replaceSceneWithFade(std::make_unique<WatchedScene>(secondDestroyed));
    t.step(5);
    Scene* third = t.runScene();
    EXPECT_FALSE(director.isFading());
    t.step();
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
    EXPECT_EQ(director.runningScene(), third);
}

TEST_F(DirectorTest, EngineTeardownDestroysEveryScene) {
    run(firstDestroyed);
    director.pushScene(std::make_unique<WatchedScene>(secondDestroyed));
    t.engine.reset();
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
}

} // namespace
