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

    // The images `pattern` names with 1 ... count ("Glow_%d.png"), each shown frameDelay
    // seconds.
    static Animation numbered(const char* pattern, int count, float frameDelay);
};

// `pattern` with its one %d replaced by n: numberedName("Coin_main_%d.png", 3) is
// "Coin_main_3.png".
std::string numberedName(const char* pattern, int n);

} // namespace engine
