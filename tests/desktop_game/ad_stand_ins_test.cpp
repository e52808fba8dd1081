// The desktop's ad stand-ins over the real game in a window on a virtual X display, judged on the
// window's picture: the app-open ad says what it is, the offline badge leaves the lobby's
// buttons visible, and F9 takes the banner away.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_app.h"
#include "platform/desktop/overlay_canvas.h"
#include "platform/desktop/video_overlay.h"
#include "state/comman_bridge.h"
#include "tests/desktop_game/windowed_game.h"
#include "tests/support/temp_dir.h"

namespace desktop {
namespace {

using desktop_test::XvfbDisplay;
using namespace window_test;

class AdStandInsTest : public testing::TestWithParam<PixelSize> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!XvfbDisplay::installed())
            GTEST_SKIP() << "Xvfb is not installed (./dev test installs it)";
        display_ = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(display_->ok()) << display_->error();
        game_ = std::make_unique<WindowedGame>(data_.path(), GetParam());
        ASSERT_TRUE(game_->ok()) << game_->error();
    }
    void TearDown() override {
        game_.reset();
        display_.reset();
    }

    // Through the splash to the lobby under the app-open ad.
    void reachTheAppOpenAd() {
        ASSERT_TRUE(game_->framesUntil([this] { return game_->panels().hasModal(); }))
            << "no app-open ad";
    }
    // The lobby with its banner, the app-open ad closed.
    void reachTheLobby() {
        reachTheAppOpenAd();
        game_->pressKey(SDLK_ESCAPE);
        ASSERT_TRUE(game_->framesUntil([this] {
            return game_->screenName() == "LevelScreen" && !game_->panels().hasModal() &&
                   game_->panels().bannerShown();
        })) << "no lobby with a banner";
        game_->frames(90); // the lobby's entrance settles
    }

    TempDir data_;
    std::unique_ptr<XvfbDisplay> display_;
    std::unique_ptr<WindowedGame> game_;
};

// The title band of an ad video as the overlay draws `title` there, on an empty picture.
SurfacePtr titleAlone(PixelSize picture, const char* title) {
    OffscreenCanvas canvas(picture);
    OverlayCanvas overlay(canvas.renderer(), picture);
    VideoOverlay(VideoKind::AppOpen, picture, 0, 3, {}).draw(overlay);
    const int unit = std::max(8, picture.width / 20);
    const SDL_Rect band{unit, picture.height / 3, picture.width - 2 * unit, unit * 3};
    overlay.fill(band, {34, 46, 78, 255});
    overlay.text(title, unit * 3 / 2, {255, 196, 64, 255}, picture.width / 2,
                 picture.height / 3 + unit * 2);
    SDL_Surface& drawn = canvas.picture();
    return SurfacePtr(SDL_ConvertSurface(&drawn, drawn.format, 0));
}

TEST_P(AdStandInsTest, TheFirstLaunchsAppOpenAdIsNoWelcomeBack) {
    reachTheAppOpenAd();
    game_->frames(1);
    const SurfacePtr window = game_->picture("app-open-ad");
    ASSERT_TRUE(window);
    const PixelSize picture = GetParam();
    const int unit = std::max(8, picture.width / 20);
    const PixelRect band{unit, picture.height / 3, picture.width - 2 * unit, unit * 3};
    const SurfacePtr appOpen = titleAlone(picture, "App-open ad");
    const SurfacePtr welcomeBack = titleAlone(picture, "Welcome back ad");
    EXPECT_LT(differingShare(*window, *appOpen, band), 0.01);
    EXPECT_GT(differingShare(*window, *welcomeBack, band), 0.02);
}

TEST_P(AdStandInsTest, TheOfflineBadgeLeavesTheLobbysButtonsInSight) {
    reachTheLobby();
    // Offline, the banner goes and the lobby takes the whole window; once it has, the badge is
    // all that differs from the same lobby back online (the banner returns only when asked for).
    game_->pressKey(SDLK_F9);
    game_->frames(60);
    ASSERT_TRUE(game_->session().host().isOffline());
    const SurfacePtr offline = game_->picture("lobby-offline");
    game_->pressKey(SDLK_F9);
    ASSERT_FALSE(game_->session().host().isOffline());
    const SurfacePtr online = game_->picture("lobby-online");
    ASSERT_TRUE(online && offline);
    const PixelRect badge = game_->panels().offlineBadge();
    EXPECT_GT(differingShare(*online, *offline, badge), 0.5) << "the badge shows where it is";

    const auto buttons = game_->imageBoxes("Level_btn_");
    ASSERT_GE(buttons.size(), 5u) << "sound, like us, help, statistics and play";
    for (const PixelRect& button : buttons) {
        EXPECT_FALSE(overlaps(button, badge))
            << "a button at " << button.x << "," << button.y << " lies under the badge";
    }
    for (const char* image : {"Level_btn_Sound", "Level_btn_FaceBook"}) {
        const auto boxes = game_->imageBoxes(image);
        ASSERT_EQ(boxes.size(), 1u) << image;
        EXPECT_LT(differingShare(*online, *offline, boxes[0]), 0.01) << image;
    }
}

TEST_P(AdStandInsTest, GoingOfflineTakesTheBannerAway) {
    reachTheLobby();
    const PixelSize picture = GetParam();
    const int banner = bannerHeightFor(picture);
    // A stretch of a row inside the strip, clear of its frame and of the badge to come.
    const PixelRect strip{picture.width / 10, picture.height - banner / 2, picture.width / 5, 1};
    const SurfacePtr online = game_->picture("banner-online");
    ASSERT_TRUE(online);
    EXPECT_EQ(pixelAt(*online, strip.x, strip.y) & 0xffffff, 0xfafafau) << "the banner strip";
    game_->pressKey(SDLK_F9);
    game_->frames(30);
    EXPECT_FALSE(game_->panels().bannerShown());
    const SurfacePtr offline = game_->picture("banner-offline");
    ASSERT_TRUE(offline);
    EXPECT_GT(differingShare(*online, *offline, strip), 0.9) << "the strip is gone";
    // The game's view is whole again: the lobby reaches down to the bottom edge.
    EXPECT_EQ(GameApp::current().session().bridge().GetFloatUserDefault("AdScaleRatio"), 1.0f);
}

std::string sizeName(const testing::TestParamInfo<PixelSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AdStandInsTest,
                         testing::Values(PixelSize{640, 1136}, PixelSize{1080, 2340}), sizeName);

} // namespace
} // namespace desktop
