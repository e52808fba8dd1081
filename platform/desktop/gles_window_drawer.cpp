/*
 * Draws the desktop's panels over a GL frame and saves GL pictures to files. The panels are
 * painted in software into the window's layer, converted to premultiplied RGBA and handed to the
 * GL renderer as an overlay. In each frame fitToWindow() comes first, then the renderer draws the
 * game, then drawPanels() adds the overlay.
 */
#include "platform/desktop/gles_window_drawer.h"

#include "platform/desktop/frame_counter.h"

#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/overlay_canvas.h"

namespace desktop {
namespace {

// SDL's straight-alpha ARGB as premultiplied RGBA.
void premultipliedCopy(const SDL_Surface& surface, gles::RgbaImage& out) {
    // The image is allocated again only when the size changes; otherwise every pixel is
    // overwritten in place.
    if (out.width != surface.w || out.height != surface.h) {
        out = gles::blankImage(surface.w, surface.h);
    }
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const uint32_t argb = row[x];
            const uint32_t alpha = argb >> 24;
            uint8_t* pixel = out.pixel(x, y);
            // Adding 127 rounds the division to nearest: red 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100.
            pixel[0] = static_cast<uint8_t>((((argb >> 16) & 0xff) * alpha + 127) / 255);
            pixel[1] = static_cast<uint8_t>((((argb >> 8) & 0xff) * alpha + 127) / 255);
            pixel[2] = static_cast<uint8_t>(((argb & 0xff) * alpha + 127) / 255);
            pixel[3] = static_cast<uint8_t>(alpha);
        }
    }
}

} // namespace

GlesWindowDrawer::GlesWindowDrawer(DesktopWindow& window, engine::TextureCache& images)
    : window_(window), renderer_(images) {
    renderer_.surfaceCreated();
}

GlesWindowDrawer::~GlesWindowDrawer() {
    // GL objects can only be released while their context is current.
    window_.targetPicture();
    renderer_.releaseGlObjects();
}

void GlesWindowDrawer::fitToWindow() {
    const PixelSize drawable = window_.drawableSize();
    renderer_.surfaceChanged(drawable.width, drawable.height);
}

void GlesWindowDrawer::drawPanels(const DesktopPanels& panels, OverlayCanvas& canvas,
                                  const FrameCounter* counter) {
    // With nothing to show, the clearing, copying and overlay drawing are all skipped.
    if (panels.showsAnything() || (counter != nullptr && counter->shown())) {
        drawPanelLayer(panels, canvas, counter);
    }
}

void GlesWindowDrawer::drawPanelLayer(const DesktopPanels& panels, OverlayCanvas& canvas,
                                      const FrameCounter* counter) {
    SDL_Renderer& layer = window_.renderer();
    SDL_SetRenderDrawBlendMode(&layer, SDL_BLENDMODE_NONE);
    // The layer starts fully transparent, so the last frame's panels vanish and the game shows
    // through wherever nothing is drawn.
    SDL_SetRenderDrawColor(&layer, 0, 0, 0, 0);
    SDL_RenderClear(&layer);
    panels.draw(canvas);
    if (counter != nullptr) {
        counter->draw(canvas);
    }
    // SDL may hold drawing commands back in a batch; without the flush, the layer's pixels could
    // be read before the panels are in them.
    SDL_RenderFlush(&layer);
    premultipliedCopy(window_.layer(), layer_);
    renderer_.drawOverlay(layer_);
}

bool GlesWindowDrawer::screenshot(const engine::DrawList& list, const std::string& file,
                                  std::string& error) {
    window_.targetPicture();
    const gles::RgbaImage picture = renderer_.drawToPicture(list);
    if (picture.empty()) {
        error = "cannot draw the picture off screen with OpenGL ES";
        return false;
    }
    return gles::writePng(picture, file, error);
}

} // namespace desktop
