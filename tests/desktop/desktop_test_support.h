#pragma once
// Shared helpers of the desktop tests: a temporary asset folder with drawn images, and an engine
// built on it with the headless defaults.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/scene/engine.h"
#include "platform/desktop/sdl_handles.h"

#include "tests/support/temp_dir.h"

namespace desktop_test {

// A fresh directory, removed with everything in it by the destructor.

// ARGB colour 0xAARRGGBB.
using Argb = uint32_t;
constexpr Argb kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kWhite = 0xffffffff,
               kYellow = 0xffffff00, kBlack = 0xff000000;

// Writes a PNG of one colour.
void writeSolidPng(const std::filesystem::path& file, int width, int height, Argb color);
// Writes a PNG of one colour without an alpha channel.
void writeOpaquePng(const std::filesystem::path& file, int width, int height, Argb color);
// Writes a PNG whose four quarters are coloured: top-left, top-right, bottom-left, bottom-right.
void writeQuartersPng(const std::filesystem::path& file, int width, int height, Argb topLeft,
                      Argb topRight, Argb bottomLeft, Argb bottomRight);

// Writes a PNG of `width` × `height` clear black texels with a `color` box of `inner` × `inner`
// texels in the middle: a sprite with a transparent surround, as the glows have.
void writeBoxOnClearPng(const std::filesystem::path& file, int width, int height, int inner,
                        Argb color);

// The pixel at (x, y) of a 32-bit surface (top-left origin) as ARGB; opaque without alpha.
Argb pixelAt(const SDL_Surface& surface, int x, int y);
desktop::SurfacePtr loadPng(const std::filesystem::path& file);

// A headless engine on an asset folder, with a window of the given size whose design
// resolution is that size too (one view point = one pixel) unless set otherwise.
std::unique_ptr<engine::Engine> makeEngine(const std::filesystem::path& assets,
                                           engine::Size window = {640, 1136});

// Colour distance: the largest difference of the four channels.
int channelDistance(Argb a, Argb b);

} // namespace desktop_test
