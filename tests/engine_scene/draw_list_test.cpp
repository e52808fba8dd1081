// The draw list: what a renderer is told to draw, in draw order, without knowing node types.
#include "engine/scene/draw_list.h"

#include <gtest/gtest.h>

#include "engine/scene/color_layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "engine/scene/view.h"
#include "scene_test_support.h"

namespace {

using engine::DrawKind;
using engine::DrawList;

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sizes matter to the expected numbers below: a.png is 20 × 10, so half of it is 10 ×
        // 5 and a quarter of its width is 5.
        test_.addImage("a.png", 20, 10);
        test_.addImage("b.png", 8, 8);
        scene_ = test_.runScene();
    }
    // The parent takes ownership; the returned pointer is for setting up the sprite and for
    // comparing it with a command's owner.
    engine::Sprite* sprite(engine::Node& parent, const char* image, int z = 0) {
        return parent.addChild(std::make_unique<engine::Sprite>(image), z);
    }
    // Starts from an empty list on each call, so a list built earlier can be compared with one
    // built after a change.
    DrawList build() {
        DrawList list;
        engine::buildDrawList(test_.director(), test_.engine->view(), list);
        return list;
    }

    scene_test::TestEngine test_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(DrawListTest, NodesComeInDrawOrderAndHiddenOrEmptyOnesAreLeftOut) {
    engine::Sprite* parent = sprite(*scene_, "a.png");
    // The tags give the expected drawing order, not the order of adding: a child with negative z
    // comes before its parent, and one with positive z after it.
    sprite(*parent, "b.png", 1)->setTag(3);
    sprite(*parent, "b.png", -1)->setTag(1);
    sprite(*scene_, "a.png")->setVisible(false);
    sprite(*scene_, "b.png")->setOpacity(0);
    auto* squashed = sprite(*scene_, "a.png");
    // A zero scale flattens the whole subtree, so the visible child added next must disappear
    // along with its parent.
    squashed->setScale(0);
    sprite(*squashed, "b.png");
    scene_->addChild(std::make_unique<engine::Sprite>("no_such.png")); // 0 × 0: nothing

    const DrawList list = build();
    // Eight sprites were added and five drop out: the hidden one, the transparent one, the
    // squashed one with its child, and the one without an image.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].owner, parent->childByTag(1));
    EXPECT_EQ(list.commands[1].owner, parent);
    EXPECT_EQ(list.commands[2].owner, parent->childByTag(3));
    for (const auto& command : list.commands) {
        EXPECT_EQ(command.kind, DrawKind::Image);
    }
}

TEST_F(DrawListTest, TransformsGoToFramePixelsWithYDown) {
    engine::Sprite* s = sprite(*scene_, "a.png");
    // The position is the sprite's centre, so its bottom-left corner lies at (100 - 10, 50 - 5) =
    // (90, 45). Counting y from the top of the frame turns 45 into height - 45. The numbers hold
    // because this view has one pixel to a point.
    s->setPosition(100, 50);
    const DrawList list = build();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& command = list.commands[0];
    EXPECT_EQ(command.local, (engine::Rect{0, 0, 20, 10}));
    const engine::Size frame = test_.engine->view().frameSize();
    const engine::Vec2 corner = command.toPixel.apply({0, 0}); // the bottom-left corner
    EXPECT_FLOAT_EQ(corner.x, 90);
    EXPECT_FLOAT_EQ(corner.y, frame.height - 45);
    EXPECT_EQ(list.framePixels, frame);
}

