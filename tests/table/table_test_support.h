#pragma once
// Small fixtures for the table rules: a running engine whose settings store is a real database
// in a fresh folder, and the generated level file.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "table/bet_layout.h"
#include "tests/support/temp_dir.h"

namespace table_tests {

// An engine (the one CommanBridge talks to) over a store file of its own.
class StoreBed {
public:
    StoreBed() {
        engine::EngineSetup setup;
        setup.writableDir = folder_.path();
        setup.store = engine::SettingsStore::open(folder_ / "settings.db");
        engine_ = std::make_unique<engine::Engine>(std::move(setup));
    }
    engine::SettingsStore& store() { return engine_->store(); }

private:
    TempDir folder_;
    std::unique_ptr<engine::Engine> engine_;
};

// The asset pack the build generated (the test runner names it in ROULETTE_ASSETS).
inline std::filesystem::path packFolder() {
    const char* assets = std::getenv("ROULETTE_ASSETS");
    return assets != nullptr ? std::filesystem::path(assets)
                             : std::filesystem::path(ROULETTE_BINARY_DIR) / "assets";
}

// The layout as the game loads it from the shipped level file.
inline const BetLayout& shippedLayout() {
    static const BetLayout layout = BetLayout::fromLevelFile(packFolder() / "LevelInfo.plist");
    return layout;
}

} // namespace table_tests
