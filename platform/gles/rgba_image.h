#pragma once
// Pictures in memory as the GL renderer blends them (premultiplied RGBA), read from and written
// to PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/rgba_image.h"

namespace gles {

using RgbaImage = engine::RgbaImage;
using engine::blankImage;

// A PNG file decoded and premultiplied; nullopt with `error` when it cannot be read.
std::optional<RgbaImage> readPng(const std::filesystem::path& file, std::string& error);

// Writes a premultiplied picture as a PNG file with straight alpha; false with `error`.
bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error);

// Premultiplied "over": `src` drawn on `dst` with its top-left corner at (x, y).
void drawOver(RgbaImage& dst, const RgbaImage& src, int x, int y);

} // namespace gles
