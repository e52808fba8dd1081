#pragma once
// A bed for one part of the table screen: a running engine on the shipped asset pack with a
// store of its own, and a running scene whose layer stands in for the table's game layer.
#include <memory>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/system/settings_store.h"
#include "table_test_support.h"
#include "tests/support/temp_dir.h"

namespace table_tests {

class WidgetBed {
public:
    WidgetBed() {
        engine::EngineSetup setup;
        setup.assetDir = packFolder();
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
    // Where the part under test adds its nodes.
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

} // namespace table_tests
