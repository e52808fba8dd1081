#pragma once
// A GL texture of the current context, and the part of one that shows a picture.
#include <GLES2/gl2.h>

namespace gles {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// Where a picture lies: its texture (its own, or an atlas page) and its part of it.
struct TextureSlot {
    GlTexture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    int width = 0; // the picture's own pixels
    int height = 0;
};

} // namespace gles
