#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/view.h"

namespace desktop {
namespace {

SDL_Color tint(engine::Color3 color, uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

uint8_t multiplyOpacity(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

uint8_t unitToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Turns clockwise by `degrees` (y up), then moves to `position`.
engine::AffineTransform placeRotated(engine::Vec2 position, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {c, -s, s, c, position.x, position.y};
}

engine::Rect contentRect(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return {0, 0, size.width, size.height};
}

bool hasSize(engine::Size size) {
    return size.width > 0 && size.height > 0;
}

} // namespace

engine::AffineTransform viewToPixelTransform(const engine::View& view) {
    const engine::Vec2 origin = view.viewToWindow({0, 0});
    const engine::Vec2 xAxis = view.viewToWindow({1, 0}) - origin;
    const engine::Vec2 yAxis = view.viewToWindow({0, 1}) - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

PixelSize framePixels(const engine::View& view) {
    const engine::Size frame = view.frameSize();
    return {std::max(1, static_cast<int>(std::lround(frame.width))),
            std::max(1, static_cast<int>(std::lround(frame.height)))};
}

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, engine::TextureCache& images)
    : renderer_(renderer), images_(renderer, images), labels_(renderer), painter_(renderer) {}

void SceneRenderer::clear() {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
}

void SceneRenderer::drawFrame(const engine::Director& director, const engine::View& view) {
    viewToPixel_ = viewToPixelTransform(view);
    pixelsPerPoint_ = view.pixelsPerPoint();
    clear();
    if (const engine::Scene* scene = director.sceneToDraw()) {
        visit(*scene);
    }
    if (director.isFading()) {
        const engine::Size frame = view.frameSize();
        painter_.filledQuad(engine::AffineTransform::identity(), {0, 0, frame.width, frame.height},
                            tint(director.fadeColor(), director.fadeOverlayOpacity()));
    }
    endFrame();
}

void SceneRenderer::drawTree(const engine::Node& root, const engine::View& view) {
    viewToPixel_ = viewToPixelTransform(view);
    pixelsPerPoint_ = view.pixelsPerPoint();
    clear();
    visit(root);
    endFrame();
}

void SceneRenderer::endFrame() {
    labels_.endFrame();
}

// Children with a negative z-order first, then the node, then the others. A node squashed to
// nothing hides its whole subtree.
void SceneRenderer::visit(const engine::Node& node) {
    if (!node.isVisible()) {
        return;
    }
    const engine::AffineTransform toPixel = viewToPixel_ * node.nodeToWorldTransform();
    if (toPixel.determinant() == 0.0f) {
        return;
    }
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) {
        visit(**child);
    }
    drawNode(node, toPixel);
    for (; child != children.end(); ++child) {
        visit(**child);
    }
}

void SceneRenderer::drawNode(const engine::Node& node, const engine::AffineTransform& toPixel) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        drawSprite(*sprite, toPixel);
    } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        drawLabel(*label, toPixel);
    } else if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        drawMenuItem(*item, toPixel);
    } else if (const auto* layer = dynamic_cast<const engine::ColorLayer*>(&node)) {
        drawColorLayer(*layer, toPixel);
    } else if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&node)) {
        drawProgressBar(*bar, toPixel);
    } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node)) {
        drawParticles(*particles, toPixel);
    }
}

void SceneRenderer::drawImage(const std::string& image, const engine::Node& node,
                              const engine::AffineTransform& toPixel, engine::Size size,
                              uint8_t opacity, TextureArea area) {
    if (opacity == 0 || !hasSize(size)) {
        return;
    }
    if (SDL_Texture* texture = images_.texture(image)) {
        painter_.texturedQuad(*texture, toPixel, {0, 0, size.width, size.height}, area,
                              tint(node.color(), opacity));
    }
}

void SceneRenderer::drawSprite(const engine::Sprite& sprite,
                               const engine::AffineTransform& toPixel) {
    TextureArea area;
    if (sprite.flippedX()) {
        std::swap(area.u0, area.u1);
    }
    if (sprite.flippedY()) {
        std::swap(area.v0, area.v1);
    }
    drawImage(sprite.image(), sprite, toPixel, sprite.contentSize(), sprite.displayedOpacity(),
              area);
}

// The shown image at its own size from the item's corner: a pressed image may differ in size.
void SceneRenderer::drawMenuItem(const engine::MenuItem& item,
                                 const engine::AffineTransform& toPixel) {
    if (!hasSize(item.contentSize())) {
        return;
    }
    const std::string& image = item.shownImage();
    SDL_Texture* texture = images_.texture(image);
    int width = 0, height = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        return;
    }
    const uint8_t opacity = multiplyOpacity(item.shownImageOpacity(), item.displayedOpacity());
    drawImage(image, item, toPixel, {static_cast<float>(width), static_cast<float>(height)},
              opacity, {});
}

void SceneRenderer::drawLabel(const engine::Label& label, const engine::AffineTransform& toPixel) {
    const uint8_t opacity = label.displayedOpacity();
    if (opacity == 0 || !hasSize(label.contentSize())) {
        return;
    }
    if (SDL_Texture* texture = labels_.texture(label, pixelsPerPoint_)) {
        // The picture fills the box the engine measured, whatever small difference there is
        // between the two font rasterisers.
        painter_.texturedQuad(*texture, toPixel, contentRect(label), {}, {255, 255, 255, opacity});
    }
}

void SceneRenderer::drawColorLayer(const engine::ColorLayer& layer,
                                   const engine::AffineTransform& toPixel) {
    const uint8_t opacity = layer.displayedOpacity();
    if (opacity == 0 || !hasSize(layer.contentSize())) {
        return;
    }
    painter_.filledQuad(toPixel, contentRect(layer), tint(layer.color(), opacity));
}

void SceneRenderer::drawProgressBar(const engine::ProgressBar& bar,
                                    const engine::AffineTransform& toPixel) {
    const engine::Size size = bar.contentSize();
    const uint8_t opacity = bar.displayedOpacity();
    if (opacity == 0 || !hasSize(size)) {
        return;
    }
    const engine::Rect shown = bar.visibleRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) {
        return;
    }
    SDL_Texture* texture = images_.texture(bar.image());
    if (texture == nullptr) {
        return;
    }
    const TextureArea area{shown.minX() / size.width, 1.0f - shown.maxY() / size.height,
                           shown.maxX() / size.width, 1.0f - shown.minY() / size.height};
    painter_.texturedQuad(*texture, toPixel, shown, area, tint(bar.color(), opacity));
}

void SceneRenderer::drawParticles(const engine::ParticleSystem& system,
                                  const engine::AffineTransform& toPixel) {
    const auto& particles = system.particles();
    const uint8_t opacity = system.displayedOpacity();
    if (particles.empty() || opacity == 0) {
        return;
    }
    const std::string& image = system.config().textureFileName;
    SDL_Texture* texture = image.empty() ? images_.softDot() : images_.texture(image);
    if (texture == nullptr) {
        return;
    }
    for (const engine::Particle& particle : particles) {
        const float half = particle.size / 2;
        if (half <= 0) {
            continue;
        }
        const SDL_Color color{unitToByte(particle.color.r), unitToByte(particle.color.g),
                              unitToByte(particle.color.b),
                              multiplyOpacity(unitToByte(particle.color.a), opacity)};
        painter_.addToBatch(toPixel * placeRotated(particle.position, particle.rotation),
                            {-half, -half, particle.size, particle.size}, {}, color);
    }
    painter_.flushBatch(texture,
                        system.config().blendAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

} // namespace desktop
