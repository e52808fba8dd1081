// The lobby laid out on every supported window: each button where the design puts it on the
// extended view, inside the view, apart from its neighbours, and answering a tap at its centre.
#include <gtest/gtest.h>

#include "screen_scripts.h"
#include "window_sizes.h"

namespace runner_test {
namespace {

// Positions are given on the design view with y growing upwards, which is why the top row has the
// large value 1083. The test scales them to the window's view before comparing them with the
// scene.
struct Button {
    const char* image;
    double x;
    double y;
    double shiftRight; // units added after the placement
    bool topRow;       // lowered by LongdeviceScaleYDiff
};

// The order matters: the test taps entries 4 and 6 by index, the next arrow and PLAY, so a new
// button belongs at the end unless those indexes are changed too.
constexpr Button kButtons[] = {
    {"Level_btn_Sound_On.png", 66, 1083, 0, true},
    {"Level_btn_FaceBook.png", 171, 1083, 0, true},
    {"Level_btn_intruction.png", 359, 1083, 24, true},
    {"Level_btn_Statastics.png", 472, 1083, 16, true},
    {"level_btn_Next_1.png", 556, 618, 0, false},
    {"level_btn_Pre_1.png", 74, 618, 0, false},
    {"Level_btn_Play.png", 322, 178, 0, false},
    {"Level_Spiner_Front.png", 576, 168, 0, false},
    {"Level_Video_Btn_Ani_1.png", 64, 164, 0, false},
};

class LobbyLayoutScript : public ::testing::TestWithParam<Window> {};

// Boxes are x, y, width and height. The comparisons are strict, so boxes that only share an edge
// do not overlap: with x 0 and width 10 against x 10, the test 10 < 10 fails.
bool overlap(const nlohmann::json& a, const nlohmann::json& b) {
    const auto l = [](const nlohmann::json& box, int i) { return box[i].get<double>(); };
    return l(a, 0) < l(b, 0) + l(b, 2) && l(b, 0) < l(a, 0) + l(a, 2) &&
           l(a, 1) < l(b, 1) + l(b, 3) && l(b, 1) < l(a, 1) + l(a, 3);
}

// A first run measures the scene, and a second one on the same data taps where the measured boxes
// lie, so the taps follow the real layout rather than the table above.
TEST_P(LobbyLayoutScript, ButtonsSitOnTheExtendedViewAndTakeTaps) {
    SeededData data;
    const auto probe = data.run(std::string(kToLobby) + "dump globals\ndump scene\n",
                                {"--window", GetParam().size});
    ASSERT_EQ(probe.exitStatus, 0) << probe.errorOutput;
    const auto globals = probe.first("globals");
    const auto scene = probe.first("scene");
    const double viewW = globals["ViewResolutionSize"][0], viewH = globals["ViewResolutionSize"][1];
    const double fx = viewW / globals["screenSize"][0].get<double>();
    // The vertical factor carries Check_Pos_Y on top of the plain view-to-screen ratio; the
    // horizontal one has no such correction.
    const double fy =
        viewH / globals["screenSize"][1].get<double>() * globals["Check_Pos_Y"].get<double>();
    const double lowered = globals["LongdeviceScaleYDiff"];

    std::vector<nlohmann::json> boxes;
    for (const Button& button : kButtons) {
        const auto node = nodeWithImage(scene, button.image);
        // Stops here when the image is not in the scene, since every later check reads this node.
        ASSERT_TRUE(node.contains("pos")) << button.image;
        // The lowering is in design units and therefore comes off before scaling, while shiftRight
        // is added after it: with fx at 1 the instruction button is expected at 359 + 24 = 383.
        const double y = button.topRow ? button.y - lowered : button.y;
        EXPECT_NEAR(node["pos"][0].get<double>(), button.x * fx + button.shiftRight, 0.01)
            << button.image;
        EXPECT_NEAR(node["pos"][1].get<double>(), y * fy, 0.01) << button.image;
        const auto box = node["box"];
        // The turning spin-wheel front's corners may sweep a unit past the edge.
        const double slack = node["rotation"].get<double>() != 0 ? 1.0 : 0.0;
        EXPECT_GE(box[0].get<double>(), -slack) << button.image;
        EXPECT_GE(box[1].get<double>(), -slack) << button.image;
        EXPECT_LE(box[0].get<double>() + box[2].get<double>(), viewW + slack) << button.image;
        EXPECT_LE(box[1].get<double>() + box[3].get<double>(), viewH + slack) << button.image;
        boxes.push_back(box);
    }
    // Starting j after i compares each pair once and never a box with itself.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i], boxes[j]))
                << kButtons[i].image << " and " << kButtons[j].image;

    // The background covers the view.
    const auto background = nodeWithImage(scene, "Level_bg.png")["box"];
    // Half a unit of slack on each side allows for rounding in the background's scaling.
    EXPECT_LE(background[0].get<double>(), 0.5);
    EXPECT_LE(background[1].get<double>(), 0.5);
    EXPECT_GE(background[0].get<double>() + background[2].get<double>(), viewW - 0.5);
    EXPECT_GE(background[1].get<double>() + background[3].get<double>(), viewH - 0.5);

    // A tap at the centre of the next arrow, then of PLAY, reaches them.
    const auto [nextX, nextY] = boxCentre(boxes[4]);
    const auto [playX, playY] = boxCentre(boxes[6]);
    // The 0.5 s wait lets the touch lock of the arrow run out before PLAY is tapped, and the 0.6 s
    // wait covers the entry to the table. The arrow leads to table 2, so the seeded balance must
    // reach that table's minimum.
    const auto taps = data.run(std::string(kToLobby) + "tap " + std::to_string(nextX) + " " +
                                   std::to_string(nextY) + "\ndump screen\nwait 0.5\ntap " +
                                   std::to_string(playX) + " " + std::to_string(playY) +
                                   "\nwait 0.6\ndump screen\n",
                               {"--window", GetParam().size});
    ASSERT_EQ(taps.exitStatus, 0) << taps.errorOutput;
    EXPECT_EQ(taps.all("screen")[0]["tableIndex"], 2);
    // The screen has this name whichever table is entered, so the table itself is checked by the
    // index above.
    EXPECT_EQ(taps.all("screen")[1]["name"], "Phase_1");
}

// The second size doubles the design size and keeps its shape, which separates scale from aspect
// ratio. The others are taller, wider or square, so that the view is extended in either direction.
INSTANTIATE_TEST_SUITE_P(
    Windows, LobbyLayoutScript,
    ::testing::Values(Window{"design", "640x1136"}, Window{"design_aspect", "1280x2272"},
                      Window{"slightly_tall", "640x1160"}, Window{"tall_phone", "1080x2340"},
                      Window{"tablet", "1536x2048"}, Window{"landscape", "2340x1080"},
                      Window{"square", "1000x1000"}),
    windowTestName);

} // namespace
} // namespace runner_test
