#include "platform/desktop/offscreen_canvas.h"

#include <SDL2/SDL_image.h>

namespace desktop {

OffscreenCanvas::OffscreenCanvas(PixelSize size) : size_(size) {
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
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

bool savePng(SDL_Surface& picture, const std::string& file, std::string& error) {
    if (IMG_SavePNG(&picture, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

SurfacePtr readTarget(SDL_Renderer& renderer, PixelSize size, std::string& error) {
    SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        error = SDL_GetError();
        return nullptr;
    }
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels,
                             picture->pitch) != 0) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return nullptr;
    }
    return picture;
}

} // namespace desktop
