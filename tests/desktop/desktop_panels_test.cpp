/*
 * Checks by pixels what the desktop panels paint, and by plain numbers how tall the banner is for
 * a given window. The fixture lets the panels draw through an overlay canvas onto an offscreen
 * picture of 640 x 1136. The drawing tests first set up the panels, then call draw and sample
 * pixels of the picture it returns. Light and dark are judged by the low byte of the ARGB value,
 * which is the blue channel.
 */
#include "platform/desktop/desktop_panels.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "platform/desktop/dialog_overlay.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/overlay_canvas.h"
#include "platform/desktop/sdl_libraries.h"
#include "platform/desktop/video_overlay.h"

namespace desktop {
namespace {

using desktop_test::pixelAt;

class DesktopPanelsDrawTest : public testing::Test {
protected:
    // Clears to opaque black before the panels draw, so any other colour in the picture comes from
    // them and not from an earlier call.
    SDL_Surface& draw(const char* name) {
        SDL_SetRenderDrawColor(&canvas_.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(&canvas_.renderer());
        panels_.draw(overlay_);
        SDL_Surface& picture = canvas_.picture();
        if (const char* keep = std::getenv("ROULETTE_KEEP_SCREENSHOTS")) {
            std::string error;
            savePng(picture, std::string(keep) + "/" + name + ".png", error);
        }
        return picture;
    }

    // Members are built in this order and destroyed in reverse: overlay_ takes the renderer of
    // canvas_, so canvas_ must stand before it.
    SdlLibraries libraries_{0};
    OffscreenCanvas canvas_{{640, 1136}};
    OverlayCanvas overlay_{canvas_.renderer(), {640, 1136}};
    DesktopPanels panels_{{640, 1136}};
};

TEST_F(DesktopPanelsDrawTest, BannerStripLiesAlongTheBottomEdge) {
    panels_.showBanner(bannerHeightFor({640, 1136}));
    SDL_Surface& picture = draw("banner");
    // The strip is 100 pixels tall here and fills rows 1036 to 1135, so row 1035 is the last one
    // that must stay black.
    EXPECT_EQ(pixelAt(picture, 320, 1136 - 101), desktop_test::kBlack);
    EXPECT_GT(pixelAt(picture, 50, 1136 - 50) & 0xff, 200u);
}

TEST_F(DesktopPanelsDrawTest, ModalPanelsCoverThePictureAndDrawTheirText) {
    panels_.open(std::make_unique<VideoOverlay>(VideoKind::Rewarded, PixelSize{640, 1136}, 0, 5,
                                                VideoOverlay::Events{}));
    SDL_Surface& video = draw("video");
    EXPECT_NE(pixelAt(video, 5, 5), desktop_test::kBlack);
    panels_.back();
    panels_.setOfflineBadge(true);
    panels_.open(std::make_unique<DialogOverlay>(PixelSize{640, 1136}, "Alert",
                                                 "Exceeding Table Limit",
                                                 std::vector<DialogButton>{{"OK", {}}}, 0));
    SDL_Surface& dialog = draw("dialog");
    // The dialog's panel is light; its title is dark text on it.
    EXPECT_GT(pixelAt(dialog, 80, 568) & 0xff, 200u);
    bool darkText = false;
    // Scans a box where the title is expected and stops at the first dark pixel, so the test does
    // not depend on exact glyph positions.
    for (int x = 200; x < 440 && !darkText; ++x)
        for (int y = 440; y < 520 && !darkText; ++y)
            darkText = (pixelAt(dialog, x, y) & 0xff) < 60;
    EXPECT_TRUE(darkText);
}

// The longest alert the game shows, the saved game's notice, wraps inside the dialog's panel.
TEST_F(DesktopPanelsDrawTest, TheSavedGamesNoticeWrapsInsideTheDialog) {
    const std::string notice = "Your saved game was damaged; it was restored from what could "
                               "still be read of it and its last good copy.";
    panels_.open(std::make_unique<DialogOverlay>(PixelSize{640, 1136}, "Alert", notice,
                                                 std::vector<DialogButton>{{"OK", {}}}, 0));
    SDL_Surface& dialog = draw("store-notice");
    // Nothing of the text reaches the picture's edges: every line stays on the light panel.
    for (int y = 300; y < 836; ++y) {
        // Row 300 is the reference for each column; a glyph running off the side would make some
        // row differ from it.
        EXPECT_EQ(pixelAt(dialog, 2, y) & 0xff, pixelAt(dialog, 2, 300) & 0xff) << y;
        EXPECT_EQ(pixelAt(dialog, 637, y) & 0xff, pixelAt(dialog, 637, 300) & 0xff) << y;
    }
}

} // namespace
} // namespace desktop

namespace desktop {
namespace {

// A phone's banner: as wide as the portrait game's picture, whatever the window's shape.
TEST(BannerHeight, FollowsTheWidthOfThePortraitPictureTheGameShows) {
    EXPECT_EQ(bannerHeightFor({640, 1136}), 100);
    // Whole-number division drops the fraction: 1080 * 50 / 320 is 168.75, expected as 168.
    EXPECT_EQ(bannerHeightFor({1080, 2340}), 168);
    EXPECT_EQ(bannerHeightFor({1536, 2048}), 240);
    // In a landscape window the height sets the picture's width: 1080 * 640 / 1136 is about 608,
    // so the banner is 95 tall and not 2340 * 50 / 320 = 365.
    EXPECT_EQ(bannerHeightFor({2340, 1080}), 608 * 50 / 320);
    EXPECT_EQ(bannerHeightFor({1136, 640}), 360 * 50 / 320);
}

} // namespace
} // namespace desktop
