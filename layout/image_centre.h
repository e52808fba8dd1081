#pragma once
// The centre of an image of a given size, in its own space: where a screen puts a child that sits
// in the middle of its parent. The asset generator works the same point out from the same size.
#include "engine/scene/geometry.h"

constexpr engine::Vec2 imageCentre(engine::Size size) {
    return {size.width / 2, size.height / 2};
}
