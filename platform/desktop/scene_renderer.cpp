#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/view.h"

namespace desktop {
namespace {

SDL_Color toSdl(engine::Color4 color) {
    return {color.r, color.g, color.b, color.a};
}

TextureArea toArea(engine::TextureRegion region) {
    return {region.u0, region.v0, region.u1, region.v1};
}

SDL_BlendMode toSdl(engine::BlendMode blend) {
    return blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

PixelSize framePixels(const engine::View& view) {
    const engine::Size frame = view.frameSize();
    return {std::max(1, static_cast<int>(std::lround(frame.width))),
            std::max(1, static_cast<int>(std::lround(frame.height)))};
}

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, engine::TextureCache& images)
    : renderer_(renderer), images_(renderer, images), labels_(renderer), painter_(renderer) {}

void SceneRenderer::drawFrame(const engine::Director& director, const engine::View& view) {
    engine::buildDrawList(director, view, list_);
    draw(list_);
}

void SceneRenderer::drawTree(const engine::Node& root, const engine::View& view) {
    engine::buildTreeDrawList(root, view, list_);
    draw(list_);
}

void SceneRenderer::draw(const engine::DrawList& list) {
    clear(list);
    for (const engine::DrawCommand& command : list.commands) {
        drawCommand(list, command);
    }
    labels_.endFrame();
}

void SceneRenderer::clear(const engine::DrawList& /*list*/) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
}

void SceneRenderer::drawCommand(const engine::DrawList& list, const engine::DrawCommand& command) {
    switch (command.kind) {
    case engine::DrawKind::Image:
        drawImage(command);
        break;
    case engine::DrawKind::Fill:
        painter_.filledQuad(command.toPixel, command.local, toSdl(command.color));
        break;
    case engine::DrawKind::Text:
        drawText(list, command);
        break;
    case engine::DrawKind::Particles:
        drawParticles(list, command);
        break;
    }
}

void SceneRenderer::drawImage(const engine::DrawCommand& command) {
    SDL_Texture* texture = images_.texture(command.image);
    if (texture == nullptr) {
        return;
    }
    engine::Rect local = command.local;
    if (command.localFromImageSize) {
        int width = 0, height = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
            return;
        }
        local = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    painter_.texturedQuad(*texture, command.toPixel, local, toArea(command.region),
                          toSdl(command.color), toSdl(command.blend));
}

// The picture fills the box the engine measured, whatever small difference there is between
// the two font rasterisers.
void SceneRenderer::drawText(const engine::DrawList& list, const engine::DrawCommand& command) {
    const engine::TextRun& run = list.texts[command.textIndex];
    if (SDL_Texture* texture = labels_.texture(command.owner, run, list.pixelsPerPoint)) {
        painter_.texturedQuad(*texture, command.toPixel, command.local, {}, toSdl(command.color));
    }
}

void SceneRenderer::drawParticles(const engine::DrawList& list,
                                  const engine::DrawCommand& command) {
    SDL_Texture* texture =
        command.image.empty() ? images_.softDot() : images_.texture(command.image);
    if (texture == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < command.particleCount; ++i) {
        const engine::ParticleQuad& quad = list.particles[command.firstParticle + i];
        painter_.addToBatch(quad.toPixel, quad.local, {}, toSdl(quad.color));
    }
    painter_.flushBatch(texture, toSdl(command.blend));
}

} // namespace desktop
