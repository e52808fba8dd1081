// REBET through the runner: the last spun round's bets come back with one tap, through the
// table's limit and the player's chips, undo takes them back as one step, and the layout is kept
// per table across a trip to the lobby and a relaunch.
#include <gtest/gtest.h>

#include <string>

#include "run_roulette.h"
#include "screen_scripts.h"

namespace runner_test {
namespace {

// Table 1's first chip (10) on 17 and on black, doubled, spun, the round over.
const std::string kPlayARound = "tap 66 227\nwait 0.6\ntap 171.8 267\nwait 0.6\n"
                                "tap 319 715\ntap 172 591\ntap 584 438\ntap 543 223\nwait 13\n";
// CLEAR and REBET share this point, so what the tap does depends on whether the table is offering
// a re-bet at that moment.
constexpr const char* kClearOrRebet = "tap 584 550\n";
constexpr const char* kUndo = "tap 584 328\n";
// A fixed seed and clock make the spin land the same way on every run.
const std::vector<std::string> kArgs = {"--seed", "11", "--clock", "1766476800000"};

// The two pictures stand for one button, so REBET is looked up first and CLEAR is the fallback.
// The first search uses nodesWithImage because finding nothing is a normal answer there. The
// fallback uses nodeWithImage, which fails the test unless exactly one such node exists.
nlohmann::json clearButton(const nlohmann::json& scene) {
    const auto rebet = nodesWithImage(scene, "Upper_button_Rebet.png");
    return rebet.empty() ? nodeWithImage(scene, "Upper_button_2.png") : rebet.front();
}

// Each kind of dump is taken three times, so index 0 is the table after the round, 1 is after the
// REBET tap and 2 is after the undo.
TEST(RebetScript, OneTapPutsTheLastRoundsBetsBackAndUndoTakesThemAsOneStep) {
    TempDir data;
    const auto run = runRoulette(data.path(),
                                 "set Balance int 2000\nopen table 1\n" + kPlayARound +
                                     "dump screen\ndump scene\ndump store\n" + kClearOrRebet +
                                     "dump screen\ndump scene\ndump store\nwait 0.5\n" + kUndo +
                                     "wait 0.5\ndump screen\ndump scene\n",
                                 kArgs);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto scenes = run.all("scene");
    const auto stores = run.all("store");
    ASSERT_EQ(screens.size(), 3u);

    EXPECT_EQ(screens[0]["rebetOffered"], true);
    // Each entry reads spot:chip*count, where chip 1 is the 10 chip. Doubling appends its own
    // entries instead of raising the counts, so the two bets and their doubles give four entries,
    // worth 4 x 10 = 40.
    EXPECT_EQ(stores[0]["Rebet_layout_1"], "17:1*1 40:1*1 17:1*1 40:1*1");
    EXPECT_EQ(clearButton(scenes[0])["image"], "Upper_button_Rebet.png");
    EXPECT_EQ(clearButton(scenes[0])["opacity"], 255);

    // The balance is read after the round has paid out, so the checks below hold whether the spin
    // won or lost.
    const uint64_t before = screens[0]["balance"];
    EXPECT_EQ(screens[1]["spotChips"], nlohmann::json::parse(R"({"17":[10,10],"40":[10,10]})"));
    EXPECT_EQ(screens[1]["totalBet"], 40);
    EXPECT_EQ(screens[1]["spotStakeLabels"], nlohmann::json::parse(R"({"17":"20","40":"20"})"));
    EXPECT_EQ(screens[1]["balance"], before - 40);
    EXPECT_EQ(screens[1]["rebetOffered"], false);
    EXPECT_EQ(clearButton(scenes[1])["image"], "Upper_button_2.png") << "CLEAR again";
    // The chip panel draws the same picture as a placed chip, so only the growth over this count
    // tells of the table. It grows by two and not four, because a spot holding two chips draws one
    // sprite.
    const auto panelChips = nodesWithImage(scenes[0], "Coin_main_1.png").size();
    EXPECT_EQ(nodesWithImage(scenes[1], "Coin_main_1.png").size(), panelChips + 2)
        << "a chip on each spot, beside the panel's own";
    EXPECT_EQ(stores[1]["Balance"], before) << "the chips leave the stored balance at SPIN";

    // The single undo tap has to clear all four chips; undoing chip by chip would leave 30 on the
    // table.
    EXPECT_TRUE(screens[2]["spotChips"].empty());
    EXPECT_EQ(screens[2]["totalBet"], 0);
    EXPECT_EQ(screens[2]["balance"], before);
    EXPECT_EQ(screens[2]["chipSpriteTag"], 0);
    EXPECT_TRUE(screens[2]["spotStakeLabels"].empty());
    EXPECT_EQ(screens[2]["rebetOffered"], true) << "undone, the table offers the re-bet again";
    EXPECT_EQ(nodesWithImage(scenes[2], "Coin_main_1.png").size(), panelChips);
}

// Both runs share one data folder. The first run shows that the offer follows the table being
// opened, the second that it outlives the process.
TEST(RebetScript, TheLayoutIsKeptPerTableAcrossTheLobbyAndARelaunch) {
    SeededData data;
    const auto first = data.run("set Balance int 100000\nopen table 1\n" + kPlayARound +
                                "key back\nwait 1.5\nopen table 2\ndump screen\nopen table 1\n"
                                "dump screen\n");
    ASSERT_EQ(first.exitStatus, 0) << first.errorOutput;
    const auto screens = first.all("screen");
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]["rebetOffered"], false) << "table 2 never had a round";
    EXPECT_EQ(screens[1]["rebetOffered"], true);

