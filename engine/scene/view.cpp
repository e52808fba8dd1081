#include "engine/scene/view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A window whose visible area differs from the laid-out one by less than this (design units)
// still counts as the same shape: the difference is a rounding of the window's pixels.
constexpr float kSameShapeTolerance = 0.5f;

bool sameShape(Size a, Size b) {
    return std::abs(a.width - b.width) <= kSameShapeTolerance &&
           std::abs(a.height - b.height) <= kSameShapeTolerance;
}

float positiveOrOne(float scale) {
    return scale > 0 ? scale : 1.0f;
}

} // namespace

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
    laidOut_.reset();
    recompute();
    laidOut_ = visible_;
}

void View::recompute() {
    bandPixels_ = {0, 0};
    if (policy_ == ResolutionPolicy::ShowAll) {
        fitWhole(design_);
        return;
    }
    const float byWidth = design_.width > 0 ? frame_.width / design_.width : 1.0f;
    const float byHeight = design_.height > 0 ? frame_.height / design_.height : 1.0f;
    scale_ = positiveOrOne(policy_ == ResolutionPolicy::FixedWidth ? byWidth : byHeight);
    visible_ = policy_ == ResolutionPolicy::FixedWidth
                   ? Size{design_.width, frame_.height / scale_}
                   : Size{frame_.width / scale_, design_.height};
    if (laidOut_ && !sameShape(visible_, *laidOut_)) {
        fitWhole(*laidOut_);
    }
}

// The largest scale at which `area` fits the window, centred; the bands are whole pixels.
void View::fitWhole(Size area) {
    visible_ = area;
    if (!(area.width > 0 && area.height > 0)) {
        scale_ = 1;
        return;
    }
    scale_ = positiveOrOne(std::min(frame_.width / area.width, frame_.height / area.height));
    bandPixels_ = {std::max(0.0f, std::round((frame_.width - area.width * scale_) / 2)),
                   std::max(0.0f, std::round((frame_.height - area.height * scale_) / 2))};
}

PixelArea View::shownArea() const {
    return {bandPixels_.x, bandPixels_.y, visible_.width * scale_, visible_.height * scale_};
}

bool View::hasBands() const {
    return bandPixels_.x > 0 || bandPixels_.y > 0;
}

Vec2 View::windowToView(Vec2 pixel) const {
    return {(pixel.x - bandPixels_.x) / scale_, (frame_.height - bandPixels_.y - pixel.y) / scale_};
}

Vec2 View::viewToWindow(Vec2 point) const {
    return {bandPixels_.x + point.x * scale_, frame_.height - bandPixels_.y - point.y * scale_};
}

} // namespace engine
