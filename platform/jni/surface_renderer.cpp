/*
 * Builds a draw list from the engine's director and view and draws it through one GLES renderer,
 * shared by the surface calls. Those calls record the prepared context and whether a size has
 * come; drawFrame reads both and first does whichever step is outstanding.
 */
#include "platform/jni/surface_renderer.h"

#include <EGL/egl.h>

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "platform/gles/gles_renderer.h"

namespace platform::jni {

bool glContextIsCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

SurfaceRenderer::SurfaceRenderer(engine::Engine& engine) : engine_(engine) {}

// Defaulted here because the header only declares GlesRenderer, and the unique_ptr needs the full
// type to delete it.
SurfaceRenderer::~SurfaceRenderer() = default;

gles::GlesRenderer& SurfaceRenderer::renderer() {
    if (!renderer_) {
        renderer_ = std::make_unique<gles::GlesRenderer>(engine_.textures());
    }
    return *renderer_;
}

void SurfaceRenderer::surfaceCreated() {
    renderer().surfaceCreated();
    // Remembered so that the next drawFrame in this context does not make the GL objects a second
    // time.
    context_ = eglGetCurrentContext();
}

void SurfaceRenderer::surfaceChanged(int width, int height) {
    renderer().surfaceChanged(width, height);
    sized_ = true;
}

void SurfaceRenderer::drawFrame() {
    EGLContext current = eglGetCurrentContext();
    if (current == EGL_NO_CONTEXT) {
        return;
    }
    gles::GlesRenderer& drawer = renderer();
    if (current != context_) { // a context never drawn into: the first surface
        drawer.surfaceCreated();
        context_ = current;
    }
    if (!sized_) { // the surface the game was created on has the launch size
        const engine::Size frame = engine_.view().frameSize();
        // Rounded to the nearest pixel: 1079.6 would give 1080, where the cast alone would cut it
        // to 1079.
        drawer.surfaceChanged(static_cast<int>(std::lround(frame.width)),
                              static_cast<int>(std::lround(frame.height)));
        sized_ = true;
    }
    engine::buildDrawList(engine_.director(), engine_.view(), list_);
    drawer.draw(list_);
}

} // namespace platform::jni
