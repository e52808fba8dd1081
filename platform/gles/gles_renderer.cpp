/*
 * Draws a frame as quads that go through one shader program and one batch. draw() clears the
 * surface, sets the letterboxed viewport, turns each command into quads in list order and flushes;
 * drawOverlay() then lays one more picture over that frame, using the frame size draw()
 * remembered. The program and buffers are made lazily by readyToDraw(), so surfaceCreated() only
 * has to forget the old ones. drawToPicture() reuses draw() by making an off-screen framebuffer
 * pass for the surface.
 */
#include "platform/gles/gles_renderer.h"

#include <algorithm>
#include <cmath>

namespace gles {
namespace {

constexpr float kSkewEpsilon = 1e-6f;

bool isAxisAligned(const engine::AffineTransform& t) {
    return std::abs(t.b) < kSkewEpsilon && std::abs(t.c) < kSkewEpsilon;
}

// Sharp when the texels land on pixels one for one, smooth when the picture is resized or
// turned.
bool isSharp(const engine::AffineTransform& toPixel, const engine::Rect& local,
             engine::TextureRegion region, const TextureSlot& slot) {
    // Any turn rules out sharp texels, a quarter turn included, since b and c are then not zero.
    if (!isAxisAligned(toPixel)) {
        return false;
    }
    // Absolute values let a mirrored picture count as sharp too.
    const float shownWidth = std::abs(toPixel.a * local.size.width);
    const float shownHeight = std::abs(toPixel.d * local.size.height);
    const float texelsWide = std::abs(region.u1 - region.u0) * static_cast<float>(slot.width);
    const float texelsHigh = std::abs(region.v1 - region.v0) * static_cast<float>(slot.height);
    // A picture 100 texels wide shown at scale 1 covers 100 pixels and is sharp; at 1.5 it covers
    // 150 and is smooth. Up to half a pixel of difference per side length is taken as rounding.
    return std::abs(shownWidth - texelsWide) <= 0.5f && std::abs(shownHeight - texelsHigh) <= 0.5f;
}

} // namespace

// The smaller of the two ratios makes both sides fit. A 720 × 1280 frame in a 1080 × 2400 surface
// has ratios 1.5 and 1.875, so it is shown at 1080 × 1920 with x 0 and y 240. A width of 0 in the
// result tells callers there is nothing to draw.
SurfaceRect letterbox(int surfaceWidth, int surfaceHeight, engine::Size frame) {
    if (surfaceWidth <= 0 || surfaceHeight <= 0 || frame.width <= 0 || frame.height <= 0) {
        return {};
    }
    const double scale = std::min(surfaceWidth / static_cast<double>(frame.width),
                                  surfaceHeight / static_cast<double>(frame.height));
    // Clamping keeps rounding from passing the surface's edge and keeps a very thin picture at
    // least one pixel wide, so that 0 still means "nothing to draw".
    const int width =
        std::clamp(static_cast<int>(std::lround(frame.width * scale)), 1, surfaceWidth);
    const int height =
        std::clamp(static_cast<int>(std::lround(frame.height * scale)), 1, surfaceHeight);
    return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

// errors_ is declared before the members that are given a reference to it, so it is built first
// and destroyed last.
GlesRenderer::GlesRenderer(engine::TextureCache& images)
    : images_(images, errors_), labels_(errors_), batch_(errors_) {}

// Nothing is deleted, because the names belong to a context that is gone. Clearing broken_ gives
// the new context its own try at the program.
void GlesRenderer::surfaceCreated() {
    images_.forgetGlObjects();
    labels_.forgetGlObjects();
    program_ = {};
    overlay_ = {};
    vertexBuffer_ = indexBuffer_ = 0;
    made_ = false;
    broken_ = false;
}

void GlesRenderer::surfaceChanged(int width, int height) {
    surfaceWidth_ = std::max(width, 0);
    surfaceHeight_ = std::max(height, 0);
}

void GlesRenderer::releaseGlObjects() {
    images_.deleteGlObjects();
    labels_.deleteGlObjects();
    if (program_.program != 0) {
        glDeleteProgram(program_.program);
    }
    if (overlay_.id != 0) {
        glDeleteTextures(1, &overlay_.id);
    }
    overlay_ = {};
    // GL ignores a buffer name of 0, so this needs no check when the buffers were never made.
    const GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
    program_ = {};
    vertexBuffer_ = indexBuffer_ = 0;
    made_ = false;
}

bool GlesRenderer::readyToDraw() {
    // After a refusal this returns false straight away, so the program is not compiled again each
    // frame; only surfaceCreated() lifts that.
    if (made_ || broken_) {
        return made_;
    }
    program_ = makeQuadProgram(errors_);
    if (!program_.ok()) {
        broken_ = true;
        return false;
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const std::vector<uint16_t> indices = QuadBatch::quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // The indices are 16 bits each, hence two bytes apiece. They are filled once here and shared
    // by every batch.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    errors_.check("glBufferData");
    made_ = true;
    return true;
}

engine::Size GlesRenderer::frameSize() const {
    return {static_cast<float>(surfaceWidth_), static_cast<float>(surfaceHeight_)};
}

// The program and buffers stay, so made_ remains true and the next draw only has to make textures
// and labels again.
void GlesRenderer::dropResources() {
    images_.deleteGlObjects();
    labels_.deleteGlObjects();
}

bool GlesRenderer::beginPicture(engine::Size frame) {
    const SurfaceRect picture = letterbox(surfaceWidth_, surfaceHeight_, frame);
    if (picture.width == 0 || !readyToDraw()) {
        return false;
    }
    // Turns the distance from the top into GL's distance from the bottom. With a surface 2401 high
    // and a picture 1920 high, y is 240 and GL gets 241.
    glViewport(picture.x, surfaceHeight_ - picture.y - picture.height, picture.width,
               picture.height);
    batch_.begin(program_, vertexBuffer_, indexBuffer_);
    // Maps x from 0..width to -1..1 and y from 0..height to 1..-1; the negative scale puts frame
    // row 0 at the top.
    glUniform2f(program_.pixelScale, 2.0f / frame.width, -2.0f / frame.height);
    glUniform2f(program_.pixelOffset, -1.0f, 1.0f);
    return true;
}

void GlesRenderer::draw(const engine::DrawList& list) {
    stats_ = {};
    // The same conditions beginPicture() tests, checked before anything is cleared; that is why
    // its result can be ignored below.
    if (letterbox(surfaceWidth_, surfaceHeight_, list.framePixels).width == 0 || !readyToDraw()) {
        return;
    }
    // The clear obeys the scissor but not the viewport, so a scissor left on by other code would
    // leave part of the bars uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, surfaceWidth_, surfaceHeight_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    lastFrame_ = list.framePixels;
    beginPicture(list.framePixels);
    for (const engine::DrawCommand& command : list.commands) {
        drawCommand(list, command);
    }
    batch_.flush();
    labels_.endFrame();
    errors_.check("frame");
    // Taken before any overlay is drawn, so the overlay's quad is not counted.
    stats_ = {batch_.drawCalls(), batch_.quads()};
}

void GlesRenderer::drawOverlay(const RgbaImage& picture) {
    if (picture.empty() || !beginPicture(lastFrame_)) {
        return;
    }
    // New storage is made only when the size changes; otherwise the pixels are replaced in place.
    // A failed upload leaves the size at 0 × 0, so the next picture tries again.
    if (overlay_.width != picture.width || overlay_.height != picture.height) {
        if (overlay_.id != 0) {
            glDeleteTextures(1, &overlay_.id);
        }
        overlay_ = uploadTexture(picture, errors_);
    } else {
        glBindTexture(GL_TEXTURE_2D, overlay_.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.pixels.data());
        errors_.check("glTexSubImage2D");
    }
    if (overlay_.id == 0) {
        return;
    }
    const auto width = static_cast<float>(picture.width);
    const auto height = static_cast<float>(picture.height);
    // Local coordinates have y up and frame pixels y down: pixel y is height - y, so the picture's
    // top edge lands on row 0.
    batch_.add(wholeTexture(overlay_), false, engine::BlendMode::Normal, {1, 0, 0, -1, 0, height},
               {0, 0, width, height}, {}, {255, 255, 255, 255});
    batch_.flush();
}

RgbaImage GlesRenderer::drawToPicture(const engine::DrawList& list) {
    const int width = static_cast<int>(std::lround(list.framePixels.width));
    const int height = static_cast<int>(std::lround(list.framePixels.height));
    if (width <= 0 || height <= 0 || !readyToDraw()) {
        return {};
    }
    // The surface's framebuffer is not assumed to be 0; whichever one is bound now is bound again
    // at the end.
    GLint shown = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
    GlTexture target = uploadTexture(blankImage(width, height), errors_);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id, 0);
    RgbaImage picture;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        const int surfaceWidth = surfaceWidth_, surfaceHeight = surfaceHeight_;
        // draw() takes its viewport and letterbox from the surface size, so the picture's size
        // stands in for it and is put back after the read. With equal sizes there are no bars. The
        // call also replaces lastFrame_ and stats_ and ends a label frame.
        surfaceChanged(width, height);
        draw(list);
        picture = blankImage(width, height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        surfaceChanged(surfaceWidth, surfaceHeight);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target.id);
    errors_.check("glReadPixels");
    // The picture's rows came bottom first: it was drawn the way up a surface shows it.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Swaps rows from the outside in: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.pixels.begin() + top * rowBytes,
                         picture.pixels.begin() + (top + 1) * rowBytes,
                         picture.pixels.begin() + bottom * rowBytes);
    }
    return picture;
}

