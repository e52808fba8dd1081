#include "engine/scene/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/texture_cache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(std::string image) : Sprite() {
    setTexture(image);
}

// Frame animations set a texture on every frame they change: the name is copied into the
// string the sprite already holds, and the size comes from the cache.
void Sprite::setTexture(std::string_view image) {
    image_.assign(image);
    setContentSize(image_.empty() ? Size{} : Engine::current().textures().imageSize(image_));
}

void Sprite::describeExtras(nlohmann::json& out) const {
    out["image"] = image_;
}

} // namespace engine
