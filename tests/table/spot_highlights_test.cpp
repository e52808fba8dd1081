// The spot highlights on their own: the shadows a spot lights, the probe that finds the spot.
#include <gtest/gtest.h>

#include "table/spot_highlights.h"
#include "tests/support/widget_bed.h"

namespace {

using widget_tests::WidgetBed;

// Lists the lit shadows by asking for each index in turn, so the result is ascending whatever
// order they were shown in.
std::vector<int> shown(const SpotHighlights& highlights) {
    std::vector<int> out;
    for (int index = 1; index <= SpotHighlights::kHighlightCount; ++index) {
        if (highlights.isShown(index)) {
            out.push_back(index);
        }
    }
    return out;
}

TEST(SpotHighlightsTest, ShadowsShowByIndexIgnoreIndicesOffTheTableAndHideTogether) {
    WidgetBed bed;
    SpotHighlights highlights;
    highlights.build(bed.gameLayer());
    EXPECT_TRUE(shown(highlights).empty());

    // 0, 51 and -3 lie outside 1 to 50 and are skipped without disturbing the valid ones. The next
    // call adds 36 to those already lit.
    highlights.show(std::vector<int>{0, 1, 17, 50, 51, -3});
    EXPECT_EQ(shown(highlights), (std::vector<int>{1, 17, 50}));
    highlights.show(36);
    EXPECT_EQ(shown(highlights), (std::vector<int>{1, 17, 36, 50}));
    highlights.hideAll();
    EXPECT_TRUE(shown(highlights).empty());
}

TEST(SpotHighlightsTest, TheProbeBoxFollowsTheFingerAndParksOffTheScreen) {
    WidgetBed bed;
    SpotHighlights highlights;
    highlights.build(bed.gameLayer());
    highlights.moveProbe({200, 500});
    const engine::Rect at = highlights.probeBox();
    EXPECT_GT(at.size.width, 0);
    // Across, the box is centred on the finger; in height it only has to contain the finger's
    // position.
    EXPECT_NEAR(at.origin.x + at.size.width / 2, 200, 0.5);
    EXPECT_LE(at.origin.y, 500);
    EXPECT_GE(at.maxY(), 500);

    // Only the shift is compared, 60 across and 40 up, so the check does not depend on the size of
    // the box.
    highlights.moveProbe({260, 540});
    EXPECT_NEAR(highlights.probeBox().origin.x - at.origin.x, 60, 0.01);
    EXPECT_NEAR(highlights.probeBox().origin.y - at.origin.y, 40, 0.01);

    highlights.parkProbe();
    // Parked far outside the screen.
    EXPECT_GE(highlights.probeBox().origin.x, 8000);
    EXPECT_GE(highlights.probeBox().origin.y, 8000);
}

} // namespace
