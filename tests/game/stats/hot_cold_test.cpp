// Hot and cold numbers from the stored results: the rankings with their ties, the colours'
// split, the streak, and the store read back over the last 200 tags, gaps and all.
#include "stats/hot_cold.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "tests/support/temp_dir.h"

namespace {

using Ranked = std::vector<std::pair<int, int>>;

// A store file of its own, and a bridge over it.
struct StoreBed {
    TempDir folder;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::open(folder / "s.db");
    CommanBridge bridge{*store};
};

TEST(HotCold, RanksPocketsSplitsColoursAndCountsTheStreak) {
    // 17 three times, 0 and 00 once each, 2 twice, then red 3 and red 1 to end.
    const HotCold figures = hotColdOf({17, 0, 2, 17, 37, 2, 17, 3, 1});
    EXPECT_EQ(figures.results, 9);
    EXPECT_EQ(figures.hot, (Ranked{{17, 3}, {2, 2}, {0, 1}, {1, 1}, {3, 1}}));
    EXPECT_EQ(figures.cold, (Ranked{{4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}));
    EXPECT_EQ(figures.red, 2);   // 3 and 1
    EXPECT_EQ(figures.black, 5); // 17 three times, 2 twice
    EXPECT_EQ(figures.green, 2);
    EXPECT_EQ(figures.streakColour, "red");
    EXPECT_EQ(figures.streakLength, 2);
}

struct StreakCase {
    std::vector<int> pockets;
    const char* colour;
    int length;
};

TEST(HotCold, TheStreakIsTheNewestRunOfOneColour) {
    const StreakCase cases[] = {
        {{}, "", 0},          {{1}, "red", 1}, {{2, 1, 3, 5}, "red", 3}, {{1, 0, 37}, "green", 2},
        {{1, 2}, "black", 1},
    };
    for (const auto& c : cases) {
        const HotCold figures = hotColdOf(c.pockets);
        EXPECT_EQ(figures.streakColour, c.colour) << c.pockets.size();
        EXPECT_EQ(figures.streakLength, c.length) << c.pockets.size();
    }
}

TEST(HotCold, NoResultsShowNothingHotOrCold) {
    const HotCold figures = hotColdOf({});
    EXPECT_EQ(figures.results, 0);
    EXPECT_TRUE(figures.hot.empty());
    EXPECT_TRUE(figures.cold.empty());
}

TEST(HotColdStore, ReadsTheLastTwoHundredTagsAndSkipsTheMissingOnes) {
    StoreBed bed;
    CommanBridge& bridge = bed.bridge;
    for (int tag = 101; tag <= 350; ++tag) {
        if (tag != 300) {
            bridge.SetIntUserDefault("Display_number_" + std::to_string(tag), tag % 38);
        }
    }
    bridge.SetIntUserDefault("Display_tag", 350);
    const std::vector<int> pockets = storedResults(bridge);
    ASSERT_EQ(pockets.size(), 199u); // tags 151 ... 350 without 300
    EXPECT_EQ(pockets.front(), 151 % 38);
    EXPECT_EQ(pockets.back(), 350 % 38);

    StoreBed empty;
    EXPECT_TRUE(storedResults(empty.bridge).empty());
}

} // namespace
