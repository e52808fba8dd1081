/*
 * Keeps an image name and a percentage, and works out from them which rectangle of the image is
 * showing. Setting the texture also sets the content size, which visibleRect later reads, so the
 * rectangle is computed afresh on each call and needs no updating when a setter runs.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/texture_cache.h"

namespace engine {

ProgressBar::ProgressBar(std::string image) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(std::move(image));
}

void ProgressBar::setTexture(std::string image) {
    image_ = std::move(image);
    setContentSize(image_.empty() ? Size{} : Engine::current().textures().imageSize(image_));
}

void ProgressBar::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

// Along each axis that changes, the visible span has length fraction × size and grows out of
// the midpoint, kept inside the image.
Rect ProgressBar::visibleRect() const {
    const float fraction = percentage_ / 100.0f;
    const Size size = contentSize();
    // At 25% of a 200 wide image with rate 1, extent is 50; midpoint 0 puts start at 0, midpoint 1
    // at 150. Rate 0 gives the full length and start 0.
    auto span = [fraction](float length, float mid, float rate, float& start, float& extent) {
        const float visible = 1.0f - rate * (1.0f - fraction);
        extent = visible * length;
        start = std::clamp(mid * length - mid * extent, 0.0f, length - extent);
    };
    Rect rect;
    span(size.width, midpoint_.x, changeRate_.x, rect.origin.x, rect.size.width);
    span(size.height, midpoint_.y, changeRate_.y, rect.origin.y, rect.size.height);
    return rect;
}

void ProgressBar::describeExtras(nlohmann::json& out) const {
    out["image"] = image_;
    out["percentage"] = dumpNumber(percentage_);
}

} // namespace engine
