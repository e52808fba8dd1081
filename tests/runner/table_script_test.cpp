// The roulette table driven through the runner as a person plays it: the chip panel, a drag onto
// the layout, the refusals, a whole seeded round and what it leaves in the store and the dumps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "run_roulette.h"

namespace runner_test {
namespace {

// Open the panel, take its first chip (on table 1: 10), wait out the panel's 0.5 s lock.
const std::string kTakeFirstChip = "tap 66 227\nwait 0.6\ntap 171.8 267\nwait 0.6\n";

RunResult play(const std::string& script, const std::string& balance = "2000") {
    // Each call starts from a folder of its own, so no balance or result carries over from another
    // play, and the fixed seed and clock make a script give the same round each time. The folder
    // lives only as long as the call: tests read the returned dumps, not the files.
    TempDir data;
    return runRoulette(data.path(), "set Balance int " + balance + "\nopen table 1\n" + script,
                       {"--seed", "11", "--clock", "1766476800000"});
}

TEST(TableScript, ADraggedChipLandsOnTheSpotUnderTheProbeAndIsCountedOnce) {
    // The probe floats 85 above the finger: releasing at (319, 640) puts it on 17's cell.
    const auto run = play(kTakeFirstChip +
                          "drag 300 500 319 640 5\ndump screen\ndump store\ntap 543 223\nwait 13\n"
                          "dump store\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screen = run.first("screen");
    EXPECT_EQ(screen["name"], "Phase_1");
    EXPECT_EQ(screen["spotChips"], nlohmann::json::parse(R"({"17":[10]})"));
    EXPECT_EQ(screen["spotNumbers"], nlohmann::json::parse(R"({"17":[17]})"));
    // The screen takes the 10 off at once, 2000 to 1990, while the store below still holds 2000:
    // placing a chip writes no balance.
    EXPECT_EQ(screen["balance"], 1990);
    EXPECT_EQ(screen["totalBet"], 10);
    EXPECT_EQ(screen["chipSpriteTag"], 1);
    const auto stores = run.all("store");
    ASSERT_EQ(stores.size(), 2u);
    EXPECT_EQ(stores[0]["Balance"], 2000);
    EXPECT_EQ(stores[0]["Career_bat"], 0) << "a bet counts once it is spun";
    EXPECT_EQ(stores[1]["Career_bat"], 10);
}

TEST(TableScript, AChipReleasedOffTheLayoutIsGoneAndNothingIsCounted) {
    // The same drag as onto 17, but let go far from the layout. The chip must cost nothing, so the
    // balance is the full 2000 again.
    const auto run = play(kTakeFirstChip + "drag 300 500 620 80 5\ndump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screen = run.first("screen");
    EXPECT_TRUE(screen["spotChips"].empty());
    EXPECT_EQ(screen["chipSpriteTag"], 0);
    EXPECT_EQ(screen["balance"], 2000);
}

TEST(TableScript, OverTheTableLimitTheAlertShowsAndTheTotalStays) {
    std::string script = "tap 66 227\nwait 0.6\ntap 363.8 267\nwait 0.6\n"; // the 500 chip
    // Two taps on different spots would bet 1000. The balance of 2000 covers that, so it is the
    // table's limit that refuses the second chip; the first 500 stays, and one alert is raised.
    script += "tap 319 715\ntap 257 715\ndump screen\ndump host\n";
    const auto run = play(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("screen")["totalBet"], 500);
    const auto alerts = run.first("host")["alerts"];
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["title"], "Alert");
    EXPECT_EQ(alerts[0]["message"], "Exceeding Table Limit");
}

TEST(TableScript, AWholeRoundSettlesStoresAndGivesTheTouchesBack) {
    const auto run =
        play(kTakeFirstChip + "tap 319 715\ntap 172 591\ntap 543 223\ndump screen\nwait 12.25\n"
                              "dump screen\ndump store\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // The first dump is taken right after the spin is tapped, the second 12.25 s later, when the
    // round has been settled and the table cleared.
    const auto during = run.all("screen")[0];
    EXPECT_EQ(during["lastRoundBet"], 20);
    const auto after = run.all("screen")[1];
    EXPECT_TRUE(after["spotChips"].empty());
    EXPECT_EQ(after["totalBet"], 0);
    EXPECT_EQ(after["recentTag"], 101);
    const auto store = run.first("store");
    EXPECT_EQ(store["Total_spin"], 1);
    EXPECT_EQ(store["Display_tag"], 101);
    EXPECT_EQ(store["Balance"], after["balance"]);
    const int pocket = store["Display_number_101"];
    // The table and the store number the green pockets differently: a stored 0 is 49 on the table
    // and a stored 37 (00) is 50. 1 to 36 are the same in both.
    const int id = pocket == 0 ? 49 : pocket == 37 ? 50 : pocket;
    EXPECT_EQ(after["winningNumber"], id);
    // 10 on 17 and 10 on black (the box at (172, 591)): what came back is what they paid.
    const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    // Both stakes are gone first, which leaves 1980. A 17 brings 360, 36 times its 10 with the
    // stake included, and as 17 is also black the next case adds 20: 1980 + 360 + 20 = 2360.
    // Another black number gives 2000, and red or green stays at 1980.
    int expected = 2000 - 20;
    if (id == 17)
        expected += 360;
    // The range keeps out 49 and 50: they aren't in the red set and would otherwise be paid as
    // black.
    if (id >= 1 && id <= 36 && !red.contains(id))
        expected += 20;
    EXPECT_EQ(after["balance"], expected);
    bool spun = false;
    const auto host = run.first("host");
    for (const auto& effect : host["effects"])
        spun = spun || effect["file"] == "spin.mp3";
    EXPECT_TRUE(spun);
}

TEST(TableScript, BackAndTheBackKeyLeaveForTheLobby) {
    // Each way out gets a run of its own with a 10 on 17 that is never spun, so the stored balance
    // must still be 2000.
    for (const char* leave : {"tap 65 336\n", "key back\n"}) {
        SCOPED_TRACE(leave);
        const auto run =
            play(kTakeFirstChip + "tap 319 715\n" + leave + "dump screen\ndump store\n");
        ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
        EXPECT_EQ(run.first("screen")["name"], "LevelScreen");
        EXPECT_EQ(run.first("store")["Balance"], 2000)
            << "chips left on the table are the player's";
    }
}

TEST(TableScript, EveryTenthSpinShowsAnInterstitialOverTheTable) {
    // The interstitial depends on this counter, so it is set to 0 for the tenth spin of this
    // script to be the tenth counted.
    std::string script = "global AD_SHOW_COUNTER 0\n";
    for (int spin = 1; spin < 10; ++spin)
        script += "tap 543 223\nwait 12.25\n";
    // The dumps come 5, 7 and 17 s after the tenth tap: with the interstitial over the table,
    // after it has gone, and once the round has had its 12.25 s and the time it was held up.
    script += "tap 543 223\nwait 5\ndump screen\nwait 2\ndump screen\nwait 10\ndump screen\n";
    const auto run = play(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0]["stack"], nlohmann::json::parse(R"(["Phase_1","Loading_Screen"])"));
    EXPECT_EQ(screens[1]["stack"], nlohmann::json::parse(R"(["Phase_1"])"));
    // The table carried on where it stood: the tenth round ends as every other.
    EXPECT_EQ(screens[2]["recentTag"], 110);
    EXPECT_EQ(screens[2]["totalBet"], 0);
}

TEST(TableScript, OpenTableRefusesATableThatDoesNotExist) {
    TempDir data;
    // Started directly because play() would open table 1 before the script's own command. The
    // refusal must show both in the exit status and as an error in the output.
    const auto run = runRoulette(data.path(), "open table 6\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_FALSE(run.first("error").is_null());
}

} // namespace
} // namespace runner_test
