#pragma once
#include <string>
#include <vector>

namespace engine {

// A frame animation: images shown one after another, each for `frameDelay` seconds. Played on
// a Sprite by the action animate() (actions.h).
struct Animation {
    std::vector<std::string> frames;
    float frameDelay = 0.1f;

    float duration() const { return frameDelay * static_cast<float>(frames.size()); }
};

} // namespace engine
