/*
 * Keeps one picture per label, keyed by the owner's address: texture() reuses or remakes it and
 * stamps it with the current frame, and endFrame() drops those whose stamp is too old.
 */
#include "platform/desktop/label_textures.h"

#include "platform/desktop/image_textures.h"

namespace desktop {

SDL_Texture* LabelTextures::texture(const void* owner, const engine::TextRun& run,
                                    float pixelsPerPoint) {
    engine::TextStyle style = engine::textStyleInPixels(run, pixelsPerPoint);
    Entry& entry = entries_[owner];
    entry.lastUsed = frame_;
    // A null texture counts as a result too, so a label that shows nothing is not rasterised every
    // frame.
    if (entry.made && entry.text == run.text && entry.style == style) {
        return entry.texture.get();
    }
    entry.made = true;
    entry.text = run.text;
    entry.style = std::move(style);
    entry.texture.reset();
    ++rasterizations_;
    if (SurfacePtr picture = straightAlphaSurface(rasterizer_.rasterize(entry.text, entry.style))) {
        entry.texture = textureFromSurface(renderer_, *picture);
    }
    return entry.texture.get();
}

void LabelTextures::endFrame() {
    ++frame_;
    // Drawn in frame 0, a picture goes once frame_ reaches 601.
    std::erase_if(entries_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace desktop
