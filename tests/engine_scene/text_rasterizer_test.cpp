#include "engine/scene/text_rasterizer.h"

#include <gtest/gtest.h>

#include "engine/scene/font_library.h"
#include "engine/system/file_system.h"

namespace engine {
namespace {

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
            inked += p[3] == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 30);
}

} // namespace
} // namespace engine