void GlesRenderer::drawCommand(const engine::DrawList& list, const engine::DrawCommand& command) {
    switch (command.kind) {
    case engine::DrawKind::Image:
        drawImage(command);
        break;
    case engine::DrawKind::Fill:
        // A filled quad is the white texel stretched over the rectangle, so the tint alone gives
        // its colour.
        if (const TextureSlot* white = images_.white()) {
            batch_.add(*white, true, command.blend, command.toPixel, command.local, {},
                       command.color);
        }
        break;
    case engine::DrawKind::Text:
        drawText(list, command);
        break;
    case engine::DrawKind::Particles:
        drawParticles(list, command);
        break;
    }
}

void GlesRenderer::drawImage(const engine::DrawCommand& command) {
    const TextureSlot* texture = images_.texture(command.image);
    if (texture == nullptr) {
        return;
    }
    // The slot's size is the picture's own, not that of the atlas page it may lie on.
    const engine::Rect local = command.localFromImageSize
                                   ? engine::Rect{0, 0, static_cast<float>(texture->width),
                                                  static_cast<float>(texture->height)}
                                   : command.local;
    batch_.add(*texture, isSharp(command.toPixel, local, command.region, *texture), command.blend,
               command.toPixel, local, command.region, command.color);
}

void GlesRenderer::drawText(const engine::DrawList& list, const engine::DrawCommand& command) {
    const engine::TextRun& run = list.texts[command.textIndex];
    // A null result, from an empty or failed picture, skips the label.
    if (GlTexture* texture = labels_.texture(command.owner, run, list.pixelsPerPoint)) {
        const TextureSlot slot = wholeTexture(*texture);
        batch_.add(slot, isSharp(command.toPixel, command.local, {}, slot), command.blend,
                   command.toPixel, command.local, {}, command.color);
    }
}

void GlesRenderer::drawParticles(const engine::DrawList& list, const engine::DrawCommand& command) {
    // The soft dot stands in only when no image is named; a named image that is missing or
    // unreadable draws no particles.
    const TextureSlot* texture =
        command.image.empty() ? images_.softDot() : images_.texture(command.image);
    if (texture == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < command.particleCount; ++i) {
        // Each command owns a run of the list's shared particle array, starting at firstParticle.
        const engine::ParticleQuad& quad = list.particles[command.firstParticle + i];
        batch_.add(*texture, false, command.blend, quad.toPixel, quad.local, {}, quad.color);
    }
}

} // namespace gles
