#include "platform/desktop/still_layers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "desktop_test_support.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/view.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/sdl_libraries.h"
#include "tests/support/case_names.h"

namespace desktop {
namespace {

using namespace desktop_test;

constexpr engine::Size kWindow{320, 480};

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const uint8_t*>(b.pixels) + y * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// A table-like scene: a full-frame background, a large board over it, a turning wheel and a
// small fill on top.
class StillLayersTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries_.ok()) << libraries_.error();
        writeOpaquePng(assets_ / "background.png", 320, 480, 0xff206030);
        writeQuartersPng(assets_ / "board.png", 60, 80, kRed, kGreen, kBlue, 0x80ffff00);
        writeQuartersPng(assets_ / "wheel.png", 50, 50, kRed, kGreen, kBlue, kYellow);
        engine_ = makeEngine(assets_.path(), kWindow);
        scene_ = std::make_unique<engine::Scene>();
        background_ = add<engine::Sprite>(*scene_, "background.png");
        background_->setPosition(160, 240);
        board_ = add<engine::Sprite>(*scene_, "board.png");
        board_->setPosition(160, 260);
        board_->setScale(4.5f); // 270 × 360: with the background, enough of the frame to keep
        wheel_ = add<engine::Sprite>(*scene_, "wheel.png");
        wheel_->setPosition(150, 150);
        auto* marker = add<engine::ColorLayer>(*scene_, engine::Color4{255, 255, 255, 200});
        marker->setContentSize({20, 20});
        marker->setPosition(10, 10);
    }

    // The frame drawn by the renderer that lives across frames, into the picture it drew last.
    SDL_Surface& drawKept() {
        if (!canvas_) {
            canvas_ = std::make_unique<OffscreenCanvas>(framePixels(engine_->view()));
            renderer_ = std::make_unique<SceneRenderer>(canvas_->renderer(), engine_->textures(),
                                                        &canvas_->target());
        }
        renderer_->draw(list());
        return canvas_->picture();
    }
    // The same frame drawn from nothing.
    SurfacePtr drawFresh() {
        OffscreenCanvas canvas(framePixels(engine_->view()));
        SceneRenderer renderer(canvas.renderer(), engine_->textures(), &canvas.target());
        renderer.draw(list());
        return SurfacePtr(SDL_ConvertSurface(&canvas.picture(), canvas.picture().format, 0));
    }
    // The scene's list this frame.
    const engine::DrawList& list() {
        engine::buildTreeDrawList(*scene_, engine_->view(), list_);
        return list_;
    }
    template <class T, class... A> T* add(engine::Node& parent, A&&... args) {
        return parent.addChild(std::make_unique<T>(std::forward<A>(args)...));
    }

    SdlLibraries libraries_{0};
    TempDir assets_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Scene> scene_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* board_ = nullptr;
    engine::Sprite* wheel_ = nullptr;
    std::unique_ptr<OffscreenCanvas> canvas_;
    std::unique_ptr<SceneRenderer> renderer_;
    engine::DrawList list_;
};

// Frame after frame the layers change in every way a table's do (the wheel turning and
// stopping, the board moving, fading, tinted, hidden, the background fading), and every frame is
// the picture a renderer with nothing kept draws.
TEST_F(StillLayersTest, EveryFrameIsThePictureDrawnFromNothing) {
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"the first frame", [] {}},
        {"the wheel turns", [this] { wheel_->setRotation(10); }},
        {"and turns on", [this] { wheel_->setRotation(21.5f); }},
        {"and on", [this] { wheel_->setRotation(33); }},
        {"the wheel stops", [] {}},
        {"stopped", [] {}},
        {"still stopped", [] {}},
        {"the board moves", [this] { board_->setPosition(170, 250); }},
        {"the board stays", [] {}},
        {"the board fades", [this] { board_->setOpacity(120); }},
        {"faded", [] {}},
        {"the board is tinted",
         [this] {
             board_->setColor({255, 80, 80});
         }},
        {"tinted", [] {}},
        {"the background fades", [this] { background_->setOpacity(254); }},
        {"faded background", [] {}},
        {"the board hides", [this] { board_->setVisible(false); }},
        {"hidden", [] {}},
        {"the board shows again", [this] { board_->setVisible(true); }},
        {"shown", [] {}},
        {"the wheel turns again", [this] { wheel_->setRotation(-40); }},
        {"a half turn", [this] { wheel_->setRotation(180); }},
        {"the background goes", [this] { background_->setVisible(false); }},
        {"gone", [] {}},
    };
    for (const Step& step : steps) {
        step.change();
        const SurfacePtr fresh = drawFresh();
        EXPECT_TRUE(samePixels(drawKept(), *fresh)) << step.what;
    }
}

// While the wheel turns only what was drawn over the kept picture is copied back: a pixel no
// command covers stays as the target holds it, until the renderer is told that something else
// drew there (the desktop's panels), in a box or anywhere.
TEST_F(StillLayersTest, OnlyTheBoxesDrawnOverTheKeptPictureAreCopiedBack) {
    for (const float angle : {10.0f, 20.0f, 30.0f}) { // the picture is kept, then restored
        wheel_->setRotation(angle);
        drawKept();
    }
    const int farX = 300, farY = 20; // far from the wheel and the marker
    auto spoilFarPixel = [&] {
        SDL_Rect pixel{farX, farY, 1, 1};
        SDL_FillRect(&canvas_->target(), &pixel, 0xffff00ffu);
    };
    spoilFarPixel();
    wheel_->setRotation(40);
    EXPECT_EQ(pixelAt(drawKept(), farX, farY), 0xffff00ffu);

    renderer_->targetChangedElsewhere({farX - 2.0f, farY - 2.0f, 4, 4});
    wheel_->setRotation(50);
    EXPECT_TRUE(samePixels(drawKept(), *drawFresh()));

    spoilFarPixel();
    renderer_->targetChangedElsewhere();
    wheel_->setRotation(60);
    EXPECT_TRUE(samePixels(drawKept(), *drawFresh()));
}

} // namespace
} // namespace desktop
