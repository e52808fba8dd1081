#pragma once
// Small fixtures for the table rules: a settings store that is a real database in a fresh folder,
// with the bridge the rules are handed over it, and the generated level file.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "table/bet_layout.h"
#include "tests/support/temp_dir.h"

namespace table_tests {

// A store file of its own, and a bridge over it.
class StoreBed {
public:
    engine::SettingsStore& store() { return *store_; }
    CommanBridge& bridge() { return bridge_; }

private:
    TempDir folder_;
    std::unique_ptr<engine::SettingsStore> store_ =
        engine::SettingsStore::open(folder_ / "settings.db");
    CommanBridge bridge_{*store_};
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
