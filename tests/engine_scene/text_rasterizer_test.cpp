/*
 * Checks the pictures TextRasterizer makes from text and a style: their size, their pixel format,
 * and where the ink falls. Size is compared with what FontLibrary measures for the same font, text
 * and weight. The remaining tests read pixels directly, and their thresholds leave room for
 * smoothed edges and for differences between fonts. Apart from one deliberately bad path, they use
 * the system's default font, so no exact glyph shape is assumed.
 */
#include "engine/scene/text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/scene/font_library.h"
#include "engine/system/file_system.h"

namespace engine {
namespace {

// One text and style to rasterize; the name becomes the suffix of the test's name, so it has to be
// unique and free of spaces and punctuation.
struct PictureCase {
    const char* name;
    const char* text;
    int pixelSize;
    bool bold;
    int outlinePixels;
};

class TextPictureSize : public testing::TestWithParam<PictureCase> {};

// What a label measures is what is drawn: the picture has the measured box's size, bold lines,
// whose glyphs are widened, and outlined or shrunk ones included, so no renderer stretches it.
TEST_P(TextPictureSize, IsTheBoxTheFontLibraryMeasures) {
    const std::filesystem::path font = FileSystem::defaultFontPath();
    // Without a font the picture would be empty, and the size mismatch would hide the real cause.
    ASSERT_FALSE(font.empty()) << "no system font installed";
    const PictureCase& c = GetParam();
    TextStyle style;
    style.font = font;
    style.pixelSize = c.pixelSize;
    style.bold = c.bold;
    style.outlinePixels = c.outlinePixels;
    TextRasterizer rasterizer;
    const RgbaImage picture = rasterizer.rasterize(c.text, style);
    FontLibrary fonts;
    // The measured box leaves out the outline, which adds its width on both sides: an outline of 2
    // makes the picture 4 pixels wider and 4 higher.
    const Size measured = fonts.measure(font, static_cast<float>(c.pixelSize), c.text, c.bold);
    EXPECT_EQ(picture.width, static_cast<int>(measured.width) + 2 * c.outlinePixels);
    EXPECT_EQ(picture.height, static_cast<int>(measured.height) + 2 * c.outlinePixels);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextPictureSize,
                         testing::Values(PictureCase{"plain", "999,999", 30, false, 0},
                                         PictureCase{"shrunk", "999,999", 11, false, 0},
                                         PictureCase{"bold", "Win :- 360,000,000", 27, true, 0},
                                         PictureCase{"outlined", "BALANCE", 24, false, 2},
                                         PictureCase{"boldOutlinedLines", "LAST WIN\n1,970", 22,
                                                     true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextRasterizer, DrawsNothingForNoTextOrAFontThatCannotBeOpened) {
    TextRasterizer rasterizer;
    TextStyle style;
    style.font = FileSystem::defaultFontPath();
    EXPECT_TRUE(rasterizer.rasterize("", style).empty());
    // Line breaks alone give lines but no glyphs, and that counts as no text.
    EXPECT_TRUE(rasterizer.rasterize("\n\n", style).empty());
    style.font = "/no/such/font.ttf";
    EXPECT_TRUE(rasterizer.rasterize("12", style).empty());
}

// Premultiplied: no channel of a pixel exceeds its alpha, and the glyphs leave ink.
TEST(TextRasterizer, ThePictureIsPremultipliedAndInked) {
    TextRasterizer rasterizer;
    TextStyle style;
    style.font = FileSystem::defaultFontPath();
    style.pixelSize = 28;
    style.color = {250, 200, 30, 255};
    const RgbaImage picture = rasterizer.rasterize("8,8", style);
    ASSERT_FALSE(picture.empty());
    int inked = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.pixel(x, y);
            EXPECT_LE(std::max({p[0], p[1], p[2]}), p[3]) << x << "," << y;
            // Only fully opaque pixels count, so a picture of nothing but faint edges would fail
            // the check below.
            inked += p[3] == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 30);
}

// Tells whether a pixel in the half-open ranges [x0, x1) and [y0, y1) has any alpha. The ranges
// are not clipped, so the caller must keep them within the picture.
bool anyInk(const RgbaImage& picture, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (picture.pixel(x, y)[3] > 0)
                return true;
    return false;
}

TEST(TextRasterizer, AShortLineFollowsTheAlignment) {
    for (const auto& [alignment, inkLeft, inkRight] :
         {std::tuple{TextAlignment::Left, true, false},
          std::tuple{TextAlignment::Right, false, true}}) {
        TextRasterizer rasterizer;
        TextStyle style;
        style.font = FileSystem::defaultFontPath();
        style.pixelSize = 30;
        style.alignment = alignment;
        // The long first line sets the width. The single W below fills about an eighth of it, so
        // it fits within one outer third and leaves the opposite third empty.
        const RgbaImage text = rasterizer.rasterize("WWWWWWWW\nW", style);
        ASSERT_FALSE(text.empty());
        const int lineTop = text.height / 2, third = text.width / 3;
        EXPECT_EQ(anyInk(text, 0, third, lineTop, text.height), inkLeft);
        EXPECT_EQ(anyInk(text, text.width - third, text.width, lineTop, text.height), inkRight);
    }
}

TEST(TextRasterizer, TheOutlineSurroundsTheFillInItsOwnColour) {
    TextRasterizer rasterizer;
    TextStyle style;
    style.font = FileSystem::defaultFontPath();
    style.pixelSize = 60;
    style.color = {255, 255, 255, 255};
    style.outlinePixels = 4;
    style.outlineColor = {255, 0, 0, 255};
    const RgbaImage text = rasterizer.rasterize("I", style);
    ASSERT_FALSE(text.empty());
    // Walk the middle row from the left: the first opaque pixel is the outline's red, and the
    // stroke's inside is white.
    const int y = text.height / 2;
    int x = 0;
    while (x < text.width && text.pixel(x, y)[3] < 250)
        ++x;
    // If no opaque pixel was found, x equals the width, and the reads below would leave the row.
    ASSERT_LT(x, text.width);
    // The limits are loose because the outline's edge may be slightly blended; at an alpha of 250
    // or more, premultiplying barely lowers the red.
    EXPECT_GE(text.pixel(x, y)[0], 215);
    EXPECT_LE(text.pixel(x, y)[1], 40);
    bool sawWhite = false;
    for (int i = x; i < text.width; ++i)
        sawWhite = sawWhite ||
                   std::min({text.pixel(i, y)[0], text.pixel(i, y)[1], text.pixel(i, y)[2]}) > 235;
    EXPECT_TRUE(sawWhite);
}

} // namespace
} // namespace engine
