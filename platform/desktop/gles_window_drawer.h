#pragma once
// The window's frame with OpenGL ES: the game drawn by the GL renderer, letterboxed into the
// window's drawable, and the desktop's panels, drawn in software into a layer of the picture's
// size, shown over it whenever they show anything.
#include <string>

#include "engine/scene/draw_list.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/rgba_image.h"

namespace engine {
class Director;
class TextureCache;
class View;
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

    // `counter`, when given and shown, is drawn over the panels.
    void draw(const engine::Director& director, const engine::View& view,
              const DesktopPanels& panels, OverlayCanvas& canvas,
              const FrameCounter* counter = nullptr);
    // The game's picture now (no panels), drawn with GL at the picture's size, as a PNG file.
    bool screenshot(const engine::Director& director, const engine::View& view,
                    const std::string& file, std::string& error);

private:
    void drawPanels(const DesktopPanels& panels, OverlayCanvas& canvas,
                    const FrameCounter* counter);

    DesktopWindow& window_;
    gles::GlesRenderer renderer_;
    engine::DrawList list_;
    gles::RgbaImage layer_;
};

} // namespace desktop
