#pragma once
// Draws the engine's node tree with an SDL renderer: sprites, image buttons, labels, colour
// layers, progress bars and particles, each through the full transform and opacity of its
// ancestors, and the fade between scenes. One renderer per SDL renderer (it keeps its textures).
#include "engine/scene/transform.h"
#include "platform/desktop/image_textures.h"
#include "platform/desktop/label_textures.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/quad_painter.h"

namespace engine {
class ColorLayer;
class Director;
class Label;
class MenuItem;
class Node;
class ParticleSystem;
class ProgressBar;
class Sprite;
class TextureCache;
class View;
} // namespace engine

namespace desktop {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer& renderer, engine::TextureCache& images);

    // Clears the current render target (the view's frame, in pixels) and draws what the
    // director shows now: the scene to draw and, during a fade, the fade colour over it.
    void drawFrame(const engine::Director& director, const engine::View& view);
    // Clears and draws one tree as if it were the running scene.
    void drawTree(const engine::Node& root, const engine::View& view);

    const LabelTextures& labels() const { return labels_; }

private:
    void clear();
    void visit(const engine::Node& node);
    void drawNode(const engine::Node& node, const engine::AffineTransform& toPixel);
    void drawImage(const std::string& image, const engine::Node& node,
                   const engine::AffineTransform& toPixel, engine::Size size, uint8_t opacity,
                   TextureArea area);
    void drawSprite(const engine::Sprite& sprite, const engine::AffineTransform& toPixel);
    void drawMenuItem(const engine::MenuItem& item, const engine::AffineTransform& toPixel);
    void drawLabel(const engine::Label& label, const engine::AffineTransform& toPixel);
    void drawColorLayer(const engine::ColorLayer& layer, const engine::AffineTransform& toPixel);
    void drawProgressBar(const engine::ProgressBar& bar, const engine::AffineTransform& toPixel);
    void drawParticles(const engine::ParticleSystem& system,
                       const engine::AffineTransform& toPixel);
    void endFrame();

    SDL_Renderer& renderer_;
    ImageTextures images_;
    LabelTextures labels_;
    QuadPainter painter_;
    engine::AffineTransform viewToPixel_;
    float pixelsPerPoint_ = 1;
};

// View points to window pixels (origin top-left, y down) as one transform.
engine::AffineTransform viewToPixelTransform(const engine::View& view);
// The view's frame (the window size the game was told) in whole pixels.
PixelSize framePixels(const engine::View& view);

} // namespace desktop
