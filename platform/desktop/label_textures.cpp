#include "platform/desktop/label_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/label.h"
#include "platform/desktop/image_textures.h"

namespace desktop {

TextStyle labelStyle(const engine::Label& label, float pixelsPerPoint) {
    TextStyle style;
    style.font = label.fontPath();
    style.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerPoint)));
    style.bold = label.isBold();
    const engine::Color3 color = label.color();
    style.color = {color.r, color.g, color.b, 255};
    if (label.outlineWidth() > 0) {
        style.outlinePixels =
            std::max(1, static_cast<int>(std::lround(label.outlineWidth() * pixelsPerPoint)));
        style.outlineColor = label.outlineColor();
    }
    style.alignment = label.alignment();
    return style;
}

SDL_Texture* LabelTextures::texture(const engine::Label& label, float pixelsPerPoint) {
    TextStyle style = labelStyle(label, pixelsPerPoint);
    Entry& entry = entries_[&label];
    entry.lastUsed = frame_;
    if (entry.made && entry.text == label.text() && entry.style == style) {
        return entry.texture.get();
    }
    entry.made = true;
    entry.text = label.text();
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
