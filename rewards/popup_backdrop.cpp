/*
 * Creates the popups' sprites and hands them to their parent node, which owns them. The returned
 * pointers are for further set-up only and must not be deleted.
 */
#include "rewards/popup_backdrop.h"

#include <memory>

#include "engine/scene/sprite.h"
#include "layout/screen_adaptation.h"

engine::Sprite* addPopupBackdrop(engine::Node& container) {
    engine::Sprite* backdrop = addPopupSprite(container, "BG_BLACK.png", kPopupCentre);
    backdrop->setScale(BackgroundScale);
    return backdrop;
}

engine::Sprite* addPopupSprite(engine::Node& parent, const char* image, engine::Vec2 position) {
    auto sprite = std::make_unique<engine::Sprite>(image);
    sprite->setPosition(position);
    return parent.addChild(std::move(sprite));
}
