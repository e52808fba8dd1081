/*
 * Computes where the game's picture lies in a window, maps window points back to game pixels, and
 * picks the window's first size. These are pure functions, and empty sizes get a defined result
 * instead of a division by zero.
 */
#include "platform/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

PixelRect letterboxRect(PixelSize window, PixelSize game) {
    if (window.width <= 0 || window.height <= 0 || game.width <= 0 || game.height <= 0) {
        return {};
    }
    // Compare aspects in integers so that an exact fit leaves no bar at all.
    const long long widthByGameHeight = static_cast<long long>(window.width) * game.height;
    const long long heightByGameWidth = static_cast<long long>(window.height) * game.width;
    PixelRect picture;
    // A 1080×1920 game in a 1920×1080 window compares 3686400 with 1166400: the height is 1080,
    // the width 1166400 / 1920 = 607, and x is 656.
    if (widthByGameHeight > heightByGameWidth) { // window relatively wider: bars left and right
        picture.height = window.height;
        picture.width = static_cast<int>(heightByGameWidth / game.height);
    } else {
        picture.width = window.width;
        picture.height = static_cast<int>(widthByGameHeight / game.width);
    }
    // In a very narrow window the division can give 0.
    picture.width = std::max(picture.width, 1);
    picture.height = std::max(picture.height, 1);
    picture.x = (window.width - picture.width) / 2;
    picture.y = (window.height - picture.height) / 2;
    return picture;
}

GamePoint windowToGamePixel(PixelRect picture, PixelSize game, engine::Vec2 windowPoint) {
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    const float u = (windowPoint.x - static_cast<float>(picture.x)) / picture.width;
    const float v = (windowPoint.y - static_cast<float>(picture.y)) / picture.height;
    GamePoint point;
    // Both edges count as inside, so a point on the right edge gives x equal to game.width, one
    // past the last pixel.
    point.inside = u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
    point.pixel = {std::clamp(u, 0.0f, 1.0f) * static_cast<float>(game.width),
                   std::clamp(v, 0.0f, 1.0f) * static_cast<float>(game.height)};
    return point;
}

float fitZoom(PixelSize game, PixelSize usable) {
    if (game.width <= 0 || game.height <= 0 || usable.width <= 0 || usable.height <= 0) {
        return 1.0f;
    }
    const float zoom = std::min(static_cast<float>(usable.width) / game.width,
                                static_cast<float>(usable.height) / game.height);
    return std::min(zoom, 1.0f);
}

// Rounding absorbs float error: 1080×1920 fitted to 1920×1040 has a zoom of about 0.5417 and gives
// 585×1040.
PixelSize zoomedSize(PixelSize game, float zoom) {
    return {std::max(1, static_cast<int>(std::lround(game.width * zoom))),
            std::max(1, static_cast<int>(std::lround(game.height * zoom)))};
}

} // namespace desktop
