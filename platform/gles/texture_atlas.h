#pragma once
// Pages of small images packed side by side, so that quads of different images share a texture
// and so a draw call. Each image keeps a one-texel border copied from its edge, so smooth
// sampling at its rim never reaches a neighbour. Images larger than half a page get textures of
// their own.
#include <memory>
#include <optional>
#include <vector>

#include "platform/gles/gl_texture.h"
#include "platform/gles/rgba_image.h"

namespace gles {

class GlErrorLog;

class TextureAtlas {
public:
    explicit TextureAtlas(GlErrorLog& errors) : errors_(errors) {}

    // Places the picture on a page (made when needed, in the current context); nullopt when it
    // is too large for the atlas or GL refuses the page.
    std::optional<TextureSlot> place(const RgbaImage& picture);
    // The context that held the pages is gone: forget them (the images are placed again).
    void forgetGlObjects();
    void deleteGlObjects();
    size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        GlTexture texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    Page* pageWithRoom(int width, int height);
    int pageSize();

    GlErrorLog& errors_;
    std::vector<std::unique_ptr<Page>> pages_; // owned; slots point at their textures
    int pageSize_ = 0;
};

} // namespace gles
