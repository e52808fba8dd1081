/*
 * Packs pictures onto shared texture pages in shelves, filled left to right and stacked downwards.
 * place() pads the picture, asks pageWithRoom() for a position, uploads the texels and returns a
 * slot whose texture coordinates leave the border out. Slots point into the pages, so they are
 * valid only until forgetGlObjects() or deleteGlObjects(). All the work except forgetting needs
 * the context current.
 */
#include "platform/gles/texture_atlas.h"

#include <algorithm>

#include "platform/gles/gl_errors.h"

namespace gles {
namespace {

constexpr int kLargestPage = 2048;
constexpr int kBorder = 1;

// The picture with a border of its own edge texels around it.
RgbaImage withBorder(const RgbaImage& picture) {
    RgbaImage padded = blankImage(picture.width + 2 * kBorder, picture.height + 2 * kBorder);
    for (int y = 0; y < padded.height; ++y) {
        // Clamping repeats the edge: for a height of 3, rows 0 to 4 read 0, 0, 1, 2, 2. The
        // picture must not be empty, which place() checks first.
        const int sy = std::clamp(y - kBorder, 0, picture.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            const int sx = std::clamp(x - kBorder, 0, picture.width - 1);
            std::copy_n(picture.pixel(sx, sy), 4, padded.pixel(x, y));
        }
    }
    return padded;
}

} // namespace

int TextureAtlas::pageSize() {
    // Zero means not asked yet; the answer is kept until the pages are forgotten, as another
    // context may have another limit.
    if (pageSize_ == 0) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        pageSize_ = std::clamp(static_cast<int>(largest), 64, kLargestPage);
    }
    return pageSize_;
}

TextureAtlas::Page* TextureAtlas::pageWithRoom(int width, int height) {
    const int size = pageSize();
    if (!pages_.empty()) {
        // Only the newest page is tried, so space left on earlier ones stays unused.
        Page& page = *pages_.back();
        if (page.shelfX + width > size) { // a new shelf under the last
            // With shelfX at 2000 on a page of 2048, a picture 100 wide moves down by the height
            // of the tallest picture on the shelf.
            page.shelfY += page.shelfHeight;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        if (page.shelfY + height <= size) {
            return &page;
        }
    }
    // Each page is allocated on its own so that its address, held by slots, survives growth of the
    // vector.
    auto page = std::make_unique<Page>();
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &page->texture.id);
    glBindTexture(GL_TEXTURE_2D, page->texture.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // QuadBatch remembers the texture it bound and would not bind it again, so a page left bound
    // here would be drawn with instead.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (!errors_.check("glTexImage2D")) {
        // Destroying the Page object does not free its GL texture.
        glDeleteTextures(1, &page->texture.id);
        return nullptr;
    }
    page->texture.width = page->texture.height = size;
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

std::optional<TextureSlot> TextureAtlas::place(const RgbaImage& picture) {
    const int width = picture.width + 2 * kBorder, height = picture.height + 2 * kBorder;
    // On a page of 2048 the limit is 1024 with the border, so 1022 for the picture itself.
    if (picture.empty() || width > pageSize() / 2 || height > pageSize() / 2) {
        return std::nullopt;
    }
    Page* page = pageWithRoom(width, height);
    if (page == nullptr) {
        return std::nullopt;
    }
    const int x = page->shelfX, y = page->shelfY;
    const RgbaImage padded = withBorder(picture);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, page->texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    // Returning before the shelf advances leaves the spot free for the next picture.
    if (!errors_.check("glTexSubImage2D")) {
        return std::nullopt;
    }
    page->shelfX += width;
    page->shelfHeight = std::max(page->shelfHeight, height);
    const auto size = static_cast<float>(pageSize());
    TextureSlot slot;
    slot.texture = &page->texture;
    // The first picture on a page of 2048, 30 wide, spans 1/2048 to 31/2048, and the next one
    // starts at texel 32.
    slot.u0 = static_cast<float>(x + kBorder) / size;
    slot.v0 = static_cast<float>(y + kBorder) / size;
    slot.u1 = static_cast<float>(x + kBorder + picture.width) / size;
    slot.v1 = static_cast<float>(y + kBorder + picture.height) / size;
    slot.width = picture.width;
    slot.height = picture.height;
    return slot;
}

void TextureAtlas::forgetGlObjects() {
    // No GL call here: the ids died with their context, and the same numbers may name other
    // textures in a new one.
    pages_.clear();
    pageSize_ = 0;
}

void TextureAtlas::deleteGlObjects() {
    for (auto& page : pages_) {
        glDeleteTextures(1, &page->texture.id);
    }
    forgetGlObjects();
}

} // namespace gles
