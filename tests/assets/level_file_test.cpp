// "LevelInfo.plist" lists, for every inside spot, the numbers whose cells meet at the spot.
#include "engine/system/plist.h"
#include "table/bet_spots_data.h"
#include "tests/assets/pack_images.h"
#include "tools/assetgen/board_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace asset_checks {
namespace {

namespace bs = game::bet_spots;
using bs::SpotRect;

const engine::PlistValue& levelFile() {
    static const std::optional<engine::PlistValue> plist =
        engine::loadPlist(packFolder() / "LevelInfo.plist");
    return *plist;
}

// The numbers the level file gives spot i, read the way the table reads them.
std::vector<int> listedNumbers(int spot) {
    const engine::PlistValue* level = levelFile().find("Main_level_1");
    const engine::PlistValue* sub =
        level != nullptr ? level->find("Sub_level_" + std::to_string(spot)) : nullptr;
    std::vector<int> ids;
    if (sub == nullptr) {
        return ids;
    }
    for (std::size_t j = 1; j <= sub->count(); ++j) {
        const engine::PlistValue* value = sub->find(std::to_string(j));
        ids.push_back(value != nullptr ? int(value->asInt()) : 0);
    }
    return ids;
}

bool touches(const SpotRect& a, const SpotRect& b) {
    return a.left <= b.right() && b.left <= a.right() && a.bottom <= b.top() && b.bottom <= a.top();
}

// The cells the spot's hit rectangle touches; on the outer edges whole rows, and both zeros with
// either, as chips there are read at a casino table.
std::set<int> expectedNumbers(int spot) {
    const SpotRect hit = bs::hitRect(spot);
    const bs::SpotPoint p = bs::spotPoint(spot);
    const bool outerEdge = (p.x == bs::kGridLeft || p.x == bs::kGridRight) &&
                           bs::categoryOf(spot) != bs::SpotCategory::HorizontalLine;
    std::set<int> out;
    for (int n = 1; n <= 36; ++n) {
        if (touches(hit, bs::numberCell(n))) {
            if (outerEdge) {
                const int first = 3 * ((n - 1) / 3) + 1;
                out.insert({first, first + 1, first + 2});
            } else {
                out.insert(n);
            }
        }
    }
    for (int zero : {bs::kZeroId, bs::kDoubleZeroId}) {
        if (touches(hit, assetgen::board::boxOf(zero))) {
            if (outerEdge) {
                out.insert({bs::kZeroId, bs::kDoubleZeroId});
            } else {
                out.insert(zero);
            }
        }
    }
    return out;
}

TEST(LevelFile, IsAPropertyListWithTheFirstLevel) {
    ASSERT_TRUE(levelFile().isDictionary());
    const engine::PlistValue* level = levelFile().find("Main_level_1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->count(), 139u); // spots 51..189
}

TEST(LevelFile, EveryInsideSpotListsUpToTenDistinctNumbers) {
    for (int spot = 51; spot <= 189; ++spot) {
        const std::vector<int> ids = listedNumbers(spot);
        EXPECT_GE(ids.size(), 1u) << "spot " << spot;
        EXPECT_LE(ids.size(), 10u) << "spot " << spot;
        for (int id : ids) {
            EXPECT_TRUE((id >= 1 && id <= 36) || id == 49 || id == 50) << "spot " << spot;
        }
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "spot " << spot;
    }
}

TEST(LevelFile, EverySpotCoversTheCellsThatMeetAtIt) {
    for (int spot = 51; spot <= 189; ++spot) {
        const std::vector<int> ids = listedNumbers(spot);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), expectedNumbers(spot)) << "spot " << spot;
    }
}

TEST(LevelFile, TypicalBetsPayAsAtACasinoTable) {
    struct Case {
        int spot;
        std::set<int> numbers;
    };
    const Case cases[] = {
        {51, {49, 50, 1, 2, 3}},  // top-left corner: the five-number bet
        {65, {1, 2, 4, 5}},       // corner of 1, 2, 4, 5
        {52, {1, 2, 3, 4, 5, 6}}, // left edge between rows 1 and 2: six numbers
        {103, {1, 2, 3}},         // left edge, middle of the top row: the street
        {115, {1, 2}},            // between 1 and 2
        {152, {1, 4}},            // between 1 and 4
        {151, {49, 1}},           // between 0 and 1
        {64, {49, 1, 2}},         // 0, 1, 2
        {77, {50, 2, 3}},         // 00, 2, 3
        {164, {49, 50, 2}},       // where 0, 00 and 2 meet
    };
    for (const Case& c : cases) {
        const std::vector<int> ids = listedNumbers(c.spot);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), c.numbers) << "spot " << c.spot;
    }
    EXPECT_EQ(36 / int(listedNumbers(51).size()), 7); // a five-number spot pays 7 times
}

TEST(LevelFile, AgreesWithTheTableData) {
    for (int spot = 51; spot <= 189; ++spot) {
        const bs::Coverage expected = bs::insideCoverage(spot);
        const std::vector<int> ids = listedNumbers(spot);
        ASSERT_EQ(ids.size(), expected.count) << "spot " << spot;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(ids[i], expected.ids[i]) << "spot " << spot;
        }
    }
}

} // namespace
} // namespace asset_checks
