/*
 * Maps between window pixels and design units with a single scale. Every change of frame, design
 * size or policy goes through recompute, and the other methods only read its result.
 */
#include "engine/scene/view.h"

namespace engine {

View::View(Size framePixels) : frame_(framePixels), design_(framePixels) {
    recompute();
}

void View::setFrameSize(Size pixels) {
    frame_ = pixels;
    recompute();
}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
    recompute();
}

void View::recompute() {
    const float byWidth = design_.width > 0 ? frame_.width / design_.width : 1.0f;
    const float byHeight = design_.height > 0 ? frame_.height / design_.height : 1.0f;
    scale_ = policy_ == ResolutionPolicy::FixedWidth ? byWidth : byHeight;
    // Written this way round, the test also catches NaN; the methods below divide by scale_.
    if (!(scale_ > 0))
        scale_ = 1.0f;
}

Size View::visibleSize() const {
    // A 1000×2000 frame with design width 500 has scale 2 and shows 500×1000.
    if (policy_ == ResolutionPolicy::FixedWidth)
        return {design_.width, frame_.height / scale_};
    return {frame_.width / scale_, design_.height};
}

Vec2 View::windowToView(Vec2 pixel) const {
    // Window y runs down and view y runs up, hence the flip.
    return {pixel.x / scale_, (frame_.height - pixel.y) / scale_};
}

Vec2 View::viewToWindow(Vec2 point) const {
    return {point.x * scale_, frame_.height - point.y * scale_};
}

} // namespace engine
