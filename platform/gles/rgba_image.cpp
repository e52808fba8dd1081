/*
 * Converts pictures between the straight alpha of PNG files and the premultiplied alpha used in
 * memory, and blends one picture over another. Reading premultiplies after libpng has decoded;
 * writing divides the alpha out of a copy, so the caller's picture stays as it was. Both
 * directions round to bytes, so faint pixels lose some colour precision on a round trip.
 */
#include "platform/gles/rgba_image.h"

#include <png.h>

#include <algorithm>

namespace gles {
namespace {

// value × by / 255 rounded to the nearest whole number, for factors from 0 to 255: 200 at alpha
// 128 is (25600 + 127) / 255 = 100.
uint8_t scaleByte(unsigned value, unsigned by) {
    return static_cast<uint8_t>((value * by + 127) / 255);
}

void premultiply(RgbaImage& image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned alpha = image.pixels[i + 3];
        if (alpha == 255) {
            continue;
        }
        for (size_t c = 0; c < 3; ++c) {
            image.pixels[i + c] = scaleByte(image.pixels[i + c], alpha);
        }
    }
}

// Adding half of alpha rounds the division to nearest: 100 at alpha 128 gives (25500 + 64) / 128 =
// 199. The cap matters for a channel larger than its alpha, whose quotient would not fit a byte.
std::vector<uint8_t> unpremultiplied(const RgbaImage& image) {
    std::vector<uint8_t> out(image.pixels);
    for (size_t i = 0; i < out.size(); i += 4) {
        const unsigned alpha = out[i + 3];
        // Alpha 0 would divide by zero, and at 255 both forms are equal.
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (size_t c = 0; c < 3; ++c) {
            out[i + c] =
                static_cast<uint8_t>(std::min(255u, (out[i + c] * 255u + alpha / 2) / alpha));
        }
    }
    return out;
}

} // namespace

std::optional<RgbaImage> readPng(const std::filesystem::path& file, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
        error = png.message;
        return std::nullopt;
    }
    // Set between the two read calls: libpng then converts grey, palette or 16-bit files to four
    // 8-bit channels, the layout premultiply() steps through.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image = blankImage(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    premultiply(image);
    return image;
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const std::vector<uint8_t> straight = unpremultiplied(image);
    if (png_image_write_to_file(&png, file.c_str(), 0, straight.data(), 0, nullptr) == 0) {
        error = "cannot write " + file.string() + ": " + png.message;
        return false;
    }
    return true;
}

// The loops cover only the overlap of the two pictures: with x = -3 they start at column 0 of dst
// and column 3 of src. Without an overlap they do not run.
void drawOver(RgbaImage& dst, const RgbaImage& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            const uint8_t* s = src.pixel(col - x, row - y);
            if (s[3] == 0) {
                continue;
            }
            uint8_t* d = dst.pixel(col, row);
            // The share of dst that shows through. White at half alpha (128 in all four channels)
            // over opaque white keeps 127, and 128 + 127 gives 255 again.
            const unsigned keep = 255u - s[3];
            for (int c = 0; c < 4; ++c) {
                d[c] = static_cast<uint8_t>(std::min(255u, s[c] + unsigned{scaleByte(d[c], keep)}));
            }
        }
    }
}

} // namespace gles
