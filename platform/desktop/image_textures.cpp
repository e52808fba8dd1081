#include "platform/desktop/image_textures.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/texture_cache.h"
#include "engine/system/log.h"

namespace desktop {
namespace {

constexpr int kSoftDotPixels = 64;

SurfacePtr makeSoftDot() {
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, kSoftDotPixels, kSoftDotPixels, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!dot) {
        return nullptr;
    }
    const float radius = kSoftDotPixels / 2.0f;
    for (int y = 0; y < kSoftDotPixels; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dot->pixels) + y * dot->pitch);
        for (int x = 0; x < kSoftDotPixels; ++x) {
            const float dx = (x + 0.5f - radius) / radius, dy = (y + 0.5f - radius) / radius;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto alpha = static_cast<uint32_t>(std::lround(falloff * falloff * 255));
            row[x] = (alpha << 24) | 0x00ffffffu;
        }
    }
    return dot;
}

} // namespace

TexturePtr textureFromSurface(SDL_Renderer& renderer, SDL_Surface& surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer, &surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture;
}

TexturePtr loadTexture(SDL_Renderer& renderer, const char* path) {
    SurfacePtr surface(IMG_Load(path));
    if (!surface) {
        engine::logWarning("cannot read the image %s: %s", path, IMG_GetError());
        return nullptr;
    }
    return textureFromSurface(renderer, *surface);
}

ImageTextures::ImageTextures(SDL_Renderer& renderer, engine::TextureCache& images)
    : renderer_(renderer), images_(images) {}

SDL_Texture* ImageTextures::texture(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) {
        return found->second.get();
    }
    TexturePtr loaded;
    if (const auto info = name.empty() ? std::nullopt : images_.find(name)) {
        loaded = loadTexture(renderer_, info->path.c_str());
    }
    SDL_Texture* raw = loaded.get();
    textures_.emplace(std::string(name),
                      std::move(loaded)); // a missing image stays null, not asked again
    return raw;
}

SDL_Texture* ImageTextures::softDot() {
    if (!softDot_) {
        if (SurfacePtr dot = makeSoftDot()) {
            softDot_ = textureFromSurface(renderer_, *dot);
        }
    }
    return softDot_.get();
}

} // namespace desktop
