// The recent-results column: which entries a rebuilt column shows, what an appended result
// stores, and which entries move down.
#include "table/recent_numbers.h"

#include <gtest/gtest.h>

#include "engine/system/random_source.h"
#include "state/comman_bridge.h"
#include "table/parking_position.h"
#include "table_test_support.h"
#include "tests/support/case_names.h"

namespace {

// recentTag is the stored Display_tag. shown is the expected column from the top down, so the
// order of the tags is checked as well.
struct ShowCase {
    int recentTag;
    std::vector<int> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShowCase.
void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << "Display_tag " << c.recentTag;
}

class RecentTagsTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(RecentTagsTest, ShowsUpToSixNewestFirst) {
    EXPECT_EQ(recentTagsToShow(GetParam().recentTag), GetParam().shown);
}

// Tags 0 and 100 both give an empty column, because the first result gets tag 101. Tag 103 stops
// at 101 and shows three entries; with 107 the limit of six drops 101.
INSTANTIATE_TEST_SUITE_P(StoredTags, RecentTagsTest,
                         ::testing::Values(ShowCase{0, {}}, ShowCase{100, {}}, ShowCase{101, {101}},
                                           ShowCase{103, {103, 102, 101}},
                                           ShowCase{106, {106, 105, 104, 103, 102, 101}},
                                           ShowCase{107, {107, 106, 105, 104, 103, 102}},
                                           ShowCase{250, {250, 249, 248, 247, 246, 245}}),
                         test_names::printed);

TEST(RecentNumbersTest, EntriesStandEightyThreeApartAndTheSeventhLeaves) {
    // Each place is 83 below the one above it: 875 - 5 * 83 = 460 for the sixth. Place 6 would be
    // at 377, so kRecentLowestY has to lie above 377 and no higher than 460.
    const float expected[] = {875, 792, 709, 626, 543, 460};
    for (int place = 0; place < 6; ++place) {
        EXPECT_EQ(recentEntryY(place), expected[place]);
        EXPECT_GE(recentEntryY(place), kRecentLowestY);
    }
    EXPECT_LT(recentEntryY(6), kRecentLowestY);
}

// moved lists the tags oldest first, the reverse of ShowCase::shown, and leaves out the new tag
// itself.
struct ShiftCase {
    int newTag;
    std::vector<int> moved;
};

void PrintTo(const ShiftCase& c, std::ostream* out) {
    *out << "new tag " << c.newTag;
}

class ShiftedTagsTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftedTagsTest, MovesTheOlderVisibleEntries) {
    EXPECT_EQ(shiftedRecentTags(GetParam().newTag), GetParam().moved);
}

// With 107 appended, 101 moves down a sixth time, below the lowest place, and leaves.
INSTANTIATE_TEST_SUITE_P(NewTags, ShiftedTagsTest,
                         ::testing::Values(ShiftCase{101, {}}, ShiftCase{102, {101}},
                                           ShiftCase{104, {101, 102, 103}},
                                           ShiftCase{107, {101, 102, 103, 104, 105, 106}},
                                           ShiftCase{250, {244, 245, 246, 247, 248, 249}}),
                         test_names::printed);

TEST(RecentNumbersTest, AppendingStoresTheTagAndThePocket) {
    table_tests::StoreBed bed;
    auto& bridge = bed.bridge();
    // The caller passes the previous tag and gets the next one back, so the calls chain: 100 gives
    // 101, then 102. The stored value is the pocket, so 00 is kept as 37 and not as number id 50.
    int tag = appendRecentNumber(100, 17, bridge);
    EXPECT_EQ(tag, 101);
    tag = appendRecentNumber(tag, 37, bridge);
    EXPECT_EQ(tag, 102);
    EXPECT_EQ(bed.store().getInt("Display_tag"), 102);
    EXPECT_EQ(bed.store().getInt("Display_number_101"), 17);
    EXPECT_EQ(bed.store().getInt("Display_number_102"), 37);
}

TEST(ParkingPositionTest, FarOffTheScreenAndFreshEachTime) {
    engine::RandomSource random(42);
    // A second source with the same seed predicts the draws, which also fixes their number: one
    // extra draw would shift the later positions.
    engine::RandomSource replay(42);
    for (int i = 0; i < 100; ++i) {
        const engine::Vec2 p = parkingPosition(random);
        // One draw per statement keeps x first and y second; the evaluation order of two calls in
        // one argument list is unspecified.
        const uint32_t r1 = replay.next32();
        const uint32_t r2 = replay.next32();
        EXPECT_EQ(p, engine::Vec2(float(9000 + r1 % 1000), float(9000 + r2 % 1000)));
    }
}

} // namespace

namespace {

int storedResultCount(const engine::SettingsStore& store) {
    int count = 0;
    for (const auto& entry : store.entries()) {
        // Searching backwards from position 0 can match only at the start of the key, so this is a
        // prefix test.
        count += entry.key.rfind("Display_number_", 0) == 0 ? 1 : 0;
    }
    return count;
}

} // namespace

// The store keeps the newest results only: the one that leaves the window goes in the commit
// that adds the new one, and a store that kept every result is trimmed at launch.
TEST(RecentNumbersTest, TheStoreKeepsTheNewestThousandResults) {
    table_tests::StoreBed bed;
    int tag = kNoRecentTag;
    // Running 50 spins past the limit pushes out tags 101 to 150 and leaves 151 as the oldest.
    for (int spin = 0; spin < kKeptResults + 50; ++spin) {
        tag = appendRecentNumber(tag, spin % 38, bed.bridge());
    }
    EXPECT_EQ(storedResultCount(bed.store()), kKeptResults);
    EXPECT_FALSE(bed.store().contains("Display_number_150"));
    EXPECT_TRUE(bed.store().contains("Display_number_151"));
    EXPECT_TRUE(bed.store().contains("Display_number_" + std::to_string(tag)));
    // Appending has already kept the store within its limit, so there is nothing to trim and the
    // result is false.
    EXPECT_FALSE(trimStoredResults(bed.bridge()));

    // As an older version left it: every result since the first.
    for (int older = kNoRecentTag + 1; older <= 150; ++older) {
        // Written straight to the store, because appendRecentNumber would drop old results as it
        // went.
        bed.store().setInt("Display_number_" + std::to_string(older), 3);
    }
    bed.store().setInt("Display_number_x", 3); // no result's key: left alone
    EXPECT_TRUE(trimStoredResults(bed.bridge()));
    // The one extra is "Display_number_x", which storedResultCount counts by its prefix.
    EXPECT_EQ(storedResultCount(bed.store()), kKeptResults + 1);
    EXPECT_FALSE(bed.store().contains("Display_number_101"));
}
