#pragma once
#include <filesystem>
#include <string>

#include "engine/scene/node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Text in a TrueType font. The node's colour is the text colour. Content size is the measured
// text: the widest line by the number of lines times the font's line height, plus the outline
// on each side. Lines are separated by '\n'. Anchor (0.5, 0.5).
class Label : public Node {
public:
    // `fontFile` is an asset name resolved through FileSystem::fontPath (missing fonts fall back
    // to the default font).
    Label(std::string text, std::string fontFile, float fontSize);
    const char* typeName() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontFile() const { return fontFile_; }
    const std::filesystem::path& fontPath() const { return fontPath_; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    bool isBold() const { return bold_; }
    void setBold(bool bold);
    Color4 outlineColor() const { return outlineColor_; }
    int outlineWidth() const { return outlineWidth_; }
    // Width 0 removes the outline.
    void setOutline(Color4 color, int width);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

    void describeExtras(nlohmann::json& out) const override;

private:
    void remeasure();

    std::string text_;
    std::string fontFile_;
    std::filesystem::path fontPath_;
    float fontSize_;
    bool bold_ = false;
    Color4 outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Center;
};

} // namespace engine
