// The GL renderer's own rules: a lost context draws the same picture again, a surface of size 0
// draws nothing, a missing image is reported once, quads of one texture share a draw call, the
// picture is letterboxed into a surface of another shape, and GL errors are logged once a kind.
#include "platform/gles/gles_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/activity_log.h"
#include "gles_test_bed.h"

namespace gles_test {
namespace {

class GlesRendererTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bed_.ok()) << bed_.error(); }

    engine::Sprite* place(const char* image, float x, float y) {
        auto* sprite = bed_.scene().addChild(std::make_unique<engine::Sprite>(image));
        sprite->setPosition(x, y);
        return sprite;
    }

    GlesTestBed bed_;
};

TEST_F(GlesRendererTest, ALostContextDrawsTheSamePictureAgain) {
    place("Daily_Reword_Bg_2.png", 320, 568);
    place("EarnCoin_Popup.png", 320, 568)->setRotation(7);
    const engine::DrawList list = bed_.list();
    const gles::RgbaImage before = bed_.drawWithGles(list);
    std::string error;
    ASSERT_TRUE(bed_.pbuffer().recreateContext(error)) << error;
    bed_.renderer().surfaceCreated();
    const gles::RgbaImage after = bed_.drawWithGles(list);
    EXPECT_EQ(before.pixels, after.pixels);
    EXPECT_EQ(bed_.renderer().errors().kindsSeen(), 0u);
}

TEST_F(GlesRendererTest, DroppedResourcesAreMadeAgainForTheNextFrame) {
    place("EarnCoin_Popup.png", 320, 568);
    bed_.scene()
        .addChild(std::make_unique<engine::Label>("1,970", "missing-font.ttf", 30))
        ->setPosition(320, 300);
    engine::Renderer& renderer = bed_.renderer();
    EXPECT_EQ(renderer.frameSize(), (engine::Size{640, 1136}));
    const engine::DrawList list = bed_.list();
    const gles::RgbaImage before = bed_.drawWithGles(list);
    const uint64_t made = renderer.labelRasterizations();
    renderer.dropResources();
    const gles::RgbaImage after = bed_.drawWithGles(list);
    EXPECT_EQ(before.pixels, after.pixels);
    EXPECT_EQ(renderer.labelRasterizations(), made + 1);
    EXPECT_EQ(bed_.renderer().errors().kindsSeen(), 0u);
}

TEST_F(GlesRendererTest, ASurfaceOfSizeZeroDrawsNothingUntilARealSizeArrives) {
    place("EarnCoin_Popup.png", 320, 568);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    bed_.renderer().surfaceChanged(0, 0);
    const gles::RgbaImage untouched = bed_.drawWithGles(bed_.list());
    EXPECT_EQ(bed_.renderer().lastFrame().drawCalls, 0);
    EXPECT_TRUE(std::equal(untouched.pixel(320, 568), untouched.pixel(320, 568) + 3,
                           std::array<uint8_t, 3>{255, 0, 0}.begin()));
    bed_.renderer().surfaceChanged(640, 1136);
    bed_.drawWithGles(bed_.list());
    EXPECT_EQ(bed_.renderer().lastFrame().drawCalls, 1);
}

TEST_F(GlesRendererTest, AnImageThePackLacksIsDrawnAsNothingAndReportedOnce) {
    place("EarnCoin_Popup.png", 320, 568);
    engine::DrawList list = bed_.list();
    list.commands.push_back(list.commands.front());
    list.commands.back().image = "No_Such_Picture.png";
    for (int frame = 0; frame < 3; ++frame) {
        bed_.drawWithGles(list);
    }
    const auto& missing = bed_.engine().activity().missingAssets();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "No_Such_Picture.png"), 1);
    EXPECT_EQ(bed_.renderer().lastFrame().quads, 1);
}

// Small images share atlas pages, so turned and upright ones of different images go in one
// call; a picture too large for the atlas has a texture of its own.
TEST_F(GlesRendererTest, QuadsShareADrawCallUntilTheTextureOrBlendChanges) {
    for (int i = 0; i < 30; ++i) {
        place(i % 2 == 0 ? "EarnCoin_Coin.png" : "EarnCoin_Watch_Again.png", 40.0f + 18 * i, 300)
            ->setRotation(i % 3 == 0 ? 0.0f : 3.0f * i);
    }
    place("EarnCoin_Popup.png", 320, 568);
    bed_.drawWithGles(bed_.list());
    EXPECT_EQ(bed_.renderer().lastFrame().drawCalls, 1);
    EXPECT_EQ(bed_.renderer().lastFrame().quads, 31);
    place("Daily_Reword_Bg_2.png", 320, 568);
    place("EarnCoin_Coin.png", 320, 568);
    bed_.drawWithGles(bed_.list());
    EXPECT_EQ(bed_.renderer().lastFrame().drawCalls, 3);
}

TEST_F(GlesRendererTest, ThePictureIsLetterboxedIntoASurfaceOfAnotherShape) {
    EXPECT_EQ(gles::letterbox(1280, 1136, {640, 1136}), (gles::SurfaceRect{320, 0, 640, 1136}));
    EXPECT_EQ(gles::letterbox(640, 2272, {640, 1136}), (gles::SurfaceRect{0, 568, 640, 1136}));
    EXPECT_EQ(gles::letterbox(320, 568, {640, 1136}), (gles::SurfaceRect{0, 0, 320, 568}));
    EXPECT_EQ(gles::letterbox(0, 568, {640, 1136}), gles::SurfaceRect{});

    // The surface is told to be the pbuffer's lower half, which GL counts from the bottom.
    place("Daily_Reword_Bg_2.png", 320, 568);
    bed_.renderer().surfaceChanged(640, 1136 / 2);
    const gles::RgbaImage picture = bed_.drawWithGles(bed_.list());
    const uint8_t* bar = picture.pixel(20, 568 + 300);
    EXPECT_EQ(bar[0] + bar[1] + bar[2], 0) << "a black bar beside the picture";
    const uint8_t* inside = picture.pixel(320, 568 + 300);
    EXPECT_GT(inside[0] + inside[1] + inside[2], 0);
}

TEST_F(GlesRendererTest, EachKindOfGlErrorIsLoggedOnceAndDrawingGoesOn) {
    gles::GlErrorLog errors;
    glEnable(0x7fff); // no such capability
    EXPECT_FALSE(errors.check("glEnable"));
    glEnable(0x7fff);
    EXPECT_FALSE(errors.check("glEnable"));
    glBindTexture(0x7fff, 0);
    EXPECT_FALSE(errors.check("glBindTexture"));
    EXPECT_EQ(errors.kindsSeen(), 2u);
    EXPECT_TRUE(errors.check("glEnable"));

    place("EarnCoin_Popup.png", 320, 568);
    glEnable(0x7fff);
    bed_.drawWithGles(bed_.list());
    EXPECT_EQ(bed_.renderer().lastFrame().drawCalls, 1);
}

} // namespace
} // namespace gles_test
