#pragma once
#include <string>

#include "engine/scene/node.h"

namespace engine {

// An image shown in part, as a bar: `percentage` (0-100) of it is visible. The bar grows from
// `midpoint` (0..1 of the image, per axis) along the axes set in `changeRate` (1 = the bar
// grows along that axis, 0 = always full along it). Midpoint (0, 0.5) with change rate (1, 0)
// grows from the left edge. Content size is the image's size. Anchor (0.5, 0.5).
class ProgressBar : public Node {
public:
    explicit ProgressBar(std::string image);
    const char* typeName() const override { return "ProgressBar"; }

    const std::string& image() const { return image_; }
    void setTexture(std::string image);
    float percentage() const { return percentage_; }
    void setPercentage(float percent); // clamped to 0..100
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 changeRate() const { return changeRate_; }
    void setChangeRate(Vec2 rate) { changeRate_ = rate; }
    // The visible part of the image, in the node's local space (0..content size).
    Rect visibleRect() const;

    void describeExtras(nlohmann::json& out) const override;

private:
    std::string image_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
};

} // namespace engine
