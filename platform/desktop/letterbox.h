#pragma once
// Where the game's picture sits in a window of any size: the largest rectangle of the game's
// aspect that fits, centred, with bars on the two other sides.
#include "engine/scene/geometry.h"

namespace desktop {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// A rectangle in window pixels, origin top-left, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// The picture's rectangle in a window (or drawable) of `window` pixels.
PixelRect letterboxRect(PixelSize window, PixelSize game);

// A point of the window (pixels, top-left origin) as a pixel of the game's picture, clamped to
// the picture. `inside` tells whether it lay on the picture rather than on a bar.
struct GamePoint {
    engine::Vec2 pixel; // top-left origin, y down, in game pixels
    bool inside = false;
};
GamePoint windowToGamePixel(PixelRect picture, PixelSize game, engine::Vec2 windowPoint);

// The zoom that `--zoom 0` means: the largest one, never above 1, at which the game's picture
// fits `usable` (the desktop's usable area, pixels).
float fitZoom(PixelSize game, PixelSize usable);

// The window's first size: the game's size times the zoom, at least one pixel each way.
PixelSize zoomedSize(PixelSize game, float zoom);

} // namespace desktop
