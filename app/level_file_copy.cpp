#include "app/launch_steps.h"
#include "engine/scene/engine.h"
#include "engine/system/file_system.h"
#include "engine/system/log.h"
#include "engine/system/plist.h"

void copyLevelFile() {
    auto& files = engine::Engine::current().files();
    const std::filesystem::path copy = files.writablePath() + "LevelInfo.plist";
    if (files.exists(copy)) {
        return;
    }
    const auto resource = files.resourcePath("LevelInfo.plist");
    if (!resource) {
        return; // the file system has recorded and warned about the missing asset
    }
    const auto level = engine::loadPlist(*resource);
    if (!level || !level->isDictionary()) {
        engine::logWarning("LevelInfo.plist in the assets is no dictionary; not copied");
        return;
    }
    engine::writePlist(*level, copy);
}
