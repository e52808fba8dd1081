/*
 * Draws one scene through the GL renderer or SDL's software renderer and returns each picture as
 * an RgbaImage. The constructor builds engine, scene, pbuffer and GL renderer; both renderers take
 * their textures from that one engine. A test fills the scene, takes a draw list from it and hands
 * the same list to either drawing method.
 */
#include "gles_test_bed.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/scene/view.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/sdl_libraries.h"

namespace gles_test {

std::filesystem::path assetPack() {
    const char* assets = std::getenv("ROULETTE_ASSETS");
    return assets != nullptr ? assets : ROULETTE_BINARY_DIR "/assets";
}

GlesTestBed::GlesTestBed() {
    // The process id keeps test processes apart; two beds alive in one process would share this
    // folder.
    data_ = std::filesystem::temp_directory_path() /
            ("roulette-gles-bed-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    engine::EngineSetup setup;
    setup.assetDir = assetPack();
    setup.writableDir = data_;
    engine_ = std::make_unique<engine::Engine>(std::move(setup));
    scene_ = std::make_unique<engine::Scene>();
    // On failure the pointer is null, error_ holds the reason and construction goes on, so test
    // ok() before using the bed.
    pbuffer_ = gles::EglPbuffer::open(640, 1136, error_);
    renderer_ = std::make_unique<gles::GlesRenderer>(engine_->textures());
    renderer_->surfaceCreated();
    renderer_->surfaceChanged(640, 1136);
}

GlesTestBed::~GlesTestBed() {
    if (pbuffer_ != nullptr && pbuffer_->makeCurrent()) {
        renderer_->releaseGlObjects();
    }
    // Reset by hand because the folder is removed in this body, before members would be destroyed,
    // and the engine must be gone by then.
    renderer_.reset();
    pbuffer_.reset();
    scene_.reset();
    engine_.reset();
    std::filesystem::remove_all(data_);
}

engine::DrawList GlesTestBed::list() {
    engine::DrawList list;
    engine::buildTreeDrawList(*scene_, engine_->view(), list);
    return list;
}

gles::RgbaImage GlesTestBed::drawWithGles(const engine::DrawList& list) {
    renderer_->draw(list);
    return pbuffer_->read();
}

gles::RgbaImage GlesTestBed::drawWithSoftware(const engine::DrawList& list) {
    const desktop::SdlLibraries libraries(0);
    desktop::OffscreenCanvas canvas(desktop::framePixels(engine_->view()));
    desktop::SceneRenderer software(canvas.renderer(), engine_->textures());
    software.draw(list);
    SDL_Surface& surface = canvas.picture();
    gles::RgbaImage picture = gles::blankImage(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
        // before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            uint8_t* out = picture.pixel(x, y);
            SDL_GetRGBA(row[x], surface.format, &out[0], &out[1], &out[2], &out[3]);
        }
    }
    return picture;
}

} // namespace gles_test
