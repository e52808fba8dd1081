#pragma once
// The renderer's one shader program: textured, tinted quads in frame pixels, colours
// premultiplied by alpha.
#include <GLES2/gl2.h>

namespace gles {

class GlErrorLog;

struct QuadProgram {
    GLuint program = 0;
    GLint position = -1;    // attribute: frame pixels
    GLint uv = -1;          // attribute: texture coordinates
    GLint color = -1;       // attribute: premultiplied tint
    GLint sharp = -1;       // attribute: 1 to show single texels (pixel for pixel), 0 smooth
    GLint pixelScale = -1;  // uniform: frame pixels to clip space, scale
    GLint pixelOffset = -1; // uniform: and offset
    GLint texture = -1;     // uniform: sampler
    GLint textureSize = -1; // uniform: its size in texels

    bool ok() const { return program != 0; }
};

// Compiles and links it in the current context; a program of 0 (logged) when the driver refuses.
QuadProgram makeQuadProgram(GlErrorLog& errors);

} // namespace gles
