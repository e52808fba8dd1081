// The frame counter over the real game in a window: hidden until F3 (or --show-fps), then drawn
// in the bottom-left corner of the window's picture, and hidden again by F3.
#include <gtest/gtest.h>

#include <memory>

#include "tests/desktop_game/windowed_game.h"
#include "tests/support/temp_dir.h"

namespace desktop {
namespace {

using desktop_test::XvfbDisplay;
using namespace window_test;

constexpr PixelSize kPicture{640, 1136};

// The corner the counter takes.
PixelRect counterCorner() {
    const int unit = kPicture.width / 20;
    return {unit / 4, kPicture.height - 2 * unit, unit * 6, unit * 3 / 2};
}

class FrameCounterWindowTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!XvfbDisplay::installed())
            GTEST_SKIP() << "Xvfb is not installed (./dev test installs it)";
        display_ = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(display_->ok()) << display_->error();
    }

    TempDir data_;
    std::unique_ptr<XvfbDisplay> display_;
};

TEST_F(FrameCounterWindowTest, F3ShowsAndHidesTheCounter) {
    WindowedGame game(data_.path(), kPicture);
    ASSERT_TRUE(game.ok()) << game.error();
    game.frames(30); // the splash screen, which stands still
    EXPECT_FALSE(game.session().loop().frameCounter().shown()) << "off by default";
    const SurfacePtr before = game.picture("counter-hidden");
    game.pressKey(SDLK_F3);
    game.frames(1);
    EXPECT_TRUE(game.session().loop().frameCounter().shown());
    const SurfacePtr shown = game.picture("counter-shown");
    game.pressKey(SDLK_F3);
    game.frames(1);
    const SurfacePtr after = game.picture("counter-hidden-again");
    ASSERT_TRUE(before && shown && after);
    EXPECT_GT(differingShare(*before, *shown, counterCorner()), 0.05) << "its text shows";
    EXPECT_LT(differingShare(*before, *after, counterCorner()), 0.01);
    const PixelRect rest{0, 0, kPicture.width, kPicture.height / 2};
    EXPECT_LT(differingShare(*before, *shown, rest), 0.01) << "only the corner changes";
}

TEST_F(FrameCounterWindowTest, ShowFpsStartsWithTheCounterShown) {
    WindowedGame game(data_.path(), kPicture, /*showFps=*/true);
    ASSERT_TRUE(game.ok()) << game.error();
    game.frames(30);
    EXPECT_TRUE(game.session().loop().frameCounter().shown());
    EXPECT_GT(game.session().loop().frameCounter().framesPerSecond(), 0);
}

} // namespace
} // namespace desktop
