#pragma once
// Drawing for the desktop's own panels (ads, dialogs, the banner strip), in pixels of the game's
// picture: filled boxes, frames and centred text in the system font, drawn by the game's one text
// rasteriser.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/text_rasterizer.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

class OverlayCanvas {
public:
    OverlayCanvas(SDL_Renderer& renderer, PixelSize picture);

    PixelSize size() const { return picture_; }
    void fill(const SDL_Rect& box, SDL_Color color);
    void frame(const SDL_Rect& box, SDL_Color color, int thickness);
    // One line of text centred on (centreX, centreY); `pixelSize` is the font size in pixels.
    void text(std::string_view line, int pixelSize, SDL_Color color, int centreX, int centreY);

private:
    SDL_Renderer& renderer_;
    PixelSize picture_;
    engine::TextRasterizer rasterizer_;
    using TextKey = std::tuple<std::string, int, uint32_t>;
    std::map<TextKey, TexturePtr> texts_;
};

} // namespace desktop