TEST_F(DrawListTest, EachKindSaysWhatToDraw) {
    auto* flipped = sprite(*scene_, "a.png");
    // Mirroring leaves the local rectangle alone and swaps the horizontal texture edges, so u runs
    // from 1 to 0.
    flipped->setFlippedX(true);
    flipped->setColor({10, 20, 30});
    flipped->setOpacity(128);
    auto* layer = scene_->addChild(
        std::make_unique<engine::ColorLayer>(engine::Color4{1, 2, 3, 200}, engine::Size{5, 6}));
    auto* bar = scene_->addChild(std::make_unique<engine::ProgressBar>("a.png"));
    // A midpoint at the left edge and a change rate along x alone make the bar grow rightwards at
    // full height. At 25 percent it is 20 × 0.25 = 5 wide, and the texture is cut at u = 0.25 to
    // match, so the image is cropped and not squeezed.
    bar->setMidpoint({0, 0.5f});
    bar->setChangeRate({1, 0});
    bar->setPercentage(25);
    auto* item = scene_->addChild(std::make_unique<engine::MenuItem>("a.png", "b.png", nullptr));

    const DrawList list = build();
    // All four nodes share the same z, so the commands follow the order in which they were added.
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].region, (engine::TextureRegion{1, 0, 0, 1})) << "mirrored";
    EXPECT_EQ(list.commands[0].color, (engine::Color4{10, 20, 30, 128}));
    EXPECT_EQ(list.commands[1].kind, DrawKind::Fill);
    EXPECT_EQ(list.commands[1].owner, layer);
    EXPECT_EQ(list.commands[1].local, (engine::Rect{0, 0, 5, 6}));
    EXPECT_EQ(list.commands[2].image, "a.png");
    EXPECT_EQ(list.commands[2].local, (engine::Rect{0, 0, 5, 10})) << "a quarter of the bar";
    EXPECT_FLOAT_EQ(list.commands[2].region.u1, 0.25f);
    EXPECT_EQ(list.commands[3].owner, item);
    EXPECT_TRUE(list.commands[3].localFromImageSize);
    // Selecting changes only the node; the list already built stays as it was, hence the second
    // build.
    item->select();
    EXPECT_EQ(build().commands[3].image, "b.png") << "the pressed image";
}

TEST_F(DrawListTest, AFadeEndsTheListWithAFillOverTheWholeFrame) {
    sprite(*scene_, "a.png");
    test_.director().replaceSceneWithFade(std::make_unique<engine::Scene>(), 1.0f, {9, 8, 7});
    // Ten steps are a sixth of the 1 s fade. The incoming scene is empty, so the image command
    // shows that the outgoing scene is still being drawn beneath the fill.
    test_.step(10);
    const DrawList list = build();
    ASSERT_EQ(list.commands.size(), 2u);
    const auto& fade = list.commands.back();
    EXPECT_EQ(fade.kind, DrawKind::Fill);
    // The fade belongs to no node, so code that reads a command's owner has to expect null.
    EXPECT_EQ(fade.owner, nullptr);
    EXPECT_EQ(fade.local.size, test_.engine->view().frameSize());
    EXPECT_EQ(fade.color.r, 9);
    EXPECT_GT(fade.color.a, 0);
}

} // namespace

namespace {

// Bands beside a view that does not fill its window are black, over anything a scene drew
// beyond its visible area.
TEST(DrawListBands, CoverTheWindowOutsideTheShownArea) {
    scene_test::TestEngine test;
    test.addImage("a.png", 20, 10);
    engine::Scene* scene = test.runScene();
    engine::View& view = test.engine->view();
    // The design is scaled by 1080 / 1136, about 0.95, which makes it roughly 608 pixels wide and
    // leaves about 866 on either side.
    view.setFrameSize({2340, 1080});
    view.setDesignResolution({640, 1136}, engine::ResolutionPolicy::ShowAll);
    // At x = -100 the sprite falls inside the left band. It still gets its command; the band hides
    // it only because the fills come later in the list.
    scene->addChild(std::make_unique<engine::Sprite>("a.png"))->setPosition(-100, 500);

    DrawList list;
    engine::buildDrawList(test.director(), view, list);
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].kind, DrawKind::Image);
    const engine::PixelArea shown = view.shownArea();
    const engine::Rect left = list.commands[1].local, right = list.commands[2].local;
    EXPECT_EQ(left, (engine::Rect{0, 0, shown.x, 1080}));
    EXPECT_FLOAT_EQ(right.minX(), shown.x + shown.width);
    EXPECT_FLOAT_EQ(right.maxX(), 2340);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(list.commands[i].kind, DrawKind::Fill);
        EXPECT_EQ(list.commands[i].color, (engine::Color4{0, 0, 0, 255}));
        EXPECT_EQ(list.commands[i].toPixel.apply({3, 4}),
                  (engine::Vec2{3, 4})); // pixels as they are
    }
}

TEST(DrawListBands, AViewThatFillsItsWindowHasNone) {
    scene_test::TestEngine test;
    test.runScene();
    // FixedWidth fits the height to the window instead of leaving bands, so an empty scene yields
    // no commands at all.
    test.engine->view().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FixedWidth);
    DrawList list;
    engine::buildDrawList(test.director(), test.engine->view(), list);
    EXPECT_TRUE(list.commands.empty());
}

} // namespace
