#pragma once
// A scene of the game's own art drawn by both renderers in-process: the engine on the asset
// pack at 640 x 1136, an EGL pbuffer for the GL renderer and SDL's software renderer.
#include <filesystem>
#include <memory>

#include "engine/scene/draw_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/offscreen/egl_pbuffer.h"
#include "platform/gles/rgba_image.h"

namespace gles_test {

std::filesystem::path assetPack();

class GlesTestBed {
public:
    GlesTestBed();
    ~GlesTestBed();

    bool ok() const { return pbuffer_ != nullptr; }
    const std::string& error() const { return error_; }
    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return *scene_; }
    gles::GlesRenderer& renderer() { return *renderer_; }
    gles::EglPbuffer& pbuffer() { return *pbuffer_; }

    // The scene's draw list now.
    engine::DrawList list();
    gles::RgbaImage drawWithGles(const engine::DrawList& list);
    gles::RgbaImage drawWithSoftware(const engine::DrawList& list);

private:
    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<gles::EglPbuffer> pbuffer_;
    std::unique_ptr<gles::GlesRenderer> renderer_;
    std::string error_;
};

} // namespace gles_test
