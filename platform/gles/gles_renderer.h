#pragma once
// Draws the engine's draw list with OpenGL ES 2.0 into the current context's surface: the
// frame's picture letterboxed into the surface, quads batched by texture, filter and blend mode,
// colours premultiplied by alpha. Uses only what ES 2.0 guarantees (any texture size clamped to
// its edges, no mipmaps, no extensions).
//
// Every call needs the context current on the calling thread. When the surface's context is
// lost, surfaceCreated() drops every GL name and makes the objects again, from the pack and the
// labels' text, as the next frames need them; nothing of the game is touched.
#include <GLES2/gl2.h>

#include "engine/scene/draw_list.h"
#include "engine/scene/renderer.h"
#include "platform/gles/gl_errors.h"
#include "platform/gles/gl_program.h"
#include "platform/gles/gl_textures.h"
#include "platform/gles/quad_batch.h"

namespace engine {
class TextureCache;
} // namespace engine

namespace gles {

// Where the frame's picture lies in a surface: the largest rectangle of its aspect that fits,
// centred. GL's viewport counts y from the bottom; this counts from the top.
struct SurfaceRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const SurfaceRect&) const = default;
};
SurfaceRect letterbox(int surfaceWidth, int surfaceHeight, engine::Size frame);

class GlesRenderer : public engine::Renderer {
public:
    explicit GlesRenderer(engine::TextureCache& images);
    // Leaves the GL objects to their context, which may no longer be current; call
    // releaseGlObjects() first while it is.
    ~GlesRenderer() override = default;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // A new context is current: every GL object is made anew.
    void surfaceCreated();
    // The surface's size in pixels; 0 × 0 draws nothing until a real size arrives.
    void surfaceChanged(int width, int height);
    // Clears the surface and draws the list, letterboxed into it.
    void draw(const engine::DrawList& list) override;
    // The surface's size.
    engine::Size frameSize() const override;
    // Deletes the textures and label pictures of the current context (it must be current).
    void dropResources() override;
    uint64_t labelRasterizations() const override { return labels_.rasterizations(); }
    // Draws a premultiplied picture of the frame's size over the frame drawn last (the desktop's
    // panels).
    void drawOverlay(const RgbaImage& picture);
    // Draws the list into a picture of the frame's size, off screen, and reads it back; the
    // surface is left as it was. Empty when the driver offers no framebuffer for it.
    RgbaImage drawToPicture(const engine::DrawList& list);
    // Deletes the GL objects of the current context.
    void releaseGlObjects();

    struct FrameStats {
        int drawCalls = 0;
        int quads = 0;
    };
    FrameStats lastFrame() const { return stats_; }
    const GlErrorLog& errors() const { return errors_; }

private:
    bool readyToDraw();
    // The viewport of the frame's picture in the surface, and the batch started on it.
    bool beginPicture(engine::Size frame);
    void drawCommand(const engine::DrawList& list, const engine::DrawCommand& command);
    void drawImage(const engine::DrawCommand& command);
    void drawText(const engine::DrawList& list, const engine::DrawCommand& command);
    void drawParticles(const engine::DrawList& list, const engine::DrawCommand& command);

    GlErrorLog errors_;
    ImageTextures images_;
    LabelTextures labels_;
    QuadBatch batch_;
    QuadProgram program_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    bool made_ = false;   // the program and buffers exist in the current context
    bool broken_ = false; // the driver refused the program: draw nothing, say so once
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    engine::Size lastFrame_; // the frame size of the last list drawn
    GlTexture overlay_;
    FrameStats stats_;
};

} // namespace gles
