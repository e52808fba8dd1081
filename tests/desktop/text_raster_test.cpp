/*
 * Checks how text becomes a picture and how one picture is laid over another. The text tests share
 * a fixture that finds a system font and hands it to rasterizeText through a font cache, then
 * measure the surface or look for ink in parts of it, since exact pixels depend on the font
 * installed. The compositing tests need no font: they build tiny ARGB surfaces by hand and compare
 * pixel values.
 */
#include "platform/desktop/text_raster.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "engine/system/file_system.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/sdl_libraries.h"

namespace desktop {
namespace {

using desktop_test::pixelAt;

class TextRasterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries_.ok()) << libraries_.error();
        font_ = engine::FileSystem::defaultFontPath();
        // The tests need a real font, so a machine without one fails here instead of in each
        // measurement.
        ASSERT_FALSE(font_.empty()) << "no system font installed";
    }
    TextStyle style(int size, engine::TextAlignment alignment = engine::TextAlignment::Center) {
        TextStyle s;
        s.font = font_;
        s.pixelSize = size;
        s.alignment = alignment;
        return s;
    }
    // Columns [from, to) of a row band that hold any visible pixel.
    bool anyInk(const SDL_Surface& s, int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((pixelAt(s, x, y) >> 24) > 0)
                    return true;
        return false;
    }

    // Declared before the font cache so that it is destroyed after it, with the libraries still up
    // while the cache goes.
    SdlLibraries libraries_{0};
    FontCache fonts_;
    std::filesystem::path font_;
};

TEST_F(TextRasterTest, SizeIsWidestLineByLineCountPlusOutline) {
    TextStyle plain = style(30);
    SurfacePtr one = rasterizeText(fonts_, "8888", plain);
    SurfacePtr two = rasterizeText(fonts_, "8888\n8", plain);
    ASSERT_TRUE(one && two);
    const int lineHeight = TTF_FontLineSkip(fonts_.font(font_, 30, 0, false));
    EXPECT_EQ(one->h, lineHeight);
    EXPECT_EQ(two->h, 2 * lineHeight);
    // The second line is shorter, so the width is still that of the first.
    EXPECT_EQ(two->w, one->w);

    TextStyle outlined = plain;
    outlined.outlinePixels = 3;
    SurfacePtr framed = rasterizeText(fonts_, "8888", outlined);
    ASSERT_TRUE(framed);
    // An outline of 3 pixels is added on both sides, hence 6 more each way.
    EXPECT_EQ(framed->w, one->w + 6);
    EXPECT_EQ(framed->h, one->h + 6);
}

TEST_F(TextRasterTest, ShortLineFollowsTheAlignment) {
    // The two flags tell whether the short line's ink is expected in the left and in the right
    // third of the picture.
    for (const auto& [alignment, inkLeft, inkRight] :
         {std::tuple{engine::TextAlignment::Left, true, false},
          std::tuple{engine::TextAlignment::Right, false, true}}) {
        SurfacePtr text = rasterizeText(fonts_, "WWWWWWWW\nW", style(30, alignment));
        ASSERT_TRUE(text);
        // With two lines of equal height and no outline, the second starts at half the height. One
        // W is about an eighth of the width, so it fits within a third and leaves the opposite
        // third empty.
        const int lineTop = text->h / 2, third = text->w / 3;
        EXPECT_EQ(anyInk(*text, 0, third, lineTop, text->h), inkLeft);
        EXPECT_EQ(anyInk(*text, text->w - third, text->w, lineTop, text->h), inkRight);
    }
}

TEST_F(TextRasterTest, OutlineSurroundsTheFillInItsOwnColour) {
    TextStyle s = style(60);
    s.color = {255, 255, 255, 255};
    s.outlinePixels = 4;
    s.outlineColor = {255, 0, 0, 255};
    SurfacePtr text = rasterizeText(fonts_, "I", s);
    ASSERT_TRUE(text);
    // Walk the middle row from the left: the first opaque pixel is the outline's red, and the
    // stroke's inside is white.
    const int y = text->h / 2;
    int x = 0;
    // Skips the half-transparent pixels of the smoothed edge, whose alpha is below 250.
    while (x < text->w && (pixelAt(*text, x, y) >> 24) < 250)
        ++x;
    // Reaching the right edge would mean no opaque pixel was found, and the next read would fall
    // outside the picture.
    ASSERT_LT(x, text->w);
    EXPECT_LE(desktop_test::channelDistance(pixelAt(*text, x, y), desktop_test::kRed), 40);
    bool sawWhite = false;
    for (int i = x; i < text->w; ++i)
        sawWhite = sawWhite ||
                   desktop_test::channelDistance(pixelAt(*text, i, y), desktop_test::kWhite) < 20;
    EXPECT_TRUE(sawWhite);
}

TEST_F(TextRasterTest, NothingToShowGivesNoPicture) {
    EXPECT_EQ(rasterizeText(fonts_, "", style(20)), nullptr);
    // Line breaks alone count as no text, not as a tall empty picture.
    EXPECT_EQ(rasterizeText(fonts_, "\n\n", style(20)), nullptr);
    TextStyle missing = style(20);
    missing.font = "/nonexistent/font.ttf";
    EXPECT_EQ(rasterizeText(fonts_, "12", missing), nullptr);
}

TEST(CompositeOver, BlendsStraightAlphaOverTransparentAndOpaque) {
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* d = static_cast<uint32_t*>(dst->pixels);
    auto* s = static_cast<uint32_t*>(src->pixels);
    d[0] = 0x00000000; // transparent
    d[1] = 0xff0000ff; // opaque blue
    s[0] = 0x80ff0000; // half red
    s[1] = 0x80ff0000;
    compositeOver(*dst, *src, 0, 0);
    // Over nothing the colour keeps its value (no darkening) and its alpha.
    EXPECT_EQ(d[0], 0x80ff0000u);
    // Over opaque blue: opaque, half red and half blue.
    EXPECT_EQ(d[1] >> 24, 0xffu);
    // An alpha of 0x80 is 128 of 255: red gets 128 and blue keeps the other 127, give or take one
    // for rounding.
    EXPECT_NEAR(static_cast<int>((d[1] >> 16) & 0xff), 128, 1);
    EXPECT_NEAR(static_cast<int>(d[1] & 0xff), 127, 1);
}

TEST(CompositeOver, ClipsAtTheEdges) {
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(dst.get(), nullptr, 0);
    SDL_FillRect(src.get(), nullptr, 0xffffffff);
    // Moved one right and one up, only the source's lower left pixel lands inside, at (1, 0); the
    // other three fall past the top or right edge and must not be written.
    compositeOver(*dst, *src, 1, -1);
    EXPECT_EQ(pixelAt(*dst, 1, 0), 0xffffffffu);
    EXPECT_EQ(pixelAt(*dst, 0, 0), 0u);
    EXPECT_EQ(pixelAt(*dst, 1, 1), 0u);
}

} // namespace
} // namespace desktop
