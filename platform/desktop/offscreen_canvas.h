#pragma once
// A picture in memory with SDL's software renderer drawing into it: needs no display.
#include <string>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

// The pixels of a frame drawn in software: red, green and blue, no alpha, for a frame is
// opaque (SDL's blending would leave a blended pixel's alpha a level or three short of it).
constexpr uint32_t kFramePixelFormat = SDL_PIXELFORMAT_RGB888;

class OffscreenCanvas {
public:
    explicit OffscreenCanvas(PixelSize size);

    bool ok() const { return surface_ && renderer_; }
    const std::string& error() const { return error_; }
    SDL_Renderer& renderer() { return *renderer_; }
    // The surface the renderer draws into (what SDL has queued may not have reached it yet).
    SDL_Surface& target() { return *surface_; }
    // The picture, once everything drawn so far has reached it.
    SDL_Surface& picture();
    PixelSize size() const { return size_; }

private:
    PixelSize size_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::string error_;
};

// Writes a frame to a PNG file, opaque (its colours only); false with `error` on failure.
bool savePng(SDL_Surface& picture, const std::string& file, std::string& error);

// The pixels of the renderer's current target as an ARGB picture of `size`.
SurfacePtr readTarget(SDL_Renderer& renderer, PixelSize size, std::string& error);

} // namespace desktop
