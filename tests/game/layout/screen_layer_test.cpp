// The screens' common base: a screen is built into a scene of its own only when its init
// succeeds, and the handlers it hangs on the input dispatcher hear the screen's touches and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "layout/screen_layer.h"

namespace {

// How a test screen's init turns out.
bool nextInitSucceeds = true;

// Records what it hears as text, so a test can compare the order of the events and the number of
// touches in one go. Its init can be made to fail through nextInitSucceeds.
class CheckedScreen : public ScreenLayer<CheckedScreen> {
public:
    std::string screenClassName() const override { return "CheckedScreen"; }
    void describeMembers(nlohmann::json& out) const override { out["heard"] = heard; }

    std::vector<std::string> heard;
    // Stays null until init has run; kept so that a test can enable the listener later.
    engine::KeyListener* backKey = nullptr;

private:
    // The constructor and init are private, so the base template needs friendship to build the
    // screen through create and createScene.
    friend class ScreenLayer<CheckedScreen>;
    CheckedScreen() = default;
    bool init() {
        // The four handlers are told apart by position: began, moved, ended, cancelled.
        listenToTouches([this](const auto& t) { hear("began", t); },
                        [this](const auto& t) { hear("moved", t); },
                        [this](const auto& t) { hear("ended", t); },
                        [this](const auto& t) { hear("cancelled", t); });
        // The false leaves the listener disabled at first.
        backKey = listenToBackKey([this] { heard.push_back("back"); }, false);
        // The listeners are already hung when a failure is reported, so the failing case covers a
        // screen that is partly set up.
        return nextInitSucceeds;
    }
    void hear(const char* phase, const std::vector<engine::Touch>& touches) {
        heard.push_back(std::string(phase) + " " + std::to_string(touches.size()));
    }
};

// The counterpart with a void init and with a touch handler for the first phase alone; the base
// must accept both forms.
class PlainScreen : public ScreenLayer<PlainScreen> {
public:
    std::string screenClassName() const override { return "PlainScreen"; }
    void describeMembers(nlohmann::json&) const override {}

    int began = 0;
    int keys = 0;

private:
    friend class ScreenLayer<PlainScreen>;
    PlainScreen() = default;
    void init() {
        listenToTouches([this](const auto&) { ++began; });
        listenToKeyReleases([this](engine::Key) { ++keys; });
    }
};

// Looks at the scene's direct children and returns the first of the wanted type, or null. The
// scene keeps ownership, so the pointer is good while the scene lives.
template <class Screen> Screen* screenIn(engine::Scene& scene) {
    for (const auto& child : scene.children()) {
        if (auto* screen = dynamic_cast<Screen*>(child.get())) {
            return screen;
        }
    }
    return nullptr;
}

class ScreenLayerTest : public ::testing::Test {
protected:
    // The flag is shared by the whole process; resetting it here keeps a test that stops early
    // from making later screens fail.
    void TearDown() override { nextInitSucceeds = true; }

    // The screen is looked up before the scene is moved into the director, since the local pointer
    // is empty afterwards. The result stays valid while that scene is running.
    template <class Screen> Screen* run() {
        auto scene = Screen::createScene();
        Screen* screen = screenIn<Screen>(*scene);
        engine_.director().runWithScene(std::move(scene));
        engine_.stepFrame();
        return screen;
    }

    engine::Engine engine_{engine::EngineSetup{}};
};

// A failed init yields a null screen but still a scene, which has no children.
TEST_F(ScreenLayerTest, AScreenWhoseInitFailsLeavesItsSceneEmpty) {
    nextInitSucceeds = false;
    EXPECT_EQ(CheckedScreen::create(), nullptr);
    EXPECT_TRUE(CheckedScreen::createScene()->children().empty());
    nextInitSucceeds = true;
    EXPECT_NE(CheckedScreen::create(), nullptr);
    const auto scene = CheckedScreen::createScene();
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_NE(screenIn<CheckedScreen>(*scene), nullptr);
    // An init without a result always builds.
    EXPECT_NE(screenIn<PlainScreen>(*PlainScreen::createScene()), nullptr);
}

TEST_F(ScreenLayerTest, EachTouchPhaseReachesItsHandler) {
    CheckedScreen* screen = run<CheckedScreen>();
    ASSERT_NE(screen, nullptr);
    auto& input = engine_.input();
    input.touchBegan(0, {10, 10});
    input.touchMoved(0, {20, 20});
    input.touchEnded(0, {20, 20});
    // A second finger id starts a new touch, because the first one has already ended and a touch
    // finishes either as ended or as cancelled.
    input.touchBegan(1, {10, 10});
    input.touchCancelled(1, {10, 10});
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"began 1", "moved 1", "ended 1", "began 1",
                                                       "cancelled 1"}));
}

TEST_F(ScreenLayerTest, TheBackKeyIsHeardOnlyOnceItsListenerIsEnabledAndOnlyOnRelease) {
    CheckedScreen* screen = run<CheckedScreen>();
    ASSERT_NE(screen, nullptr);
    auto& input = engine_.input();
    // A full press and release while the listener is disabled must leave no trace, not even after
    // it is enabled.
    input.backKeyPressed();
    input.backKeyReleased();
    EXPECT_TRUE(screen->heard.empty());
    screen->backKey->setEnabled(true);
    input.backKeyPressed();
    EXPECT_TRUE(screen->heard.empty());
    input.backKeyReleased();
    EXPECT_EQ(screen->heard, std::vector<std::string>{"back"});
}

// Moves and ends have no handler here and must pass without a call into an empty function. The key
// handler counts a release even though no press came before it.
TEST_F(ScreenLayerTest, HandlersLeftEmptyHearNothingAndTheOthersStillHear) {
    PlainScreen* screen = run<PlainScreen>();
    ASSERT_NE(screen, nullptr);
    auto& input = engine_.input();
    input.touchBegan(0, {10, 10});
    input.touchMoved(0, {20, 20});
    input.touchEnded(0, {20, 20});
    input.backKeyReleased();
    EXPECT_EQ(screen->began, 1);
    EXPECT_EQ(screen->keys, 1);
}

} // namespace
