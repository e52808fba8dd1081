#pragma once
// Reading the written asset pack back: files, decoded images and their pixels.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace asset_checks {

std::filesystem::path packFolder();

struct SurfaceCloser {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

// The pack's image `name` as an ARGB surface; nullptr when it cannot be read.
Surface loadImage(const std::string& name);
Surface blankSurface(int width, int height);

int widthOf(cairo_surface_t* image);
int heightOf(cairo_surface_t* image);

// A pixel, not premultiplied, channels 0-255; transparent black outside the image.
struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};
Pixel pixelAt(cairo_surface_t* image, int x, int y);

bool isRed(Pixel p);
bool isBlack(Pixel p);
bool isGreen(Pixel p);
bool isGold(Pixel p);
bool isWhite(Pixel p);

// An image placed on a screen by its anchor: design points (y upwards) to pixels.
struct Placed {
    cairo_surface_t* image;
    double x;
    double y;
    double anchorX;
    double anchorY;

    double left() const { return x - anchorX * widthOf(image); }
    double bottom() const { return y - anchorY * heightOf(image); }
    // The pixel covering the design point (designX, designY).
    Pixel at(double designX, double designY) const;
    int pixelX(double designX) const;
    int pixelY(double designY) const;
};

} // namespace asset_checks
