// The ad service driven end to end through the runner: the scripted host's answers and
// callbacks, the configuration download against a local server, the view squeeze.
#include <gtest/gtest.h>

#include <fstream>

#include "config_server.h"
#include "run_roulette.h"

namespace runner_test {
namespace {

// Two networks in each list, so that a downloaded list differs from the seeded one, which holds
// ADMOB alone. adTimer is sent as text, yet the tests expect the number 20 in the globals and the
// store.
const char* kAnswer = R"({"status":1,"message":"ok","ads":{"adTimer":"20",
  "bannerAdSequence":[{"ad_name":"APPLOVIN"},{"ad_name":"ADMOB"}],
  "intertialAdSequence":[{"ad_name":"UNITY"},{"ad_name":"APPLOVIN"}],
  "rewardedAdSequence":[{"ad_name":"ADMOB"},{"ad_name":"APPLOVIN"}]}})";

// One configuration server with a fixed reply, and a settings file that points the game at it. The
// folder is declared first and so outlives the server, and the object must stay alive until its
// run has ended.
struct ServedRun {
    TempDir data;
    std::unique_ptr<configserver::ConfigServer> server;
    std::string settingsFile;

    explicit ServedRun(configserver::Reply reply) {
        std::string error;
        // The handler keeps its own copy of the reply and gives it to every request, whatever was
        // asked.
        server = configserver::ConfigServer::start(
            0, [reply](const configserver::Request&) { return reply; }, error);
        EXPECT_TRUE(server) << error;
        settingsFile = (data.path() / "settings.json").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a run can read it. The address has to come from the server, which is
        // why the server is started first.
        std::ofstream(settingsFile) << R"({"adConfigUrl":")" << server->endpointUrl()
                                    << R"(","packageName":"com.example.table"})";
    }
    RunResult run(const std::string& script) {
        // The game's data goes into a subfolder, apart from the settings file. Seed and clock are
        // fixed, so that runs can be repeated.
        return runRoulette(data.path() / "data", script,
                           {"--seed", "1", "--clock", "1766476800000", "--settings", settingsFile});
    }
};

// The calls of one `dump host`, as "method=result" texts in order.
std::vector<std::string> callsOf(const nlohmann::json& host) {
    std::vector<std::string> calls;
    for (const auto& call : host["calls"]) {
        // A call without a result stays a bare method name; one with a result becomes, for
        // example, "name=true".
        std::string text = call["method"].get<std::string>();
        if (call.contains("result"))
            text += call["result"].get<bool>() ? "=true" : "=false";
        calls.push_back(text);
    }
    return calls;
}

TEST(AdsScript, ConfigurationDownloadReplacesAndStoresTheLists) {
    ServedRun served({200, kAnswer});
    // The dumps follow "http wait", so they show the state after the answer was taken in.
    const auto run = served.run("wait 0.1\nhost call failedToLoadBanner\nhttp wait\n"
                                "dump globals\ndump store\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto globals = run.first("globals");
    EXPECT_EQ(globals["AD_SHOW_COUNTER"], 20);
    EXPECT_EQ(globals["bannerAdSequence"], nlohmann::json({"APPLOVIN", "ADMOB"}));
    EXPECT_EQ(globals["intertialAdSequence"], nlohmann::json({"UNITY", "APPLOVIN"}));
    const auto store = run.first("store");
    // The store keeps a list as a counter and entries numbered from 1: two networks give counter
    // 2, with APPLOVIN under _1 and ADMOB under _2. The answer's rewardedAdSequence is stored
    // under rewardAdSequence.
    EXPECT_EQ(store["bannerAdSequence_counter"], 2);
    EXPECT_EQ(store["bannerAdSequence_1"], "APPLOVIN");
    EXPECT_EQ(store["rewardAdSequence_2"], "APPLOVIN");
    EXPECT_EQ(store["AD_SHOW_COUNTER"], 20);
    const auto http = run.first("host")["http"];
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0]["method"], "POST");
    EXPECT_EQ(http[0]["status"], 200);
    // The package name in the form body comes from the settings file that ServedRun wrote.
    EXPECT_EQ(http[0]["body"], "platform=Android&package_name=com.example.table");
    ASSERT_EQ(served.server->requests().size(), 1u) << "one request per run";
}

TEST(AdsScript, AFailedDownloadKeepsTheSeededLists) {
    // The body is the same good answer as above, so status 500 alone must keep it from being used.
    // The seeded values then remain: one banner network and a counter of 35.
    ServedRun served({500, kAnswer});
    const auto run =
        served.run("host call failedToLoadBanner\nhttp wait\ndump globals\ndump store\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("globals")["bannerAdSequence"], nlohmann::json({"ADMOB"}));
    EXPECT_EQ(run.first("store")["bannerAdSequence_counter"], 1);
    EXPECT_EQ(run.first("store")["AD_SHOW_COUNTER"], 35);
}

// Failure reports for ads the game never asked for start no ad; the reward and close reports
// still land, and the close does not cost a reward not yet taken.
TEST(AdsScript, StrayFailureReportsAskForNoAdAndAnUntakenRewardStays) {
    ServedRun served({200, kAnswer});
    // The download is finished first, so each list has a second network that a failure report
    // could wrongly turn to. The host is dumped before the reward callbacks, which is why exactly
    // three callbacks are expected: two banner failures and one reward failure.
    const auto run = served.run("host call failedToLoadBanner\nhttp wait\n"
                                "host call rewardAdFailedCallback\n"
                                "host call failedToLoadBanner\n"
                                "dump host\ndump globals\n"
                                "host call rewardAdSuccessCallback\nhost call rewardAdClose\n"
                                "dump globals\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto host = run.first("host");
    EXPECT_EQ(callsOf(host), std::vector<std::string>{}) << host.dump();
    EXPECT_EQ(host["callbacks"].size(), 3u) << host.dump();
    const auto globals = run.all("globals");
    ASSERT_EQ(globals.size(), 2u);
    EXPECT_EQ(globals[0]["rewardAdStatus"], 0);
    EXPECT_EQ(globals[1]["rewardAdStatus"], 1) << "the close must not cost the reward";
}

TEST(AdsScript, BannerHeightSqueezesTheSceneOnceOverOneSecond) {
    ServedRun served({200, kAnswer});
    const auto run = served.run("host call resetviewscale 120\nwait 1\ndump store\ndump scene\n"
                                "host call resetviewscale 120\ndump scene\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // 120 of 1136 points go to the banner: 1016 / 1136 is about 0.894.
    const float ratio = 1.0f - 120.0f / 1136.0f;
    EXPECT_NEAR(run.first("store")["AdScaleRatio"].get<double>(), ratio, 1e-6);
    const auto scenes = run.all("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_NEAR(scenes[0]["scale"][1].get<double>(), ratio, 1e-3);
    EXPECT_EQ(scenes[0]["scale"][0], 1.0);
    // No wait stands between the second report and this dump, so an action started by it would
    // still be running and be counted.
    EXPECT_EQ(scenes[1]["actions"], 0) << "the same ratio again runs no second action";
    // The top edge stays where it was: the banner area comes into view at the bottom.
    const auto box = scenes[0]["box"];
    // The box is x, y, width, height. A scene 1136 high shrinks to 1016, so its lower edge must
    // lie at 120 for the sum to stay 1136.
    EXPECT_NEAR(box[1].get<double>() + box[3].get<double>(), 1136.0, 0.01);
}

} // namespace
} // namespace runner_test
