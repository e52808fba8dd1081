#include "rewards/popup_backdrop.h"

#include <memory>

#include "app/screen_adaptation.h"
#include "engine/scene/sprite.h"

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
