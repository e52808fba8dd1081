/*
 * Draws small test images, reads pixels back and builds an engine for the desktop tests. The PNG
 * writers fill boxes on a fresh surface and save it; loadPng brings a file back in the 32-bit
 * layout that pixelAt can read. Colours pass through all of this as 0xAARRGGBB values, which
 * channelDistance can then compare with a tolerance.
 */
#include "desktop_test_support.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace desktop_test {

namespace {

// The ARGB8888 format has the same bit layout as Argb, which lets fillBox hand a colour to SDL as
// a raw pixel value.
desktop::SurfacePtr newSurface(int width, int height) {
    return desktop::SurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// SDL_FillRect overwrites without blending, so the alpha of the colour lands in the surface as
// given.
void fillBox(SDL_Surface& surface, int x, int y, int width, int height, Argb color) {
    const SDL_Rect box{x, y, width, height};
    SDL_FillRect(&surface, &box, color);
}

} // namespace

void writeSolidPng(const std::filesystem::path& file, int width, int height, Argb color) {
    auto surface = newSurface(width, height);
    fillBox(*surface, 0, 0, width, height, color);
    IMG_SavePNG(surface.get(), file.c_str());
}

void writeOpaquePng(const std::filesystem::path& file, int width, int height, Argb color) {
    desktop::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // A 24-bit pixel is not laid out like Argb, so the channels are mapped one by one; the alpha
    // of color is dropped.
    SDL_FillRect(
        surface.get(), nullptr,
        SDL_MapRGB(surface->format, (color >> 16) & 0xff, (color >> 8) & 0xff, color & 0xff));
    IMG_SavePNG(surface.get(), file.c_str());
}

void writeQuartersPng(const std::filesystem::path& file, int width, int height, Argb topLeft,
                      Argb topRight, Argb bottomLeft, Argb bottomRight) {
    auto surface = newSurface(width, height);
    // With an odd size the right and bottom parts take the extra texel: a width of 5 splits into 2
    // and 3, leaving no gap.
    const int halfW = width / 2, halfH = height / 2;
    fillBox(*surface, 0, 0, halfW, halfH, topLeft);
    fillBox(*surface, halfW, 0, width - halfW, halfH, topRight);
    fillBox(*surface, 0, halfH, halfW, height - halfH, bottomLeft);
    fillBox(*surface, halfW, halfH, width - halfW, height - halfH, bottomRight);
    IMG_SavePNG(surface.get(), file.c_str());
}

void writeBoxOnClearPng(const std::filesystem::path& file, int width, int height, int inner,
                        Argb color) {
    auto surface = newSurface(width, height);
    fillBox(*surface, 0, 0, width, height, 0);
    // Centres the box: width 10 with inner 4 starts at 3 and leaves 3 clear texels on either side.
    fillBox(*surface, (width - inner) / 2, (height - inner) / 2, inner, inner, color);
    IMG_SavePNG(surface.get(), file.c_str());
}

Argb pixelAt(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before x
    // indexes whole 32-bit pixels. The point must lie inside the surface.
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], surface.format, &r, &g, &b, &a);
    return (Argb{a} << 24) | (Argb{r} << 16) | (Argb{g} << 8) | b;
}

// Gives null when the file cannot be loaded. The conversion matters for images without alpha,
// whose pixels may take only 3 bytes.
desktop::SurfacePtr loadPng(const std::filesystem::path& file) {
    desktop::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return desktop::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

std::unique_ptr<engine::Engine> makeEngine(const std::filesystem::path& assets,
                                           engine::Size window) {
    engine::EngineSetup setup;
    setup.assetDir = assets;
    // The writable folder lies inside the asset folder, so one temporary directory holds both.
    setup.writableDir = assets / "data";
    setup.windowSize = window;
    return std::make_unique<engine::Engine>(std::move(setup));
}

int channelDistance(Argb a, Argb b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Both channels become signed before the subtraction; unsigned, 0x10 - 0x20 would wrap to
        // a huge value. For 0xff102030 and 0xff132020 the differences are 0, 3, 0 and 16, so the
        // result is 16.
        const int da =
            static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        worst = std::max(worst, std::abs(da));
    }
    return worst;
}

} // namespace desktop_test
