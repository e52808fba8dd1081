/*
 * Builds small scenes from tiny generated images, draws them into memory and reads single pixels
 * back to check what landed where and in which colour. Most tests share a fixture: a test adds
 * nodes to a scene, draw() turns the tree into a draw list and hands it to the renderer, and at()
 * looks up a view point in the resulting picture. Nodes must be set up before draw(), because the
 * picture shows the tree as it was when the list was built. The fade test builds its list from the
 * director instead, and the last test goes through the PNG writer with a scaled view.
 */
#include "platform/desktop/scene_renderer.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/view.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/scene_png.h"
#include "platform/desktop/sdl_libraries.h"
#include "tests/support/case_names.h"

namespace desktop {
namespace {

using namespace desktop_test;
using engine::Vec2;

// Colour checks allow for the edges of filtered or rounded drawing.
constexpr int kTolerance = 12;

// Holds one engine, one scene and one canvas per test. The scene is never given to the director:
// draw() builds its list straight from the tree, so nothing steps or changes it between draws
// except the test itself.
class SceneRendererTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test touches SDL or
        // the null engine_ when the libraries did not load.
        ASSERT_TRUE(libraries_.ok()) << libraries_.error();
        writeQuartersPng(assets_ / "quarters.png", 40, 40, kRed, kGreen, kBlue, kYellow);
        writeSolidPng(assets_ / "white.png", 40, 40, kWhite);
        writeSolidPng(assets_ / "bar.png", 100, 20, kGreen);
        engine_ = makeEngine(assets_.path());
        scene_ = std::make_unique<engine::Scene>();
    }

