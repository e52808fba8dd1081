/*
 * Checks how names become paths: the writable directory is searched before the assets, names that
 * could leave those folders are refused, and missing assets are noted in the activity log. The
 * fixture lays out a small asset tree in a temporary directory with one file outside it, and the
 * tests compare the returned paths with that tree.
 */
#include "engine/system/file_system.h"

#include "engine/system/activity_log.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using engine::ActivityLog;
using engine::FileSystem;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so files_ already exists when the asset files
    // appear.
    FileSystemTest() {
        std::filesystem::create_directories(root_ / "assets" / "sub");
        writeFile(root_ / "secret.txt", "outside");
        writeFile(root_ / "assets" / "chip.png", "asset");
        writeFile(root_ / "assets" / "sub" / "deep.png", "deep");
        writeFile(root_ / "assets" / "LevelInfo.plist", "shipped");
    }
    // The order of these members matters: files_ is given paths from root_ and a pointer to
    // activity_, so both must be built before it and destroyed after it.
    TempDir root_;
    ActivityLog activity_;
    FileSystem files_{root_ / "assets", root_ / "data" / "nested", &activity_};
};

} // namespace

TEST_F(FileSystemTest, WritableDirectoryIsCreatedAndEndsWithSlash) {
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "data" / "nested"));
    EXPECT_EQ(files_.writablePath(), (root_ / "data" / "nested").string() + "/");
}

TEST_F(FileSystemTest, WritableCopyComesBeforeTheAsset) {
    EXPECT_EQ(files_.resourcePath("LevelInfo.plist"), root_ / "assets" / "LevelInfo.plist");
    writeFile(files_.writablePath() + "LevelInfo.plist", "copy");
    EXPECT_EQ(files_.resourcePath("LevelInfo.plist"),
              root_ / "data" / "nested" / "LevelInfo.plist");
    EXPECT_EQ(files_.resourcePath("sub/deep.png"), root_ / "assets" / "sub" / "deep.png");
    // Paths compare element by element without being normalised, so this expects the dot to stay
    // in the answer.
    EXPECT_EQ(files_.resourcePath("./chip.png"), root_ / "assets" / "./chip.png");
}

TEST_F(FileSystemTest, NamesThatLeaveTheFoldersAreRefused) {
    // The last entry states its length, 26 (8 for chip.png, 1 for the null, 17 after it); without
    // it the string would end at chip.png, which exists.
    const std::string escapes[] = {
        "../secret.txt",
        "../../secret.txt",
        "sub/../../secret.txt",
        "sub/..",
        "..",
        (root_ / "secret.txt").string(),
        "/etc/passwd",
        "",
        std::string("chip.png\0/../../secret.txt", 26),
    };
    for (const auto& name : escapes) {
        EXPECT_FALSE(files_.resourcePath(name)) << name;
    }
    EXPECT_FALSE(files_.resourcePath("sub/../chip.png")); // ".." is refused even when harmless
}

TEST_F(FileSystemTest, MissingAssetIsRecordedOnce) {
    EXPECT_FALSE(files_.resourcePath("absent.png"));
    EXPECT_FALSE(files_.resourcePath("absent.png"));
    EXPECT_FALSE(files_.resourcePath("other.mp3"));
    EXPECT_TRUE(files_.resourcePath("chip.png"));
    EXPECT_EQ(activity_.missingAssets(), (std::vector<std::string>{"absent.png", "other.mp3"}));
}

TEST_F(FileSystemTest, MissingFontFallsBackToTheSystemFont) {
    writeFile(root_ / "assets" / "game.ttf", "font");
    EXPECT_EQ(files_.fontPath("game.ttf"), root_ / "assets" / "game.ttf");
    EXPECT_EQ(files_.fontPath("ARLRDBD.ttf"), FileSystem::defaultFontPath());
    // The fallback does not hide the loss: the font asked for is still recorded as missing.
    EXPECT_EQ(activity_.missingAssets(), std::vector<std::string>{"ARLRDBD.ttf"});
}

TEST(FileSystem, DefaultFontIsAnExistingFileOrNothing) {
    const auto font = FileSystem::defaultFontPath();
    EXPECT_TRUE(font.empty() || std::filesystem::is_regular_file(font)) << font;
}

TEST(FileSystem, WorksWithoutAnActivityLog) {
    TempDir root;
    FileSystem files(root / "assets", root / "data");
    EXPECT_FALSE(files.resourcePath("absent.png"));
    EXPECT_TRUE(files.exists(root / "data"));
    // Building a FileSystem creates the writable directory but not the asset folder.
    EXPECT_FALSE(files.exists(root / "assets"));
}

// The pack's answers are kept; the writable directory is asked anew each time.
TEST_F(FileSystemTest, ANameThePackLacksIsFoundOnceCopiedToTheWritableDirectory) {
    EXPECT_FALSE(files_.resourcePath("downloaded.png"));
    writeFile(files_.writablePath() + "downloaded.png", "later");
    EXPECT_EQ(files_.resourcePath("downloaded.png"), root_ / "data" / "nested" / "downloaded.png");
    // With the copy gone the name must fail again, so an earlier success may not be remembered
    // either.
    std::filesystem::remove(files_.writablePath() + "downloaded.png");
    EXPECT_FALSE(files_.resourcePath("downloaded.png"));
}
