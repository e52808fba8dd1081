/*
 * Plays the host activity's part against the C entry, with one atomic game handle shared by the UI
 * and GL threads. The first surface size creates the game, and later sizes only resize it. The
 * handle stays through pauses and lost surfaces until onDestroy or the destructor takes it.
 */
#include "activity_glue.h"

#include <gtest/gtest.h>

namespace jnitest {

ActivityGlue::ActivityGlue(std::string settingsJson, std::filesystem::path dataDir)
    : settingsJson_(std::move(settingsJson)), dataDir_(dataDir.string()) {}

ActivityGlue::~ActivityGlue() {
    roulette_destroy(game_.exchange(nullptr));
}

void ActivityGlue::onCreate() {
    EXPECT_EQ(roulette_load_settings(settingsJson_.c_str()), 1);
}

void ActivityGlue::onPause() {
    roulette_pause(game());
}

void ActivityGlue::onResume() {
    roulette_resume(game());
}

void ActivityGlue::onBackPressed() {
    roulette_back_key(game());
}

void ActivityGlue::onDestroy() {
    // The exchange empties game_ before the destroy call, so the destructor cannot pass the same
    // handle again and the next surface size starts a new game.
    roulette_destroy(game_.exchange(nullptr));
}

void ActivityGlue::tap(float x, float y, float scale) {
    const float px = x * scale;
    // Design y counts up from the bottom, touch y down from the top: tap(64, 164, 2) sends (128,
    // 1944).
    const float py = (1136 - y) * scale;
    roulette_touch(game(), ROULETTE_TOUCH_BEGAN, 0, px, py);
    roulette_touch(game(), ROULETTE_TOUCH_ENDED, 0, px, py);
}

void ActivityGlue::onSurfaceCreated() {
    // A first surface arrives before any game exists.
    if (game() != nullptr) {
        roulette_surface_created(game());
    }
}

void ActivityGlue::onSurfaceChanged(int width, int height) {
    if (game() != nullptr) {
        roulette_surface_changed(game(), width, height);
        return;
    }
    RouletteLaunch launch{};
    launch.windowWidth = width;
    launch.windowHeight = height;
    launch.assetDir = ROULETTE_JNI_TEST_ASSETS;
    launch.dataDir = dataDir_.c_str();
    launch.settingsJson = settingsJson_.c_str();
    launch.seed = 7;
    game_ = roulette_create(&launch);
    EXPECT_NE(game(), nullptr) << "the library refused to create the game";
}

void ActivityGlue::onDrawFrame() {
    roulette_step_frame_at(game(), display_.next());
}

void ActivityGlue::frames(int count) {
    for (int i = 0; i < count; ++i) {
        onDrawFrame();
    }
}

} // namespace jnitest
