// The loading screen's targets and timing, and the splash's texture preload, in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture_cache.h"
#include "layout/screen_adaptation.h"
#include "layout/screen_description.h"
#include "lobby/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/splash_screen.h"
#include "table/phase_1.h"
#include "tests/support/case_names.h"
#include "tests/support/game_test_bed.h"

namespace {

using testbed::GameTestBed;

// Finds the screen among the scene's direct children and gives its class name. A null scene or one
// without a described screen gives an empty string, so a comparison fails with a readable message
// and does not crash.
std::string screenName(const engine::Scene* scene) {
    if (scene == nullptr) {
        return "";
    }
    for (const auto& child : scene->children()) {
        if (const auto* screen = dynamic_cast<const ScreenDescription*>(child.get())) {
            return screen->screenClassName();
        }
    }
    return "";
}

std::string runningScreen(GameTestBed& bed) {
    return screenName(bed.engine().director().runningScene());
}

// Counts only entries that match the whole text, including the result, so a request the host
// answered with anything but true is not counted.
int interstitialRequests(GameTestBed& bed) {
    const auto calls = bed.hostCalls();
    return static_cast<int>(
        std::count(calls.begin(), calls.end(), "showAdmobInterstitial ()Z=true"));
}

// The bed is a member and therefore complete before the constructor's body launches the
// application on it. Each test starts with the game already running.
class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() { bed.app().launch(); }
    engine::Director& director() { return bed.engine().director(); }
    GameTestBed bed;
};

struct TargetCase {
    int target;
    const char* leadsTo;
};

// Adds a parameter to the launched fixture, so that the TEST_P cases and the plain TEST_F tests
// below share the same setup.
class LoadingScreenTargetTest : public LoadingScreenTest,
                                public ::testing::WithParamInterface<TargetCase> {};

// Time is counted in frames of 1/60 s. The request comes on frame 150 (2.5 s) and the change of
// screen on frame 180 (3 s), and each is checked one frame earlier as well, so a shift of a single
// frame in either direction fails.
TEST_P(LoadingScreenTargetTest, AsksForTheInterstitialThenLeavesAtThreeSeconds) {
    director().replaceScene(
        Loading_Screen::createScene(GameApp::current().session(), GetParam().target));
    // createScene() itself stores the target in the session, so it can be read before any frame
    // has run.
    EXPECT_EQ(GameApp::current().session().sceneName, GetParam().target);
    bed.frames(149);
    EXPECT_EQ(interstitialRequests(bed), 0);
    bed.frames(1);
    EXPECT_EQ(interstitialRequests(bed), 1) << "asked at 2.5 s";
    bed.frames(29);
    EXPECT_EQ(runningScreen(bed), "Loading_Screen");
    bed.frames(1);
    EXPECT_EQ(runningScreen(bed), GetParam().leadsTo);
    // The target takes the place of the loading screen. A stack of 2 would mean that it had been
    // pushed on top and the loading screen kept alive beneath.
    EXPECT_EQ(director().stackSize(), 1u);
}

// Targets 0 and 5 both end in the lobby, while 3 and 4 have screens of their own.
INSTANTIATE_TEST_SUITE_P(Targets, LoadingScreenTargetTest,
                         ::testing::Values(TargetCase{3, "Instructions"},
                                           TargetCase{4, "Statastic"}, TargetCase{0, "LevelScreen"},
                                           TargetCase{5, "LevelScreen"}),
                         test_names::describedBy([](const TargetCase& c) {
                             return "target " + std::to_string(c.target) + " " + c.leadsTo;
                         }));

