/*
 * Draws one frame of the engine's scene into an offscreen canvas sized from its view and saves it
 * as a PNG. A library or canvas that fails to start ends it before anything is drawn, with the
 * reason in `error`.
 */
#include "platform/desktop/scene_png.h"

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/sdl_libraries.h"

bool renderSceneToPng(engine::Engine& engine, const std::string& file, std::string& error) {
    const desktop::SdlLibraries libraries(0);
    if (!libraries.ok()) {
        error = "cannot start the font library: " + libraries.error();
        return false;
    }
    desktop::OffscreenCanvas canvas(desktop::framePixels(engine.view()));
    if (!canvas.ok()) {
        error = "cannot make a picture: " + canvas.error();
        return false;
    }
    engine::DrawList list;
    engine::buildDrawList(engine.director(), engine.view(), list);
    // Given the canvas's surface, the renderer can write turned pictures straight into it.
    desktop::SceneRenderer renderer(canvas.renderer(), engine.textures(), &canvas.target());
    renderer.draw(list);
    return desktop::savePng(canvas.picture(), file, error);
}
