#pragma once
// A picture in memory: rows top to bottom, four bytes a pixel (red, green, blue, alpha) with the
// colours premultiplied by alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width × height × 4

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* pixel(int x, int y) {
        return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
    const uint8_t* pixel(int x, int y) const {
        return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
};

// A clear picture (every byte 0); a negative size counts as 0.
RgbaImage blankImage(int width, int height);

} // namespace engine
