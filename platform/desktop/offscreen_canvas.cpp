#include "platform/desktop/offscreen_canvas.h"

#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace desktop {

OffscreenCanvas::OffscreenCanvas(PixelSize size) : size_(size) {
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kFramePixelFormat));
    if (!surface_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        error_ = SDL_GetError();
    }
}

SDL_Surface& OffscreenCanvas::picture() {
    SDL_RenderFlush(renderer_.get());
    return *surface_;
}

namespace {

// Writes the PNG through a stream of our own, whose flush and close say whether the bytes reached
// the file: a full disk fails only there.
bool writePngFile(SDL_Surface& picture, const std::string& file, std::string& error) {
    FILE* stream = std::fopen(file.c_str(), "wb");
    if (stream == nullptr) {
        error = "cannot write " + file + ": " + std::strerror(errno);
        return false;
    }
    // SDL_FALSE leaves the stream open when SAVE closes the RWops, so it can still be flushed and
    // closed here.
    SDL_RWops* output = SDL_RWFromFP(stream, SDL_FALSE);
    const bool encoded = output != nullptr && IMG_SavePNG_RW(&picture, output, 1) == 0;
    if (!encoded)
        error = "cannot write " + file + ": " + IMG_GetError();
    const bool flushed = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    // Saved because fclose may overwrite errno.
    const int flushError = errno;
    const bool closed = std::fclose(stream) == 0;
    // An encoding error already reported is kept.
    if (encoded && (!flushed || !closed))
        error = "cannot write " + file + ": " + std::strerror(flushed ? errno : flushError);
    return encoded && flushed && closed;
}

} // namespace

bool savePng(SDL_Surface& picture, const std::string& file, std::string& error) {
    // A frame is opaque: only its colours are written.
    SurfacePtr colours(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGB24, 0));
    if (!colours) {
        error = "cannot write " + file + ": " + SDL_GetError();
        return false;
    }
    if (writePngFile(*colours, file, error))
        return true;
    // No half-written picture is left behind (a device such as /dev/full stays as it is).
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored))
        std::filesystem::remove(file, ignored);
    return false;
}

SurfacePtr readTarget(SDL_Renderer& renderer, PixelSize size, std::string& error) {
    SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        error = SDL_GetError();
        return nullptr;
    }
    // A null rectangle reads the whole target, so `size` must match it for the pixels to fit the
    // surface.
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels,
                             picture->pitch) != 0) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return nullptr;
    }
    return picture;
}

} // namespace desktop
