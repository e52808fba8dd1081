// A recorded session replayed by the headless runner from its header alone: the seed, clock,
// window and settings it names, the host's answers at launch, the network answers it holds,
// and a data folder of its own so that a replay never touches the player's store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "run_roulette.h"
#include "screen_scripts.h"

namespace runner_test {
namespace {

// Ends with a line break so that a test can append more directives. Those must come before the
// first command, except for http ones, which may stand anywhere.
const std::string kHeader = "#! recording 1\n#! seed 11\n#! clock 1766476800000\n";

// Runs a recording as the player would: `roulette --headless --script FILE`, nothing else.
RunResult replay(const std::string& recording, std::vector<std::string> args = {}) {
    // The folder must outlive the process reading the script from it, which holds because
    // runRouletteWith returns only after that process has ended.
    TempDir dir;
    const auto file = dir / "session.txt";
    writeFile(file, recording);
    // No --data is added here, so the runner picks the data folder itself unless the caller passes
    // one.
    args.insert(args.end(), {"--script", file.string()});
    return runRouletteWith(args);
}

// The same commands run twice, once with the values in the header and once with them as arguments,
// and the dumps must agree.
TEST(ReplayScript, TheHeaderGivesWhatTheCommandLineWouldHave) {
    const std::string body = "wait 5.1\ntap 64 164\nwait 0.5\ndump screen\ndump store\n"
                             "dump globals\n";
    const auto replayed = replay(kHeader +
                                 "#! window 640x960\n"
                                 "#! settings {\"packageName\":\"com.example.other\"}\n" +
                                 body);
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.errorOutput;
    TempDir data;
    // The command line takes a path to the settings where the header holds the JSON itself. The
    // file lies beside the data folder "d", not inside it.
    const auto settings = data / "settings.json";
    writeFile(settings, "{\"packageName\":\"com.example.other\"}");
    const auto given = runRoulette(data / "d", body,
                                   {"--seed", "11", "--clock", "1766476800000", "--window",
                                    "640x960", "--settings", settings.string()});
    ASSERT_EQ(given.exitStatus, 0) << given.errorOutput;
    // Checked against a literal, because two runs that both ignored the window size would still
    // agree with each other.
    EXPECT_EQ(replayed.first("globals")["CurscreenSize"], nlohmann::json::parse("[640,960]"));
    EXPECT_EQ(replayed.first("screen"), given.first("screen"));
    EXPECT_EQ(replayed.first("store"), given.first("store"));
    EXPECT_EQ(replayed.first("globals"), given.first("globals"));
}

TEST(ReplayScript, HostAnswersOfTheHeaderHoldFromTheLaunch) {
    const auto run = replay(kHeader + "#! host return isConnected false\n" + kToLobby + "tap " +
                            LobbyPoints::video + "\nwait 0.5\ntap 320 498\nwait 0.5\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    bool refused = false, noticeShown = false;
    // Kept in a variable because first() returns by value; looping over its "calls" directly would
    // leave the loop with a reference into a destroyed object.
    const auto host = run.first("host");
    for (const auto& call : host["calls"]) {
        refused = refused || (call["method"] == "isConnected" && call["result"] == false);
        noticeShown = noticeShown || call["method"] == "showNetworkErrorMessage";
    }
    // The two flags are gathered over the whole call list, so the order of the calls is not
    // checked.
    EXPECT_TRUE(refused);
    EXPECT_TRUE(noticeShown);
}

// The settings name the same url as the recorded answer, and the globals are dumped before and
// after the http wait to show when the answer arrives.
TEST(ReplayScript, TheRecordedNetworkAnswerReachesTheGameAtItsHttpWaitAndNothingConnects) {
    // Nothing listens on the discard port: only the recording can answer.
    const std::string url = "http://127.0.0.1:9/advertisement/ads/list";
    const std::string answer =
        R"({"status":1,"message":"success","ads":{"adTimer":"12","bannerAdSequence":)"
        R"([{"ad_name":"APPLOVIN","ad_id":"b"}]}})";
    // The body is itself JSON held as a string. Building the line with the library escapes its
    // quotes and keeps it on one line.
    const nlohmann::json line = {{"url", url}, {"status", 200}, {"body", answer}, {"error", ""}};
    const auto run = replay(kHeader + "#! settings {\"adConfigUrl\":\"" + url + "\"}\n" +
                            "wait 1\ndump globals\n#! http " + line.dump() +
                            "\nhttp wait\ndump globals\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto globals = run.all("globals");
    ASSERT_EQ(globals.size(), 2u);
    // Shows that 12 is not the starting value and that the answer has not been applied early;
    // without this the next check could pass with no answer at all.
    EXPECT_NE(globals[0]["AD_SHOW_COUNTER"], 12);
    EXPECT_EQ(globals[1]["AD_SHOW_COUNTER"], 12);
    EXPECT_EQ(globals[1]["bannerAdSequence"], nlohmann::json::parse(R"(["APPLOVIN"])"));
    const auto http = run.first("host")["http"];
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0]["url"], url);
    EXPECT_EQ(http[0]["status"], 200);
}

TEST(ReplayScript, WithoutDataFolderAReplayUsesAFreshOneAndRemovesIt) {
    TempDir home;
    TempDir tmp;
    // Both places where a folder could appear are pointed at empty ones, so anything left there
    // shows. The runner sees the change because it is started with this process's environment.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("TMPDIR", tmp.path().c_str(), 1);
    // A recording made on a played data folder restores it, first-launch mark included.
    const auto run = replay(kHeader + "set isGameLaunchFirstTime bool true\n"
                                      "set Balance int 1234\nframes 1\ndump store\n");
    // Cleared before the first ASSERT, which returns from the test on failure and would leave
    // later tests with variables naming these folders.
    unsetenv("XDG_DATA_HOME");
    unsetenv("TMPDIR");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("store")["Balance"], 1234);
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the player's data folder was touched";
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << "the replay's folder was left behind";
}

// The header is refused before any command runs, so the error object is the only line of output.
TEST(ReplayScript, AMalformedHeaderIsAnErrorLineAndStatusTwo) {
    const auto run = replay("#! recording 1\n#! seed many\nframes 1\n");
    EXPECT_EQ(run.exitStatus, 2);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0]["line"], 2);
    EXPECT_TRUE(run.lines[0].contains("error"));
}

TEST(ReplayScript, RecordingIsForTheWindowOnly) {
    TempDir data;
    const auto run =
        runRoulette(data.path(), "frames 1\n", {"--record", (data / "r.txt").string()});
    EXPECT_EQ(run.exitStatus, 2);
    // The refusal has to come before the recording file is opened, or an empty file would be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(data / "r.txt"));
}

} // namespace
} // namespace runner_test
