#pragma once
#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

// An image button inside a Menu. Shows the normal image, the selected image while pressed (the
// normal one when no selected image is given) and the disabled image, when given, while disabled.
// Each image is drawn at its own opacity times the node's displayed opacity. Content size is the
// normal image's size. Anchor (0.5, 0.5).
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem(std::string normalImage, std::string selectedImage, Callback callback);
    const char* typeName() const override { return "MenuItem"; }

    const std::string& normalImage() const { return normalImage_; }
    const std::string& selectedImage() const { return selectedImage_; }
    const std::string& disabledImage() const { return disabledImage_; }
    void setNormalImage(std::string image);
    void setSelectedImage(std::string image) { selectedImage_ = std::move(image); }
    void setDisabledImage(std::string image) { disabledImage_ = std::move(image); }
    // The image now shown.
    const std::string& shownImage() const;
    // Opacity the shown image is drawn with before the node's own (255 unless set).
    uint8_t shownImageOpacity() const;
    void setImageOpacities(uint8_t normal, uint8_t selected);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Used by the menu: press, release outside, release inside.
    void select();
    void unselect();
    void activate();

    void describeExtras(nlohmann::json& out) const override;

private:
    std::string normalImage_;
    std::string selectedImage_;
    std::string disabledImage_;
    Callback callback_;
    uint8_t normalOpacity_ = 255;
    uint8_t selectedOpacity_ = 255;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace engine