    // Draws the scene and returns its picture.
    SDL_Surface& draw() {
        // The canvas and renderer are made on the first draw and kept for later ones. Tests that
        // draw several times rely on this, since the renderer's label count and cached resources
        // must survive from frame to frame.
        if (!canvas_) {
            canvas_ = std::make_unique<OffscreenCanvas>(framePixels(engine_->view()));
            renderer_ = std::make_unique<SceneRenderer>(canvas_->renderer(), engine_->textures());
        }
        engine::buildTreeDrawList(*scene_, engine_->view(), list_);
        renderer_->draw(list_);
        return canvas_->picture();
    }
    // The pixel at a view point (y up), for one view point per pixel.
    Argb at(SDL_Surface& picture, float x, float y) {
        // The view counts y upwards and the picture counts rows downwards, so viewToWindow flips
        // it: in the 640 × 1136 frame, view point (90, 210) is read at column 90, row 926.
        const Vec2 pixel = engine_->view().viewToWindow({x, y});
        return pixelAt(picture, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // The parent owns the new node. The returned pointer only lets the test go on configuring it,
    // and is good for as long as the parent keeps the child.
    template <class T, class... A> T* add(engine::Node& parent, A&&... args) {
        return parent.addChild(std::make_unique<T>(std::forward<A>(args)...));
    }

    // Members are destroyed from the last to the first, so the order matters: the renderer goes
    // before the canvas whose SDL renderer it draws with and the engine whose textures it uses,
    // and the SDL libraries go last.
    SdlLibraries libraries_{0};
    TempDir assets_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    std::unique_ptr<SceneRenderer> renderer_;
    engine::DrawList list_;
};

// On failure the actual value is evaluated a second time to print it, so an argument that draws,
// such as frame() in the fade test, then draws again. The stream is switched to hex so that both
// colours read as ARGB.
#define EXPECT_COLOR(actual, expected)                                                             \
    EXPECT_LE(channelDistance((actual), (expected)), kTolerance)                                   \
        << std::hex << "pixel 0x" << (actual) << " expected 0x" << (expected)

// The 40 × 40 image is centred on (100, 200) and covers 80 to 120 by 180 to 220. Probes 10 units
// from the centre hit the middle of each 20-unit quarter, and those at 225 and 125 lie 5 units
// outside the edges.
TEST_F(SceneRendererTest, SpriteSitsAtItsAnchorTheRightWayUp) {
    add<engine::Sprite>(*scene_, "quarters.png")->setPosition(100, 200);
    SDL_Surface& picture = draw();
    EXPECT_COLOR(at(picture, 90, 210), kRed);
    EXPECT_COLOR(at(picture, 110, 210), kGreen);
    EXPECT_COLOR(at(picture, 90, 190), kBlue);
    EXPECT_COLOR(at(picture, 110, 190), kYellow);
    EXPECT_COLOR(at(picture, 100, 225), kBlack);
    EXPECT_COLOR(at(picture, 125, 200), kBlack);
}

// The four colours are those expected on screen after the turn, not those of the image's own
// corners.
struct TransformCase {
    const char* name;
    float rotation;
    bool flipX;
    Argb upLeft, upRight, downLeft, downRight;
};

class SpriteTransformTest : public SceneRendererTest,
                            public testing::WithParamInterface<TransformCase> {};

// Rotation comes from the parent, so the child's full world transform is what is drawn.
TEST_P(SpriteTransformTest, ParentRotationAndFlipTurnThePicture) {
    const TransformCase& c = GetParam();
    auto* parent = add<engine::Node>(*scene_);
    parent->setPosition(320, 568);
    parent->setRotation(c.rotation);
    // The sprite stays at the parent's origin, so its centre is the pivot and the four probes keep
    // the same places for every angle.
    auto* sprite = add<engine::Sprite>(*parent, "quarters.png");
    sprite->setFlippedX(c.flipX);
    SDL_Surface& picture = draw();
    EXPECT_COLOR(at(picture, 310, 578), c.upLeft) << c.name;
    EXPECT_COLOR(at(picture, 330, 578), c.upRight) << c.name;
    EXPECT_COLOR(at(picture, 310, 558), c.downLeft) << c.name;
    EXPECT_COLOR(at(picture, 330, 558), c.downRight) << c.name;
}

// The flip applies before the rotation. Mirroring gives green, red over yellow, blue; a clockwise
// quarter turn then moves the lower left colour to the upper left, giving yellow, green over blue,
// red. At 10 degrees each probe, which lies on its quarter's diagonal, still falls inside the same
// quarter.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTransformTest,
    testing::Values(TransformCase{"upright", 0, false, kRed, kGreen, kBlue, kYellow},
                    TransformCase{"quarter turn clockwise", 90, false, kBlue, kRed, kYellow,
                                  kGreen},
                    TransformCase{"half turn", 180, false, kYellow, kBlue, kGreen, kRed},
                    TransformCase{"mirrored", 0, true, kGreen, kRed, kYellow, kBlue},
                    TransformCase{"three quarters", 270, false, kGreen, kYellow, kRed, kBlue},
                    TransformCase{"mirrored quarter", 90, true, kYellow, kGreen, kBlue, kRed},
                    TransformCase{"slightly turned", 10, false, kRed, kGreen, kBlue, kYellow}),
    test_names::describedBy([](const TransformCase& c) { return c.name; }));

// The ad service squeezes the scene vertically while a wheel inside it turns: a 80 × 20 bar
// turned upright in a parent squeezed to half height is 20 wide and 40 tall on screen.
TEST_F(SceneRendererTest, RotationInsideANonUniformScaleShrinksAlongTheScreenAxis) {
    auto* squeezed = add<engine::Node>(*scene_);
    squeezed->setPosition(320, 568);
    squeezed->setScale(1.0f, 0.5f);
    auto* bar = add<engine::Sprite>(*squeezed, "white.png");
    bar->setScale(2.0f, 0.5f); // 80 × 20
    bar->setRotation(90);
    SDL_Surface& picture = draw();
    // The bar reaches 20 units up and down and 10 to each side, so 18 and 8 are inside while 23
    // and 13 are outside. Applying the squeeze along the bar's own axes would leave it 10 wide and
    // 80 tall, and the probes at 23 and at 328 would both fail.
    EXPECT_COLOR(at(picture, 320, 568 + 18), kWhite);
    EXPECT_COLOR(at(picture, 320, 568 - 18), kWhite);
    EXPECT_COLOR(at(picture, 320, 568 + 23), kBlack);
    EXPECT_COLOR(at(picture, 328, 568), kWhite);
    EXPECT_COLOR(at(picture, 333, 568), kBlack);
}

TEST_F(SceneRendererTest, ColourAndCascadedOpacityTintTheImage) {
    auto* parent = add<engine::Node>(*scene_);
    // Opacity reaches children only where cascading is switched on; the child's own opacity is
    // left alone here, so any fading it shows comes from the parent.
    parent->setCascadeOpacity(true);
    parent->setOpacity(128);
    auto* tinted = add<engine::Sprite>(*parent, "white.png");
    tinted->setPosition(100, 100);
    tinted->setColor({255, 0, 0});
    auto* plain = add<engine::Sprite>(*scene_, "white.png");
    plain->setPosition(200, 100);
    plain->setOpacity(64);
    SDL_Surface& picture = draw();
    // Red at 128 of 255 over black gives a red channel of 0x80, and white at 64 gives 0x40 in each
    // channel.
    EXPECT_COLOR(at(picture, 100, 100), 0xff800000u);
    EXPECT_COLOR(at(picture, 200, 100), 0xff404040u);
}

// Images without alpha are copied unblended at full opacity; below it they still blend.
TEST_F(SceneRendererTest, OpaqueImagesCoverOrBlendByOpacity) {
    writeOpaquePng(assets_ / "opaque.png", 40, 40, kRed);
    add<engine::ColorLayer>(*scene_, engine::Color4{0, 0, 255, 255});
    add<engine::Sprite>(*scene_, "opaque.png")->setPosition(100, 100);
    auto* faded = add<engine::Sprite>(*scene_, "opaque.png");
    faded->setPosition(200, 100);
    faded->setOpacity(128);
    auto* turned = add<engine::Sprite>(*scene_, "opaque.png");
    turned->setPosition(300, 100);
    turned->setRotation(30);
    SDL_Surface& picture = draw();
    EXPECT_COLOR(at(picture, 100, 100), kRed);
    // Half red over the blue layer leaves about half of each, 0x80 and 0x7f. An unblended copy
    // would show pure red here.
    EXPECT_COLOR(at(picture, 200, 100), 0xff80007fu);
    EXPECT_COLOR(at(picture, 300, 100), kRed);
    // This point is inside the turned square's bounding box, which reaches about 27 units from the
    // centre, but outside the square: measured along the square's own axes it is about 26 units
    // out, past the 20-unit half side. Blue shows that the corners of the box are not filled.
    EXPECT_COLOR(at(picture, 300 + 19, 100 + 19), kBlue); // beside the turned square's corner
}

// Translucent fills and images blended over the background leave every pixel of the frame's
// picture opaque, as the phone's frames are.
TEST_F(SceneRendererTest, EveryPixelOfAFramesPictureIsOpaque) {
    // An opaque layer lies under everything, so any pixel that ends up translucent lost its alpha
    // in a later blend. The nodes above mix fills, scaling, rotation, opacity and an image with
    // its own alpha to cover the different ways of drawing.
    add<engine::ColorLayer>(*scene_, engine::Color4{40, 20, 90, 255});
    auto* veil = add<engine::ColorLayer>(*scene_, engine::Color4{255, 255, 255, 255},
                                         engine::Size{300, 300});
    veil->setOpacity(77);
    auto* glow = add<engine::Sprite>(*scene_, "quarters.png");
    glow->setPosition(200, 200);
    glow->setScale(2.3f);
    glow->setOpacity(150);
    auto* turned = add<engine::Sprite>(*scene_, "white.png");
    turned->setPosition(400, 500);
    turned->setRotation(20);
    turned->setOpacity(99);
    writeSolidPng(assets_ / "half_clear.png", 60, 60, 0x80ffffffu);
    add<engine::Sprite>(*scene_, "half_clear.png")->setPosition(500, 900);
    std::string error;
    ASSERT_TRUE(savePng(draw(), (assets_ / "frame.png").string(), error)) << error;
    // The picture is checked after a trip through the file, so the test covers the alpha that is
    // written out as well as the alpha in memory.
    const SurfacePtr saved = loadPng(assets_ / "frame.png");
    ASSERT_TRUE(saved);
    const SDL_Surface& picture = *saved;
    int clear = 0;
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            // The top byte of an ARGB pixel is its alpha; each one below 255 is counted, and a
            // single assertion reports the total instead of one failure per pixel.
            clear += pixelAt(picture, x, y) >> 24 != 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(clear, 0);
}

// A sprite shown larger than its pixels blends its soft edge into what is below, never the
// colour of its clear texels: a white box on clear black texels, over white, stays white.
TEST_F(SceneRendererTest, AScaledSpriteDrawsNoDarkRimAlongItsClearEdge) {
    writeBoxOnClearPng(assets_ / "box.png", 16, 16, 8, kWhite);
    add<engine::ColorLayer>(*scene_, engine::Color4{255, 255, 255, 255});
    auto* box = add<engine::Sprite>(*scene_, "box.png");
    box->setPosition(320, 568);
    box->setScale(5.3f);
    SDL_Surface& picture = draw();
    int darkest = 255;
    // The 16-pixel image becomes 84.8 units wide, so a window of 100 by 100 takes in all its
    // edges. Rows can be used directly because 568 is the middle of the 1136-pixel frame, where
    // view height and row number meet.
    for (int y = 568 - 50; y < 568 + 50; ++y) {
        for (int x = 320 - 50; x < 320 + 50; ++x) {
            const Argb pixel = pixelAt(picture, x, y);
            // The lowest of the three colour channels is kept, so a rim that is dark in just one
            // of them is noticed too.
            darkest =
                std::min({darkest, static_cast<int>((pixel >> 16) & 0xff),
                          static_cast<int>((pixel >> 8) & 0xff), static_cast<int>(pixel & 0xff)});
        }
    }
    EXPECT_GE(darkest, 250); // SDL rounds a blend down by a level or two
}

// Three ways of not being seen are told apart: invisibility and zero scale take the whole subtree
// away, while zero opacity without cascading affects only the node itself.
TEST_F(SceneRendererTest, HiddenOrSquashedNodesHideTheirChildrenButTransparentOnesDoNot) {
    auto* hidden = add<engine::Node>(*scene_);
    hidden->setVisible(false);
    add<engine::Sprite>(*hidden, "white.png")->setPosition(100, 100);
    auto* squashed = add<engine::Node>(*scene_);
    squashed->setScale(0);
    add<engine::Sprite>(*squashed, "white.png")->setPosition(200, 100);
    // An invisible wheel frame (opacity 0) still carries visible pocket markers.
    auto* frame = add<engine::Sprite>(*scene_, "quarters.png");
    frame->setPosition(300, 100);
    frame->setOpacity(0);
    auto* marker = add<engine::Sprite>(*frame, "white.png");
    marker->setScale(0.25f);
    // Child positions count from the parent's lower left corner, so (20, 20) is the centre of the
    // 40 × 40 frame. The marker is 10 units wide and covers 295 to 305, which leaves (312, 112) on
    // the transparent frame alone.
    marker->setPosition(20, 20);
    SDL_Surface& picture = draw();
    EXPECT_COLOR(at(picture, 100, 100), kBlack);
    EXPECT_COLOR(at(picture, 200, 100), kBlack);
    EXPECT_COLOR(at(picture, 300, 100), kWhite);
    EXPECT_COLOR(at(picture, 312, 112), kBlack);
}

TEST_F(SceneRendererTest, NegativeZChildrenGoUnderTheirParent) {
    auto* parent = add<engine::Sprite>(*scene_, "quarters.png");
    parent->setPosition(100, 100);
    // The z order is given to addChild directly because add() does not pass one. This child has
    // the parent's size and lies exactly beneath it, so it would hide all four quarters if it were
    // drawn on top.
    auto* under = parent->addChild(std::make_unique<engine::Sprite>("white.png"), -1);
    under->setPosition(20, 20);
    auto* over = parent->addChild(std::make_unique<engine::Sprite>("white.png"), 1);
    over->setPosition(40, 20); // half over the parent's right edge
    over->setScale(0.5f);
    SDL_Surface& picture = draw();
    EXPECT_COLOR(at(picture, 90, 110), kRed);    // the parent covers the child below it
    // The upper child is 20 units wide around x = 120, the parent's right edge. It is checked at
    // 115, over the parent, and at 125, beyond it, so drawing it must neither go under the parent
    // nor be cut off at its edge.
    EXPECT_COLOR(at(picture, 115, 100), kWhite); // the child above covers the parent
    EXPECT_COLOR(at(picture, 125, 100), kWhite);
}

TEST_F(SceneRendererTest, ColorLayerAndProgressBarFillTheirParts) {
    auto* layer =
        add<engine::ColorLayer>(*scene_, engine::Color4{0, 0, 255, 255}, engine::Size{50, 50});
    // A layer is placed by its lower left corner, unlike a sprite: it covers 10 to 60, so 35 is
    // its middle and 65 is just outside.
    layer->setPosition(10, 10);
    auto* bar = add<engine::ProgressBar>(*scene_, "bar.png");
    bar->setPosition(300, 300);
    // A midpoint at the left edge and a change rate along x only make the bar grow rightwards at
    // full height. The image covers 250 to 350, so at 50 percent it is filled up to 300, between
    // the probes at 295 and 305.
    bar->setMidpoint({0, 0.5f});
    bar->setChangeRate({1, 0});
    bar->setPercentage(50);
    SDL_Surface& picture = draw();
    EXPECT_COLOR(at(picture, 35, 35), kBlue);
    EXPECT_COLOR(at(picture, 65, 35), kBlack);
    EXPECT_COLOR(at(picture, 260, 300), kGreen);
    EXPECT_COLOR(at(picture, 295, 300), kGreen);
    EXPECT_COLOR(at(picture, 305, 300), kBlack);
    EXPECT_COLOR(at(picture, 340, 300), kBlack);
}

TEST_F(SceneRendererTest, MenuItemShowsItsNormalImage) {
    auto* menu = add<engine::Menu>(*scene_);
    auto* item = add<engine::MenuItem>(*menu, "quarters.png", "", nullptr);
    item->setPosition(100, 100);
    SDL_Surface& picture = draw();
    // Red at the upper left and yellow at the lower right are enough to rule out a flip along
    // either axis.
    EXPECT_COLOR(at(picture, 90, 110), kRed);
    EXPECT_COLOR(at(picture, 110, 90), kYellow);
}

TEST_F(SceneRendererTest, LabelInksOnlyItsBoxAndIsRasterisedOncePerText) {
    // The test never writes this font into its assets folder, so the label has to get its box and
    // its ink without that file.
    auto* label = add<engine::Label>(*scene_, "8888", "missing-font.ttf", 40);
    label->setPosition(320, 568);
    const engine::Rect box = label->worldBoundingBox();
    ASSERT_GT(box.size.width, 0);
    SDL_Surface& picture = draw();
    int inked = 0;
    for (int y = 0; y < picture.h; y += 2) {
        for (int x = 0; x < picture.w; x += 2) {
            if (pixelAt(picture, x, y) == kBlack)
                continue;
            // Half a pixel is added to test the pixel's centre; its corner could fall just outside
            // the box for a pixel on the edge.
            const Vec2 point = engine_->view().windowToView({x + 0.5f, y + 0.5f});
            EXPECT_TRUE(box.containsPoint(point)) << x << "," << y;
            ++inked;
        }
    }
    // Without a minimum of inked pixels, a label that drew nothing would pass the check of its
    // box.
    EXPECT_GT(inked, 20);
    draw();
    // The count covers both draws so far: the second reused the first one's image. Below, new text
    // and a new colour each add one, while the opacity change adds none.
    EXPECT_EQ(renderer_->labelRasterizations(), 1u);
    label->setText("77");
    draw();
    label->setOpacity(100); // opacity is applied while drawing
    draw();
    EXPECT_EQ(renderer_->labelRasterizations(), 2u);
    label->setColor({255, 0, 0});
    draw();
    EXPECT_EQ(renderer_->labelRasterizations(), 3u);
}

TEST_F(SceneRendererTest, DroppedResourcesAreMadeAgainForTheNextFrame) {
    add<engine::Sprite>(*scene_, "quarters.png")->setPosition(100, 100);
    add<engine::Label>(*scene_, "1,970", "missing-font.ttf", 30)->setPosition(320, 568);
    // draw() returns a reference to the canvas's picture, which the next draw works on again, so
    // the first frame must be copied to be compared.
    const SurfacePtr before(SDL_DuplicateSurface(&draw()));
    engine::Renderer& renderer = *renderer_;
    EXPECT_EQ(renderer.frameSize(), (engine::Size{640, 1136}));
    renderer.dropResources();
    const SDL_Surface& after = draw();
    // The count runs on across the drop: one rasterisation for the first frame and one for the
    // label made again.
    EXPECT_EQ(renderer.labelRasterizations(), 2u);
    for (int y = 0; y < after.h; y += 3) {
        for (int x = 0; x < after.w; x += 3) {
            // The match is exact, without the colour tolerance, since the same scene drawn from
            // rebuilt resources must give the same pixels. ASSERT stops at the first difference.
            ASSERT_EQ(pixelAt(after, x, y), pixelAt(*before, x, y)) << x << "," << y;
        }
    }
}

TEST_F(SceneRendererTest, ParticlesDrawAroundTheEmitter) {
    engine::ParticleConfig config;
    // With no speed and a life of 5 seconds, the particles emitted during the ten steps, a sixth
    // of a second in all, are still alive when drawn and have not travelled.
    config.speed = 0;
    config.lifespan = 5;
    config.emissionRate = 100;
    config.startSize = config.finishSize = 10;
    auto* particles = add<engine::ParticleSystem>(*scene_, config);
    particles->setPosition(320, 568);
    for (int i = 0; i < 10; ++i)
        particles->step(1.0f / 60);
    ASSERT_FALSE(particles->particles().empty());
    SDL_Surface& picture = draw();
    // The configuration sets no colour, so the test only asks for something other than the black
    // background here.
    EXPECT_NE(at(picture, 320, 568), kBlack);
    EXPECT_COLOR(at(picture, 340, 568), kBlack);
}

TEST_F(SceneRendererTest, FadeCoversTheOutgoingSceneThenShowsTheIncomingOne) {
    engine::Director& director = engine_->director();
    auto first = std::make_unique<engine::Scene>();
    add<engine::Sprite>(*first, "white.png")->setPosition(100, 100);
    director.runWithScene(std::move(first));
    auto second = std::make_unique<engine::Scene>();
    add<engine::Sprite>(*second, "quarters.png")->setPosition(100, 100);
    director.replaceSceneWithFade(std::move(second));

    // This test has its own canvas, renderer and list because the fixture's draw() shows scene_,
    // while a fade exists only in what the director presents.
    OffscreenCanvas canvas(framePixels(engine_->view()));
    SceneRenderer renderer(canvas.renderer(), engine_->textures());
    engine::DrawList list;
    auto frame = [&] {
        engine::buildDrawList(director, engine_->view(), list);
        renderer.draw(list);
        // This is view point (110, 90), the lower right quarter of both sprites: white in the
        // outgoing scene and yellow in the incoming one, so one pixel tells the three stages
        // apart.
        return pixelAt(canvas.picture(), 110, 1136 - 90);
    };
    EXPECT_COLOR(frame(), kWhite); // the fade has just begun
    for (int i = 0; i < 15; ++i)
        engine_->stepFrame();
    EXPECT_COLOR(frame(), kBlack); // half-way: fully covered
    for (int i = 0; i < 15; ++i)
        engine_->stepFrame();
    EXPECT_COLOR(frame(), kYellow); // the incoming scene
}

// The window is larger than the design and has another shape. Fixed width makes the scale 1080 /
// 640 = 1.6875, and the visible height grows to about 1387 units instead of the picture being
// stretched.
TEST(ScenePng, DrawsTheDirectorsSceneAtTheWindowSizeWithTheViewScale) {
    const SdlLibraries libraries(0);
    TempDir assets;
    writeSolidPng(assets / "white.png", 40, 40, kWhite);
    auto engine = makeEngine(assets.path(), {1080, 2340});
    engine->view().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FixedWidth);
    auto scene = std::make_unique<engine::Scene>();
    scene->addChild(std::make_unique<engine::Sprite>("white.png"))->setPosition(320, 568);
    engine->director().runWithScene(std::move(scene));

    std::string error;
    ASSERT_TRUE(renderSceneToPng(*engine, (assets / "shot.png").string(), error)) << error;
    SurfacePtr shot = loadPng(assets / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1080);
    EXPECT_EQ(shot->h, 2340);
    const float scale = 1080.0f / 640.0f; // 40 units are 67.5 pixels
    // View heights count from the bottom edge of the window: 568 units are 958.5 pixels, which
    // puts the sprite's centre at row 1381 from the top.
    const int centreY = static_cast<int>(2340 - 568 * scale);
    EXPECT_EQ(pixelAt(*shot, 540, centreY), kWhite);
    // Half of the 67.5-pixel sprite is 33.75, so 31 pixels from the centre is still white and 36
    // is already background.
    EXPECT_EQ(pixelAt(*shot, 540 + 31, centreY), kWhite);
    EXPECT_EQ(pixelAt(*shot, 540 + 36, centreY), kBlack);

    // A folder that does not exist must give false and a message for the caller, not a crash or a
    // silent success.
    EXPECT_FALSE(renderSceneToPng(*engine, (assets / "no/such/dir/shot.png").string(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

} // namespace
} // namespace desktop
