// The runner driven as other programs drive it: a script in, JSON lines out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/system/data_folder_lock.h"
#include "run_roulette.h"

namespace runner_test {
namespace {

// Pins the two inputs that would otherwise differ between runs, the random seed and the wall
// clock. The clock is milliseconds since 1970, here 2025-12-23 08:00 UTC.
const std::vector<std::string> kFixedRun{"--seed", "7", "--clock", "1766476800000"};

TEST(RunnerCli, EveryLineOfOutputIsOneJsonObject) {
    TempDir data;
    const auto run = runRoulette(data.path(),
                                 "echo first\nwait 0.5\ndump store\ndump globals\ndump scene\n"
                                 "dump screen\ndump host\necho last\n",
                                 kFixedRun);
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Two echoes and five dumps give seven lines; `wait` prints nothing.
    ASSERT_EQ(run.lines.size(), 7u);
    // The single key of each object says what the line is, and that is what `first` and `all`
    // search by.
    for (const auto& line : run.lines)
        EXPECT_TRUE(line.is_object() && line.size() == 1) << line;
    EXPECT_EQ(run.lines.front(), nlohmann::json({{"echo", "first"}}));
    EXPECT_EQ(run.lines.back(), nlohmann::json({{"echo", "last"}}));
    const auto host = run.first("host");
    for (const char* key :
         {"calls", "callbacks", "alerts", "urls", "http", "effects", "music", "volumes", "missing"})
        EXPECT_TRUE(host.contains(key)) << key;
    const auto scene = run.first("scene");
    for (const char* key : {"type", "tag", "z", "pos", "box", "anchor", "scale", "rotation",
                            "opacity", "visible", "actions", "children"})
        EXPECT_TRUE(scene.contains(key)) << key;
    EXPECT_TRUE(run.first("screen").contains("stack"));
}

// Blank lines and comments count towards the reported number: `fly away` is the fourth line after
// an echo, an empty line and a note. What ran before it keeps its output, and `echo after` is
// never reached.
TEST(RunnerCli, ALineThatCannotRunEndsTheRunWithStatusTwo) {
    TempDir data;
    const auto run = runRoulette(data.path(), "echo before\n\n# note\nfly away\necho after\n");
    EXPECT_EQ(run.exitStatus, 2);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], nlohmann::json({{"echo", "before"}}));
    EXPECT_EQ(run.lines[1]["line"], 4);
    EXPECT_TRUE(run.lines[1]["error"].is_string());
}

TEST(RunnerCli, ASecondGameOnTheSameDataIsRefused) {
    TempDir data;
    engine::DataFolderLock::Refusal refusal{};
    std::string why;
    // The test process itself plays the first game, so `running` has to stay in scope until the
    // child has exited; letting it go earlier would free the folder.
    const auto running = engine::DataFolderLock::take(data.path(), refusal, why);
    ASSERT_TRUE(running) << why;
    const auto run = runRoulette(data.path(), "echo hello\n");
    EXPECT_EQ(run.exitStatus, 2);
    // Not even the echo is printed, because the refusal comes before the script starts.
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(run.errorOutput, "roulette: another game is running on the data folder " +
                                   data.path().string() + "\n");
}

TEST(RunnerCli, AnUnusableDataFolderIsRefusedAtStart) {
    TempDir data;
    writeFile(data / "a file", "x");
    // One path is a regular file, the other would need a folder inside that file. Neither depends
    // on permissions, so both fail for root as well.
    for (const auto& folder : {data / "a file", data / "a file" / "below"}) {
        SCOPED_TRACE(folder.string());
        const auto run = runRoulette(folder, "echo hello\n");
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_TRUE(run.lines.empty());
        // One newline means one line of message, without a trail of further errors after it.
        EXPECT_EQ(std::count(run.errorOutput.begin(), run.errorOutput.end(), '\n'), 1)
            << run.errorOutput;
        EXPECT_NE(run.errorOutput.find(folder.string()), std::string::npos) << run.errorOutput;
    }
}

// A damaged store is restored and the player told, on screen and in the store's dump.
TEST(RunnerCli, ARestoredStoreIsShownToThePlayerAndInTheDump) {
    TempDir data;
    // The first launch does the seeding, so that the balance set by the next run is not mixed up
    // with it.
    ASSERT_EQ(runRoulette(data.path(), "wait 0.1\n", kFixedRun).exitStatus, 0);
    const auto sound =
        runRoulette(data.path(), "set Balance int 2660\nwait 0.1\ndump store\n", kFixedRun);
    ASSERT_EQ(sound.first("store")["Balance"], 2660);
    EXPECT_EQ(sound.lines.size(), 1u) << "a sound store adds no line";
    // From here the database file is only 4096 letters, so the 2660 read back below must come from
    // a copy kept apart from it.
    writeFile(data / "settings.db", std::string(4096, 'x'));
    const auto run = runRoulette(data.path(), "wait 0.1\ndump host\ndump store\n", kFixedRun);
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto alerts = run.first("host")["alerts"];
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["message"],
              "Your saved game was damaged; it was restored from its last good copy.");
    EXPECT_EQ(run.first("store")["Balance"], 2660);
    // No script line names `storeState`; it turns up only after a restore, as the sound run's
    // count of one line shows.
    EXPECT_EQ(run.first("storeState")["restoredFrom"], "its last good copy");
    EXPECT_EQ(run.first("storeState")["saving"], true);
}

