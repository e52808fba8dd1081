/*
 * Holds the images, opacities and pressed state of a button; the menu drives it through select,
 * unselect and activate. What is shown is worked out from the flags on each query, so changing an
 * image needs no refresh, except that the normal image also sets the content size.
 */
#include "engine/scene/menu_item.h"

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/texture_cache.h"

namespace engine {

MenuItem::MenuItem(std::string normalImage, std::string selectedImage, Callback callback)
    : selectedImage_(std::move(selectedImage)), callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    setNormalImage(std::move(normalImage));
}

void MenuItem::setNormalImage(std::string image) {
    normalImage_ = std::move(image);
    setContentSize(normalImage_.empty() ? Size{}
                                        : Engine::current().textures().imageSize(normalImage_));
}

const std::string& MenuItem::shownImage() const {
    if (!enabled_ && !disabledImage_.empty())
        return disabledImage_;
    if (selected_ && !selectedImage_.empty())
        return selectedImage_;
    return normalImage_;
}

uint8_t MenuItem::shownImageOpacity() const {
    // Uses the same test as the selected case of shownImage: with opacities 255 and 128 but no
    // selected image, a pressed item stays at 255.
    return selected_ && !selectedImage_.empty() ? selectedOpacity_ : normalOpacity_;
}

void MenuItem::setImageOpacities(uint8_t normal, uint8_t selected) {
    normalOpacity_ = normal;
    selectedOpacity_ = selected;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Dropping the press here keeps the item from showing as pressed when it is enabled again.
    if (!enabled)
        selected_ = false;
}

void MenuItem::select() {
    selected_ = true;
}

void MenuItem::unselect() {
    selected_ = false;
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        Callback call = callback_; // the callback may replace itself
        call(*this);
    }
}

void MenuItem::describeExtras(nlohmann::json& out) const {
    out["image"] = shownImage();
}

} // namespace engine
