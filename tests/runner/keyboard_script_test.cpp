// Keyboard play through the runner: the lobby's Tab and Enter, the table's focus over the
// layout with its coverage light, the chip keys, Enter's placement by a tap's rules, the round
// buttons' keys, and a whole round played with keys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_roulette.h"
#include "screen_scripts.h"

namespace runner_test {
namespace {

// A fixed seed and start time make a run repeatable, though the expectations below avoid relying
// on where the ball lands.
const std::vector<std::string> kArgs = {"--seed", "11", "--clock", "1766476800000"};

// The shadows lit on the layout: their images, in the dump's order.
std::vector<std::string> litShadows(const nlohmann::json& node) {
    std::vector<std::string> out;
    const std::string image = node.value("image", "");
    // Only the node's own flag is looked at, not its parents'. The node comes before its children,
    // which keeps the order of the dump.
    if (image.starts_with("Shadow_sprite_") && node["visible"] == true) {
        out.push_back(image);
    }
    for (const auto& child : node["children"]) {
        const auto below = litShadows(child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// The visible colour layers with a size: the focus frame's edges.
int visibleFrameEdges(const nlohmann::json& node, bool parentVisible = true) {
    // Visibility is handed down: a visible layer under a hidden parent does not count.
    const bool visible = parentVisible && node["visible"] == true;
    int count = 0;
    const auto& box = node["box"];
    // Layers 640 wide or more, the full width of the view, are not part of the frame and are left
    // out, as are layers without an area.
    if (visible && node["type"] == "ColorLayer" && box[2] > 0 && box[3] > 0 && box[2] < 640) {
        ++count;
    }
    for (const auto& child : node["children"]) {
        count += visibleFrameEdges(child, visible);
    }
    return count;
}

TEST(KeyboardScript, AWholeRoundIsPlayedWithKeysAlone) {
    TempDir data;
    // Lobby: Tab to PLAY, Enter. Table: the second chip (20), the corner of 1, 2, 4 and 5, and
    // the six-line of 1-6 on the layout's left edge; SPIN; the round over.
    const auto run = runRoulette(data.path(),
                                 std::string(kToLobby) + "set Balance int 2000\n"
                                                         "key tab\nkey enter\nwait 1.5\n"
                                                         "key 2\nkey right\nkey right\nkey down\n"
                                                         "key enter\ndump screen\n"
                                                         "key left\nkey left\nkey enter\n"
                                                         "dump screen\nkey space\nwait 13\n"
                                                         "dump screen\ndump store\n",
                                 kArgs);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 3u);
    ASSERT_EQ(screens[0]["name"], "Phase_1");
    EXPECT_EQ(screens[0]["keyFocus"]["spot"], 65);
    EXPECT_EQ(screens[0]["keyFocus"]["covers"], nlohmann::json::parse("[1,2,4,5]"));
    EXPECT_EQ(screens[0]["spotChips"], nlohmann::json::parse(R"({"65":[20]})"));
    EXPECT_EQ(screens[1]["keyFocus"]["spot"], 52);
    EXPECT_EQ(screens[1]["keyFocus"]["covers"], nlohmann::json::parse("[1,2,3,4,5,6]"));
    EXPECT_EQ(screens[1]["spotChips"], nlohmann::json::parse(R"({"65":[20],"52":[20]})"));
    EXPECT_EQ(screens[1]["totalBet"], 40);
    // Stakes leave the balance when they are placed: 2000 less two chips of 20.
    EXPECT_EQ(screens[1]["balance"], 1960);

    const auto& settled = screens[2];
    // The number is read from the dump and the payout worked out from it, so the test holds for
    // any result of the spin.
    const int won = settled["winningNumber"];
    const auto covers = [](std::vector<int> numbers, int n) {
        return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
    };
    // The factors include the stake: a corner pays 8 to 1 and returns 9 times the bet, a six-line
    // pays 5 to 1 and returns 6 times. On 4 both win, 180 + 120 = 300, for a balance of 2260; on 3
    // only the six-line wins, giving 2080; on 17 nothing does, and 1960 remains.
    const int paid =
        (covers({1, 2, 4, 5}, won) ? 20 * 9 : 0) + (covers({1, 2, 3, 4, 5, 6}, won) ? 20 * 6 : 0);
    EXPECT_EQ(settled["balance"], 1960 + paid) << "the ball landed on " << won;
    EXPECT_TRUE(settled["spotChips"].empty());
    const auto store = run.first("store");
    EXPECT_EQ(store["Balance"], settled["balance"]);
    EXPECT_EQ(store["Total_spin"], 1);
    EXPECT_EQ(store["Career_bat"], 40);
    // Each entry reads spot, chip and count, in the order of placing: the second chip, once, on
    // spot 65 and then on 52.
    EXPECT_EQ(store["Rebet_layout_1"], "65:2*1 52:2*1");
}

TEST(KeyboardScript, TheFocusShowsWithTheFirstArrowAndLightsWhatItsSpotCovers) {
    TempDir data;
    const auto run = runRoulette(data.path(),
                                 "open table 1\ndump screen\ndump scene\nkey down\ndump screen\n"
                                 "dump scene\nkey right\nkey up\ndump screen\ndump scene\n"
                                 "tap 600 1000\ndump screen\ndump scene\n",
                                 kArgs);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto scenes = run.all("scene");
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[0]["keyFocus"]["shown"], false);
    EXPECT_EQ(visibleFrameEdges(scenes[0]), 0);
    EXPECT_TRUE(litShadows(scenes[0]).empty());

    EXPECT_EQ(screens[1]["keyFocus"]["shown"], true);
    EXPECT_EQ(screens[1]["keyFocus"]["spot"], 1) << "the first arrow shows the focus, not moves it";
    EXPECT_EQ(visibleFrameEdges(scenes[1]), 8);
    // Spot 1 covers a single number, so a single shadow is lit.
    EXPECT_EQ(litShadows(scenes[1]).size(), 1u);

    // Right of 1 is the split of 1 and 2, above it the corner of 0, 1 and 2 on the top edge.
    EXPECT_EQ(screens[2]["keyFocus"]["spot"], 64);
    // 49 is the spot of 0, so the three entries are 0, 1 and 2, with one lit shadow for each.
    EXPECT_EQ(screens[2]["keyFocus"]["covers"], nlohmann::json::parse("[49,1,2]"));
    EXPECT_EQ(litShadows(scenes[2]).size(), 3u) << "the same light a dragged chip gives";

    EXPECT_EQ(screens[3]["keyFocus"]["shown"], false) << "a touch hides the focus";
    EXPECT_EQ(visibleFrameEdges(scenes[3]), 0);
    EXPECT_TRUE(litShadows(scenes[3]).empty());
}

// From number 1, a run of arrows, and where the focus ends.
struct FocusWalk {
    // One letter for each arrow press: U, D, L or R. An empty text leaves the focus where it first
    // appears.
    const char* keys;
    int spot;
    // Shown when the walk ends elsewhere; it takes no part in the check.
    const char* what;
};

class KeyFocusWalk : public testing::TestWithParam<FocusWalk> {};

TEST_P(KeyFocusWalk, EndsOnTheSpotThePlayerSees) {
    TempDir data;
    std::string script = "open table 1\nkey up\n"; // the first arrow shows the focus on 1
    for (const char* k = GetParam().keys; *k != '\0'; ++k) {
        // Every letter other than U, D and L counts as right, so a mistyped letter in a walk would
        // go unnoticed.
        const char* name = *k == 'U' ? "up" : *k == 'D' ? "down" : *k == 'L' ? "left" : "right";
        script += std::string("key ") + name + "\n";
    }
    const auto run = runRoulette(data.path(), script + "dump screen\n", kArgs);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("screen")["keyFocus"]["spot"], GetParam().spot) << GetParam().what;
}

// Among the numbers a press moves half a box, because the splits and corners are stops too: one
// press down from 1 is the split with 4, and the second is 4 itself. Number 35 therefore takes 22
// presses down for eleven rows and two to the right for one column. Walks with more presses than
// the way needs check that the focus stops at the edge and does not wrap.
INSTANTIATE_TEST_SUITE_P(
    Walks, KeyFocusWalk,
    testing::Values(FocusWalk{"", 1, "the start"}, FocusWalk{"UUUUU", 49, "up stops on 0"},
                    FocusWalk{"UURRRRRRRRR", 50, "along the zeros to 00, stopping there"},
                    FocusWalk{"L", 103, "the street of 1-3 at the left edge"},
                    FocusWalk{"LLLL", 37, "1-18, and it stops"},
                    FocusWalk{"LLD", 38, "down the even-money column: one press a box"},
                    FocusWalk{"LLDDDDDDDDDD", 42, "19-36 at the bottom, where it stops"},
                    FocusWalk{"RRRRRRRRR", 48, "the first dozen at the right edge"},
                    FocusWalk{"RRRRRRRRDD", 46, "down the dozens"},
                    FocusWalk{"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", 43, "the first column bet"},
                    FocusWalk{"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDRRRRRRRR", 45, "the third column"},
                    FocusWalk{"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDL", 43, "no corner below 1-18"},
                    FocusWalk{"D", 152, "the split of 1 and 4"},
                    FocusWalk{"RD", 65, "the corner of 1, 2, 4 and 5"},
                    FocusWalk{"DDDDDDDDDDDDDDDDDDDDDDRR", 35, "number 35"},
                    FocusWalk{"DDDDDDDDDDDDDDDDDDDDDDDRRRR", 189,
                              "the split of 36 and 3rd column"}));

TEST(KeyboardScript, ChipKeysChooseThePanelsChipsAndTheButtonKeysPressTheButtons) {
    SeededData data;
    // The eight screen dumps are checked by position below, so a dump added in the middle shifts
    // all the later indexes. The waits let the panel and the chips come to rest before the next
    // dump.
    const auto run = data.run("set Balance int 100000\nopen table 1\n"
                              "key enter\nwait 0.6\ndump screen\ndump scene\n" // the panel opens
                              "key 3\ndump screen\nkey 5\ndump screen\n"
                              "key 1\nkey right\nkey enter\nkey 2\nkey enter\ndump screen\n"
                              "key d\nwait 0.5\ndump screen\nkey u\nwait 0.5\ndump screen\n"
                              "key c\nwait 0.5\ndump screen\n"
                              "key 1\nkey enter\nkey space\nwait 13\nkey c\nwait 0.5\n"
                              "dump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 8u);
    // Chip 0 means that none is chosen. Enter must then ask for a chip and place nothing.
    EXPECT_EQ(screens[0]["selectedChip"], 0) << "Enter with no chip opens the chip panel";
    EXPECT_TRUE(screens[0]["spotChips"].empty());
    // Full scale after 0.6 s shows that the panel has finished opening.
    EXPECT_EQ(nodeWithImage(run.all("scene")[0], "Chips_Popup_Back.png")["scale"][0], 1);
    EXPECT_EQ(screens[1]["chipButtonPosition"], 3);
    EXPECT_EQ(screens[1]["selectedChip"], 3);
    EXPECT_EQ(screens[2]["chipButtonPosition"], 5);
    EXPECT_EQ(screens[2]["selectedChip"], 5);
    // The first arrow shows the focus on 1: the first chip there, then the second.
    EXPECT_EQ(screens[3]["spotChips"], nlohmann::json::parse(R"({"1":[10,20]})"));
    EXPECT_EQ(screens[3]["totalBet"], 30);
    // Both chips are copied: 10 and 20 become 10, 20, 10, 20.
    EXPECT_EQ(screens[4]["totalBet"], 60) << "D doubles";
    // The last copy is the 20, so 60 falls to 40; taking the whole doubling back would give 30.
    EXPECT_EQ(screens[5]["totalBet"], 40) << "U takes the newest chip back, a doubled copy";
    EXPECT_EQ(screens[6]["totalBet"], 0) << "C clears";
    // C is one key with two meanings, clear and rebet, and this flag tells which one applies. The
    // same key brings the bet back in the last dump because a round has been played by then.
    EXPECT_EQ(screens[6]["rebetOffered"], false) << "no round was spun yet";
    EXPECT_EQ(screens[7]["spotChips"], nlohmann::json::parse(R"({"1":[10]})"))
        << "after a round C reads REBET and puts its bet back";
}

TEST(KeyboardScript, EnterPlacesByTheTapsRulesAndClosesTheRefusalsPopup) {
    SeededData data;
    // Enter is pressed twice with the same chip and focus. The first press is refused and opens
    // the popup, and the second must go to the popup and not try the bet again.
    const auto run = data.run("set Balance int 300\nopen table 1\nkey up\nkey 5\nkey enter\n"
                              "wait 0.8\ndump screen\ndump scene\nkey enter\nwait 1\n"
                              "dump screen\ndump scene\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto scenes = run.all("scene");
    ASSERT_EQ(screens.size(), 2u);
    // The fifth chip of table 1 (500) is more than the player holds: the tap's refusal.
    EXPECT_TRUE(screens[0]["spotChips"].empty());
    // A refused bet takes nothing from the balance.
    EXPECT_EQ(screens[0]["balance"], 300);
    EXPECT_TRUE(hasNodeWithTag(scenes[0], 6470)) << "the not-enough-chips popup";
    EXPECT_FALSE(hasNodeWithTag(scenes[1], 6470)) << "Enter closed it";
    // Closing the popup leaves the player at the table.
    EXPECT_EQ(screens[1]["name"], "Phase_1");
}

TEST(KeyboardScript, KeysWaitForTheRoundAndForTheLobbysGuard) {
    TempDir data;
    const auto run = runRoulette(data.path(),
                                 "set Balance int 2000\nopen table 1\nkey 1\nkey enter\n"
                                 "dump screen\nkey enter\nkey space\nwait 1\nkey right\nkey 2\n"
                                 "key enter\ndump screen\nwait 12\nkey right\ndump screen\n",
                                 kArgs);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0]["keyFocus"]["shown"], true) << "Enter first shows where a chip would go";
    EXPECT_TRUE(screens[0]["spotChips"].empty());
    EXPECT_EQ(screens[1]["keyFocus"]["shown"], false) << "the spin hid the focus";
    EXPECT_EQ(screens[1]["chipButtonPosition"], 1) << "no chip chosen mid-round";
    EXPECT_EQ(screens[1]["spotChips"], nlohmann::json::parse(R"({"1":[10]})"))
        << "nothing placed mid-round";
    EXPECT_EQ(screens[2]["keyFocus"]["shown"], true);
    // The arrow pressed during the round did not move the focus, and this one only shows it again,
    // so it is still on 1.
    EXPECT_EQ(screens[2]["keyFocus"]["spot"], 1);

    // The wait ends when the lobby is up but has been shown for less than a second, so the Tab
    // falls within the guard.
    const auto lobby = runRoulette(data.path(), "wait 4.5\nkey tab\ndump screen\n", kArgs);
    ASSERT_EQ(lobby.exitStatus, 0) << lobby.errorOutput;
    EXPECT_EQ(lobby.first("screen")["keyFocus"]["shown"], false)
        << "a key in the lobby's first second is not heard, as a tap is not";
}

TEST(KeyboardScript, TabWalksTheLobbysButtonsAndEnterPressesTheFocusedOne) {
    SeededData data;
    std::string script = std::string(kToLobby);
    // Ten presses for eight usable buttons, so the last two show the wrap back to the start.
    for (int i = 0; i < 10; ++i) {
        script += "key tab\ndump screen\n";
    }
    script += "key enter\nwait 0.6\ndump screen\n"; // the social button, and the wrap to PLAY
    const auto run = data.run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    std::vector<std::string> order;
    for (const auto& screen : run.all("screen")) {
        // The dump after Enter is included, which makes eleven names. Enter leaves the focus where
        // it is, so "next" stands twice at the end.
        order.push_back(screen["keyFocus"]["button"]);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"play", "next", "dailyWheel", "video", "statistics",
                                        "instructions", "sound", "social", "play", "next", "next"}))
        << "the dimmed previous arrow of table 1 is skipped";
    EXPECT_EQ(run.all("screen").back()["tableIndex"], 2) << "Enter on the next arrow";

