#pragma once
// Image assets as textures of one SDL renderer, loaded on first use and kept.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/draw_list.h"
#include "engine/scene/rgba_image.h"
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
    // Reads every image of `list` not read yet, the files decoded side by side on worker
    // threads: the first frame of a scene needs many at once.
    void preload(const engine::DrawList& list);
    // A soft white dot, for particles without an image.
    SDL_Texture* softDot();
    // The image's pixels as an ARGB8888 surface, for drawing it by hand; read on first use and
    // kept. nullptr when missing.
    const SDL_Surface* pixels(std::string_view name);
    // The image without alpha, its colours scaled by scale/255 (c·scale/255, rounded down):
    // what it gives drawn over black at that opacity. Kept for the last image and scale asked.
    SDL_Texture* scaledCopy(std::string_view name, uint8_t scale);
    // Forgets every texture and picture: they are read again on first use.
    void clear();

private:
    SDL_Renderer& renderer_;
    engine::TextureCache& images_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, SurfacePtr, std::less<>> pixels_;
    std::string scaledName_;
    uint8_t scaledBy_ = 0;
    TexturePtr scaled_;
    TexturePtr softDot_;
};

// A premultiplied picture as a surface with straight alpha, as SDL blends, its clear texels
// coloured as an image file's are; nullptr when it is empty or SDL refuses.
SurfacePtr straightAlphaSurface(const engine::RgbaImage& picture);

// Loads an image file as a texture with alpha blending; nullptr (and a warning) on failure.
TexturePtr loadTexture(SDL_Renderer& renderer, const char* path);
// A texture from a surface, with alpha blending.
TexturePtr textureFromSurface(SDL_Renderer& renderer, SDL_Surface& surface);

} // namespace desktop
