#pragma once
// The host's GL surface: the game's frames drawn into it with the OpenGL ES renderer. The host
// calls with its context current on the game thread: when the surface is created (every GL
// object is made anew: a new surface comes with a new context), when its size changes, and once
// a frame after the game has stepped.
#include <memory>

namespace engine {
class Engine;
}

namespace gles {
class GlesRenderer;
}

namespace platform::jni {

class SurfaceRenderer {
public:
    explicit SurfaceRenderer(engine::Engine& engine);
    ~SurfaceRenderer();
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    void surfaceCreated();
    // Pixels; 0 × 0 draws nothing until a real size arrives.
    void surfaceChanged(int width, int height);
    // Draws what the game shows now; nothing before a surface was created.
    void drawFrame();

private:
    engine::Engine& engine_;
    std::unique_ptr<gles::GlesRenderer> renderer_; // null until the first surface
};

} // namespace platform::jni
