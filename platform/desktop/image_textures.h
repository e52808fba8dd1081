#pragma once
// Image assets as textures of one SDL renderer, loaded on first use and kept.
#include <map>
#include <string>
#include <string_view>

#include "platform/desktop/sdl_handles.h"

namespace engine {
class TextureCache;
}

namespace desktop {

class ImageTextures {
public:
    ImageTextures(SDL_Renderer& renderer, engine::TextureCache& images);

    // The texture of an asset image, or nullptr when it is missing or unreadable. Each name is
    // asked of the engine's cache once; callers skip nodes without area, so an image the game
    // already found missing (a 0×0 sprite) is not reported again.
    SDL_Texture* texture(std::string_view name);
    // A soft white dot, for particles without an image.
    SDL_Texture* softDot();

private:
    SDL_Renderer& renderer_;
    engine::TextureCache& images_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    TexturePtr softDot_;
};

// Loads an image file as a texture with alpha blending; nullptr (and a warning) on failure.
TexturePtr loadTexture(SDL_Renderer& renderer, const char* path);
// A texture from a surface, with alpha blending.
TexturePtr textureFromSurface(SDL_Renderer& renderer, SDL_Surface& surface);

} // namespace desktop
