#pragma once
// The host's GL surface: the game's frames drawn into it with the OpenGL ES renderer. The host
// calls with its context current on the game thread: when the surface is created (every GL
// object is made anew: a new surface comes with a new context), when its size changes, and once
// a frame after the game has stepped. The first surface, the one the game was created on, needs
// neither call: its size is the launch size, and a frame finding a context current that it has
// not drawn into yet makes its GL objects there. Without a current context nothing is drawn.
#include <memory>

#include "engine/scene/draw_list.h"

namespace engine {
class Engine;
}

namespace gles {
class GlesRenderer;
}

namespace platform::jni {

// An EGL context is current on the calling thread (a GLSurfaceView's renderer thread has one).
bool glContextIsCurrent();

class SurfaceRenderer {
public:
    explicit SurfaceRenderer(engine::Engine& engine);
    ~SurfaceRenderer();
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    void surfaceCreated();
    // Pixels; 0 × 0 draws nothing until a real size arrives.
    void surfaceChanged(int width, int height);
    // Draws what the game shows now into the context current on this thread, if any.
    void drawFrame();

private:
    gles::GlesRenderer& renderer();

    engine::Engine& engine_;
    std::unique_ptr<gles::GlesRenderer> renderer_; // made on first use
    engine::DrawList list_;                        // kept to reuse its storage from frame to frame
    void* context_ = nullptr;                      // the EGL context the GL objects live in
    bool sized_ = false;                           // a size came with surfaceChanged
};

} // namespace platform::jni
