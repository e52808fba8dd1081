#pragma once
// Draws the engine's draw list with an SDL renderer: images, labels, filled rectangles and
// particle batches, each through its transform to pixels, and the fade between scenes. One
// renderer per SDL renderer (it keeps its textures).
#include "engine/scene/draw_list.h"
#include "engine/scene/renderer.h"
#include "platform/desktop/image_textures.h"
#include "platform/desktop/label_textures.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/quad_painter.h"
#include "platform/desktop/still_layers.h"

namespace engine {
class TextureCache;
class View;
} // namespace engine

namespace desktop {

class SceneRenderer : public engine::Renderer {
public:
    // `target`, when given, is the surface `renderer` draws into (a software renderer's): turned
    // pictures are then drawn straight into it in one pass, and the first layers of a frame that
    // stand as in the frame before are copied from a picture kept of them.
    // `keepStill` false draws every layer every frame (to measure what keeping them saves).
    SceneRenderer(SDL_Renderer& renderer, engine::TextureCache& images,
                  SDL_Surface* target = nullptr, bool keepStill = true);

    // Clears the current render target and draws a list built this frame.
    void draw(const engine::DrawList& list) override;
    // The current render target's size.
    engine::Size frameSize() const override;
    void dropResources() override;
    uint64_t labelRasterizations() const override { return labels_.rasterizations(); }
    // Something else (the desktop's panels) drew into the target since the last frame: within
    // `box` (frame pixels), or anywhere.
    void targetChangedElsewhere(const engine::Rect& box) { still_.drawnOver(box); }
    void targetChangedElsewhere() { still_.targetChangedElsewhere(); }

private:
    bool drawsByHand() const;
    void clear();
    bool drawBackdrop(const engine::DrawList& list, const engine::DrawCommand& command);
    void drawCommand(const engine::DrawList& list, const engine::DrawCommand& command);
    // The command's pixels, for the still layers to know what to copy back next frame.
    void noteDrawn(const engine::AffineTransform& toPixel, const engine::Rect& local);
    void drawImage(const engine::DrawCommand& command);
    bool drawTurned(const engine::DrawCommand& command, const engine::Rect& local);
    void drawText(const engine::DrawList& list, const engine::DrawCommand& command);
    void drawParticles(const engine::DrawList& list, const engine::DrawCommand& command);

    SDL_Renderer& renderer_;
    ImageTextures images_;
    LabelTextures labels_;
    QuadPainter painter_;
    SDL_Surface* target_;
    StillLayers still_;
    bool keepStill_;
    bool noting_ = false; // this frame keeps still layers: note what each command covers
};

// The view's frame (the window size the game was told) in whole pixels.
PixelSize framePixels(const engine::View& view);

} // namespace desktop
