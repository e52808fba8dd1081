// Going to the background keeps a good copy of the saved game: the process may never come back.
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "tests/support/temp_dir.h"

TEST(Background, StoppingTheFrameLoopKeepsAGoodCopyOfTheStore) {
    TempDir writable;
    engine::EngineSetup setup;
    setup.writableDir = writable.path();
    setup.store = engine::SettingsStore::open(writable / "settings.db");
    engine::Engine running(std::move(setup));
    running.store().setInt("Balance", 2500);
    EXPECT_FALSE(std::filesystem::exists(writable / "settings.db.last-good"));

    running.stopFrameLoop();

    TempDir elsewhere;
    std::filesystem::copy_file(writable / "settings.db.last-good", elsewhere / "settings.db");
    EXPECT_EQ(engine::SettingsStore::open(elsewhere / "settings.db")->getInt("Balance"), 2500);
}
