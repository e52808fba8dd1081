#include "platform/jni/surface_renderer.h"

#include "engine/scene/engine.h"
#include "platform/gles/gles_renderer.h"

namespace platform::jni {

SurfaceRenderer::SurfaceRenderer(engine::Engine& engine) : engine_(engine) {}

SurfaceRenderer::~SurfaceRenderer() = default;

void SurfaceRenderer::surfaceCreated() {
    if (!renderer_) {
        renderer_ = std::make_unique<gles::GlesRenderer>(engine_.textures());
    }
    renderer_->surfaceCreated();
}

void SurfaceRenderer::surfaceChanged(int width, int height) {
    if (renderer_) {
        renderer_->surfaceChanged(width, height);
    }
}

void SurfaceRenderer::drawFrame() {
    if (renderer_) {
        renderer_->drawFrame(engine_.director(), engine_.view());
    }
}

} // namespace platform::jni