    // Two Tabs and Enter lead to table 2. One more Tab from "next" then reaches "previous", which
    // is no longer dimmed, and Enter on it goes back to table 1.
    const auto back = data.run(std::string(kToLobby) + "key tab\nkey tab\nkey enter\nwait 0.6\n"
                                                       "key tab\nkey enter\nwait 0.6\n"
                                                       "dump screen\n");
    ASSERT_EQ(back.exitStatus, 0) << back.errorOutput;
    EXPECT_EQ(back.first("screen")["keyFocus"]["button"], "previous")
        << "once off table 1 the previous arrow takes its turn";
    EXPECT_EQ(back.first("screen")["tableIndex"], 1);
}

TEST(KeyboardScript, EnterOnPlayTakesThePlayerToTheTable) {
    SeededData data;
    // After the move to table 2 the focus is on "next", and eight Tabs bring it round to PLAY:
    // previous, daily wheel, video, statistics, instructions, sound, social, play. On table 1,
    // where "previous" is skipped, seven would do.
    const auto run = data.run("set Balance int 100000\n" + std::string(kToLobby) +
                              "key tab\nkey tab\nkey enter\nwait 0.6\nkey tab\nkey tab\nkey tab\n"
                              "key tab\nkey tab\nkey tab\nkey tab\nkey tab\nkey enter\nwait 1\n"
                              "dump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("screen")["name"], "Phase_1");
    // The table opened is the one chosen with the arrow, not the first.
    EXPECT_EQ(run.first("screen")["which_phase"], 2);
}

TEST(KeyboardScript, EscapeIsTheBackKeyAndTheOtherKeysLeaveTheOtherScreensAlone) {
    TempDir data;
    const auto run = runRoulette(data.path(),
                                 "open table 1\nkey escape\nwait 1.5\ndump screen\n"
                                 "key d\nkey space\nkey u\nkey 3\nkey up\nwait 0.5\n"
                                 "dump screen\n",
                                 kArgs);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]["name"], "LevelScreen") << "Escape left the table as the back key does";
    // The whole dumps are compared, so a change in any reported field by one of the five keys
    // would fail here.
    EXPECT_EQ(screens[1], screens[0]) << "the lobby hears only Tab, Enter and the back key";
}

TEST(KeyboardScript, AnUnknownKeyIsAnErrorLine) {
    TempDir data;
    const auto run = runRoulette(data.path(), "frames 1\nkey F1\n", kArgs);
    // A script error has an exit status of its own and is also reported as an output line, which
    // the checks below read.
    EXPECT_EQ(run.exitStatus, 2);
    const auto error = run.first("error");
    ASSERT_TRUE(error.is_string());
    // Only the start of the key list is compared, so keys added after these do not break the test.
    EXPECT_TRUE(std::string(error).starts_with("unknown key: F1; keys are back escape up"))
        << error;
    EXPECT_EQ(run.lines.back()["line"], 2);
}

} // namespace
} // namespace runner_test
