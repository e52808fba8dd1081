/*
 * Checks the arithmetic that fits the game's picture into a window. One group compares the placed
 * rectangle for several window shapes, another maps window points back to game pixels, and the
 * last two cover the zoom that makes a window fit the screen and the size that results. Pixel
 * positions here count y from the top.
 */
#include "platform/desktop/letterbox.h"

#include "tests/support/case_names.h"
#include <gtest/gtest.h>

namespace desktop {
namespace {

// The expected rectangle is in window pixels: its position gives the width of the left bar and the
// height of the top one.
struct LetterboxCase {
    PixelSize window;
    PixelSize game;
    PixelRect expected;
};

class LetterboxRectTest : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxRectTest, FitsTheLargestPictureOfTheGameAspectCentred) {
    const LetterboxCase& c = GetParam();
    EXPECT_EQ(letterboxRect(c.window, c.game), c.expected);
}

// The tighter side sets the scale and the rest is split into two bars, rounded down. For 1080 ×
// 2340 in 800 × 800 the height decides: 1080 · 800 / 2340 is about 369, and (800 - 369) / 2 gives
// 215. A window without width gives an empty rectangle.
INSTANTIATE_TEST_SUITE_P(Cases, LetterboxRectTest,
                         testing::Values(
                             // Same size and same aspect at half size: no bars.
                             LetterboxCase{{640, 1136}, {640, 1136}, {0, 0, 640, 1136}},
                             LetterboxCase{{320, 568}, {640, 1136}, {0, 0, 320, 568}},
                             // Wider window: bars left and right.
                             LetterboxCase{{1000, 1136}, {640, 1136}, {180, 0, 640, 1136}},
                             // Taller window: bars above and below.
                             LetterboxCase{{640, 1500}, {640, 1136}, {0, 182, 640, 1136}},
                             // A phone's long screen in a square window.
                             LetterboxCase{{800, 800}, {1080, 2340}, {215, 0, 369, 800}},
                             // Nothing to show into.
                             LetterboxCase{{0, 600}, {640, 1136}, {0, 0, 0, 0}}),
                         test_names::describedBy([](const LetterboxCase& c) {
                             return "window " + std::to_string(c.window.width) + "x" +
                                    std::to_string(c.window.height) + " game " +
                                    std::to_string(c.game.width) + "x" +
                                    std::to_string(c.game.height);
                         }));

TEST(WindowToGamePixel, MapsThroughTheLetterboxAndFlagsTheBars) {
    const PixelSize game{640, 1136};
    const PixelRect picture = letterboxRect({1000, 568}, game); // half size, bars of 340
    ASSERT_EQ(picture, (PixelRect{340, 0, 320, 568}));

    // The point is 160 to the right of the picture's edge at 340; at half size that is game pixel
    // 320, and 284 becomes 568.
    const GamePoint centre = windowToGamePixel(picture, game, {500, 284});
    EXPECT_TRUE(centre.inside);
    EXPECT_FLOAT_EQ(centre.pixel.x, 320);
    EXPECT_FLOAT_EQ(centre.pixel.y, 568);

    // The picture's first column and row belong to it, so its corner is not counted as a bar.
    const GamePoint corner = windowToGamePixel(picture, game, {340, 0});
    EXPECT_TRUE(corner.inside);
    EXPECT_FLOAT_EQ(corner.pixel.x, 0);
    EXPECT_FLOAT_EQ(corner.pixel.y, 0);

    // On the left bar: clamped to the picture's edge and flagged.
    const GamePoint bar = windowToGamePixel(picture, game, {100, 100});
    // Only x is held to the edge, as 100 lies left of 340; y is within the picture and maps as
    // usual, 100 · 2 = 200.
    EXPECT_FALSE(bar.inside);
    EXPECT_FLOAT_EQ(bar.pixel.x, 0);
    EXPECT_FLOAT_EQ(bar.pixel.y, 200);
}

TEST(FitZoom, ShrinksToTheUsableAreaButNeverEnlarges) {
    // The smaller of the two ratios wins: the width would allow 3, the height only 1040 / 1136,
    // about 0.92.
    EXPECT_FLOAT_EQ(fitZoom({640, 1136}, {1920, 1040}), 1040.0f / 1136.0f);
    EXPECT_FLOAT_EQ(fitZoom({640, 1136}, {3840, 2160}), 1.0f);
    EXPECT_FLOAT_EQ(fitZoom({1080, 2340}, {1000, 4000}), 1000.0f / 1080.0f);
    // An empty usable area gives full size, not a zoom of zero.
    EXPECT_FLOAT_EQ(fitZoom({640, 1136}, {0, 0}), 1.0f);
}

TEST(ZoomedSize, RoundsAndKeepsAtLeastOnePixel) {
    EXPECT_EQ(zoomedSize({640, 1136}, 0.5f), (PixelSize{320, 568}));
    EXPECT_EQ(zoomedSize({1080, 2340}, 0.3f), (PixelSize{324, 702}));
    // 640 · 0.0001 is 0.064 and 1136 · 0.0001 is 0.1136; both round to 0 and are raised to 1, so
    // the size is never empty.
    EXPECT_EQ(zoomedSize({640, 1136}, 0.0001f), (PixelSize{1, 1}));
}

} // namespace
} // namespace desktop
