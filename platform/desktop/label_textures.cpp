#include "platform/desktop/label_textures.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/image_textures.h"

namespace desktop {

TextStyle labelStyle(const engine::TextRun& run, float pixelsPerPoint) {
    TextStyle style;
    if (run.font != nullptr) {
        style.font = *run.font;
    }
    style.pixelSize = std::max(1, static_cast<int>(std::lround(run.fontSize * pixelsPerPoint)));
    style.bold = run.bold;
    style.color = {run.color.r, run.color.g, run.color.b, 255};
    if (run.outlineWidth > 0) {
        style.outlinePixels =
            std::max(1, static_cast<int>(std::lround(run.outlineWidth * pixelsPerPoint)));
        style.outlineColor = run.outlineColor;
    }
    style.alignment = run.alignment;
    return style;
}

SDL_Texture* LabelTextures::texture(const void* owner, const engine::TextRun& run,
                                    float pixelsPerPoint) {
    TextStyle style = labelStyle(run, pixelsPerPoint);
    Entry& entry = entries_[owner];
    entry.lastUsed = frame_;
    if (entry.made && entry.text == run.text && entry.style == style) {
        return entry.texture.get();
    }
    entry.made = true;
    entry.text = run.text;
    entry.style = std::move(style);
    entry.texture.reset();
    ++rasterizations_;
    if (SurfacePtr picture = rasterizeText(fonts_, entry.text, entry.style)) {
        entry.texture = textureFromSurface(renderer_, *picture);
    }
    return entry.texture.get();
}

void LabelTextures::endFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace desktop
