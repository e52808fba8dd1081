#pragma once
// A picture in memory: rows top to bottom, four bytes a pixel (red, green, blue, alpha) with the
// colours premultiplied by alpha, as the GL renderer blends them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gles {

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

RgbaImage blankImage(int width, int height);

// A PNG file decoded and premultiplied; nullopt with `error` when it cannot be read.
std::optional<RgbaImage> readPng(const std::filesystem::path& file, std::string& error);

// Writes a premultiplied picture as a PNG file with straight alpha; false with `error`.
bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error);

// Premultiplied "over": `src` drawn on `dst` with its top-left corner at (x, y).
void drawOver(RgbaImage& dst, const RgbaImage& src, int x, int y);

} // namespace gles
