#pragma once
// Quads gathered for one draw call: all of one texture and blend mode. A change of either, or a
// full buffer, sends what was gathered to GL first.
#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/scene/draw_list.h"

namespace gles {

class GlErrorLog;
struct GlTexture;
struct QuadProgram;
struct TextureSlot;

struct QuadVertex {
    float x, y; // frame pixels
    float u, v;
    uint8_t r, g, b, a; // premultiplied
    uint8_t sharp;      // 255: single texels
    uint8_t unused[3];
};

class QuadBatch {
public:
    explicit QuadBatch(GlErrorLog& errors) : errors_(errors) {}

    // Starts a frame on the program and buffer of the current context.
    void begin(const QuadProgram& program, GLuint vertexBuffer, GLuint indexBuffer);
    // `region` is of the slot's picture; sharp quads show its texels pixel for pixel.
    void add(const TextureSlot& slot, bool sharp, engine::BlendMode blend,
             const engine::AffineTransform& toPixel, const engine::Rect& local,
             engine::TextureRegion region, engine::Color4 color);
    void flush();
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }

    // Quads in one call: indices are 16-bit.
    static constexpr int kMaxQuads = 16384;
    // The index buffer every batch draws with: two triangles a quad.
    static std::vector<uint16_t> quadIndices();

private:
    void use(const GlTexture& texture, engine::BlendMode blend);

    GlErrorLog& errors_;
    const QuadProgram* program_ = nullptr;
    GLuint vertexBuffer_ = 0;
    std::vector<QuadVertex> vertices_;
    GLuint boundId_ = 0;
    engine::BlendMode blend_ = engine::BlendMode::Normal;
    bool blendSet_ = false;
    int drawCalls_ = 0;
    int quads_ = 0;
};

} // namespace gles
