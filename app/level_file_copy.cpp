#include <filesystem>
#include <optional>

#include "app/launch_steps.h"
#include "engine/scene/engine.h"
#include "engine/system/file_system.h"
#include "engine/system/log.h"
#include "engine/system/plist.h"
#include "table/bet_layout.h"

namespace {

// A dictionary whose inside spots cover some number: anything less (a copy cut short, flipped
// bits) would leave every split, street, corner and six-line taken and never winning.
bool readsAsLevelFile(const std::optional<engine::PlistValue>& level) {
    return level && level->isDictionary() && BetLayout::fromLevelData(*level).coversAnyInsideSpot();
}

} // namespace

void copyLevelFile() {
    auto& files = engine::Engine::current().files();
    const std::filesystem::path copy = files.writablePath() + "LevelInfo.plist";
    const bool copied = files.exists(copy);
    if (copied && readsAsLevelFile(engine::loadPlist(copy))) {
        return; // a readable copy is the player's and is never overwritten
    }
    // The pack's own file: the resource lookup would find the copy first.
    const std::filesystem::path pack = files.assetDirectory() / "LevelInfo.plist";
    if (!files.exists(pack)) {
        if (!copied) {
            files.resourcePath("LevelInfo.plist"); // records and warns about the missing asset
        }
        return;
    }
    const auto level = engine::loadPlist(pack);
    if (!level || !level->isDictionary()) {
        engine::logWarning("LevelInfo.plist in the assets is no dictionary; not copied");
        return;
    }
    if (copied) {
        if (!readsAsLevelFile(level)) {
            return; // the assets offer nothing better than the copy
        }
        engine::logWarning("%s does not read as a level file; replaced from the assets",
                           copy.string().c_str());
    }
    engine::writePlist(*level, copy);
}
