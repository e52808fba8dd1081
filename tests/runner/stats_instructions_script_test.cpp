// The statistics and instructions screens through the runner, from the lobby and back.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "screen_scripts.h"

namespace runner_test {
namespace {

using P = LobbyPoints;

std::string tap(const char* point) {
    return std::string("tap ") + point + "\n";
}

constexpr const char* kStatsHome = "tap 68 1092\n";

TEST(StatisticsScript, ShowsEveryCounterAsStoredAndReadsThemOnce) {
    SeededData data;
    std::string script;
    const char* keys[] = {"Total_spin", "Career_bat", "Career_money_won",
                          "Red_win",    "Black_win",  "Odd_win",
                          "Even_win",   "Corner_win", "Straight_win"};
    for (int i = 0; i < 9; ++i) {
        // Each counter gets its own value, 1000 * (i + 1) + i, so a label that shows the wrong key
        // is caught: Total_spin is 1000, Corner_win (i = 7) is 8007 and Straight_win (i = 8) is
        // 9008. All are above 999, so the thousands comma shows too.
        script +=
            std::string("set ") + keys[i] + " int " + std::to_string(1000 * (i + 1) + i) + "\n";
    }
    // Replaces the 2001 set in the loop with the largest 32-bit int, which needs three commas.
    script += "set Career_bat int 2147483647\n";
    // The 41 slots get 1, 4, 7 up to 121, no two alike, so a counter shown in its neighbour's
    // place fails.
    for (int slot = 0; slot <= 40; ++slot) {
        script += "set Statastic_number_" + std::to_string(slot) + " int " +
                  std::to_string(slot * 3 + 1) + "\n";
    }
    // Replaces slot 37's 112; a negative count has to come out as it is stored, neither clamped
    // nor hidden.
    script += "set Statastic_number_37 int -5\n";
    // The store changes after the first dump and a frame runs before the second. A screen that
    // read its counters again each frame would then show 1 in place of 1,000.
    script += std::string(kToLobby) + kNoInterstitialDue + tap(P::statistics) +
              "wait 0.6\ndump screen\nset Total_spin int 1\nframes 1\ndump screen\n";
    const auto run = data.run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 2u);
    const auto stats = screens[0];
    ASSERT_EQ(stats["name"], "Statastic");
    EXPECT_EQ(stats["summaryCounters"]["Total_spin"], "1,000");
    EXPECT_EQ(stats["summaryCounters"]["Career_bat"], "2,147,483,647");
    EXPECT_EQ(stats["summaryCounters"]["Straight_win"], "9,008");
    EXPECT_EQ(stats["summaryCounters"]["Corner_win"], "8,007");
    for (int slot = 0; slot <= 40; ++slot) {
        const std::string expected = slot == 37 ? "-5" : std::to_string(slot * 3 + 1);
        EXPECT_EQ(stats["numberCounters"][slot], expected) << slot;
    }
    EXPECT_EQ(screens[1]["summaryCounters"]["Total_spin"], "1,000") << "read once at creation";
}

TEST(StatisticsScript, HotAndColdNumbersAreThoseOfTheStoredResults) {
    SeededData data;
    // A seeded session of twelve spins at table 1, then the statistics screen.
    std::string rounds = "set Balance int 2000\nopen table 1\n";
    // The 12.25 s wait lets a round end before the next tap on spin. No chip is placed: only the
    // results matter here.
    for (int spin = 0; spin < 12; ++spin) {
        rounds += "tap 543 223\nwait 12.25\n";
    }
    // The second run below opens the store this one leaves, so both have to go through the same
    // data object.
    const auto played = data.run(rounds + "dump store\n");
    ASSERT_EQ(played.exitStatus, 0) << played.errorOutput;
    const auto store = played.first("store");
    std::map<int, int> counts;
    int red = 0, black = 0, green = 0;
    const std::set<int> reds = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    const int newest = store["Display_tag"]; // the tenth spin's interstitial holds one back
    // Results are tagged from 101 up, so this asks for at least six of them before the figures are
    // compared.
    ASSERT_GT(newest, 105);
    for (int tag = 101; tag <= newest; ++tag) {
        const int pocket = store["Display_number_" + std::to_string(tag)];
        // The store keeps 00 as pocket 37. It and 0 are green, and a pocket that is neither green
        // nor in the red set is black.
        ++counts[pocket];
        (pocket == 0 || pocket == 37 ? green : reds.contains(pocket) ? red : black) += 1;
    }
    const auto run = data.run(std::string(kToLobby) + kNoInterstitialDue + tap(P::statistics) +
                              "wait 2\ndump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto figures = run.first("screen")["hotCold"];
    // Tag 100 stands for no result yet, so a newest tag of 111 means 11 results.
    EXPECT_EQ(figures["results"], newest - 100);
    EXPECT_EQ(figures["red"], red);
    EXPECT_EQ(figures["black"], black);
    EXPECT_EQ(figures["green"], green);
    // Higher than a count can get here, so the first entry passes; from then on each count must be
    // no larger than the one before it.
    int previous = 1 << 30;
    for (const auto& entry : figures["hot"]) {
        const std::string name = entry[0];
        // The dump gives pockets by name. "00" needs its own case because stoi would turn it into
        // 0 and compare it with the wrong pocket's count.
        const int pocket = name == "00" ? 37 : std::stoi(name);
        EXPECT_EQ(entry[1], counts[pocket]) << name;
        EXPECT_LE(entry[1].get<int>(), previous);
        previous = entry[1];
    }
    ASSERT_EQ(figures["cold"].size(), 5u);
    // Twelve spins can reach at most 12 of the 38 pockets, so at least 26 have a count of zero,
    // more than enough to fill the five cold places.
    for (const auto& entry : figures["cold"])
        EXPECT_EQ(entry[1], 0) << "a dozen results leave many pockets unseen";
    EXPECT_GE(figures["streakLength"].get<int>(), 1);
    EXPECT_EQ(figures["lines"].size(), 3u);
}

TEST(StatisticsScript, AnOlderStoreShowsTheResultsItHolds) {
    SeededData data;
    // Tags up to 110 but only three results kept: the figures count those three.
    const auto run = data.run("set Display_tag int 110\nset Display_number_108 int 17\n"
                              "set Display_number_109 int 17\nset Display_number_110 int 37\n" +
                              std::string(kToLobby) + kNoInterstitialDue + tap(P::statistics) +
                              "wait 2\ndump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto figures = run.first("screen")["hotCold"];
    EXPECT_EQ(figures["results"], 3);
    // The list is shorter when fewer pockets have come up: 17 twice, then pocket 37 once under its
    // name 00, the higher count first.
    EXPECT_EQ(figures["hot"], nlohmann::json::parse(R"([["17",2],["00",1]])"));
    // The streak is that of the newest result, the 37 at tag 110, and not the longer black run of
    // the two 17s before it.
    EXPECT_EQ(figures["streakColour"], "green");
    EXPECT_EQ(figures["black"], 2);
}

TEST(StatisticsScript, HomeButtonAndBackKeyReturnToANewLobby) {
    SeededData data;
    // Next moves the first lobby off table 1 before it is left, otherwise finding table 1 on
    // return would prove nothing. The first dump follows the tap on Home at once, while the fade
    // is running; the second comes 0.6 s later.
    const auto run =
        data.run(std::string(kToLobby) + kNoInterstitialDue + tap(P::next) + "wait 0.5\n" +
                 tap(P::statistics) + "wait 0.6\n" + kStatsHome +
                 "dump screen\nwait 0.6\ndump screen\ndump globals\nwait 1\n" + kNoInterstitialDue +
                 tap(P::statistics) + "wait 0.6\nkey back\n" + "wait 0.6\ndump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0]["name"], "LevelScreen") << "the fade shows the incoming lobby";
    EXPECT_EQ(screens[1]["name"], "LevelScreen");
    EXPECT_EQ(screens[1]["tableIndex"], 1) << "every new lobby opens on table 1";
    EXPECT_EQ(run.first("globals")["which_phase"], 1);
    EXPECT_EQ(screens[2]["name"], "LevelScreen");
    EXPECT_EQ(screens[2]["stack"], nlohmann::json({"LevelScreen"}));
}

// Next and Previous on a 640 x 1136 window.
constexpr const char* kNext = "tap 563 163\n";
constexpr const char* kPrevious = "tap 73 163\n";

TEST(InstructionsScript, PagesTurnWithinOneToFourAndLockForHalfASecond) {
    SeededData data;
    // After the first second the taps go: Next turns 1 to 2, Next 0.3 s later is refused, Next 0.2
    // s after that turns 2 to 3, and one more 0.5 s on reaches 4. The refused tap doesn't start
    // the lock again, or the third would fail too. A further Next is ignored on page 4; three
    // Previous lead back to 1 and a fourth is ignored.
    const auto run = data.run(std::string(kToLobby) + tap(P::instructions) + "wait 3\n" +
                              "dump screen\n" + kNext + "dump screen\n" + // within the first second
                              "wait 1\n" + kNext + "wait 0.3\n" + kNext + "dump screen\n" +
                              "wait 0.2\n" + kNext + "wait 0.5\n" + kNext + "dump screen\n" +
                              "dump scene\nwait 0.5\n" + kNext + "dump screen\n" + "wait 0.5\n" +
                              kPrevious + "wait 0.5\n" + kPrevious + "wait 0.5\n" + kPrevious +
                              "dump screen\ndump scene\nwait 0.5\n" + kPrevious + "dump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto scenes = run.all("scene");
    ASSERT_EQ(screens.size(), 7u);
    EXPECT_EQ(screens[0]["name"], "Instructions");
    EXPECT_EQ(screens[0]["currentPage"], 1);
    EXPECT_EQ(screens[1]["currentPage"], 1) << "a tap in the first second does nothing";
    EXPECT_EQ(screens[2]["currentPage"], 2) << "two taps 0.3 s apart turn one page";
    EXPECT_EQ(screens[3]["currentPage"], 4);
    EXPECT_EQ(nodeWithImage(scenes[0], "Level_btn_Next.png")["opacity"], 150);
    EXPECT_EQ(nodeWithImage(scenes[0], "Level_btn_Pre.png")["opacity"], 255);
    // All four page sprites stay in the scene and the pages not shown are scaled to 0, so the test
    // must look at the scale and not at whether the node exists.
    for (int page = 1; page <= 4; ++page) {
        const auto sprite =
            nodeWithImage(scenes[0], "Instructions_frame_" + std::to_string(page) + ".png");
        EXPECT_EQ(sprite["scale"][0], page == 4 ? 1.0 : 0.0) << page;
    }
    EXPECT_EQ(screens[4]["currentPage"], 4) << "a dimmed Next is ignored";
    EXPECT_EQ(screens[5]["currentPage"], 1);
    EXPECT_EQ(screens[3]["name"], "Instructions");
    EXPECT_EQ(nodeWithImage(scenes[1], "Level_btn_Pre.png")["opacity"], 150);
    EXPECT_EQ(nodeWithImage(scenes[1], "Level_btn_Next.png")["opacity"], 255);
    EXPECT_EQ(screens.back()["currentPage"], 1) << "a dimmed Previous is ignored";
}

TEST(InstructionsScript, PrivacyPageHomeAndBackKey) {
    SeededData data;
    writeFile(data.path() / "settings.json", R"({"privacyPageUrl":"https://privacy.example/p"})");
    // The first back key comes 0.6 s after the tap on instructions and is refused; by the privacy
    // tap 1.1 s have passed. On the second visit the wait is 1.6 s, so there the same key leads to
    // the lobby.
    const auto run = data.run(std::string(kToLobby) + kNoInterstitialDue + tap(P::instructions) +
                                  "wait 0.6\nkey back\ndump screen\nwait 0.5\ndump host\n"
                                  "tap 534 1085\ndump host\ntap 68 1084\nwait 0.6\ndump screen\n" +
                                  kNoInterstitialDue + "wait 1\n" + tap(P::instructions) +
                                  "wait 1.6\nkey back\nwait 0.6\ndump screen\n",
                              {"--settings", (data.path() / "settings.json").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0]["name"], "Instructions") << "the back key waits for the first second";
    // Index 1 is the dump made after the privacy tap; the address in it must be the one from the
    // settings file.
    EXPECT_EQ(run.all("host")[1]["urls"], nlohmann::json({"https://privacy.example/p"}));
    EXPECT_EQ(screens[1]["name"], "LevelScreen");
    EXPECT_EQ(screens[2]["name"], "LevelScreen");
}

} // namespace
} // namespace runner_test
