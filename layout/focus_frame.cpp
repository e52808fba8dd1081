/*
 * Draws the focus frame from eight plain colour layers, four for a dark rim and four for the
 * bright frame inside it. build() creates them hidden and must run before show() or hide(), which
 * use the frame node unchecked; show() then only moves and resizes them. The two free functions
 * work out a node's box and centre.
 */
#include "layout/focus_frame.h"

#include <memory>

#include "engine/scene/color_layer.h"
#include "engine/scene/node.h"

namespace {

constexpr engine::Color4 kBright{255, 226, 64, 255};
constexpr engine::Color4 kRim{20, 12, 0, 200};
constexpr float kRimWidth = 2;

// The four edges of a frame `width` wide inside `box`: bottom, top, left, right.
std::array<engine::Rect, 4> edgesInside(engine::Rect box, float width) {
    const float x = box.minX();
    const float y = box.minY();
    const float w = box.size.width;
    const float h = box.size.height;
    // The side edges stop short of the top and bottom ones, so corners are not painted twice,
    // which would show in the translucent rim. A 100 x 50 box with width 4 gets sides 42 high.
    return {{{x, y, w, width},
             {x, y + h - width, w, width},
             {x, y + width, width, h - 2 * width},
             {x + w - width, y + width, width, h - 2 * width}}};
}

engine::Rect grown(engine::Rect box, float by) {
    return {box.minX() - by, box.minY() - by, box.size.width + 2 * by, box.size.height + 2 * by};
}

void place(engine::ColorLayer& edge, engine::Rect where) {
    edge.setContentSize(where.size);
    edge.setPosition(where.origin);
}

} // namespace

engine::Rect uprightBox(const engine::Node& node) {
    const float w = node.contentSize().width * node.scaleX();
    const float h = node.contentSize().height * node.scaleY();
    // When the position already names the corner, the anchor must not be subtracted again.
    const engine::Vec2 corner = node.positionsCorner()
                                    ? node.position()
                                    : engine::Vec2{node.position().x - node.anchorPoint().x * w,
                                                   node.position().y - node.anchorPoint().y * h};
    return {corner.x, corner.y, w, h};
}

engine::Vec2 worldCentreOf(const engine::Node& node) {
    const engine::Rect box = uprightBox(node);
    const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    return node.parent() != nullptr ? node.parent()->convertToWorldSpace(centre) : centre;
}

void FocusFrame::build(engine::Node& parent, int z) {
    frame_ = parent.addChild(std::make_unique<engine::Node>(), z);
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        // The first four layers are the rim and the last four the bright edges; show() relies on
        // this order.
        edges_[i] = frame_->addChild(
            std::make_unique<engine::ColorLayer>(i < 4 ? kRim : kBright, engine::Size{0, 0}));
    }
    frame_->setVisible(false);
}

void FocusFrame::show(engine::Rect box) {
    box_ = box;
    // Growing the box by the rim's own width puts the rim just outside it: a 100 x 50 box gets a
    // 104 x 54 rim.
    const auto rim = edgesInside(grown(box, kRimWidth), kRimWidth);
    const auto bright = edgesInside(box, kWidth);
    for (std::size_t i = 0; i < 4; ++i) {
        place(*edges_[i], rim[i]);
        place(*edges_[i + 4], bright[i]);
    }
    frame_->setVisible(true);
}

void FocusFrame::hide() {
    frame_->setVisible(false);
}

bool FocusFrame::isShown() const {
    // The null test lets this be asked before build().
    return frame_ != nullptr && frame_->isVisible();
}
