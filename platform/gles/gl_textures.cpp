/*
 * Turns pictures into GL textures on first use and hands out pointers to them. ImageTextures looks
 * a name up, reads its PNG and puts it on an atlas page or in a texture of its own; LabelTextures
 * rasterizes a node's text and keeps the result for later frames. The context must be current,
 * except for the forgetGlObjects() calls. Paths outlive the GL objects and label text comes with
 * each call, so either class can rebuild what was forgotten or deleted.
 */
#include "platform/gles/gl_textures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/texture_cache.h"
#include "engine/system/log.h"
#include "platform/gles/gl_errors.h"

namespace gles {
namespace {

constexpr int kSoftDotPixels = 64;

RgbaImage softDotPicture() {
    RgbaImage dot = blankImage(kSoftDotPixels, kSoftDotPixels);
    const float radius = kSoftDotPixels / 2.0f;
    for (int y = 0; y < kSoftDotPixels; ++y) {
        for (int x = 0; x < kSoftDotPixels; ++x) {
            const float dx = (x + 0.5f - radius) / radius, dy = (y + 0.5f - radius) / radius;
            // Distance is taken from pixel centres in units of the radius. At half the radius
            // falloff is 0.5, so alpha is 0.25 * 255, rounded to 64; the corners lie beyond the
            // radius and clamp to 0.
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto alpha = static_cast<uint8_t>(std::lround(falloff * falloff * 255));
            // The same value in all four channels is white premultiplied by that alpha.
            std::fill_n(dot.pixel(x, y), 4, alpha);
        }
    }
    return dot;
}

// The reset leaves id 0, so a second call on the same texture deletes nothing.
void deleteTexture(GlTexture& texture) {
    if (texture.id != 0) {
        glDeleteTextures(1, &texture.id);
    }
    texture = {};
}

} // namespace

GlTexture uploadTexture(const RgbaImage& image, GlErrorLog& errors) {
    GlTexture texture;
    if (image.empty()) {
        return texture;
    }
    // A batch may be gathering quads of the texture bound now: it stays bound.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter expects mipmaps; without this line a texture that has none
    // would be incomplete and not show its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // check() drains every pending error, so one raised by the setup calls above also counts as a
    // failed upload.
    const bool uploaded = errors.check("glTexImage2D");
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (!uploaded) {
        glDeleteTextures(1, &texture.id);
        return {};
    }
    texture.width = image.width;
    texture.height = image.height;
    return texture;
}

// The slot points at the texture passed in, which must stay at its address for as long as the slot
// is used.
TextureSlot wholeTexture(GlTexture& texture) {
    return {&texture, 0, 0, 1, 1, texture.width, texture.height};
}

ImageTextures::ImageTextures(engine::TextureCache& images, GlErrorLog& errors)
    : images_(images), errors_(errors), atlas_(errors) {}

// On an atlas page when it fits, else in a texture of its own.
const TextureSlot* ImageTextures::place(Entry& entry, const RgbaImage& picture) {
    if (auto slot = atlas_.place(picture)) {
        entry.slot = *slot;
    } else {
        entry.own = uploadTexture(picture, errors_);
        // For a picture of its own the slot points into this same entry, so an entry must not be
        // copied or moved once placed. Map nodes keep their address as other names are added.
        entry.slot = entry.own.id != 0 ? wholeTexture(entry.own) : TextureSlot{};
    }
    return entry.slot.texture != nullptr ? &entry.slot : nullptr;
}

const TextureSlot* ImageTextures::texture(std::string_view name) {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        Entry entry;
        // An empty name or one the cache lacks is stored with an empty path, so later calls return
        // nullptr without asking again.
        if (const auto info = name.empty() ? std::nullopt : images_.find(name)) {
            entry.path = info->path;
        }
        found = entries_.emplace(std::string(name), std::move(entry)).first;
    }
    Entry& entry = found->second;
    if (entry.path.empty()) {
        return nullptr;
    }
    if (entry.slot.texture != nullptr) {
        return &entry.slot;
    }
    std::string error;
    const std::optional<RgbaImage> picture = readPng(entry.path, error);
    if (!picture) {
        engine::logWarning("cannot read the image %s: %s", entry.path.c_str(), error.c_str());
        entry.path.clear(); // reported once, drawn as nothing from now on
        return nullptr;
    }
    return place(entry, *picture);
}

const TextureSlot* ImageTextures::white() {
    if (white_.slot.texture == nullptr) {
        RgbaImage texel = blankImage(1, 1);
        std::fill(texel.pixels.begin(), texel.pixels.end(), 255);
        return place(white_, texel);
    }
    return &white_.slot;
}

const TextureSlot* ImageTextures::softDot() {
    if (softDot_.slot.texture == nullptr) {
        return place(softDot_, softDotPicture());
    }
    return &softDot_.slot;
}

// Only the names are dropped: deleting them here could hit unrelated textures that a new context
// has given the same numbers. Paths stay, so the next use reads the PNG again.
void ImageTextures::forgetGlObjects() {
    for (auto& [name, entry] : entries_) {
        entry.own = {};
        entry.slot = {};
    }
    white_ = {};
    softDot_ = {};
    atlas_.forgetGlObjects();
}

void ImageTextures::deleteGlObjects() {
    for (auto& [name, entry] : entries_) {
        deleteTexture(entry.own);
        entry.slot = {};
    }
    deleteTexture(white_.own);
    deleteTexture(softDot_.own);
    white_.slot = softDot_.slot = {};
    atlas_.deleteGlObjects();
}

GlTexture* LabelTextures::texture(const void* owner, const engine::TextRun& run,
                                  float pixelsPerPoint) {
    engine::TextStyle style = engine::textStyleInPixels(run, pixelsPerPoint);
    Entry& entry = entries_[owner];
    entry.lastUsed = frame_;
    // The owner is only a key and is never dereferenced. Comparing text and style means a new node
    // at a reused address does not get the old node's picture. A label whose picture came out with
    // id 0 still counts as made and is not retried until either changes.
    const bool current = entry.made && entry.text == run.text && entry.style == style;
    if (!current) {
        deleteTexture(entry.texture);
        entry.text = run.text;
        entry.style = std::move(style);
        entry.made = true;
        ++rasterizations_;
        entry.texture = uploadTexture(rasterizer_.rasterize(entry.text, entry.style), errors_);
    }
    return entry.texture.id != 0 ? &entry.texture : nullptr;
}

void LabelTextures::endFrame() {
    ++frame_;
    for (auto item = entries_.begin(); item != entries_.end();) {
        // A label drawn in frame 10 has an age of 1 at that frame's end and goes when the counter
        // reaches 611, the first age above 600.
        if (frame_ - item->second.lastUsed > kKeepFrames) {
            deleteTexture(item->second.texture);
            item = entries_.erase(item);
        } else {
            ++item;
        }
    }
}

// The pictures are made again from the text on first use.
void LabelTextures::forgetGlObjects() {
    for (auto& [owner, entry] : entries_) {
        entry.texture = {};
        entry.made = false;
    }
}

void LabelTextures::deleteGlObjects() {
    for (auto& [owner, entry] : entries_) {
        deleteTexture(entry.texture);
        entry.made = false;
    }
}

} // namespace gles
