// The recent column on its own: results stored and shown newest on top, at most six on the
// column, and a table opened later showing what the store holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "state/comman_bridge.h"
#include "table/recent_column.h"
#include "tests/support/widget_bed.h"

namespace {

using widget_tests::WidgetBed;

struct Entry {
    int tag;
    std::string image;
    std::string text;
    float y;
    bool operator==(const Entry&) const = default;
};

// The entries on the column, top first (the panel's art is not one).
std::vector<Entry> entries(const RecentColumn& column) {
    std::vector<Entry> out;
    for (const auto& child : column.panel().children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (sprite == nullptr || child->tag() <= kNoRecentTag || child->position().y > 2000) {
            continue;
        }
        const auto* label = dynamic_cast<const engine::Label*>(child->children().front().get());
        out.push_back({child->tag(), sprite->image(), label->text(), child->position().y});
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.y > b.y; });
    return out;
}

// A bed whose store holds what the first launch seeds for the column: no results yet.
struct FreshGameBed : WidgetBed {
    FreshGameBed() { bridge.SetIntUserDefault("Display_tag", kNoRecentTag); }

    // A spin stores its result with the round; the column shows it later under that tag.
    int storeResult(int pocket) {
        return appendRecentNumber(bridge.GetIntUserDefault("Display_tag"), pocket, bridge);
    }

    CommanBridge bridge{store(), engine().clock()};
};

TEST(RecentColumnTest, AFreshGameShowsNoResults) {
    FreshGameBed bed;
    RecentColumn column(bed.bridge);
    column.build(bed.gameLayer());
    EXPECT_EQ(column.recentTag(), kNoRecentTag);
    EXPECT_TRUE(entries(column).empty());
}

TEST(RecentColumnTest, ResultsGoOnTopInTheirColourAndTheSeventhPushesTheOldestOff) {
    FreshGameBed bed;
    RecentColumn column(bed.bridge);
    column.build(bed.gameLayer());
    const int pockets[] = {1, 2, 0, 37, 36, 35, 14};
    for (int pocket : pockets) {
        column.addNumber(bed.storeResult(pocket), pocket);
    }
    EXPECT_EQ(column.recentTag(), 107);
    EXPECT_EQ(bed.bridge.GetIntUserDefault("Display_tag"), 107);
    EXPECT_EQ(bed.bridge.GetIntUserDefault("Display_number_104"), 37);

    const std::vector<Entry> expected = {
        {107, "Play_area_RED.png", "14", recentEntryY(0)},
        {106, "Play_area_Black.png", "35", recentEntryY(1)},
        {105, "Play_area_RED.png", "36", recentEntryY(2)},
        {104, "Play_area_Black.png", "00", recentEntryY(3)},
        {103, "Play_area_Black.png", "0", recentEntryY(4)},
        {102, "Play_area_Black.png", "2", recentEntryY(5)},
    };
    EXPECT_EQ(entries(column), expected);
    // The entry pushed off is gone from the tree, not kept off the screen.
    EXPECT_EQ(column.panel().childByTag(101), nullptr);
}

TEST(RecentColumnTest, AColumnBuiltLaterShowsTheStoredResultsAsTheyWereShown) {
    FreshGameBed bed;
    RecentColumn first(bed.bridge);
    first.build(bed.gameLayer());
    for (int pocket : {5, 6, 7, 8, 9, 10, 11, 12}) {
        first.addNumber(bed.storeResult(pocket), pocket);
    }
    RecentColumn later(bed.bridge);
    later.build(bed.gameLayer());
    EXPECT_EQ(later.recentTag(), first.recentTag());
    EXPECT_EQ(entries(later), entries(first));
}

} // namespace
