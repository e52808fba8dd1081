/*
 * Draws one frame of the running scene into an offscreen context opened for that call, reads the
 * pixels back and writes them as a PNG file.
 */
#include "platform/gles/offscreen/gles_scene_png.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/draw_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/offscreen/egl_pbuffer.h"

namespace gles {

bool renderSceneToPngWithGles(engine::Engine& engine, const std::string& file, std::string& error) {
    const engine::Size frame = engine.view().frameSize();
    // Rounded to whole pixels and at least 1: a side of 0.4 rounds to 0 and becomes 1.
    const int width = std::max(1, static_cast<int>(std::lround(frame.width)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.height)));
    // Comes before the renderer, whose GL calls need a current context, and as the earlier local
    // is destroyed after it.
    auto pbuffer = EglPbuffer::open(width, height, error);
    if (!pbuffer) {
        error = "cannot draw with OpenGL ES: " + error;
        return false;
    }
    GlesRenderer renderer(engine.textures());
    renderer.surfaceCreated();
    renderer.surfaceChanged(width, height);
    engine::DrawList list;
    engine::buildDrawList(engine.director(), engine.view(), list);
    renderer.draw(list);
    const RgbaImage picture = pbuffer->read();
    renderer.releaseGlObjects();
    return writePng(picture, file, error);
}

} // namespace gles
