#pragma once
// The asset pack the odds tests play on, and its betting layout.
#include <cstdlib>
#include <filesystem>

#include "table/bet_layout.h"

namespace odds_test {

inline std::filesystem::path assetPack() {
    const char* pack = std::getenv("ROULETTE_ASSETS");
    return pack != nullptr ? std::filesystem::path(pack) : std::filesystem::path();
}

inline const BetLayout& packLayout() {
    static const BetLayout layout = BetLayout::fromLevelFile(assetPack() / "LevelInfo.plist");
    return layout;
}

} // namespace odds_test
