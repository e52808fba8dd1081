#pragma once
// A bed for one part of a screen: a running engine on the shipped asset pack with a store of its
// own, and a running scene whose layer stands in for the screen the part is built on.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/system/settings_store.h"
#include "tests/support/temp_dir.h"

namespace widget_tests {

// The asset pack the build generated (the test runner names it in ROULETTE_ASSETS).
inline std::filesystem::path assetPack() {
    const char* assets = std::getenv("ROULETTE_ASSETS");
    return assets != nullptr ? std::filesystem::path(assets)
                             : std::filesystem::path(ROULETTE_BINARY_DIR) / "assets";
}

class WidgetBed {
public:
    WidgetBed() {
        engine::EngineSetup setup;
        setup.assetDir = assetPack();
        setup.writableDir = folder_.path();
        setup.store = engine::SettingsStore::open(folder_ / "settings.db");
        engine_ = std::make_unique<engine::Engine>(std::move(setup));
        auto scene = std::make_unique<engine::Scene>();
        gameLayer_ = scene->addChild(std::make_unique<engine::Layer>());
        engine_->director().runWithScene(std::move(scene));
        engine_->stepFrame();
    }

    engine::Engine& engine() { return *engine_; }
    engine::SettingsStore& store() { return engine_->store(); }
    // Where the part under test adds its nodes: the screen or the table's game layer.
    engine::Layer& gameLayer() { return *gameLayer_; }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_->stepFrame();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

private:
    TempDir folder_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Layer* gameLayer_ = nullptr;
};

} // namespace widget_tests
