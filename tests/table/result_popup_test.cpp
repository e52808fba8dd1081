// The result popup on its own: its title by outcome, the round's bet and win, its spring in and
// out, and a new round's popup replacing the last.
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "table/result_popup.h"
#include "tests/support/widget_bed.h"

namespace {

using widget_tests::WidgetBed;
using Outcome = ResultPopup::Outcome;

// Reads the labels that are direct children, in child order, and skips children of other types.
// The expected lists below therefore depend on the order in which the popup adds its labels.
std::vector<std::string> texts(const engine::Node& popup) {
    std::vector<std::string> out;
    for (const auto& child : popup.children()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            out.push_back(label->text());
        }
    }
    return out;
}

// Popups are recognised by their image name among the layer's direct children, so other sprites on
// the layer do not count.
int popupsOn(const engine::Node& layer) {
    int count = 0;
    for (const auto& child : layer.children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        count += sprite != nullptr && sprite->image() == "Play_Area_Win_popup.png" ? 1 : 0;
    }
    return count;
}

TEST(ResultPopupTest, TheTitleFollowsTheOutcomeAndTheRoundsBetAndWinAreShown) {
    struct Case {
        Outcome outcome;
        uint64_t bet;
        uint64_t win;
        std::vector<std::string> texts;
    };
    // An untitled result has no title label at all, not an empty one, so its list holds two texts
    // instead of three.
    const Case cases[] = {
        {Outcome::Won, 30, 360, {"You Win", "Bet :- 30", "Win :- 360"}},
        {Outcome::Lost, 50, 0, {"You Lost", "Bet :- 50", "Win :- 0"}},
        {Outcome::Untitled, 20, 40, {"Bet :- 20", "Win :- 40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Each case gets its own bed and popup, so the null check before show holds for every
        // outcome.
        WidgetBed bed;
        ResultPopup popup;
        EXPECT_EQ(popup.popup(), nullptr);
        popup.show(bed.gameLayer(), c.outcome, c.bet, c.win);
        ASSERT_NE(popup.popup(), nullptr);
        EXPECT_EQ(texts(*popup.popup()), c.texts);
    }
}

// The waits add up from the moment of show: full size by 0.6 s, still full at 2.4 s, and back to 0
// by 3.2 s. A change to the spring or the stay has to keep within these moments.
TEST(ResultPopupTest, ThePopupSpringsUpStaysTwoSecondsAndGoes) {
    WidgetBed bed;
    ResultPopup popup;
    popup.show(bed.gameLayer(), Outcome::Won, 10, 20);
    EXPECT_FLOAT_EQ(popup.popup()->scale(), 0);
    bed.seconds(0.6f);
    EXPECT_FLOAT_EQ(popup.popup()->scale(), 1);
    bed.seconds(1.8f);
    EXPECT_FLOAT_EQ(popup.popup()->scale(), 1);
    bed.seconds(0.8f);
    // The popup is still reachable after it has gone; it is only scaled to 0, so its scale can be
    // read here.
    EXPECT_FLOAT_EQ(popup.popup()->scale(), 0);
}

TEST(ResultPopupTest, ANewRoundsPopupReplacesTheLast) {
    WidgetBed bed;
    ResultPopup popup;
    popup.show(bed.gameLayer(), Outcome::Won, 10, 20);
    popup.show(bed.gameLayer(), Outcome::Lost, 10, 0);
    // Both popups are shown without a frame between them. Running one before the count allows the
    // old popup to leave with the next frame and not necessarily inside show.
    bed.frames(1);
    EXPECT_EQ(popupsOn(bed.gameLayer()), 1);
    // The title is the first label, so it tells which of the two popups is the one left.
    EXPECT_EQ(texts(*popup.popup()).front(), "You Lost");
}

} // namespace
