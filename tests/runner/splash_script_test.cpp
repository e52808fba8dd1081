// The splash timeline to the frame, through the runner: the ad service and its one configuration
// request at 1 s, the app-open ad at 4.0 s, the banner walk and the lobby at 4.1 s.
#include <gtest/gtest.h>

#include <fstream>

#include "config_server.h"
#include "run_roulette.h"
#include "screen_scripts.h"

namespace runner_test {
namespace {

std::vector<std::string> methodsOf(const nlohmann::json& host) {
    std::vector<std::string> methods;
    for (const auto& call : host["calls"]) {
        methods.push_back(call["method"]);
    }
    return methods;
}

TEST(SplashScript, TimelineToTheFrame) {
    TempDir dir;
    std::string error;
    auto server = configserver::ConfigServer::start(
        0,
        [](const configserver::Request&) {
            // The test only counts requests, so an error status with an empty object is answer
            // enough.
            return configserver::Reply{500, "{}"};
        },
        error);
    ASSERT_TRUE(server) << error;
    const auto settings = dir.path() / "settings.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game is started on it.
    std::ofstream(settings) << R"({"adConfigUrl":")" << server->endpointUrl() << R"("})";

    // 1 s = 60 frames, 4.0 s = 240, 4.1 s = 246.
    const auto run =
        runRoulette(dir.path() / "data",
                    "frames 59\ndump host\ndump globals\n"
                    "frames 1\ndump host\ndump globals\n"
                    "frames 179\ndump host\ndump screen\n"
                    "frames 1\ndump host\ndump screen\n"
                    "frames 5\ndump host\ndump screen\n"
                    "frames 1\ndump host\ndump screen\nhttp wait\n",
                    {"--seed", "1", "--clock", "1766476800000", "--settings", settings.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Hosts are dumped after frames 59, 60, 239, 240, 245 and 246, globals after the first two and
    // screens after the last four, so screens[i] belongs to the same frame as hosts[i + 2].
    const auto hosts = run.all("host");
    const auto globals = run.all("globals");
    const auto screens = run.all("screen");
    ASSERT_EQ(hosts.size(), 6u);
    ASSERT_EQ(screens.size(), 4u);

    EXPECT_TRUE(hosts[0]["http"].empty());
    EXPECT_TRUE(hosts[0]["calls"].empty());
    EXPECT_FALSE(globals[0].contains("rewardAdStatus")) << "no ad service before 1 s";
    EXPECT_EQ(hosts[1]["http"].size(), 1u) << "the configuration request goes at 1 s";
    EXPECT_EQ(methodsOf(hosts[1]), std::vector<std::string>{"checkAPP"});
    EXPECT_TRUE(globals[1].contains("rewardAdStatus"));

    // A host dump holds only what was called since the dump before it: checkAPP, seen in hosts[1],
    // is gone here. Each check of a method list therefore covers just the frames between two
    // dumps.
    EXPECT_TRUE(hosts[2]["calls"].empty());
    EXPECT_EQ(screens[0]["name"], "SplashScreen");
    // Frame 239 is one short of 4.0 s, so the bar must still be below 100 here and reach it
    // exactly on the next frame.
    EXPECT_LT(screens[0]["progress"].get<double>(), 100.0);
    EXPECT_EQ(methodsOf(hosts[3]), std::vector<std::string>{"showAppOpenAd"});
    EXPECT_EQ(screens[1]["progress"], 100.0) << "the bar is full at 4.0 s";

    EXPECT_TRUE(hosts[4]["calls"].empty());
    EXPECT_EQ(screens[2]["name"], "SplashScreen") << "not before 4.1 s";
    EXPECT_EQ(methodsOf(hosts[5]), std::vector<std::string>{"ShowAdmobBannerAdShow"});
    EXPECT_EQ(screens[3]["name"], "LevelScreen");
    EXPECT_EQ(screens[3]["stack"], nlohmann::json({"LevelScreen"}));
    for (const auto& host : hosts) {
        // The loop variable is a reference into the vector, so comparing addresses picks out the
        // dump of frame 60, the one that may hold the request. With a copy the addresses would
        // never match.
        if (&host != &hosts[1]) {
            EXPECT_TRUE(host["http"].empty()) << "one configuration request per run";
        }
    }
    // Counted on the server's side as well, in case a request went out without appearing in a
    // dump.
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST(SplashScript, IgnoresTouchesAndTheBackKey) {
    SeededData data;
    // The inputs come 2 s in and the dumps 2 s later, just short of the lobby's 4.1 s. A longer
    // wait would find the lobby even if both inputs were ignored.
    const auto run = data.run("wait 2\ntap 320 250\nkey back\nwait 2\ndump screen\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("screen")["name"], "SplashScreen");
    for (const auto& method : methodsOf(run.first("host"))) {
        EXPECT_NE(method, "showExitPop");
    }
}

TEST(SplashScript, GlobalsShowTheLoadingTarget) {
    SeededData data;
    // No frame or wait command comes first, so these are the values the game starts with.
    const auto run = data.run("dump globals\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto globals = run.first("globals");
    EXPECT_EQ(globals["sceneName"], 0);
    EXPECT_EQ(globals["which_phase"], 1);
    EXPECT_TRUE(globals.contains("Is_Check_Spin"));
}

} // namespace
} // namespace runner_test
