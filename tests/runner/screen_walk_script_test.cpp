// One run walks every screen and popup of the game the way a player goes: the splash, the lobby
// and its popups, a table with its popups and a spin, the loading screen, the statistics, the
// instructions and the daily wheel. Each stop proves with the dumps that its screen or popup was
// shown, and no stop may ask for a file that the asset pack lacks. The same walk played
// in-process checks the text measurements of every label it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/engine.h"
#include "engine/scene/font_library.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/script_runner.h"
#include "platform/host/scripted_host.h"
#include "platform/http/curl_http_client.h"
#include "platform/main/game_under_script.h"
#include "popup_checks.h"
#include "screen_scripts.h"
#include "stats/statistics_layout_data.h"

namespace runner_test {
namespace {

using P = LobbyPoints;
using nlohmann::json;

// The JSON lines one stop printed, between its echo and the next.
struct StopOutput {
    // Kept in the order printed. The last one is the host dump, because walkScript puts "dump
    // host" after the stop's own script.
    std::vector<json> lines;

    // Gives the values under `key`, not the whole lines, in print order: with two "dump scene"
    // steps in a script, entry 0 is the scene of the earlier one.
    std::vector<json> all(const std::string& key) const {
        std::vector<json> found;
        for (const auto& line : lines)
            if (line.contains(key))
                found.push_back(line[key]);
        return found;
    }
    // A dump that was never printed gives null. Indexing that temporary gives null again, so a
    // comparison such as first("screen")["name"] with a screen's name fails instead of throwing.
    json first(const std::string& key) const {
        const auto found = all(key);
        return found.empty() ? json() : found.front();
    }
};

// One leg of the walk. The stops share a single run, so each one starts on the screen, with the
// balance and the open popups, that the one before it left. `check` is called only after the whole
// run has ended and sees nothing but the printed lines.
struct Stop {
    std::string name;
    // Must end with a newline, since walkScript appends the next command directly behind it.
    std::string script; // the player's steps and the dumps that prove where they led
    std::function<void(const StopOutput&)> check;
};

// Adds no wait, so a dump placed right after it shows the scene just after the touch; a caller
// that needs an animation to finish adds its own wait.
std::string tap(const char* point) {
    return std::string("tap ") + point + "\n";
}

// Judges the node alone and ignores its parents. The scale bound keeps a popup that is visible but
// still small from counting: at scale 0.2 it is not shown, at 1 it is. A node dumped without
// "visible" counts as hidden here, unlike in showsNode.
bool isShown(const json& node) {
    return node.value("visible", false) && node["scale"][0].get<double>() > 0.5;
}

// The node with `tag` at any depth, or null.
json nodeWithTag(const json& node, int tag) {
    // The default of -1 stands for a node without a tag, so -1 is no use as a tag to look for.
    if (node.value("tag", -1) == tag)
        return node;
    // A leaf without "children" yields an empty array, which ends the recursion.
    for (const auto& child : node.value("children", json::array())) {
        const json found = nodeWithTag(child, tag);
        if (!found.is_null())
            return found;
    }
    return json();
}

// Only the first node found with the tag is judged, depth first; a second node with the same tag
// is not looked at.
bool showsTag(const json& scene, int tag) {
    const json node = nodeWithTag(scene, tag);
    return !node.is_null() && isShown(node);
}

// True when a node shown on screen (it and every parent visible, none scaled to nothing) has
// `value` under `key` ("text" for labels, "image" for sprites).
bool showsNode(const json& node, const char* key, const std::string& value,
               bool parentShown = true) {
    // The result is handed down to the children, so one hidden ancestor rules out its whole
    // subtree. Any scale but zero passes, so a node mirrored with scale -1 still counts as shown.
    const bool shown = parentShown && node.value("visible", true) &&
                       node["scale"][0].get<double>() != 0 && node["scale"][1].get<double>() != 0;
    // A node that lacks `key` reads as an empty string, so `value` has to be non-empty for a match
    // to mean anything.
    if (shown && node.value(key, "") == value)
        return true;
    for (const auto& child : node.value("children", json::array()))
        if (showsNode(child, key, value, shown))
            return true;
    return false;
}

// Scene node tags for showsTag and nodeWithTag. The lobby and the table use the same tags for
// these popups, and the daily wheel shares the one for the video offer, so a tag tells which popup
// is up but not on which screen.
constexpr int kNotEnoughChips = 6470;
constexpr int kVideoOffer = 6471;
constexpr int kLoadingPanel = 1234;
constexpr int kRewardDone = 12;

// Table points on a 640 x 1136 window.
constexpr const char* kChipPanel = "tap 66 227\nwait 0.6\n";
// The chip taps land only while the chip panel is open, so scripts put kChipPanel before them.
constexpr const char* kFirstChip = "tap 171.8 267\nwait 0.6\n";   // 10 on table 1
constexpr const char* kLargestChip = "tap 363.8 267\nwait 0.6\n"; // 500 on table 1
// Drags from (300, 500) to (319, 640) in 5 moves. The end point is the spot of number 17, which
// the spin stop confirms through "spotChips".
constexpr const char* kOnSeventeen = "drag 300 500 319 640 5\n";
constexpr const char* kTableVideoButton = "tap 583 665\nwait 0.5\n";
// Has no wait of its own; the spin stop adds the 9.5 s that bring it to the result popup.
constexpr const char* kSpin = "tap 543 223\n";
constexpr const char* kTableBack = "tap 65 336\nwait 1\n";
// The popups' buttons.
constexpr const char* kCloseNotEnoughChips = "tap 549 738\nwait 1\n";
// Ends without a wait on purpose: the dumps that follow must catch the loading panel while it is
// still up.
constexpr const char* kWatchOnNotEnoughChips = "tap 444 550\n";
constexpr const char* kCloseVideoOffer = "tap 543 732\nwait 1\n";
constexpr const char* kWatchOnVideoOffer = "tap 320 498\n";
constexpr const char* kCloseRewardDone = "tap 587 754\nwait 0.6\n";
// Plays the host's part of a watched video, success before close. The reward is in place as soon
// as both calls are made: the dump right after them reads 0 + 200 = 200 in the lobby and 200 + 200
// = 400 on the table.
constexpr const char* kVideoWatched =
    "host call rewardAdSuccessCallback\nhost call rewardAdClose\n";
// The daily wheel.
constexpr const char* kWheelSpinToPopup = "tap 320 525\nwait 8.7\n";
constexpr const char* kExtraSpin = "tap 320 430\n";
constexpr const char* kCloseWheel = "tap 587 754\nwait 0.6\n";
constexpr const char* kStatsHome = "tap 68 1092\nwait 0.6\n";
constexpr const char* kInstructionsHome = "tap 68 1084\nwait 0.6\n";

// --- Long amounts: the statistics and the lobby with ten-digit totals and six-digit counts ---

// The labels drawn as children of the first node whose image starts with `prefix`, and the factor
// from that node's space to the view.
struct PanelLabels {
    // The labels' boxes are in view units, while the layout limits are in the panel's own units;
    // `scale` is what makes the two comparable.
    std::vector<json> labels;
    double scale = 0;
};

bool findPanelLabels(const json& node, const std::string& prefix, double parentScale,
                     PanelLabels& out) {
    const double scale = parentScale * node["scale"][0].get<double>();
    // Searching backwards from position 0 can match only at the start, which makes this a
    // starts-with test.
    if (node.value("image", "").rfind(prefix, 0) == 0) {
        // The panel's own scale is included, since its labels live in the space inside it.
        out.scale = scale;
        for (const auto& child : node.value("children", json::array()))
            if (child["type"] == "Label")
                out.labels.push_back(child);
        // The search ends at the first panel that matches, whether or not it has labels.
        return true;
    }
    for (const auto& child : node.value("children", json::array()))
        if (findPanelLabels(child, prefix, scale, out))
            return true;
    return false;
}

// A missing panel is recorded as a failure here, with the prefix as its message. The caller then
// gets no labels, and its width loop has nothing to compare. EXPECT is used because gtest's ASSERT
// macros cannot leave a function that returns a value.
PanelLabels panelLabels(const json& scene, const std::string& prefix) {
    PanelLabels found;
    EXPECT_TRUE(findPanelLabels(scene, prefix, 1.0, found)) << prefix;
    return found;
}

// Boxes are [x, y, w, h], so entry 2 is the width.
double boxWidth(const json& node) {
    return node["box"][2].get<double>();
}

// Every label shown (it and its parents visible, none scaled to nothing) reading `text`.
void collectShownText(const json& node, const std::string& text, bool parentShown,
                      std::vector<json>& out) {
    // The same rule for being shown as in showsNode, but the walk goes on after a match, so that
    // the callers can count how often a text appears. Keep the two rules alike.
    const bool shown = parentShown && node.value("visible", true) &&
                       node["scale"][0].get<double>() != 0 && node["scale"][1].get<double>() != 0;
    if (shown && node.value("text", "") == text)
        out.push_back(node);
    for (const auto& child : node.value("children", json::array()))
        collectShownText(child, text, shown, out);
}

// An empty result means that no shown label has exactly this text, thousands separators included.
std::vector<json> shownLabelsReading(const json& scene, const std::string& text) {
    std::vector<json> found;
    collectShownText(scene, text, true, found);
    return found;
}

// The statistics read the long counters set here with their thousands apart, each no wider than
// its field allows; then home to a new lobby that reads the long totals the same way.
std::vector<Stop> longAmountStops() {
    namespace sl = game::statistics_layout;
    std::vector<Stop> stops;
    // The counters are set in the lobby, before the tap that opens the statistics, so that the new
    // screen reads them. With no interstitial due, one second is enough to arrive; the earlier
    // statistics stop goes through the loading screen and waits 3.5 s. 2147483647 is the largest
    // 32-bit signed value, the longest text such a counter can give.
    stops.push_back({"statistics with long counters",
                     "set Career_bat int 2147483647\nset Career_money_won int 1234567890\n"
                     "set Total_spin int 123456\nset Statastic_number_17 int 999999\n"
                     "set Statastic_number_40 int 2147483647\nwait 1\n" +
                         std::string(kNoInterstitialDue) + tap(P::statistics) +
                         "wait 1\ndump screen\ndump scene\n",
                     [](const StopOutput& out) {
                         const json screen = out.first("screen");
                         // A failed ASSERT leaves only this lambda. The test then still checks the
                         // host dump of this stop and goes on to the next one.
                         ASSERT_EQ(screen["name"], "Statastic");
                         EXPECT_EQ(screen["summaryCounters"]["Career_bat"], "2,147,483,647");
                         EXPECT_EQ(screen["summaryCounters"]["Career_money_won"], "1,234,567,890");
                         EXPECT_EQ(screen["summaryCounters"]["Total_spin"], "123,456");
                         // The index is the number at the end of the key: Statastic_number_17 is
                         // entry 17.
                         EXPECT_EQ(screen["numberCounters"][17], "999,999");
                         EXPECT_EQ(screen["numberCounters"][40], "2,147,483,647");
                         const json scene = out.first("scene");
                         const PanelLabels summary = panelLabels(scene, "Statastic_line.png");
                         // The limit is brought from panel units to view units, with half a unit
                         // to spare for rounding: a field 100 wide on a panel at scale 0.5 allows
                         // 50.5.
                         for (const json& label : summary.labels)
                             EXPECT_LE(boxWidth(label), sl::kSummaryTextWidth * summary.scale + 0.5)
                                 << label["text"];
                         const PanelLabels numbers = panelLabels(scene, "Statastic_Number_");
                         for (const json& label : numbers.labels)
                             EXPECT_LE(boxWidth(label), sl::kNumberTextWidth * numbers.scale + 0.5)
                                 << label["text"];
                     }});
    // The totals are set while the statistics are still up, because the lobby entered by the home
    // button is the one that must read them. The biggest win and the balance get the same value,
    // so that text is expected on two labels and the last win's on one.
    stops.push_back(
        {"lobby with long totals",
         "set Biggets_win int 2147483647\nset Last_win int 1234567890\nset Balance int "
         "2147483647\n" +
             std::string(kStatsHome) + "wait 0.6\ndump screen\ndump scene\n",
         [](const StopOutput& out) {
             ASSERT_EQ(out.first("screen")["name"], "LevelScreen");
             const json scene = out.first("scene");
             const std::vector<json> plates = nodesWithImage(scene, "Level_Btn_Back.png");
             // Has to be an ASSERT, since plates[0] is read below.
             ASSERT_EQ(plates.size(), 3u);
             const std::vector<json> lastWin = shownLabelsReading(scene, "1,234,567,890");
             const std::vector<json> atTheCap = shownLabelsReading(scene, "2,147,483,647");
             EXPECT_EQ(lastWin.size(), 1u) << "the last win";
             EXPECT_EQ(atTheCap.size(), 2u) << "the biggest win and the balance";
             // Each total stays on the dark field of a plate: 176 of its 196 pixels.
             const double field = boxWidth(plates[0]) * 176 / 196;
             // The first plate's width serves for all three totals. A plate 196 wide in the view
             // lets a label be up to 176.5 wide.
             for (const auto* totals : {&lastWin, &atTheCap})
                 for (const json& label : *totals)
                     EXPECT_LE(boxWidth(label), field + 0.5) << label["text"];
         }});
    return stops;
}

// The order is part of the test. The balance goes from 0 to 200 with the lobby's video, which is
// what lets the play button open the table, and to 400 with the table's video. Moving or dropping
// a stop changes what the later ones start from.
std::vector<Stop> walk() {
    std::vector<Stop> stops;
    stops.push_back({"splash", "frames 1\ndump screen\n", [](const StopOutput& out) {
                         EXPECT_EQ(out.first("screen")["name"], "SplashScreen");
                     }});
    // The zero balance comes from the first line of walkScript, and the next stop needs it to be
    // refused at the table.
    stops.push_back({"lobby", std::string(kToLobby) + "dump screen\n", [](const StopOutput& out) {
                         EXPECT_EQ(out.first("screen")["name"], "LevelScreen");
                         EXPECT_EQ(out.first("screen")["lobbyBalance"], 0);
                     }});
    // The wait has to be long enough for the popup to grow past the scale that isShown asks for.
    stops.push_back({"lobby: not enough chips for the table",
                     tap(P::play) + "wait 0.75\ndump scene\n", [](const StopOutput& out) {
                         EXPECT_TRUE(showsTag(out.first("scene"), kNotEnoughChips));
                     }});
    stops.push_back({"lobby: loading panel of the popup's watch button",
                     std::string(kWatchOnNotEnoughChips) + "dump screen\ndump scene\n",
                     [](const StopOutput& out) {
                         EXPECT_EQ(out.first("screen")["loadingPanel"], true);
                         EXPECT_TRUE(showsTag(out.first("scene"), kLoadingPanel));
                     }});
    stops.push_back({"lobby: reward-done popup",
                     std::string(kVideoWatched) + "dump screen\ndump scene\n" + kCloseRewardDone +
                         "dump scene\n",
                     [](const StopOutput& out) {
                         EXPECT_EQ(out.first("screen")["lobbyBalance"], 200);
                         const auto scenes = out.all("scene");
                         ASSERT_EQ(scenes.size(), 2u);
                         EXPECT_TRUE(showsTag(scenes[0], kRewardDone));
                         EXPECT_TRUE(showsNode(scenes[0], "text", "200 COINS\nRewarded"));
                         expectRewardLightSeenBehindTheCoin(scenes[0]);
                         // Passes for a popup that was hidden as well as for one that was removed.
                         // The video offer is held to more: its node must be gone from the scene.
                         EXPECT_FALSE(showsTag(scenes[1], kRewardDone)) << "its close button";
                     }});
    // The offer is closed without watching, so the balance stays at the 200 that the table stop
    // expects.
    stops.push_back({"lobby: video offer",
                     tap(P::video) + "dump scene\n" + kCloseVideoOffer + "dump scene\n",
                     [](const StopOutput& out) {
                         const auto scenes = out.all("scene");
                         ASSERT_EQ(scenes.size(), 2u);
                         EXPECT_TRUE(showsTag(scenes[0], kVideoOffer));
                         expectWatchButtonWhereThePanelLeavesRoom(scenes[0]);
                         EXPECT_TRUE(nodeWithTag(scenes[1], kVideoOffer).is_null());
                     }});
    stops.push_back({"table", tap(P::play) + "wait 1.5\ndump screen\n", [](const StopOutput& out) {
                         EXPECT_EQ(out.first("screen")["name"], "Phase_1");
                         EXPECT_EQ(out.first("screen")["balance"], 200);
                     }});
    // Picks the 500 chip with a balance of 200 and taps the table, so the bet is refused. The spin
    // stop later finds only its own chip on the table, which shows that the refused one left
    // nothing behind.
    stops.push_back({"table: not enough chips",
                     std::string(kChipPanel) + kLargestChip + "tap 319 715\nwait 1\ndump scene\n" +
                         kCloseNotEnoughChips + "dump scene\n",
                     [](const StopOutput& out) {
                         const auto scenes = out.all("scene");
                         ASSERT_EQ(scenes.size(), 2u);
                         EXPECT_TRUE(showsTag(scenes[0], kNotEnoughChips));
                         EXPECT_TRUE(nodeWithTag(scenes[1], kNotEnoughChips).is_null());
                     }});
    // The dumps come as scene, screen, scene, screen, scene. So screens[0] belongs with scenes[1],
    // taken during loading, and screens[1] with scenes[2], taken after the reward.
    stops.push_back({"table: video offer, its loading panel and the reward-done popup",
                     std::string(kTableVideoButton) + "dump scene\n" + kWatchOnVideoOffer +
                         "dump screen\ndump scene\n" + kVideoWatched + "dump screen\ndump scene\n" +
                         kCloseRewardDone,
                     [](const StopOutput& out) {
                         const auto scenes = out.all("scene");
                         const auto screens = out.all("screen");
                         ASSERT_EQ(scenes.size(), 3u);
                         ASSERT_EQ(screens.size(), 2u);
                         EXPECT_TRUE(showsTag(scenes[0], kVideoOffer));
                         expectWatchButtonWhereThePanelLeavesRoom(scenes[0]);
                         EXPECT_EQ(screens[0]["loadingPanel"], true);
                         EXPECT_TRUE(showsTag(scenes[1], kLoadingPanel));
                         EXPECT_EQ(screens[1]["balance"], 400);
                         EXPECT_TRUE(showsTag(scenes[2], kRewardDone));
                         expectRewardLightSeenBehindTheCoin(scenes[2]);
                     }});
    // The first screen dump is taken before SPIN, while the chip still lies on its spot, and the
    // second once the result is up. The last wait prints nothing; it lets the table move on before
    // the next stop taps its back button.
    stops.push_back({"table: chips down and a spin",
                     std::string(kChipPanel) + kFirstChip + kOnSeventeen + "dump screen\n" + kSpin +
                         "wait 9.5\ndump screen\ndump scene\ndump store\nwait 3\n",
                     [](const StopOutput& out) {
                         const auto screens = out.all("screen");
                         ASSERT_EQ(screens.size(), 2u);
                         // Compares the whole object, so a chip on any other spot fails too.
                         EXPECT_EQ(screens[0]["spotChips"], json::parse(R"({"17":[10]})"));
                         const json scene = out.first("scene");
                         // Either result will do, so the stop does not depend on the number the
                         // ball lands on.
                         EXPECT_TRUE(showsNode(scene, "text", "You Win") ||
                                     showsNode(scene, "text", "You Lost"))
                             << "the result popup";
                         // The round is paid and its number kept; the spun chip is a bet now,
                         // and the chip toggle shows none, since none is chosen after SPIN.
                         const json store = out.first("store");
                         EXPECT_EQ(store["Unsettled_round"], "");
                         EXPECT_EQ(store["Career_bat"], 10);
                         EXPECT_EQ(store["Display_tag"], 101);
                         EXPECT_EQ(screens[1]["selectedChip"], 0);
                         // nodesWithImage also returns hidden nodes and coins elsewhere on the
                         // table. Only a visible one at x = 66, where kChipPanel taps the toggle,
                         // is an error.
                         for (const json& chip : nodesWithImage(scene, "Coin_main_1.png")) {
                             EXPECT_FALSE(chip["visible"] == true && chip["pos"][0] == 66)
                                 << "a chip shown on the toggle";
                         }
                     }});
    stops.push_back(
        {"lobby again", std::string(kTableBack) + "dump screen\n",
         [](const StopOutput& out) { EXPECT_EQ(out.first("screen")["name"], "LevelScreen"); }});
    // Does not rule out an interstitial first, unlike the later trips, and dumps with no wait, so
    // that the loading screen is still the current one.
    stops.push_back(
        {"loading screen", tap(P::statistics) + "dump screen\n",
         [](const StopOutput& out) { EXPECT_EQ(out.first("screen")["name"], "Loading_Screen"); }});
    // The dump comes before the tap on home, so the check sees the statistics although the stop
    // ends on the way to the lobby.
    stops.push_back(
        {"statistics", "wait 3.5\ndump screen\n" + std::string(kStatsHome),
         [](const StopOutput& out) { EXPECT_EQ(out.first("screen")["name"], "Statastic"); }});
    stops.push_back({"instructions",
                     "wait 1\n" + std::string(kNoInterstitialDue) + tap(P::instructions) +
                         "wait 1.1\ndump screen\n" + kInstructionsHome + "dump screen\n",
                     [](const StopOutput& out) {
                         const auto screens = out.all("screen");
                         ASSERT_EQ(screens.size(), 2u);
                         EXPECT_EQ(screens[0]["name"], "Instructions");
                         EXPECT_EQ(screens[1]["name"], "LevelScreen");
                     }});
    // Dumps once on arrival and once after the spin, 8.7 s later, when the prize popup is up. That
    // popup stays open for the next stop.
    stops.push_back({"daily wheel and its result popup",
                     "wait 1\n" + tap(P::spinWheel) + "dump screen\n" + kWheelSpinToPopup +
                         "dump screen\ndump scene\n",
                     [](const StopOutput& out) {
                         const auto screens = out.all("screen");
                         ASSERT_EQ(screens.size(), 2u);
                         EXPECT_EQ(screens[0]["name"], "Daily_Coin");
                         EXPECT_EQ(screens[1]["resultMode"], 2) << "a prize was won";
                         EXPECT_TRUE(
                             showsNode(out.first("scene"), "image", "Daily_Reword_Congress_1.png"));
                         expectPrizePopupPartsApart(out.first("scene"));
                     }});
    // Starts from the open prize popup. The watched video gives a second spin, which is used up
    // before the wheel is closed, so the walk is back in the lobby for the stops that follow.
    stops.push_back({"daily wheel: extra-spin video popup",
                     std::string(kExtraSpin) + "dump scene\n" + kWatchOnVideoOffer + kVideoWatched +
                         "dump screen\n" + kWheelSpinToPopup + kCloseWheel + "dump screen\n",
                     [](const StopOutput& out) {
                         EXPECT_TRUE(showsTag(out.first("scene"), kVideoOffer));
                         expectOneCloseButton(out.first("scene"));
                         const auto screens = out.all("screen");
                         ASSERT_EQ(screens.size(), 2u);
                         EXPECT_EQ(screens[0]["spinReady"], true) << "the video gave a spin";
                         EXPECT_EQ(screens[1]["name"], "LevelScreen");
                     }});
    // These go last because they overwrite the balance and the career counters that earlier stops
    // compare with exact values.
    for (Stop& stop : longAmountStops())
        stops.push_back(std::move(stop));
    return stops;
}

// Joins the stops into one script. The splash, for example, becomes "echo splash", "frames 1",
// "dump screen", "dump host". The echo marks where a stop's output begins, and the balance is set
// before the first frame so that the lobby opens with none.
std::string walkScript(const std::vector<Stop>& stops) {
    std::string script = "set Balance int 0\n";
    for (const Stop& stop : stops)
        script += "echo " + stop.name + "\n" + stop.script + "dump host\n";
    return script;
}

// Plays the whole walk in one run and judges it afterwards, so a wrong screen early on does not
// keep the later stops from being checked.
TEST(ScreenWalkScript, EveryScreenAndPopupIsShownWithNothingMissingFromThePack) {
    const std::vector<Stop> stops = walk();
    const std::string script = walkScript(stops);
    SeededData data;
    const auto run = data.run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;

    std::vector<StopOutput> outputs;
    for (const auto& line : run.lines) {
        // An echo opens a new stop and is not stored itself. Lines printed before the first echo
        // belong to no stop and are dropped.
        if (line.contains("echo"))
            outputs.emplace_back();
        else if (!outputs.empty())
            outputs.back().lines.push_back(line);
    }
    // Outputs and stops are paired by index, so the counts must agree first; a script cut short
    // would give fewer outputs.
    ASSERT_EQ(outputs.size(), stops.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE("at the stop \"" + stops[i].name + "\"");
        stops[i].check(outputs[i]);
        const json host = outputs[i].first("host");
        ASSERT_TRUE(host.is_object());
        EXPECT_EQ(host["missing"], json::array()) << "asked for but not in the asset pack";
    }
}

// A label as it was drawn: what it was measured from and the size the game's measurement gave.
struct ShownLabel {
    std::string font;
    float fontSize;
    std::string text;
    bool bold;
    int outlineWidth;
    engine::Size size;

