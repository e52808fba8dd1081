// The README's screenshots stay true: their script still runs as the README says, makes every
// picture, and each is taken on the screen its name claims.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run_roulette.h"

namespace runner_test {
namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ROULETTE_SOURCE_DIR) / "docs/screenshots/make.script";
constexpr const char* kShotPrefix = "screenshot docs/screenshots/";

// The script with each screenshot written into `folder` and the running screen dumped first.
std::string redirectedScript(const std::filesystem::path& folder, std::vector<std::string>& shots) {
    std::ifstream in(kScript);
    EXPECT_TRUE(in) << kScript;
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kShotPrefix, 0) == 0) {
            shots.push_back(line.substr(std::string(kShotPrefix).size()));
            out += "dump screen\nscreenshot " + (folder / shots.back()).string() + "\n";
        } else {
            out += line + "\n";
        }
    }
    return out;
}

// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> head{std::istreambuf_iterator<char>(in), {}};
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (head.size() < 24 || !std::equal(std::begin(signature), std::end(signature), head.begin()))
        return {0, 0};
    const auto at = [&](std::size_t i) {
        return std::uint32_t(head[i]) << 24 | std::uint32_t(head[i + 1]) << 16 |
               std::uint32_t(head[i + 2]) << 8 | head[i + 3];
    };
    return {at(16), at(20)};
}

TEST(ReadmeScreenshotsScript, MakesEachPictureOnTheScreenItShows) {
    TempDir shotsFolder;
    TempDir data;
    std::vector<std::string> shots;
    const std::string script = redirectedScript(shotsFolder.path(), shots);
    const auto run = runRoulette(data.path(), script, {"--seed", "7", "--clock", "1766476800000"});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ASSERT_EQ(shots, (std::vector<std::string>{"lobby.png", "table_chips.png", "ball_landing.png",
                                               "daily_wheel.png"}));
    for (const auto& shot : shots) {
        EXPECT_EQ(pngSize(shotsFolder.path() / shot),
                  (std::pair<std::uint32_t, std::uint32_t>{640, 1136}))
            << shot;
    }
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[0]["name"], "LevelScreen");
    EXPECT_EQ(screens[1]["name"], "Phase_1");
    EXPECT_EQ(screens[1]["spotChips"].size(), 3u) << "chips down on three spots";
    EXPECT_EQ(screens[2]["name"], "Phase_1");
    EXPECT_GT(screens[2]["winningNumber"], 0) << "the ball has landed";
    EXPECT_EQ(screens[2]["lastRoundBet"], 30);
    EXPECT_EQ(screens[3]["name"], "Daily_Coin");
    EXPECT_EQ(screens[3]["spinReady"], true);
}

} // namespace
} // namespace runner_test
