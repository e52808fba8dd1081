#pragma once
// The GL textures of one context: the pack's images by name, a white texel for filled quads,
// a soft dot for particles without an image, and the labels' pictures. After a lost context
// every texture is made again on first use, from the pack and the labels' text.
#include <GLES2/gl2.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/draw_list.h"
#include "engine/scene/text_rasterizer.h"
#include "engine/scene/text_style.h"
#include "platform/gles/gl_texture.h"
#include "platform/gles/rgba_image.h"
#include "platform/gles/texture_atlas.h"

namespace engine {
class TextureCache;
}

namespace gles {

class GlErrorLog;

// Uploads a premultiplied picture (clamped to its edges, no mipmaps: what every ES 2.0 device
// takes for any size; sampled smoothly, the shader picks single texels where asked).
GlTexture uploadTexture(const RgbaImage& image, GlErrorLog& errors);
TextureSlot wholeTexture(GlTexture& texture);

class ImageTextures {
public:
    ImageTextures(engine::TextureCache& images, GlErrorLog& errors);

    // Where the image lies, or nullptr when the pack lacks it or it cannot be read: each name is
    // asked of the engine's cache once, so a missing image is reported once.
    const TextureSlot* texture(std::string_view name);
    const TextureSlot* white();
    const TextureSlot* softDot();
    // The context that held the textures is gone: forget their names.
    void forgetGlObjects();
    void deleteGlObjects();

private:
    struct Entry {
        std::filesystem::path path; // empty: missing
        GlTexture own;              // an image too large for the atlas
        TextureSlot slot;           // texture null: not placed in this context yet
    };
    const TextureSlot* place(Entry& entry, const RgbaImage& picture);

    engine::TextureCache& images_;
    GlErrorLog& errors_;
    TextureAtlas atlas_;
    std::map<std::string, Entry, std::less<>> entries_;
    Entry white_;
    Entry softDot_;
};

// Labels' pictures, keyed by the node that shows them: made again only when the text or style
// changes; those not drawn for kKeepFrames frames are dropped.
class LabelTextures {
public:
    explicit LabelTextures(GlErrorLog& errors) : errors_(errors) {}

    GlTexture* texture(const void* owner, const engine::TextRun& run, float pixelsPerPoint);
    void endFrame();
    void forgetGlObjects();
    void deleteGlObjects();
    uint64_t rasterizations() const { return rasterizations_; }

    static constexpr uint64_t kKeepFrames = 600;

private:
    struct Entry {
        std::string text;
        engine::TextStyle style;
        GlTexture texture;
        uint64_t lastUsed = 0;
        bool made = false; // texture holds text in style (id 0: nothing shows)
    };

    GlErrorLog& errors_;
    engine::TextRasterizer rasterizer_;
    std::unordered_map<const void*, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t rasterizations_ = 0;
};

} // namespace gles