    // `size` is left out, so a label drawn on many frames is one entry in the set, with the size
    // it had when first seen. The tuple holds references and must not outlive the label.
    auto key() const { return std::tie(font, fontSize, text, bold, outlineWidth); }
    bool operator<(const ShownLabel& other) const { return key() < other.key(); }
};

// Adds to `labels` and never clears it, so calling it on each frame gathers the labels of the
// whole walk.
void collectShownLabels(engine::Engine& engine, std::set<ShownLabel>& labels) {
    const engine::Scene* scene = engine.director().sceneToDraw();
    // There may be no scene to draw yet on a frame, and then there is nothing to collect.
    if (scene == nullptr)
        return;
    for (const engine::Node* node : engine::drawOrder(*scene)) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node))
            labels.insert({label->fontPath().string(), label->fontSize(), label->text(),
                           label->isBold(), label->outlineWidth(), label->contentSize()});
    }
}

// Plays the walk in this process on a seeded folder and returns every label drawn on any frame.
std::set<ShownLabel> labelsShownOnTheWalk(const std::string& script) {
    // Declared first so that it is destroyed last: the engine's settings store is open inside this
    // folder.
    SeededData data;
    auto clock = std::make_unique<engine::VirtualWallClock>(kScreensClockMs);
    // Taken before the clock is moved into the setup. The engine owns the clock from then on, but
    // the object stays where it is, so the front end can use this reference.
    engine::VirtualWallClock& clockRef = *clock;
    engine::EngineSetup setup;
    // Without the variable the setup keeps its default asset folder.
    if (const char* assets = std::getenv("ROULETTE_ASSETS"))
        setup.assetDir = assets;
    setup.writableDir = data.path();
    setup.seed = 7;
    setup.store = engine::SettingsStore::open(data.path() / "settings.db");
    setup.clock = std::move(clock);
    engine::Engine engine(std::move(setup));

    std::set<ShownLabel> labels;
    // Runs on each frame and not only at the dumps, so labels that come and go between two dumps
    // are caught too. The callback refers to `engine` and `labels`, so both must live until the
    // script has run.
    engine.scheduler().scheduleEveryFrame(nullptr, "collect shown labels",
                                          [&](float) { collectShownLabels(engine, labels); });
    platform::ScriptedHost host;
    GameUnderScript game(GameSettings{}, std::make_unique<platform::CurlHttpClient>(), host, &host);
    runner::HeadlessFrontEnd frontEnd(
        engine, clockRef, [](double) {}, nullptr);
    std::ostringstream out;
    runner::ScriptRunner scriptRunner(engine, game, frontEnd, out);
    std::istringstream in(script);
    // A script that fails is reported with its output, and the labels gathered up to then are
    // still returned.
    EXPECT_EQ(scriptRunner.run(in), 0) << out.str();
    return labels;
}

