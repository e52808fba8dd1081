// A surface of any shape shows the whole game, and a touch lands where the game drew: the lobby's
// PLAY, tapped at the pixel it is drawn on, opens the table, on a surface the game was created on
// lying on its side and on one that changed shape after the game was laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "library_game.h"

namespace jnitest {
namespace {

// PLAY's centre on the design; the lobby spreads its buttons over a view extended in height.
constexpr float kPlayX = 322, kPlayY = 178;

struct Fit {
    float scale;
    float bandX, bandY;
};

// Where a view of `viewWidth` x `viewHeight` units, fitted whole and centred, lies in a surface of
// `surface` pixels.
Fit fitted(float viewWidth, float viewHeight, float surfaceWidth, float surfaceHeight) {
    const float scale = std::min(surfaceWidth / viewWidth, surfaceHeight / viewHeight);
    return {scale, std::round((surfaceWidth - viewWidth * scale) / 2),
            std::round((surfaceHeight - viewHeight * scale) / 2)};
}

void tapPixel(LibraryGame& game, float x, float y) {
    roulette_touch(game.handle(), ROULETTE_TOUCH_BEGAN, 0, x, y);
    game.frames(1);
    roulette_touch(game.handle(), ROULETTE_TOUCH_ENDED, 0, x, y);
    game.frames(1);
}

std::string screenName(LibraryGame& game) {
    return game.dump("screen").value("name", "");
}

void tapPlayAt(LibraryGame& game, const Fit& fit, float surfaceHeight, float playY) {
    tapPixel(game, fit.bandX + kPlayX * fit.scale, surfaceHeight - fit.bandY - playY * fit.scale);
    game.frames(60);
}

TEST(SurfaceFit, ALandscapeSurfaceShowsTheDesignWholeAndTakesTouchesOnIt) {
    LibraryGame game({.width = 2340, .height = 1080});
    game.frames(kFramesToLobby);
    ASSERT_EQ(screenName(game), "LevelScreen");
    const Fit fit = fitted(640, 1136, 2340, 1080);
    tapPlayAt(game, fit, 1080, kPlayY);
    EXPECT_EQ(screenName(game), "Phase_1");
}

TEST(SurfaceFit, ASurfaceThatChangedShapeShowsTheLaidOutViewWhole) {
    LibraryGame game({.width = 1080, .height = 2340});
    game.frames(kFramesToLobby);
    ASSERT_EQ(screenName(game), "LevelScreen");
    const float viewHeight = 640.0f * 2340 / 1080;
    roulette_surface_changed(game.handle(), 1080, 1200);
    game.frames(1);
    const Fit fit = fitted(640, viewHeight, 1080, 1200);
    tapPlayAt(game, fit, 1200, kPlayY * viewHeight / 1136);
    EXPECT_EQ(screenName(game), "Phase_1");
}

} // namespace
} // namespace jnitest
