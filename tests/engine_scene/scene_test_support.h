/*
 * Gives a test its own engine over two temporary folders and lets it drive time by hand.
 * TestEngine passes both folder paths and a seed to the engine, writes images into the asset
 * folder on request and advances a chosen number of frames. Tests that need live nodes first call
 * for a running scene and attach their nodes to it.
 */
#pragma once
// A headless engine with its own asset and writable folders, and small helpers for scene tests.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <png.h>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

#include "tests/support/temp_dir.h"

namespace scene_test {

// Writes a grey RGBA PNG of the given size.
inline void writePng(const std::filesystem::path& file, int width, int height) {
    FILE* out = std::fopen(file.c_str(), "wb");
    // A file that can't be opened is skipped silently, so the test meets it later as a missing
    // image.
    if (!out)
        return;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row serves the whole image; alpha is 128 too, so the picture is half transparent.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4, 128);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

struct TestEngine {
    TempDir assets;
    TempDir writable;
    // Declared last so that it is destroyed first, while both folder objects still exist.
    std::unique_ptr<engine::Engine> engine;

    explicit TestEngine(uint32_t seed = 1) {
        engine::EngineSetup setup;
        setup.assetDir = assets.path();
        setup.writableDir = writable.path();
        setup.seed = seed;
        engine = std::make_unique<engine::Engine>(std::move(setup));
    }

    void addImage(const std::string& name, int width, int height) {
        writePng(assets.path() / name, width, height);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine->stepFrame();
    }
    engine::Director& director() { return engine->director(); }
    // A new running scene (replacing any running one at once).
    engine::Scene* runScene() {
        auto scene = std::make_unique<engine::Scene>();
        // Taken before the move, because the director owns the scene afterwards.
        engine::Scene* raw = scene.get();
        director().replaceScene(std::move(scene));
        return raw;
    }
};

} // namespace scene_test
