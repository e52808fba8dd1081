// The pack's font is copied only when it is a font, and then byte for byte.
#include "tools/assetgen/game_font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

std::string contentsOf(const std::filesystem::path& file) {
    // Binary mode keeps line-ending translation from changing the bytes that are compared.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameFont, AFileThatIsNotAFontIsNotShipped) {
    TempDir dir;
    writeFile(dir / "fake.ttf", "a text file that only carries a font's name\n");
    EXPECT_FALSE(assetgen::isFontFile(dir / "fake.ttf"));
    EXPECT_FALSE(assetgen::copyFontFile(dir / "fake.ttf", dir / "ARLRDBD.ttf"));
    EXPECT_FALSE(assetgen::copyFontFile(dir / "absent.ttf", dir / "ARLRDBD.ttf"));
    // Checked once after both failed copies, so neither the text file nor the absent source may
    // leave a target behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "ARLRDBD.ttf"));
}

TEST(GameFont, AFontReplacesAnOlderCopyUnchanged) {
    TempDir dir;
    // The target already exists with other contents, so the copy has to overwrite it; a refused
    // copy or leftover old bytes would show in the comparison.
    writeFile(dir / "ARLRDBD.ttf", "an older pack's file");
    ASSERT_TRUE(assetgen::copyFontFile(ROULETTE_GAME_FONT, dir / "ARLRDBD.ttf"));
    EXPECT_EQ(contentsOf(dir / "ARLRDBD.ttf"), contentsOf(ROULETTE_GAME_FONT));
}

} // namespace
