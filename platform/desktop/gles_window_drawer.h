#pragma once
// The window's frame with OpenGL ES: the game drawn by the GL renderer, letterboxed into the
// window's drawable, and the desktop's panels, drawn in software into a layer of the picture's
// size, shown over it whenever they show anything.
#include <string>

#include "engine/scene/draw_list.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/rgba_image.h"

namespace engine {
class TextureCache;
} // namespace engine

namespace desktop {

class DesktopPanels;
class FrameCounter;
class DesktopWindow;
class OverlayCanvas;

class GlesWindowDrawer {
public:
    // The window's context is current.
    GlesWindowDrawer(DesktopWindow& window, engine::TextureCache& images);
    ~GlesWindowDrawer();
    GlesWindowDrawer(const GlesWindowDrawer&) = delete;
    GlesWindowDrawer& operator=(const GlesWindowDrawer&) = delete;

    // The game's renderer.
    gles::GlesRenderer& renderer() { return renderer_; }
    // Before the renderer draws a frame: the window's drawable, at its size now, is its surface.
    void fitToWindow();
    // After it: the panels over the frame, whenever they show anything; `counter`, when given
    // and shown, over the panels.
    void drawPanels(const DesktopPanels& panels, OverlayCanvas& canvas,
                    const FrameCounter* counter = nullptr);
    // The list (no panels), drawn with GL at its frame's size, as a PNG file.
    bool screenshot(const engine::DrawList& list, const std::string& file, std::string& error);

private:
    void drawPanelLayer(const DesktopPanels& panels, OverlayCanvas& canvas,
                        const FrameCounter* counter);

    DesktopWindow& window_;
    gles::GlesRenderer renderer_;
    gles::RgbaImage layer_;
};

} // namespace desktop
