/*
 * Turns a draw list into pixels, command by command in list order, so later commands cover earlier
 * ones. A frame starts from restored still layers, a backdrop image or a black clear; the
 * remaining commands then go to the image, fill, text or particle path. These take textures from
 * the image and label caches and draw through the quad painter, except turned images, which are
 * written straight into a software target where possible. SDL queues its own drawing, so the queue
 * is flushed before the surface is touched directly.
 */
#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/view.h"
#include "platform/desktop/turned_blit.h"

namespace desktop {
namespace {

SDL_Color toSdl(engine::Color4 color) {
    return {color.r, color.g, color.b, color.a};
}

TextureArea toArea(engine::TextureRegion region) {
    return {region.u0, region.v0, region.u1, region.v1};
}

// Whether the local rectangle, through an axis-aligned transform, covers every pixel of the
// frame.
bool coversFrame(const engine::AffineTransform& toPixel, const engine::Rect& local,
                 const engine::DrawList& list) {
    // Two opposite corners are enough for an axis-aligned box. The transform may flip an axis,
    // hence min and max: corners (0, 600) and (800, 0) span an 800 by 600 frame completely.
    const engine::Vec2 a = toPixel.apply({local.minX(), local.minY()});
    const engine::Vec2 b = toPixel.apply({local.maxX(), local.maxY()});
    return std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 &&
           std::max(a.x, b.x) >= list.framePixels.width &&
           std::max(a.y, b.y) >= list.framePixels.height;
}

SDL_BlendMode toSdl(engine::BlendMode blend) {
    return blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

PixelSize framePixels(const engine::View& view) {
    const engine::Size frame = view.frameSize();
    // A side that rounds to 0, such as 0.3, becomes 1, so the frame never has an empty side.
    return {std::max(1, static_cast<int>(std::lround(frame.width))),
            std::max(1, static_cast<int>(std::lround(frame.height)))};
}

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, engine::TextureCache& images,
                             SDL_Surface* target, bool keepStill)
    : renderer_(renderer), images_(renderer, images), labels_(renderer), painter_(renderer),
      target_(target), keepStill_(keepStill) {}

engine::Size SceneRenderer::frameSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SceneRenderer::dropResources() {
    // Queued draws may still use these textures, so they are carried out before the textures go.
    SDL_RenderFlush(&renderer_);
    images_.clear();
    labels_.clear();
    still_ = {};
}

void SceneRenderer::draw(const engine::DrawList& list) {
    images_.preload(list);
    std::size_t next = 0, keepAfter = 0;
    const bool keepsStill = keepStill_ && drawsByHand();
    noting_ = keepsStill;
    if (keepsStill) {
        // Anything still queued would otherwise land on top of the restored pixels.
        SDL_RenderFlush(&renderer_);
        // `next` is the index of the first command still to draw; 0 means that nothing was
        // restored.
        next = still_.restore(list, *target_);
        const std::size_t unchanged = still_.unchangedSinceLastFrame(list);
        // A new picture is kept only if it would hold more commands than the one just restored.
        // With 2 restored and 5 unchanged, commands 2 to 4 are drawn, and the picture is taken
        // before command 5.
        if (unchanged > next && StillLayers::worthKeeping(list, unchanged)) {
            keepAfter = unchanged;
        }
    }
    // Without restored layers the target still holds old pixels, so the frame needs a base: the
    // first image if it can serve as backdrop, otherwise black.
    if (next == 0) {
        if (!list.commands.empty() && drawBackdrop(list, list.commands.front())) {
            next = 1;
        } else {
            clear();
        }
    }
    // The end test sits inside the loop, after the keeping step, because keepAfter may equal the
    // number of commands when the whole list is unchanged.
    for (;; ++next) {
        if (keepAfter != 0 && next == keepAfter) {
            SDL_RenderFlush(&renderer_);
            still_.keep(list, keepAfter, *target_);
        }
        if (next == list.commands.size()) {
            break;
        }
        drawCommand(list, list.commands[next]);
    }
    if (keepsStill) {
        // Done after drawing, since the comparison above needs the previous frame's list.
        still_.remember(list);
        still_.endFrame();
    }
    labels_.endFrame();
}

bool SceneRenderer::drawsByHand() const {
    // A surface that must be locked does not give direct access to its pixels without
    // SDL_LockSurface, so it goes through SDL alone.
    return target_ != nullptr && !SDL_MUSTLOCK(target_);
}

// A first image without alpha of its own that covers the whole frame leaves nothing of the
// clear to show, so it is drawn instead of the clear. Drawn over the clear's black at opacity
// a, each colour would become c·a/255: a copy of the image with its colours scaled so gives the
// same pixels without reading the frame or modulating each pixel (the table's background is
// drawn at 254).
bool SceneRenderer::drawBackdrop(const engine::DrawList& list, const engine::DrawCommand& command) {
    const engine::Color4 tint = command.color;
    // An image sized from its own pixels is refused because command.local is not its real
    // rectangle; a tint other than white would need modulating.
    if (command.kind != engine::DrawKind::Image || command.blend != engine::BlendMode::Normal ||
        command.localFromImageSize || tint.r != 255 || tint.g != 255 || tint.b != 255 ||
        !isAxisAligned(command.toPixel) || !coversFrame(command.toPixel, command.local, list)) {
        return false;
    }
    SDL_Texture* texture = images_.texture(command.image);
    if (texture == nullptr || hasAlphaChannel(*texture)) {
        return false;
    }
    // At opacity 254 a colour of 200 becomes about 199 in the scaled copy.
    if (tint.a != 255) {
        texture = images_.scaledCopy(command.image, tint.a);
        if (texture == nullptr) {
            return false;
        }
    }
    // The opacity is already in the copy's colours, so it is drawn with a white tint and no
    // blending, overwriting whatever the target held.
    painter_.texturedQuad(*texture, command.toPixel, command.local, toArea(command.region),
                          {255, 255, 255, 255}, SDL_BLENDMODE_NONE);
    return true;
}

void SceneRenderer::clear() {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
}

void SceneRenderer::noteDrawn(const engine::AffineTransform& toPixel, const engine::Rect& local) {
    if (noting_) {
        still_.drawnOver(toPixel.applyToRect(local));
    }
}

void SceneRenderer::drawCommand(const engine::DrawList& list, const engine::DrawCommand& command) {
    switch (command.kind) {
    // Images and particles note their own areas: an image's rectangle may depend on its texture's
    // size, and each particle has its own quad.
    case engine::DrawKind::Image:
        drawImage(command);
        break;
    case engine::DrawKind::Fill:
        noteDrawn(command.toPixel, command.local);
        painter_.filledQuad(command.toPixel, command.local, toSdl(command.color));
        break;
    case engine::DrawKind::Text:
        noteDrawn(command.toPixel, command.local);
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
    // The rectangle then runs from the local origin to the texture's size: a 64 by 32 image fills
    // (0, 0) to (64, 32).
    if (command.localFromImageSize) {
        int width = 0, height = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
            return;
        }
        local = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    noteDrawn(command.toPixel, local);
    // False means that drawing by hand does not apply or no source pixels are at hand; the quad
    // painter then draws the image instead.
    if (drawTurned(command, local)) {
        return;
    }
    painter_.texturedQuad(*texture, command.toPixel, local, toArea(command.region),
                          toSdl(command.color), toSdl(command.blend));
}

// A turned picture (the wheel turns every frame) drawn into the target surface by hand, in one
// pass, once what SDL has queued has reached it.
bool SceneRenderer::drawTurned(const engine::DrawCommand& command, const engine::Rect& local) {
    if (!drawsByHand() || isAxisAligned(command.toPixel)) {
        return false;
    }
    const SDL_Surface* source = images_.pixels(command.image);
    if (source == nullptr) {
        return false;
    }
    SDL_RenderFlush(&renderer_);
    blitTurned(*target_, *source, command.toPixel, local, toArea(command.region),
               toSdl(command.color), toSdl(command.blend));
    return true;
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
    // Particles without an image name use the soft dot.
    SDL_Texture* texture =
        command.image.empty() ? images_.softDot() : images_.texture(command.image);
    if (texture == nullptr) {
        return;
    }
    // The command owns a slice of the list's shared particle array: first 10 and count 3 take
    // entries 10, 11 and 12.
    for (uint32_t i = 0; i < command.particleCount; ++i) {
        const engine::ParticleQuad& quad = list.particles[command.firstParticle + i];
        noteDrawn(quad.toPixel, quad.local);
        painter_.addToBatch(quad.toPixel, quad.local, {}, toSdl(quad.color));
    }
    // One flush draws the whole slice. The early return above comes before any quad is added, so
    // it leaves none behind for the next command's texture.
    painter_.flushBatch(texture, toSdl(command.blend));
}

} // namespace desktop
