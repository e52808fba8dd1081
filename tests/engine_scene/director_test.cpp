// Scene lifetimes: replace, push, pop and fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scene_test_support.h"

using namespace engine;

namespace {

// A scene that reports its destruction.
struct WatchedScene : Scene {
    // Building a scene clears its flag. The scene keeps a reference to the flag, so the flag must
    // outlive it.
    explicit WatchedScene(bool& destroyed) : destroyed_(destroyed) { destroyed_ = false; }
    ~WatchedScene() override { destroyed_ = true; }
    bool& destroyed_;
};

class DirectorTest : public ::testing::Test {
protected:
    bool firstDestroyed = false; // declared first: the scenes outlive nothing they report to
    bool secondDestroyed = false;
    scene_test::TestEngine t;
    // This refers into the engine, so it must not be used once a test has reset t.engine.
    Director& director = t.director();

    // Runs a watched scene and returns it for the test to use. The director owns the scene, so the
    // pointer is good only until the scene is destroyed; the flag says when that has happened.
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
    // A delay of 0 makes the callback run in the next frame, which is the single step below.
    first->scheduleOnce("leave", 0, [&](float) {
        director.replaceScene(std::make_unique<WatchedScene>(secondDestroyed));
        // Recorded inside the callback, because by the time step() returns the scene is gone and
        // only the flag can be read.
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
    // The pop comes from an action of the scene being popped, so destroying it at once would free
    // the action while it is still running.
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
    // Ten points in ten frames of 1/60 s, so x equals the number of frames the scene has really
    // run.
    mover->runAction(moveBy(10.0f / 60, {10, 0}));
    struct Counter : Node {
        int calls = 0;
        void update(float) override { ++calls; }
    };
    auto* counter = first->addChild(std::make_unique<Counter>());
    // Without this the node's update() would not be called.
    counter->scheduleUpdate();
    t.step(4);
    director.pushScene(std::make_unique<Scene>());
    EXPECT_EQ(director.runningScene()->children().size(), 0u);
    // Thirty frames pass while the scene is covered. The action needs only ten in all, so it would
    // have finished at x = 10 if time still reached it.
    t.step(30);
    EXPECT_FLOAT_EQ(mover->position().x, 4.0f);
    EXPECT_EQ(counter->calls, 4);
    director.popScene();
    EXPECT_EQ(director.runningScene(), first);
    // 4 frames before the cover and 5 after it make 9, so the covered time is neither counted nor
    // caught up.
    t.step(5);
    EXPECT_FLOAT_EQ(mover->position().x, 9.0f);
    EXPECT_EQ(counter->calls, 9);
    // The tenth frame ends the action, and a finished action leaves the node's count.
    t.step();
    EXPECT_FLOAT_EQ(mover->position().x, 10.0f);
    EXPECT_EQ(mover->runningActionCount(), 0);
}

TEST_F(DirectorTest, StackListsScenesBottomFirst) {
    Scene* first = t.runScene();
    auto pushed = std::make_unique<Scene>();
    Scene* second = pushed.get();
    director.pushScene(std::move(pushed));
    // Only the top of the stack runs; the scenes below it stay alive but stopped.
    EXPECT_EQ(director.stack(), (std::vector<Scene*>{first, second}));
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorTest, TheLastSceneIsNeverPopped) {
    Scene* only = t.runScene();
    // With one scene on the stack the pop is refused, so the director is not left without a
    // running scene.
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
    // Scheduled before the scene runs; the ticks start with the fade, not after it.
    second->schedule("tick", 0, [&](float) { ++incomingUpdates; });
    // The default fade lasts 30 frames: progress is 0.5 after 15 of them, and the fade ends on the
    // thirtieth.
    director.replaceSceneWithFade(std::move(incoming));

    EXPECT_EQ(director.runningScene(), second);
    EXPECT_TRUE(director.isFading());
    // The running scene and the drawn scene differ in the first half of a fade: the incoming one
    // already runs while the outgoing one is still shown.
    EXPECT_EQ(director.sceneToDraw(), first);
    t.step(15);
    // At the midpoint the overlay is fully opaque, which hides the switch from one drawn scene to
    // the other.
    EXPECT_FLOAT_EQ(director.fadeProgress(), 0.5f);
    EXPECT_EQ(director.fadeOverlayOpacity(), 255);
    EXPECT_EQ(director.sceneToDraw(), second);
    // Frame 29 of 30: the fade is still on, and the outgoing scene must still be alive.
    t.step(14);
    EXPECT_TRUE(director.isFading());
    EXPECT_FALSE(firstDestroyed);
    t.step();
    EXPECT_FALSE(director.isFading());
    EXPECT_TRUE(firstDestroyed);
    // The outgoing scene was frozen for the whole fade, while the incoming one was updated in all
    // 30 frames.
    EXPECT_EQ(outgoingUpdates, 0);
    EXPECT_EQ(incomingUpdates, 30);
    EXPECT_EQ(director.fadeOverlayOpacity(), 0);
}

TEST_F(DirectorTest, ChangingScenesDuringAFadeEndsTheFadeFirst) {
    run(firstDestroyed);
    director.replaceSceneWithFade(std::make_unique<WatchedScene>(secondDestroyed));
    // Five frames into a fade of 30, so both scenes of the fade are still alive when the third one
    // comes.
    t.step(5);
    // The fade is closed within this call, before any frame passes. The third scene then replaces
    // the incoming one, so both earlier scenes are destroyed after the next frame.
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
    // The director goes with the engine, so only the flags, which belong to the fixture, may be
    // read from here on.
    t.engine.reset();
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
}

// --- The scene-started hook ---

// A change of scenes, made on a director with two scenes on its stack; returns the scene the
// hook should see, or null for none.
struct SceneChangeCase {
    // Becomes the last part of the test's name, so it must be unique and made only of characters
    // GoogleTest allows there.
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything; they reach the
    // scenes only through the director.
    Scene* (*change)(Director& director);
};

// Hands a new scene to the given director method and returns it. The pointer is taken before the
// move, which leaves the unique_ptr empty. It suits only methods that take a scene and nothing
// else.
Scene* startScene(Director& director, void (Director::*how)(std::unique_ptr<Scene>)) {
    auto scene = std::make_unique<Scene>();
    Scene* raw = scene.get();
    (director.*how)(std::move(scene));
    return raw;
}

class SceneStartedHookTest : public ::testing::TestWithParam<SceneChangeCase> {
protected:
    scene_test::TestEngine t;
    Director& director = t.director();
    std::vector<Scene*> started;

    // Records the scenes that start from now on. The hook also checks that a scene is already the
    // running one when it is told of it, so a hook may rely on runningScene().
    void watch() {
        director.setSceneStartedHook("watch", [this](Scene& scene) {
            EXPECT_TRUE(scene.isRunning());
            EXPECT_EQ(&scene, director.runningScene());
            started.push_back(&scene);
        });
    }
};

TEST_P(SceneStartedHookTest, SeesEachSceneThatStartsRunningOnce) {
    t.runScene();
    startScene(director, &Director::pushScene);
    // Set only after the two scenes are in place, so their own starts are not recorded.
    watch();
    // No frame is stepped after the change, so the hook has to be called within the change itself,
    // even for a fade.
    Scene* expected = GetParam().change(director);
    if (expected == nullptr)
        EXPECT_TRUE(started.empty());
    else
        EXPECT_EQ(started, std::vector<Scene*>{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SceneStartedHookTest,
    ::testing::Values(
        SceneChangeCase{"run", [](Director& d) { return startScene(d, &Director::runWithScene); }},
        SceneChangeCase{"replaced",
                        [](Director& d) { return startScene(d, &Director::replaceScene); }},
        SceneChangeCase{"replacedWithFade",
                        [](Director& d) {
                            // Written out because replaceSceneWithFade takes more parameters than
                            // startScene's method pointer allows.
                            auto scene = std::make_unique<Scene>();
                            Scene* raw = scene.get();
                            d.replaceSceneWithFade(std::move(scene));
                            return raw;
                        }},
        SceneChangeCase{"pushed", [](Director& d) { return startScene(d, &Director::pushScene); }},
        SceneChangeCase{"uncoveredByAPop",
                        [](Director& d) {
                            // The scene underneath has run before, yet being uncovered counts as a
                            // start and reaches the hook again.
                            d.popScene();
                            return d.runningScene();
                        }},
        SceneChangeCase{"lastSceneNotPopped",
                        [](Director& d) {
                            // The first pop uncovers the bottom scene and calls the hook; the
                            // second is refused and must not call it again, so the scene is
                            // expected once.
                            d.popScene();
                            Scene* last = d.runningScene();
                            testing::internal::CaptureStderr(); // the refusal is warned about
                            d.popScene();
                            testing::internal::GetCapturedStderr();
                            return last;
                        }},
        SceneChangeCase{"nullSceneRefused",
                        [](Director& d) -> Scene* {
                            // A null scene leaves the running one in place, so nothing starts and
                            // the hook stays silent.
                            d.replaceScene(nullptr);
                            d.pushScene(nullptr);
                            return nullptr;
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, ASceneStartedHookSetAgainReplacesTheFirst) {
    std::vector<std::string> calls;
    director.setSceneStartedHook("a", [&](Scene&) { calls.push_back("first a"); });
    director.setSceneStartedHook("b", [&](Scene&) { calls.push_back("b"); });
    // Setting a name again swaps the function but keeps its place, so "a" is still called before
    // "b".
    director.setSceneStartedHook("a", [&](Scene&) { calls.push_back("second a"); });
    t.runScene();
    EXPECT_EQ(calls, (std::vector<std::string>{"second a", "b"}));
}

// A hook that changes scenes itself: the later hooks see only the scene that runs in the end.
TEST_F(DirectorTest, HooksAfterOneThatChangesScenesSeeOnlyTheNewScene) {
    std::vector<Scene*> seen;
    bool redirected = false;
    Scene* replacement = nullptr;
    director.setSceneStartedHook("redirect", [&](Scene&) {
        if (!redirected) {
            // Set before the change, because the replacement's own start calls this hook again and
            // would otherwise redirect without end.
            redirected = true;
            replacement = startScene(director, &Director::replaceScene);
        }
    });
    director.setSceneStartedHook("watch", [&](Scene& scene) { seen.push_back(&scene); });
    t.runScene();
    ASSERT_NE(replacement, nullptr);
    // One entry only: the scene first run is not reported to the later hook, and the replacement
    // is not reported twice.
    EXPECT_EQ(seen, std::vector<Scene*>{replacement});
}

// --- A node's scene ---

// Whatever way a subtree joins or leaves a tree, each of its nodes knows the scene at its root.
TEST_F(DirectorTest, EveryNodeKnowsTheSceneAtTheRootOfItsTree) {
    Scene* running = run(firstDestroyed);
    auto branch = std::make_unique<Node>();
    // addChild returns the child, so this builds a chain of three nodes with the leaf two levels
    // below the branch. A change at the branch must pass through the middle node to reach it.
    Node* leaf = branch->addChild(std::make_unique<Node>())->addChild(std::make_unique<Node>());
    EXPECT_EQ(leaf->scene(), nullptr) << "built off any scene";
    EXPECT_FALSE(leaf->isActive());

    Node* joined = running->addChild(std::move(branch));
    EXPECT_EQ(leaf->scene(), running);
    EXPECT_TRUE(leaf->isActive());
    Node* late = leaf->addChild(std::make_unique<Node>());
    EXPECT_EQ(late->scene(), running) << "added under a node already in the scene";

    // Detaching hands the subtree to the caller instead of destroying it, so leaf and late stay
    // valid while it is moved about.
    std::unique_ptr<Node> taken = running->detachChild(joined);
    EXPECT_EQ(leaf->scene(), nullptr);
    EXPECT_EQ(late->scene(), nullptr);
    EXPECT_FALSE(late->isActive());

    auto other = std::make_unique<WatchedScene>(secondDestroyed);
    Scene* covering = other.get();
    // The branch joins a scene that isn't running yet; its nodes become active when that scene is
    // pushed.
    covering->addChild(std::move(taken));
    director.pushScene(std::move(other));
    EXPECT_EQ(leaf->scene(), covering);
    EXPECT_TRUE(leaf->isActive());
    EXPECT_FALSE(running->isActive()) << "covered";

    leaf->setZOrder(3); // moves among its equals without leaving the tree
    EXPECT_EQ(leaf->scene(), covering);

    // The branch is the covering scene's only child, so front() is the one wanted.
    std::unique_ptr<Node> inner = covering->detachChild(covering->children().front().get());
    auto nested = std::make_unique<Scene>();
    Scene* nestedScene = nested.get();
    nested->addChild(std::move(inner));
    EXPECT_EQ(leaf->scene(), nestedScene);
    covering->addChild(std::move(nested));
    EXPECT_EQ(leaf->scene(), covering) << "a scene under a scene belongs to the outer one";
    EXPECT_EQ(nestedScene->scene(), covering);
    // Holds the detached scene to the end of the test; if the result were dropped, the pointers
    // checked below would dangle.
    std::unique_ptr<Node> back = covering->detachChild(nestedScene);
    EXPECT_EQ(nestedScene->scene(), nestedScene) << "a scene on its own is its own root";
    EXPECT_EQ(leaf->scene(), nestedScene);
}

} // namespace