// When pushed, the screen is quicker: the request comes on frame 90 (1.5 s) and the return on
// frame 120 (2 s).
TEST_F(LoadingScreenTest, PushedOverTheTableItPopsBackToTheSameTableAfterTwoSeconds) {
    director().replaceScene(Phase_1::createScene(GameApp::current().session()));
    // One frame makes the table the running scene, so that the pointer taken next is the table's
    // and not that of the scene it replaces.
    bed.frames(1);
    engine::Scene* table = director().runningScene();
    director().pushScene(
        Loading_Screen::createScene(GameApp::current().session(), Loading_Screen::kBackToPusher));
    bed.frames(89);
    EXPECT_EQ(interstitialRequests(bed), 0);
    bed.frames(1);
    EXPECT_EQ(interstitialRequests(bed), 1) << "asked at 1.5 s";
    bed.frames(29);
    EXPECT_EQ(runningScreen(bed), "Loading_Screen");
    bed.frames(1);
    // Comparing pointers shows that the very same table object is back, with its state, and not a
    // new one of the same class.
    EXPECT_EQ(director().runningScene(), table);
    EXPECT_EQ(director().stackSize(), 1u);
}

// With replaceScene() there is no pusher to pop to, and popping the only scene would leave the
// game without a screen. The lobby opens instead, after the same 120 frames.
TEST_F(LoadingScreenTest, WithNothingBeneathTargetSixOpensTheLobby) {
    director().replaceScene(
        Loading_Screen::createScene(GameApp::current().session(), Loading_Screen::kBackToPusher));
    bed.frames(120);
    EXPECT_EQ(runningScreen(bed), "LevelScreen");
    EXPECT_EQ(director().stackSize(), 1u);
}

// Looks two levels down, since the art is a child of the screen node, which is itself a child of
// the scene. The sprite is recognised by its image name; without a match the result is null.
const engine::Sprite* backgroundOf(const engine::Scene* scene) {
    for (const auto& child : scene->children()) {
        for (const auto& part : child->children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(part.get());
            if (sprite != nullptr && sprite->image() == "SP_Bg.png") {
                return sprite;
            }
        }
    }
    return nullptr;
}

// On a screen longer or wider than the design, the full-screen art grows with it and leaves
// no bands.
TEST_F(LoadingScreenTest, SplashAndLoadingArtIsScaledToCoverTheScreen) {
    // BackgroundScale is a global and outlives this test's bed, so its value is kept here and put
    // back after the loop.
    const float keptScale = BackgroundScale;
    // Set before either scene is created, because the screens take the scale from this global.
    BackgroundScale = 1.25f;
    for (int i = 0; i < 2; ++i) {
        director().replaceScene(i == 0 ? SplashScreen::createScene(GameApp::current().session())
                                       : Loading_Screen::createScene(GameApp::current().session(),
                                                                     Loading_Screen::kStatistics));
        bed.frames(1);
        const engine::Sprite* background = backgroundOf(director().runningScene());
        ASSERT_NE(background, nullptr) << i;
        EXPECT_FLOAT_EQ(background->scale(), 1.25f) << (i == 0 ? "splash" : "loading");
    }
    BackgroundScale = keptScale;
}

// Needs the real images, so it is skipped unless ROULETTE_ASSETS names a folder that holds
// SP_Bg.png.
TEST(SplashPreloadTest, CachesTheFrameTexturesAtOneSecond) {
    const char* pack = std::getenv("ROULETTE_ASSETS");
    if (pack == nullptr || !std::filesystem::exists(std::filesystem::path(pack) / "SP_Bg.png")) {
        GTEST_SKIP() << "the asset pack is not built";
    }
    GameTestBed bed;
    const char* sample[] = {"Level_Spiner_Ani_3.png", "Coin_main_12.png",
                            "Image_Player_Status_Ani_16.png", "Level_Title_14.png"};
    // The images are copied before launch() so that the splash finds them when it loads its
    // textures. Four files stand for the whole set.
    for (const char* image : sample) {
        std::filesystem::copy_file(std::filesystem::path(pack) / image, bed.assetFolder() / image);
    }
    bed.app().launch();
    // After 59 frames nothing may be cached yet; frame 60 completes the first second and brings in
    // all four.
    bed.frames(59);
    for (const char* image : sample) {
        EXPECT_FALSE(bed.engine().textures().contains(image)) << image;
    }
    bed.frames(1);
    for (const char* image : sample) {
        EXPECT_TRUE(bed.engine().textures().contains(image)) << image;
    }
}

} // namespace
