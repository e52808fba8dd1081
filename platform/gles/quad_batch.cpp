/*
 * Turns a frame's quads into as few GL draw calls as their order allows. After begin() has set up
 * the program, buffers and vertex layout, add() computes four vertices per quad and use() decides
 * whether they can join those already gathered; flush() uploads and draws the lot. The batch
 * remembers which texture and blend mode it last set, so begin() must come before the first add(),
 * and other code that binds a texture in between has to put the old one back. Quads still gathered
 * at the end of a frame reach GL only through a last flush().
 */
#include "platform/gles/quad_batch.h"

#include <cstddef>

#include "platform/gles/gl_errors.h"
#include "platform/gles/gl_program.h"
#include "platform/gles/gl_textures.h"

namespace gles {
namespace {

// Multiplies two bytes as fractions of 255, rounded to the nearest: 200 by 128 gives (25600 + 127)
// / 255 = 100.
uint8_t scaleByte(unsigned value, unsigned by) {
    return static_cast<uint8_t>((value * by + 127) / 255);
}

// Premultiplied "over", and "add" that leaves the destination's alpha as it is.
void setBlend(engine::BlendMode blend) {
    if (blend == engine::BlendMode::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The source factor is one because add() has already multiplied the colour by its alpha;
        // GL_SRC_ALPHA would apply it twice.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

} // namespace

std::vector<uint16_t> QuadBatch::quadIndices() {
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (int quad = 0; quad < kMaxQuads; ++quad) {
        // The last quad starts at 16383 * 4 = 65532 and ends at index 65535, the largest a
        // uint16_t holds, so kMaxQuads cannot grow with this index type. Quad 1 gives 4, 5, 6, 4,
        // 6, 7.
        const auto base = static_cast<uint16_t>(quad * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<uint16_t>(base + corner));
        }
    }
    return indices;
}

void QuadBatch::begin(const QuadProgram& program, GLuint vertexBuffer, GLuint indexBuffer) {
    // Only the address is kept, so the program must outlive the frame's drawing.
    program_ = &program;
    vertexBuffer_ = vertexBuffer;
    vertices_.clear();
    // Forgetting the texture and blend mode makes the first use() of the frame set both, whatever
    // was bound before.
    boundId_ = 0;
    blendSet_ = false;
    drawCalls_ = 0;
    quads_ = 0;
    glUseProgram(program.program);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(static_cast<GLuint>(program.position));
    glEnableVertexAttribArray(static_cast<GLuint>(program.uv));
    glEnableVertexAttribArray(static_cast<GLuint>(program.color));
    glVertexAttribPointer(static_cast<GLuint>(program.position), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
    glVertexAttribPointer(static_cast<GLuint>(program.uv), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
    // Normalised: a byte of 255 reaches the shader as 1.0. The same holds for the sharp flag
    // below.
    glVertexAttribPointer(static_cast<GLuint>(program.color), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
    glEnableVertexAttribArray(static_cast<GLuint>(program.sharp));
    glVertexAttribPointer(static_cast<GLuint>(program.sharp), 1, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, sharp)));
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(program.texture, 0);
    glEnable(GL_BLEND);
}

void QuadBatch::use(const GlTexture& texture, engine::BlendMode blend) {
    const bool sameState = boundId_ == texture.id && blendSet_ && blend_ == blend;
    const bool full = vertices_.size() >= static_cast<size_t>(kMaxQuads) * 4;
    if (sameState && !full) {
        return;
    }
    // The gathered quads belong to the old state, so they must be drawn before the texture or
    // blend mode changes. When the buffer is merely full, this is all that happens and the state
    // stays set.
    flush();
    if (boundId_ != texture.id) {
        glBindTexture(GL_TEXTURE_2D, texture.id);
        glUniform2f(program_->textureSize, static_cast<float>(texture.width),
                    static_cast<float>(texture.height));
    }
    if (!blendSet_ || blend_ != blend) {
        setBlend(blend);
    }
    boundId_ = texture.id;
    blend_ = blend;
    blendSet_ = true;
}

void QuadBatch::add(const TextureSlot& slot, bool sharp, engine::BlendMode blend,
                    const engine::AffineTransform& toPixel, const engine::Rect& local,
                    engine::TextureRegion region, engine::Color4 color) {
    use(*slot.texture, blend);
    const uint8_t r = scaleByte(color.r, color.a), g = scaleByte(color.g, color.a),
                  b = scaleByte(color.b, color.a);
    const uint8_t sharpness = sharp ? 255 : 0;
    // The region of the picture as a part of the slot's texture.
    const float du = slot.u1 - slot.u0, dv = slot.v1 - slot.v0;
    // With a slot from 0.25 to 0.5, a region from 0.5 to 1 becomes 0.375 to 0.5.
    const float u0 = slot.u0 + region.u0 * du, u1 = slot.u0 + region.u1 * du;
    const float v0 = slot.v0 + region.v0 * dv, v1 = slot.v0 + region.v1 * dv;
    // Bottom-left, bottom-right, top-right, top-left: local y grows upwards, v downwards.
    const engine::Vec2 corners[4] = {{local.minX(), local.minY()},
                                     {local.maxX(), local.minY()},
                                     {local.maxX(), local.maxY()},
                                     {local.minX(), local.maxY()}};
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 p = toPixel.apply(corners[i]);
        // The values follow the order of QuadVertex's fields, and the corners the order that
        // quadIndices() expects.
        vertices_.push_back({p.x, p.y, uv[i][0], uv[i][1], r, g, b, color.a, sharpness, {}});
    }
}

void QuadBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    // Goes to whichever array buffer is bound, which is the one from begin().
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    const auto quads = static_cast<GLsizei>(vertices_.size() / 4);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    errors_.check("glDrawElements");
    ++drawCalls_;
    quads_ += quads;
    vertices_.clear();
}

} // namespace gles
