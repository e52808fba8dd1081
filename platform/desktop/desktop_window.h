#pragma once
// The game's window. The game draws into a picture of the size it was told at launch (the
// device's pixels); the window shows that picture as large as fits, keeping its aspect, with
// black bars when the window is resized to another shape.
#include <memory>
#include <string>

#include "engine/scene/geometry.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/headless/launch_options.h"

namespace desktop {

class DesktopWindow {
public:
    struct Settings {
        PixelSize picture{640, 1136};
        float zoom = 0; // window size = picture × zoom; 0: as large as fits the screen, up to 1
        std::string title = "Roulette";
        // Automatic: OpenGL ES 2.0 when the desktop offers a context, else software.
        runner::RendererChoice renderer = runner::RendererChoice::Software;
    };

    // Opens the window (the SDL video subsystem must be initialised) and logs which renderer
    // draws in it. nullptr with `error`.
    static std::unique_ptr<DesktopWindow> open(const Settings& settings, std::string& error);
    ~DesktopWindow();

    // A software renderer drawing into layer(): in software, the game's picture, which present()
    // shows in the window; with OpenGL ES, the desktop's panels, shown over the GL picture.
    SDL_Renderer& renderer() { return *renderer_; }
    SDL_Surface& layer() { return *layer_; }
    // With OpenGL ES: the window's GL context is current and the game is drawn with GL.
    bool isGles() const { return glContext_ != nullptr; }
    // The window's drawable size in pixels.
    PixelSize drawableSize() const;
    SDL_Window& window() { return *window_; }
    uint32_t windowId() const { return SDL_GetWindowID(window_.get()); }
    PixelSize pictureSize() const { return picture_; }
    // Whether the renderer draws on the CPU (then the window shows exactly what a headless
    // picture shows).
    bool isSoftware() const { return software_; }

    // OpenGL ES: makes the window's context current (software draws into layer() always).
    void targetPicture();
    // Shows the picture in the window, letterboxed (with OpenGL ES it is drawn so already).
    void present();
    // A point in window coordinates (as SDL reports the mouse) on the picture.
    GamePoint toPicture(engine::Vec2 windowPoint) const;
    // Where the picture lies in the window, in window coordinates.
    PixelRect pictureInWindow() const;
    // The picture's pixels as they are now.
    SurfacePtr readPicture(std::string& error);

private:
    DesktopWindow() = default;
    bool openGles(const Settings& settings, PixelSize size, std::string& reason);
    bool openLayer(uint32_t format, std::string& error);
    bool openSoftware(const Settings& settings, PixelSize size, std::string& error);

    WindowPtr window_;
    void* glContext_ = nullptr;
    SurfacePtr layer_;
    RendererPtr renderer_;       // draws into layer_
    RendererPtr windowRenderer_; // software: shows layer_ in the window
    TexturePtr pictureTexture_;  // software: layer_'s pixels, streamed to the window
    PixelSize picture_;
    bool software_ = false;
};

// The window size for a picture at a zoom (0: fit the usable area of the main display).
PixelSize windowSizeFor(PixelSize picture, float zoom);

} // namespace desktop
