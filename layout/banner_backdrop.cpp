/*
 * Adds the plate as a child sprite of the screen, its position stretched by the view factors like
 * other design points.
 */
#include "layout/banner_backdrop.h"

#include <memory>

#include "engine/scene/sprite.h"
#include "layout/design_space.h"

void addBannerBackdrop(engine::Node& screen) {
    auto* backdrop =
        screen.addChild(std::make_unique<engine::Sprite>("Ad_Size.png"), kBannerBackdropZ);
    backdrop->setAnchorPoint(kBannerBackdropAnchor);
    backdrop->setPosition(design::onView(kBannerBackdropPosition.x, kBannerBackdropPosition.y));
}
