#include "engine/scene/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/texture_cache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(std::string image) : Sprite() {
    setTexture(std::move(image));
}

void Sprite::setTexture(std::string image) {
    image_ = std::move(image);
    setContentSize(image_.empty() ? Size{} : Engine::current().textures().imageSize(image_));
}

void Sprite::describeExtras(nlohmann::json& out) const {
    out["image"] = image_;
}

} // namespace engine
