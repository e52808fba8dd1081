#pragma once
// The game's window. The game draws into a picture of the size it was told at launch (the
// device's pixels); the window shows that picture as large as fits, keeping its aspect, with
// black bars when the window is resized to another shape.
#include <memory>
#include <string>

#include "engine/scene/geometry.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

class DesktopWindow {
public:
    struct Settings {
        PixelSize picture{640, 1136};
        float zoom = 0; // window size = picture × zoom; 0: as large as fits the screen, up to 1
        std::string title = "Roulette";
    };

    // Opens the window (the SDL video subsystem must be initialised). nullptr with `error`.
    static std::unique_ptr<DesktopWindow> open(const Settings& settings, std::string& error);

    SDL_Renderer& renderer() { return *renderer_; }
    SDL_Window& window() { return *window_; }
    uint32_t windowId() const { return SDL_GetWindowID(window_.get()); }
    PixelSize pictureSize() const { return picture_; }
    // Whether the renderer draws on the CPU (then the window shows exactly what a headless
    // picture shows).
    bool isSoftware() const { return software_; }

    // Makes the picture the target of drawing.
    void targetPicture();
    // Shows the picture in the window, letterboxed.
    void present();
    // A point in window coordinates (as SDL reports the mouse) on the picture.
    GamePoint toPicture(engine::Vec2 windowPoint) const;
    // Where the picture lies in the window, in window coordinates.
    PixelRect pictureInWindow() const;
    // The picture's pixels as they are now.
    SurfacePtr readPicture(std::string& error);

private:
    DesktopWindow() = default;

    WindowPtr window_;
    RendererPtr renderer_;
    TexturePtr pictureTexture_;
    PixelSize picture_;
    bool software_ = false;
};

// The window size for a picture at a zoom (0: fit the usable area of the main display).
PixelSize windowSizeFor(PixelSize picture, float zoom);

} // namespace desktop