    // This is a new process, so the layout can only come from the stored data. The total of 40
    // shows that the doubled chips were kept as well as the first two.
    const auto relaunch = data.run(std::string("open table 1\n") + kClearOrRebet + "dump screen\n");
    ASSERT_EQ(relaunch.exitStatus, 0) << relaunch.errorOutput;
    EXPECT_EQ(relaunch.first("screen")["totalBet"], 40);
}

// One stored layout that cannot be placed in full, with the total that should still reach the
// table and the one alert expected.
struct LeftOffCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int balance;
    // Written in the stored form, with a space between entries; the script's string type takes the
    // rest of the line, spaces included.
    const char* layout;
    int totalBet;
    const char* message;
};

class RebetLeftOffScript : public ::testing::TestWithParam<LeftOffCase> {};

// Several chips are refused in each case, yet one alert is expected. With "17:5*3 18:1*1" the
// second and third 500 chips and the 10 chip all fail against the limit, and the player is told
// once.
TEST_P(RebetLeftOffScript, WhatCannotBePlacedIsLeftOffWithOneAlert) {
    const LeftOffCase c = GetParam();
    SeededData data;
    const auto run =
        data.run("set Balance int " + std::to_string(c.balance) + "\nset Rebet_layout_1 string " +
                 c.layout + "\nopen table 1\n" + kClearOrRebet + "dump screen\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("screen")["totalBet"], c.totalBet);
    const auto alerts = run.first("host")["alerts"];
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["title"], "Alert");
    EXPECT_EQ(alerts[0]["message"], c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RebetLeftOffScript,
    ::testing::Values(
        // Table 1's limit is 500: one 500 chip goes, and nothing after it fits.
        LeftOffCase{"OverTheLimit", 5000, "17:5*3 18:1*1", 500, "Exceeding Table Limit"},
        // 250 held: two 100 chips go, the third would pass it, the two 10 chips after it go.
        LeftOffCase{"OverTheBalance", 250, "17:4*3 18:1*2", 220, "Not enough chips for every bet"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RebetScript, AMalformedStoredLayoutOffersNoRebet) {
    // Each string breaks the entry form in its own way: no count, a spot of 190, a chip of 13, a
    // count of zero, and no separators at all.
    for (const char* stored : {"17:1", "190:1*1", "17:13*1", "17:1*0", "x"}) {
        SCOPED_TRACE(stored);
        // A new folder for each string keeps one case's stored layout out of the next.
        SeededData data;
        const auto run = data.run(std::string("set Rebet_layout_1 string ") + stored +
                                  "\nopen table 1\ndump screen\n");
        // An unreadable layout counts as having none: the table still opens and the run ends
        // normally.
        ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
        EXPECT_EQ(run.first("screen")["rebetOffered"], false);
    }
}

} // namespace
} // namespace runner_test
