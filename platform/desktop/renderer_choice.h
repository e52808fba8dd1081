#pragma once
// Which renderer the window draws with when the command line leaves it to the game.
#include <filesystem>
#include <string_view>

namespace desktop {

// True for an OpenGL renderer that rasterises on the CPU (Mesa's llvmpipe, softpipe, swrast):
// there the game's own software renderer starts sooner and draws a frame many times faster.
bool isSoftwareRasteriser(std::string_view glRenderer);

// Whether `devices` ("/dev") holds a graphics device a GL driver can draw with: a DRI card or
// render node, or NVIDIA's device. Without one, OpenGL can only rasterise on the CPU.
bool hasGraphicsDevice(const std::filesystem::path& devices);

} // namespace desktop