// The scripts are empty, so status 2 can only come from the arguments.
TEST(RunnerCli, BadCommandLineIsRefused) {
    TempDir data;
    EXPECT_EQ(runRoulette(data.path(), "", {"--window", "wide"}).exitStatus, 2);
    EXPECT_EQ(runRoulette(data.path(), "", {"--seed", "-3"}).exitStatus, 2);
}

TEST(RunnerCli, AClockMovedPastItsRangeIsAnError) {
    TempDir data;
    const auto run =
        runRoulette(data.path(), "clock =253402300799000\nclock +1000\necho after\n", kFixedRun);
    EXPECT_EQ(run.exitStatus, 2);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0]["line"], 2);
    EXPECT_TRUE(run.lines[0]["error"].is_string());
}

// A full disk: the picture that could not be written is an error, not a success.
TEST(RunnerCli, AScreenshotThatCannotBeWrittenIsAnError) {
    TempDir data;
    const auto full = data / "full.png";
    // On Linux `/dev/full` opens normally and fails each write with "no space left", which stands
    // in for a full disk without filling one.
    std::filesystem::create_symlink("/dev/full", full);
    const auto run = runRoulette(data.path(), "wait 0.1\nscreenshot " + full.string() + "\n");
    // A build without a renderer also fails on the screenshot line, but for another reason, so the
    // skip has to come before the checks of the status and the message.
    if (!run.lines.empty() &&
        run.lines[0].value("error", "").find("no renderer") != std::string::npos)
        GTEST_SKIP() << "this build has no renderer";
    EXPECT_EQ(run.exitStatus, 2);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0]["line"], 2);
    EXPECT_NE(run.lines[0]["error"].get<std::string>().find("full.png"), std::string::npos)
        << run.lines[0];
    // `is_character_file` follows the link, so this fails if the runner deleted the link or put a
    // regular file in its place.
    EXPECT_TRUE(std::filesystem::is_character_file(full)) << "the device stays as it was";
}

TEST(RunnerCli, SetLinesWriteTheStoreWithTheirTypes) {
    TempDir data;
    const auto run =
        runRoulette(data.path(), "set a_bool bool true\nset an_int int -12\nset a_float float 0.1\n"
                                 "set a_string string two words\ndump store\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto store = run.first("store");
    // The JSON comparison keeps types apart: `true` does not equal 1, so a bool written as a
    // number would fail here.
    EXPECT_EQ(store["a_bool"], true);
    EXPECT_EQ(store["an_int"], -12);
    // Compared as a double: a value narrowed to float on the way would read back as about
    // 0.100000001 and fail.
    EXPECT_EQ(store["a_float"], 0.1);
    EXPECT_EQ(store["a_string"], "two words");
}

TEST(RunnerCli, StoreSurvivesIntoTheNextRunOnTheSameData) {
    TempDir data;
    ASSERT_EQ(runRoulette(data.path(), "wait 0.1\n").exitStatus, 0);
    // 5 differs from the 2000 that first-run seeding stores, so a second seeding over it would
    // show.
    const auto second = runRoulette(data.path(), "set Balance int 5\ndump store\n");
    ASSERT_EQ(second.exitStatus, 0) << second.errorOutput;
    EXPECT_EQ(second.first("store")["Balance"], 5) << "a second launch must not reseed";
}

TEST(RunnerCli, SameSeedAndClockGiveTheSameOutput) {
    // Each run gets its own folder, so both are first launches; on a shared one the second would
    // start from the store the first left behind.
    TempDir a, b;
    const std::string script = "wait 2\ndump globals\ndump store\ndump scene\n";
    const auto first = runRoulette(a.path(), script, kFixedRun);
    const auto second = runRoulette(b.path(), script, kFixedRun);
    ASSERT_EQ(first.exitStatus, 0) << first.errorOutput;
    // Compares all lines in order, so a random draw or time reading that bypasses the seed or
    // clock shows up here if it reaches a dump.
    EXPECT_EQ(first.lines, second.lines);
}

} // namespace
} // namespace runner_test
