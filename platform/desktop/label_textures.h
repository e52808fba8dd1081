#pragma once
// Rasterised labels of one SDL renderer, drawn by the engine's text rasteriser as every
// renderer draws them. A label's picture is made again only when its text or
// style changes; pictures of labels that have not been drawn for a while are dropped.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/scene/draw_list.h"
#include "engine/scene/text_rasterizer.h"
#include "engine/scene/text_style.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

class LabelTextures {
public:
    explicit LabelTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The picture of the text run of `owner` (the label) at `pixelsPerPoint` pixels per design
    // unit; nullptr when it shows nothing (empty text, no font).
    SDL_Texture* texture(const void* owner, const engine::TextRun& run, float pixelsPerPoint);
    // Ends a frame: forgets pictures not drawn during the last kKeepFrames frames.
    void endFrame();
    // Forgets every picture: each is made again when its label is next drawn.
    void clear() { entries_.clear(); }
    // How many times a picture was made (for tests and benchmarks).
    uint64_t rasterizations() const { return rasterizations_; }

    static constexpr uint64_t kKeepFrames = 600;

private:
    struct Entry {
        std::string text;
        engine::TextStyle style;
        TexturePtr texture;
        uint64_t lastUsed = 0;
        bool made = false; // texture holds the picture of text and style (null: nothing shows)
    };
    SDL_Renderer& renderer_;
    engine::TextRasterizer rasterizer_;
    std::unordered_map<const void*, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t rasterizations_ = 0;
};

} // namespace desktop
