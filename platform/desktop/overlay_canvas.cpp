/*
 * Draws boxes and single lines of text straight to the renderer, in whole pixels. Text is
 * rasterised once per line, size and colour, and its texture is then copied from a bounded cache.
 */
#include "platform/desktop/overlay_canvas.h"

#include "engine/system/file_system.h"
#include "platform/desktop/image_textures.h"

namespace desktop {
namespace {

constexpr std::size_t kMaxCachedTexts = 256;

uint32_t packed(SDL_Color c) {
    // Each channel is widened before shifting, so red stays unsigned in the top byte: {255, 0, 0,
    // 128} gives 0xFF000080.
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
}

} // namespace

OverlayCanvas::OverlayCanvas(SDL_Renderer& renderer, PixelSize picture)
    : renderer_(renderer), picture_(picture) {}

void OverlayCanvas::fill(const SDL_Rect& box, SDL_Color color) {
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&renderer_, &box);
}

void OverlayCanvas::frame(const SDL_Rect& box, SDL_Color color, int thickness) {
    // The strips lie inside the box: with x 10, w 100 and thickness 2, the right one starts at
    // 108.
    fill({box.x, box.y, box.w, thickness}, color);
    fill({box.x, box.y + box.h - thickness, box.w, thickness}, color);
    fill({box.x, box.y, thickness, box.h}, color);
    fill({box.x + box.w - thickness, box.y, thickness, box.h}, color);
}

void OverlayCanvas::text(std::string_view line, int pixelSize, SDL_Color color, int centreX,
                         int centreY) {
    TextKey key{std::string(line), pixelSize, packed(color)};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        // The whole cache is emptied when full, so it never exceeds 256 entries; lines still in
        // use are made again.
        if (texts_.size() >= kMaxCachedTexts) {
            texts_.clear();
        }
        engine::TextStyle style;
        style.font = engine::FileSystem::defaultFontPath();
        style.pixelSize = pixelSize;
        style.color = {color.r, color.g, color.b, color.a};
        TexturePtr texture;
        if (SurfacePtr picture = straightAlphaSurface(rasterizer_.rasterize(line, style))) {
            texture = textureFromSurface(renderer_, *picture);
        }
        // A failed picture is stored as null, which keeps it from being retried on each draw.
        found = texts_.emplace(std::move(key), std::move(texture)).first;
    }
    SDL_Texture* texture = found->second.get();
    int width = 0, height = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        return;
    }
    const SDL_Rect target{centreX - width / 2, centreY - height / 2, width, height};
    SDL_RenderCopy(&renderer_, texture, nullptr, &target);
}

} // namespace desktop
