// The GL renderer against the software one on a scene of the game's own art: the same list gives
// pictures within the screen walk's tolerance, and each kind of drawing fault (an image left
// out, a wrong transform, a wrong z order, a wrong blend) takes the picture outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "gles_test_bed.h"
#include "picture_difference.h"

namespace gles_test {
namespace {

using engine::DrawCommand;
using engine::DrawList;

// The fixture builds a fresh scene for each test, since gtest constructs a new fixture object
// every time. A change to the scene here changes what both renderers are given in every test
// below.
class GlPictureTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so nothing is drawn or compared
        // on a bed that did not start.
        ASSERT_TRUE(bed_.ok()) << bed_.error();
        engine::Scene& scene = bed_.scene();
        place(scene, "Daily_Reword_Bg_2.png", 320, 568);
        // Added after the background and before the popup, so it darkens only the background.
        scene.addChild(std::make_unique<engine::ColorLayer>(engine::Color4{0, 0, 0, 120},
                                                            engine::Size{640, 1136}));
        place(scene, "EarnCoin_Popup.png", 320, 568);
        // The turn gives one sprite a transform with more than scale and offset in it.
        place(scene, "EarnCoin_Coin.png", 320, 640)->setRotation(12);
        place(scene, "EarnCoin_Watch_Again.png", 320, 430);
        auto* label = scene.addChild(std::make_unique<engine::Label>("200 COINS", "", 48));
        label->setPosition(320, 760);
        label->setColor({255, 220, 90});
        label->setOutline({120, 0, 0, 255}, 2);
    }

    // The parent owns the sprite; the returned pointer is only for further settings, such as the
    // coin's rotation.
    engine::Sprite* place(engine::Node& parent, const char* image, float x, float y) {
        auto* sprite = parent.addChild(std::make_unique<engine::Sprite>(image));
        sprite->setPosition(x, y);
        return sprite;
    }

    GlesTestBed bed_;
};

// Index of the first command drawing the image. The image must be in the list, because callers
// erase or subscript with the result directly.
size_t commandOf(const DrawList& list, std::string_view image) {
    const auto found = std::find_if(list.commands.begin(), list.commands.end(),
                                    [&](const DrawCommand& c) { return c.image == image; });
    EXPECT_NE(found, list.commands.end()) << image;
    return static_cast<size_t>(found - list.commands.begin());
}

TEST_F(GlPictureTest, TheSameListGivesTheSamePictureWithinTheTolerance) {
    const DrawList list = bed_.list();
    const PictureDifference difference =
        comparePictures(bed_.drawWithSoftware(list), bed_.drawWithGles(list));
    EXPECT_TRUE(withinTolerance(difference)) << describe(difference);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits;
// apply damages the list in place.
struct Fault {
    const char* name;
    std::function<void(DrawList&)> apply;
};

class DrawingFaultTest : public GlPictureTest, public testing::WithParamInterface<Fault> {};

TEST_P(DrawingFaultTest, FailsTheComparison) {
    // Software draws the intact list and GL the damaged copy. The test above holds the undamaged
    // pair within the tolerance, so a difference beyond it comes from the fault.
    const DrawList right = bed_.list();
    DrawList wrong = right;
    GetParam().apply(wrong);
    const PictureDifference difference =
        comparePictures(bed_.drawWithSoftware(right), bed_.drawWithGles(wrong));
    EXPECT_FALSE(withinTolerance(difference)) << describe(difference);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DrawingFaultTest,
    testing::Values(
        Fault{"MissingSprite",
              [](DrawList& list) {
                  list.commands.erase(list.commands.begin() +
                                      static_cast<long>(commandOf(list, "EarnCoin_Coin.png")));
              }},
        Fault{"MovedSprite",
              [](DrawList& list) {
                  // The offset applies after the coin's rotation, so it moves straight along x.
                  list.commands[commandOf(list, "EarnCoin_Coin.png")].toPixel.tx += 24;
              }},
        Fault{"EnlargedButton",
              [](DrawList& list) {
                  // A reference, so the scaling reaches the list. The button is not rotated, so a
                  // and d carry its whole scale.
                  engine::AffineTransform& t =
                      list.commands[commandOf(list, "EarnCoin_Watch_Again.png")].toPixel;
                  t.a *= 1.3f;
                  t.d *= 1.3f;
              }},
        Fault{"PopupOverItsCoin",
              [](DrawList& list) {
                  // Both indices are taken before the swap; afterwards the popup is drawn later
                  // and covers the coin.
                  const size_t popup = commandOf(list, "EarnCoin_Popup.png");
                  const size_t coin = commandOf(list, "EarnCoin_Coin.png");
                  std::swap(list.commands[popup], list.commands[coin]);
              }},
        Fault{"AdditiveInsteadOfOver",
              [](DrawList& list) {
                  list.commands[commandOf(list, "EarnCoin_Watch_Again.png")].blend =
                      engine::BlendMode::Additive;
              }}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gles_test
