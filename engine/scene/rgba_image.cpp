/*
 * Allocates zeroed pictures; sizes are clamped first because a negative one would become huge as
 * size_t.
 */
#include "engine/scene/rgba_image.h"

#include <algorithm>

namespace engine {

RgbaImage blankImage(int width, int height) {
    RgbaImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    return image;
}

} // namespace engine