// The game measures with its glyph cache filled by everything measured before; each label shown
// must have the size that FreeType gives when asked afresh, and a cache filled in another order
// (all the walk's labels, longest first) must agree as well.
TEST(ScreenWalkScript, EveryLabelShownMeasuresAsWithoutTheGlyphCache) {
    const std::set<ShownLabel> labels = labelsShownOnTheWalk(walkScript(walk()));
    // Guards against an empty success: a walk that stopped early would leave few labels to
    // compare, and the loop below would pass on them.
    const bool popupShown = std::any_of(labels.begin(), labels.end(), [](const ShownLabel& l) {
        return l.text == "You Win" || l.text == "You Lost";
    });
    EXPECT_TRUE(popupShown) << "the walk reached the round's result";

    // The pointers stay valid because a std::set does not move its elements and this one is const.
    std::vector<const ShownLabel*> longestFirst;
    for (const ShownLabel& label : labels)
        longestFirst.push_back(&label);
    // Being stable, the sort keeps the set's order among texts of equal length, so the cache is
    // filled in the same order for the same labels.
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const auto* a, const auto* b) { return a->text.size() > b->text.size(); });
    engine::FontLibrary uncached(engine::GlyphCache::Off);
    // Lives outside the loop so that its cache fills up from label to label; a new library for
    // each label would never be tested with glyphs left by others.
    engine::FontLibrary cached(engine::GlyphCache::On);
    for (const ShownLabel* label : longestFirst) {
        SCOPED_TRACE("\"" + label->text + "\" at " + std::to_string(label->fontSize) + " in " +
                     label->font);
        const engine::Size fresh =
            uncached.measure(label->font, label->fontSize, label->text, label->bold);
        const engine::Size again =
            cached.measure(label->font, label->fontSize, label->text, label->bold);
        // The outline lies on both sides of the text, and FontLibrary::measure is not told about
        // it. A text of 100 x 40 with an outline of 2 must therefore have a label size of 104 x
        // 44.
        const auto outline = static_cast<float>(2 * label->outlineWidth);
        EXPECT_EQ(label->size, (engine::Size{fresh.width + outline, fresh.height + outline}));
        // Compared exactly, with no tolerance: a cached glyph must give the very same numbers as a
        // fresh one.
        EXPECT_EQ(again, fresh);
    }
}

} // namespace
} // namespace runner_test
