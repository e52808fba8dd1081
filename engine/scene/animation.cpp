/*
 * Builds frame lists by formatting consecutive numbers into a name pattern.
 */
#include "engine/scene/animation.h"

#include <cstdio>

namespace engine {

std::string numberedName(const char* pattern, int n) {
    char text[128];
    // snprintf cuts names longer than 127 characters to fit the buffer.
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

Animation Animation::numbered(const char* pattern, int count, float frameDelay) {
    Animation animation;
    animation.frameDelay = frameDelay;
    for (int i = 1; i <= count; ++i) {
        animation.frames.push_back(numberedName(pattern, i));
    }
    return animation;
}

} // namespace engine
