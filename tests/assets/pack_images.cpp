/*
 * Reads the asset pack's PNGs back and reports single pixels as plain colour values. pixelAt is
 * the core: it turns Cairo's premultiplied 32-bit words into straight channels, the colour
 * predicates judge the Pixel it returns, and Placed maps a design point to the image pixel it then
 * reads through pixelAt.
 */
#include "tests/assets/pack_images.h"

#include <cmath>
#include <cstdint>

namespace asset_checks {

std::filesystem::path packFolder() {
    return ROULETTE_ASSET_DIR;
}

Surface loadImage(const std::string& name) {
    Surface s(cairo_image_surface_create_from_png((packFolder() / name).c_str()));
    // On failure Cairo hands back an error surface, not null, so the status has to be checked
    // here.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    return s;
}

Surface blankSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

int widthOf(cairo_surface_t* image) {
    return cairo_image_surface_get_width(image);
}
int heightOf(cairo_surface_t* image) {
    return cairo_image_surface_get_height(image);
}

Pixel pixelAt(cairo_surface_t* image, int x, int y) {
    if (x < 0 || y < 0 || x >= widthOf(image) || y >= heightOf(image)) {
        return {};
    }
    cairo_surface_flush(image);
    const unsigned char* row = cairo_image_surface_get_data(image) +
                               std::ptrdiff_t(y) * cairo_image_surface_get_stride(image);
    const auto argb = *reinterpret_cast<const std::uint32_t*>(row + std::ptrdiff_t(x) * 4);
    Pixel p;
    p.a = int((argb >> 24) & 0xff);
    if (p.a == 0) {
        return p;
    }
    // Adding half the alpha rounds to nearest: alpha 128 with a stored 64 gives (16320 + 64) / 128
    // = 128. The early return above keeps a zero alpha out of this division.
    const auto unpremultiply = [&](std::uint32_t c) { return int((c * 255 + p.a / 2) / p.a); };
    p.r = unpremultiply((argb >> 16) & 0xff);
    p.g = unpremultiply((argb >> 8) & 0xff);
    p.b = unpremultiply(argb & 0xff);
    return p;
}

bool isRed(Pixel p) {
    return p.a > 200 && p.r > 150 && p.g < 80 && p.b < 80;
}
bool isBlack(Pixel p) {
    return p.a > 200 && p.r < 60 && p.g < 60 && p.b < 60;
}
bool isGreen(Pixel p) {
    return p.a > 200 && p.g > 100 && p.r < 60 && p.b < 110;
}
bool isGold(Pixel p) {
    return p.a > 200 && p.r > 200 && p.g > 150 && p.b < 110 && p.r - p.g > 15 && p.r - p.g < 70;
}
bool isWhite(Pixel p) {
    return p.a > 200 && p.r > 200 && p.g > 200 && p.b > 200;
}

int Placed::pixelX(double designX) const {
    return int(std::floor(designX - left()));
}
int Placed::pixelY(double designY) const {
    // Design y grows upwards and rows grow downwards: in an image 100 high with its bottom at 0, y
    // 10 is row 90.
    return int(std::floor(heightOf(image) - (designY - bottom())));
}
Pixel Placed::at(double designX, double designY) const {
    return pixelAt(image, pixelX(designX), pixelY(designY));
}

} // namespace asset_checks
