// Long amounts and counts on the lobby and the statistics screens: grouped in thousands as the
// table groups them, and drawn within the field their plate leaves for them, on every window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "screen_scripts.h"
#include "stats/statistics_layout_data.h"
#include "window_sizes.h"

namespace runner_test {
namespace {

using nlohmann::json;
namespace sl = game::statistics_layout;

// Runs its tests once for each window of the instantiation at the end. GoogleTest builds a new
// fixture object for every test and parameter, so `data` is not shared between cases, while
// successive run() calls inside one test go through the same `data`.
class LongAmountsScript : public ::testing::TestWithParam<Window> {
protected:
    // Passes the parameter's size as --window, so a script's taps and the boxes it dumps both
    // belong to that window.
    RunResult run(const std::string& script) const {
        return data.run(script, {"--window", GetParam().size});
    }
    SeededData data;
};

// Aims at the centre of the node's dumped box. The line ends in a newline, so it can be joined
// straight onto the commands that follow.
std::string tapAt(const json& node) {
    const auto [x, y] = boxCentre(node["box"]);
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A node of a scene dump with the product of its own and its parents' scales: the factor from
// its own space to the view.
struct Placed {
    // A copy of the node with its whole subtree, so a Placed stays usable after the scene it came
    // from is gone.
    json node;
    double scale;
};

// Walks the tree depth first and puts a parent ahead of its children. A node scaled 0.5 under a
// parent scaled 0.8 is recorded with 0.4.
void collectPlaced(const json& node, double parentScale, std::vector<Placed>& out) {
    // Only the horizontal scale is taken, as the callers convert x positions and widths. One zero
    // on the way down makes the product zero for the whole subtree, which is how the callers tell
    // hidden nodes from shown ones.
    const double scale = parentScale * node["scale"][0].get<double>();
    out.push_back({node, scale});
    for (const auto& child : node.value("children", json::array()))
        collectPlaced(child, scale, out);
}

std::vector<Placed> placedNodes(const json& scene) {
    std::vector<Placed> out;
    // The root's parent scale is 1, so the root's own scale counts exactly once.
    collectPlaced(scene, 1.0, out);
    return out;
}

// Returns the first match in depth-first order. Nodes without an image read as an empty name and
// so cannot match a non-empty prefix.
Placed placedWithImagePrefix(const json& scene, const std::string& prefix) {
    for (const Placed& placed : placedNodes(scene))
        if (placed.node.value("image", "").rfind(prefix, 0) == 0)
            return placed;
    ADD_FAILURE() << "no node shows " << prefix;
    // ADD_FAILURE does not leave the function, so something must be returned. The empty object has
    // no children, so the caller's check on the number of labels ends the test before its box is
    // read.
    return {json::object(), 1.0};
}

// Takes direct children only and keeps their dump order, because the statistics test pairs the
// labels with the layout data by index.
std::vector<json> childLabels(const json& node) {
    std::vector<json> labels;
    for (const auto& child : node.value("children", json::array()))
        if (child["type"] == "Label")
            labels.push_back(child);
    return labels;
}

// A box is x, y, width, height: for [10, 20, 30, 40] the left edge is 10, the right edge 40 and
// the middle 25.
double left(const json& box) {
    return box[0].get<double>();
}
double right(const json& box) {
    return box[0].get<double>() + box[2].get<double>();
}
double middleX(const json& box) {
    return box[0].get<double>() + box[2].get<double>() / 2;
}

// The label's box lies within `width` (view units) centred at `centreX`.
void expectWithin(const json& label, double centreX, double width, const std::string& what) {
    // Half a view unit of tolerance on each side. With a centre of 100 and a width of 50, a label
    // may reach from 74.5 to 125.5.
    constexpr double kSlack = 0.5;
    EXPECT_GE(left(label["box"]), centreX - width / 2 - kSlack)
        << what << " " << label["text"] << " runs out on the left";
    EXPECT_LE(right(label["box"]), centreX + width / 2 + kSlack)
        << what << " " << label["text"] << " runs out on the right";
}

// The labels shown (no parent scaled to nothing) whose middle lies in `box`.
std::vector<json> shownLabelsCentredOn(const json& scene, const json& box) {
    std::vector<json> labels;
    for (const Placed& placed : placedNodes(scene)) {
        if (placed.node["type"] != "Label" || placed.scale <= 0)
            continue;
        // Testing the centre rather than the whole box still finds a label that is too wide for
        // its plate, so expectWithin can then report the overflow.
        const auto [x, y] = boxCentre(placed.node["box"]);
        if (x >= left(box) && x <= right(box) && y >= box[1].get<double>() &&
            y <= box[1].get<double>() + box[3].get<double>())
            labels.push_back(placed.node);
    }
    return labels;
}

// Amounts are kept in 64 bits: ten digits and more, past 2,147,483,647.
constexpr const char* kLongTotals = "set Balance int 9876543210\n"
                                    "set Biggets_win int 2147483648\n"
                                    "set Last_win int 1234567890\n";

// The statistics: ten-digit totals at the cap, six- and seven-digit counts.
std::string longCounters() {
    std::string script = "set Total_spin int 1234567\n"
                         "set Career_bat int 9999999999\n"
                         "set Career_money_won int 4294967296\n"
                         "set Red_win int 999999\n"
                         "set Black_win int 123456\n"
                         "set Odd_win int 1000000\n"
                         "set Even_win int 99999\n"
                         "set Corner_win int 888888\n"
                         "set Straight_win int 2147483647\n";
    // Slot 40 gets the longest number; the other even slots get 999999 and the odd ones 123456, so
    // neighbouring slots differ and a label shifted by one slot shows up. Slot 40 is even too, so
    // it has to be tested first.
    for (int slot = 0; slot < sl::kNumberSlotCount; ++slot)
        script += "set Statastic_number_" + std::to_string(slot) + " int " +
                  (slot == 40      ? "2147483647"
                   : slot % 2 == 0 ? "999999"
                                   : "123456") +
                  "\n";
    return script;
}

// Repeats the choice made in longCounters with the separators added; the two must change together.
std::string expectedSlotText(int slot) {
    return slot == 40 ? "2,147,483,647" : slot % 2 == 0 ? "999,999" : "123,456";
}

// The lobby's three totals, each on the dark field of its plate (176 of the plate's 196 pixels).
TEST_P(LongAmountsScript, LobbyTotalsAreGroupedAndStayOnTheirPlates) {
    const auto lobby = run(std::string(kLongTotals) + kToLobby + "dump scene\n");
    ASSERT_EQ(lobby.exitStatus, 0) << lobby.errorOutput;
    const json scene = lobby.first("scene");
    std::vector<json> plates = nodesWithImage(scene, "Level_Btn_Back.png");
    ASSERT_EQ(plates.size(), 3u);
    // Sorts by left edge, so the expected texts below follow the order on screen and not the order
    // of the dump: biggest win, last win, balance.
    std::sort(plates.begin(), plates.end(),
              [](const json& a, const json& b) { return left(a["box"]) < left(b["box"]); });
    const std::string shown[] = {"2,147,483,648", "1,234,567,890", "9,876,543,210"};
    for (std::size_t i = 0; i < 3; ++i) {
        const json& plate = plates[i]["box"];
        const std::vector<json> onPlate = shownLabelsCentredOn(scene, plate);
        ASSERT_EQ(onPlate.size(), 1u) << "one number on plate " << i;
        EXPECT_EQ(onPlate[0]["text"], shown[i]);
        // The field's share of the plate is applied to the plate's width in the view: a plate
        // drawn 98 wide leaves 88 for the number.
        expectWithin(onPlate[0], middleX(plate), plate[2].get<double>() * 176 / 196,
                     "total " + std::to_string(i));
    }
}

TEST_P(LongAmountsScript, StatisticsCountersAreGroupedAndStayOnTheirFields) {
    // A first run only finds where the statistics button lies in this window, since the tap in the
    // second run needs its coordinates.
    const auto probe = run(std::string(kToLobby) + "dump scene\n");
    ASSERT_EQ(probe.exitStatus, 0) << probe.errorOutput;
    const json statisticsButton = nodeWithImage(probe.first("scene"), "Level_btn_Statastics.png");
    const auto stats = run(longCounters() + kToLobby + kNoInterstitialDue +
                           tapAt(statisticsButton) + "wait 2\ndump screen\ndump scene\n");
    ASSERT_EQ(stats.exitStatus, 0) << stats.errorOutput;
    // Stops here if the tap did not open the statistics, so the label checks never run against
    // another screen.
    ASSERT_EQ(stats.first("screen")["name"], "Statastic");
    const json scene = stats.first("scene");

    const Placed summary = placedWithImagePrefix(scene, "Statastic_line.png");
    const std::vector<json> summaryLabels = childLabels(summary.node);
    ASSERT_EQ(summaryLabels.size(), sl::summaryCounters.size());
    const std::string summaryTexts[] = {"1,234,567", "9,999,999,999", "4,294,967,296",
                                        "999,999",   "123,456",       "1,000,000",
                                        "99,999",    "888,888",       "2,147,483,647"};
    for (std::size_t i = 0; i < summaryLabels.size(); ++i) {
        const sl::SummaryCounter& counter = sl::summaryCounters[i];
        EXPECT_EQ(summaryLabels[i]["text"], summaryTexts[i]) << counter.key;
        // The counter's position is in the line image's own space, so it is scaled and then added
        // to the image's left edge: with an edge at 20, a position of 100 and a scale of 0.5, the
        // centre is 70. The text width is scaled likewise.
        expectWithin(summaryLabels[i],
                     left(summary.node["box"]) + counter.position.x * summary.scale,
                     sl::kSummaryTextWidth * summary.scale, std::string(counter.key));
    }

    const Placed numbers = placedWithImagePrefix(scene, "Statastic_Number_");
    const std::vector<json> slotLabels = childLabels(numbers.node);
    ASSERT_EQ(slotLabels.size(), std::size_t(sl::kNumberSlotCount));
    for (int slot = 0; slot < sl::kNumberSlotCount; ++slot) {
        const json& label = slotLabels[std::size_t(slot)];
        EXPECT_EQ(label["text"], expectedSlotText(slot)) << "slot " << slot;
        // The same conversion as for the summary, with the scale of the number image.
        const double fieldX = left(numbers.node["box"]) +
                              sl::numberSlotPositions[std::size_t(slot)].x * numbers.scale;
        expectWithin(label, fieldX, sl::kNumberTextWidth * numbers.scale,
                     "slot " + std::to_string(slot));
    }
}

// The reward popup over the table heads with the table's balance, grouped as on its HUD.
TEST(LongAmountsAtTheTable, TheRewardPopupShowsTheBalanceGrouped) {
    SeededData data;
    const auto run = data.run("set Balance int 1234567\nopen table 1\nwait 1.5\n"
                              "tap 583 665\nwait 0.5\ntap 320 498\n"
                              "host call rewardAdSuccessCallback\nhost call rewardAdClose\n"
                              "dump screen\ndump scene\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // The starting 1,234,567 plus a reward of 200.
    EXPECT_EQ(run.first("screen")["balance"], 1234767);
    const json scene = run.first("scene");
    int grouped = 0;
    for (const Placed& placed : placedNodes(scene)) {
        const std::string text = placed.node.value("text", "");
        EXPECT_FALSE(placed.scale > 0 && text == "1234767") << "a balance without separators";
        // The comparison adds 1 for each shown node with exactly this text; copies scaled to
        // nothing do not count.
        grouped += placed.scale > 0 && text == "1,234,767";
    }
    EXPECT_EQ(grouped, 2) << "the HUD's balance and the popup's";
}

// A win that passes 2,147,483,647 is paid whole: 10,000,000 on 17 at table 5 with 2,140,000,000
// held, and the result 17, leave 2,490,000,000 on the table's balance box, in the store and,
// after a relaunch, on the lobby's. The table steers a lone straight onto its number often, so
// the first seed of a fixed list whose spin ends on 17 comes soon.
TEST(LongAmountsAtTheTable, AWinPastTwoBillionIsPaidWholeAndShownAfterARelaunch) {
    // The sum behind the expected balance: 2,140,000,000 less the 10,000,000 stake is
    // 2,130,000,000, and the win returns 36 times the stake, 360,000,000, which makes
    // 2,490,000,000.
    const std::string round = "set Balance int 2140000000\nopen table 5\nwait 1.5\n"
                              "tap 66 227\nwait 0.6\ntap 363.8 267\nwait 0.6\n" // 10,000,000
                              "tap 319 715\ntap 543 223\nwait 12.25\n"          // on 17, SPIN
                              "dump screen\ndump store\ndump scene\n";
    for (int seed = 1; seed <= 60; ++seed) {
        // Each seed has its own folder, so the bets and balance of a failed try do not carry into
        // the next one.
        TempDir dir;
        const std::vector<std::string> args = {"--seed", std::to_string(seed), "--clock",
                                               std::to_string(kScreensClockMs)};
        // A short launch comes first on the new folder, with the same seed and clock, so the round
        // is played on the folder's second launch.
        ASSERT_EQ(runRoulette(dir.path(), "wait 0.1\n", args).exitStatus, 0);
        const auto table = runRoulette(dir.path(), round, args);
        ASSERT_EQ(table.exitStatus, 0) << table.errorOutput;
        const json screen = table.first("screen");
        // Checked before the winning number, so a tap that misses the chip or the field fails at
        // once and is not taken for an unlucky seed.
        ASSERT_EQ(table.first("store")["Career_bat"], 10'000'000) << "the chip was placed";
        if (screen["winningNumber"] != 17)
            continue;
        // The LL suffix makes the literal 64 bits wide, as the amount is past the range of a
        // 32-bit int.
        EXPECT_EQ(screen["balance"], 2'490'000'000LL);
        const json store = table.first("store");
        EXPECT_EQ(store["Balance"], 2'490'000'000LL);
        EXPECT_EQ(store["Last_win"], 360'000'000);
        EXPECT_EQ(store["Career_money_won"], 360'000'000);
        int shownOnTable = 0;
        for (const Placed& placed : placedNodes(table.first("scene")))
            shownOnTable += placed.scale > 0 && placed.node.value("text", "") == "2,490,000,000";
        EXPECT_EQ(shownOnTable, 1) << "the balance box";

        // Launches again on the same folder without setting a balance, so the lobby's amount has
        // to come from what the round saved.
        const auto lobby = runRoulette(dir.path(),
                                       std::string(kToLobby) + "dump screen\n"
                                                               "dump scene\n",
                                       args);
        ASSERT_EQ(lobby.exitStatus, 0) << lobby.errorOutput;
        EXPECT_EQ(lobby.first("screen")["lobbyBalance"], 2'490'000'000LL);
        int shownInLobby = 0;
        for (const Placed& placed : placedNodes(lobby.first("scene")))
            shownInLobby += placed.scale > 0 && placed.node.value("text", "") == "2,490,000,000";
        EXPECT_EQ(shownInLobby, 1) << "the lobby's balance";
        // One seed that ends on 17 is enough; the failure below is reached only when all 60 have
        // missed.
        return;
    }
    FAIL() << "no seed of the list ended on 17";
}

// Only the TEST_P cases are repeated for each window; the two table tests above run once, with no
// --window argument.
INSTANTIATE_TEST_SUITE_P(Windows, LongAmountsScript, phoneAndTabletWindows(), windowTestName);

} // namespace
} // namespace runner_test
