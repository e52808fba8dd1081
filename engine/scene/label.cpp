/*
 * Keeps the content size of a text node in step with its text, font size, boldness and outline.
 * Setters that affect the size store the new value and then call remeasure, which asks the shared
 * font library.
 */
#include "engine/scene/label.h"

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/font_library.h"
#include "engine/system/file_system.h"

namespace engine {

Label::Label(std::string text, std::string fontFile, float fontSize)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(fontSize) {
    setAnchorPoint({0.5f, 0.5f});
    // The path must be resolved before remeasure, which measures with it.
    fontPath_ = Engine::current().files().fontPath(fontFile_);
    remeasure();
}

void Label::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    remeasure();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    remeasure();
}

void Label::setBold(bool bold) {
    bold_ = bold;
    remeasure();
}

void Label::setOutline(Color4 color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? width : 0;
    remeasure();
}

void Label::remeasure() {
    Size size = Engine::current().fonts().measure(fontPath_, fontSize_, text_, bold_);
    // The outline lies on both sides, so width 2 adds 4 to the width and to the height.
    const auto outline = static_cast<float>(2 * outlineWidth_);
    setContentSize({size.width + outline, size.height + outline});
}

void Label::describeExtras(nlohmann::json& out) const {
    out["text"] = text_;
}

} // namespace engine
