#pragma once
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

// An image from the asset folder. Content size is the image's pixel size (0×0 when the image is
// missing). Anchor (0.5, 0.5).
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string image);
    const char* typeName() const override { return "Sprite"; }

    const std::string& image() const { return image_; }
    // Shows another image; the content size follows it.
    void setTexture(std::string_view image);
    bool flippedX() const { return flipX_; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    bool flippedY() const { return flipY_; }
    void setFlippedY(bool flip) { flipY_ = flip; }

    void describeExtras(nlohmann::json& out) const override;

private:
    std::string image_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
