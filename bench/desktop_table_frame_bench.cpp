// One frame of the roulette table during a spin, drawn with the software renderer at 640 × 1136.
// The table screen is not built yet, so this is a stand-in of the same make-up, laid out as the
// table lays itself out, from the game's asset pack: the layer panned up to the wheel, the
// background and board, the wheel base with its turning rotor, the invisible turning frame with
// its 38 pocket markers, the ball, 60 chips on the board, the HUD boxes with their labels and
// glows, the buttons, the recent-numbers column, the result display with its turning rays, and a
// particle burst.
// Built only with the desktop front end, whose build defines where the asset pack is.
#ifdef ROULETTE_DESKTOP_BENCH_ASSETS
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/view.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/sdl_libraries.h"

namespace {

using engine::Vec2;

constexpr float kWheelX = 320, kWheelY = 1402;

struct SpinningTable {
    engine::Node* rotor = nullptr;
    engine::Node* frame = nullptr;
    engine::Node* ball = nullptr;
    engine::Node* rays = nullptr;
    engine::ParticleSystem* burst = nullptr;
};

template <class T = engine::Sprite, class... A> T* put(engine::Node& parent, Vec2 at, A&&... args) {
    T* node = parent.addChild(std::make_unique<T>(std::forward<A>(args)...));
    node->setPosition(at);
    return node;
}

engine::Label* label(engine::Node& parent, Vec2 at, const std::string& text, float size) {
    return put<engine::Label>(parent, at, text, "ARLRDBD.ttf", size);
}

SpinningTable buildTable(engine::Scene& scene) {
    SpinningTable table;
    auto* layer = put<engine::Layer>(scene, {0, -560}); // panned up to the wheel
    put(*layer, {320, 0}, "Play_area_bg.png")->setAnchorPoint({0.5f, 0});
    put(*layer, {320, 185}, "Play_area_Board.png")->setAnchorPoint({0.5f, 0});
    auto* base = put(*layer, {kWheelX, kWheelY}, "Spin_ani_1.png");
    table.rotor = put(*base, {259, 256}, "Spin_ani_2.png");
    table.frame = put(*layer, {kWheelX, kWheelY}, "Spin_ani_1.png");
    table.frame->setOpacity(0);
    for (int pocket = 0; pocket < 38; ++pocket) {
        const float angle = static_cast<float>(pocket) * 2.0f * 3.14159265f / 38.0f;
        auto* marker = put(*table.frame, {259 + 145 * std::sin(angle), 256 + 145 * std::cos(angle)},
                           "Spin_ball.png");
        marker->setVisible(pocket == 17);
    }
    table.ball = put(*layer, {485, 1494}, "Spin_ball.png");
    put(*layer, {319, 272}, "Play_area_Number.png")->setAnchorPoint({0.5f, 0});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(150, 490), y(300, 1150);
    for (int chip = 0; chip < 60; ++chip) {
        auto* sprite = put(*layer, {x(random), y(random)},
                           "Coin_main_" + std::to_string(1 + chip % 5) + ".png");
        sprite->setScale(0.6f);
    }
    const Vec2 boxes[3] = {{113, 132}, {320, 132}, {530, 132}};
    for (int i = 0; i < 3; ++i) {
        put(*layer, boxes[i], "Play_area_Board_Bg.png");
        put(*layer, boxes[i], "Play_area_Board_Ani_" + std::to_string(1 + i) + ".png");
        auto* box = put(*layer, {boxes[i].x, boxes[i].y + 20},
                        "Play_area_Board_" + std::to_string(2 + i) + ".png");
        label(*box, {box->contentSize().width / 2, -21}, i == 0 ? "1995000" : "5000", 25);
    }
    put(*layer, {543, 223}, "Upper_button_5_Ani_1.png");
    const Vec2 buttons[6] = {{583, 665}, {584, 550}, {584, 438}, {584, 328}, {543, 223}, {65, 336}};
    const int numbers[6] = {1, 2, 3, 4, 5, 7};
    for (int i = 0; i < 6; ++i) {
        put(*layer, buttons[i], "Upper_button_" + std::to_string(numbers[i]) + ".png");
    }
    put(*layer, {66, 227}, "Coin_main_BG.png");
    put(*layer, {66, 227}, "Coin_main_1.png");
    auto* recent = put<engine::Layer>(*layer, {0, 0});
    put(*recent, {66, 664}, "Play_area_Panel.png");
    for (int i = 0; i < 6; ++i) {
        auto* entry = put(*recent, {64, 875 - 83.0f * static_cast<float>(i)},
                          i % 2 == 0 ? "Play_area_RED.png" : "Play_area_Black.png");
        label(*entry, {33, 33}, std::to_string(3 + 5 * i), 35);
    }
    auto* display = put(*layer, {322, 1403}, "Sping_display_1.png");
    table.rays = display->addChild(std::make_unique<engine::Sprite>("Play_Area_Rayes.png"), -1);
    table.rays->setPosition({107, 100});
    label(*display, {100, 100}, "15", 100);
    engine::ParticleConfig sparks;
    sparks.maxParticles = 150;
    sparks.emissionRate = 150;
    sparks.lifespan = 1.0f;
    sparks.angleVariance = 180;
    sparks.speed = 150;
    sparks.startSize = 24;
    sparks.finishSize = 4;
    sparks.blendAdditive = true;
    table.burst = put<engine::ParticleSystem>(*layer, {447, 883}, sparks);
    put(scene, {320, 0}, "Ad_Size.png")->setAnchorPoint({0.5f, 1.0f});
    return table;
}

// A frame's worth of movement: the wheel and rays turn, the ball runs round, sparks fly.
void advance(SpinningTable& table, int frame) {
    table.rotor->setRotation(table.rotor->rotation() - 3.0f);
    table.frame->setRotation(table.frame->rotation() - 3.0f);
    table.rays->setRotation(table.rays->rotation() - 0.6f);
    const float angle = static_cast<float>(frame) * 0.07f;
    table.ball->setPosition(kWheelX + 180 * std::cos(angle), kWheelY - 180 * std::sin(angle));
    table.burst->step(1.0f / 60.0f);
}

void BM_DesktopTableSpinFrame(benchmark::State& state) {
    const std::filesystem::path assets = ROULETTE_DESKTOP_BENCH_ASSETS;
    if (!std::filesystem::exists(assets / "Play_area_Board.png")) {
        state.SkipWithError("the asset pack is not built");
        return;
    }
    const desktop::SdlLibraries libraries(0);
    engine::EngineSetup setup;
    setup.assetDir = assets;
    engine::Engine engine(std::move(setup));
    engine.view().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FixedWidth);
    auto scene = std::make_unique<engine::Scene>();
    SpinningTable table = buildTable(*scene);
    engine.director().runWithScene(std::move(scene));
    desktop::OffscreenCanvas canvas({640, 1136});
    desktop::SceneRenderer renderer(canvas.renderer(), engine.textures());
    for (int warm = 0; warm < 3; ++warm) { // textures and label pictures are made once
        renderer.drawFrame(engine.director(), engine.view());
        canvas.picture();
    }
    if (const char* shot = std::getenv("ROULETTE_BENCH_SHOT")) { // to look at the stand-in
        std::string error;
        desktop::savePng(canvas.picture(), shot, error);
    }
    int frame = 0;
    for (auto _ : state) {
        advance(table, ++frame);
        renderer.drawFrame(engine.director(), engine.view());
        benchmark::DoNotOptimize(canvas.picture().pixels);
    }
}
BENCHMARK(BM_DesktopTableSpinFrame)->Unit(benchmark::kMillisecond);

} // namespace

#endif // ROULETTE_DESKTOP_BENCH_ASSETS
