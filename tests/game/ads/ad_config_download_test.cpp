// The configuration download end to end: the ad service, the libcurl client and the
// configuration server on the loopback interface.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "ads/ad_network.h"
#include "ads/ad_sequences.h"
#include "app/game_app.h"
#include "config_server.h"
#include "engine/system/activity_log.h"
#include "tests/support/game_test_bed.h"

namespace {

using configserver::ConfigServer;
using configserver::Reply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Short enough that the hanging-server case does not slow the suite; the game uses 10 s.
constexpr std::chrono::milliseconds kTestTimeout{400};

// With held delivery an answer stays in the client until waitIdle is called, so a test decides
// when the game may see it instead of racing the transfer.
platform::CurlHttpClientOptions heldAnswers() {
    platform::CurlHttpClientOptions options;
    options.delivery = platform::HttpDelivery::HeldUntilWaitIdle;
    options.timeout = kTestTimeout;
    return options;
}

// Writes a list in the layout the service loads: a count, then the names numbered from 1.
// {"ADMOB", "UNITY"} under "bannerAdSequence" gives bannerAdSequence_counter = 2,
// bannerAdSequence_1 = ADMOB and bannerAdSequence_2 = UNITY.
void storeList(engine::SettingsStore& store, const std::string& prefix,
               const std::vector<std::string>& names) {
    store.setInt(prefix + "_counter", static_cast<int>(names.size()));
    for (std::size_t n = 1; n <= names.size(); ++n) {
        store.setString(prefix + "_" + std::to_string(n), names[n - 1]);
    }
}

// Copies keys and values, so the result stays as it was while the store changes. Comparing two
// snapshots finds an added, a removed and a changed key alike.
std::vector<std::pair<std::string, engine::StoredValue>> storeSnapshot(engine::SettingsStore& s) {
    std::vector<std::pair<std::string, engine::StoredValue>> out;
    for (auto& entry : s.entries()) {
        out.emplace_back(entry.key, entry.value);
    }
    return out;
}

// A test calls serve() before download(): the service sends its request when it is created, so the
// address must be in the settings by then.
class ConfigDownloadTest : public ::testing::Test {
protected:
    // The lists must be in the store before the first call of ads(), which creates the service and
    // loads them.
    void SetUp() override {
        // The configuration of an earlier run.
        storeList(bed.store(), "bannerAdSequence", {"ADMOB", "UNITY"});
        storeList(bed.store(), "intertialAdSequence", {"APPLOVIN"});
        storeList(bed.store(), "rewardAdSequence", {"UNITY", "ADMOB"});
        bed.store().setInt("AD_SHOW_COUNTER", 42);
    }

    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void serve(Reply reply) {
        std::string error;
        // The handler captures the reply by value because it runs after serve() has returned.
        server = ConfigServer::start(
            0, [reply](const configserver::Request&) { return reply; }, error);
        ASSERT_TRUE(server) << error;
        bed.settings().adConfigUrl = server->endpointUrl();
    }

    // Creates the ad service, which sends the request, and hands the answer to the game.
    void download() {
        // The first call creates the service; a later call returns the same one and sends nothing,
        // so a test may call ads() itself before download().
        GameApp::current().session().ads();
        // The limit is far above the 400 ms client timeout, so even a server that never answers
        // lets the client become idle in time.
        EXPECT_TRUE(bed.curl().waitIdle(std::chrono::seconds(15)));
        // waitIdle alone does not change the configuration; the game takes the answer in during
        // the next frame.
        bed.frames(1);
    }

    // Expects the values SetUp stored. The answers in the refusal tests carry other values, such
    // as a timer of 20 against the 42 here, so one that was applied would show.
    void expectEarlierConfiguration() {
        EXPECT_THAT(GameApp::current().session().adSequences.bannerAdSequence,
                    ElementsAre("ADMOB", "UNITY"));
        EXPECT_THAT(GameApp::current().session().adSequences.intertialAdSequence,
                    ElementsAre("APPLOVIN"));
        EXPECT_THAT(GameApp::current().session().adSequences.rewardAdSequence,
                    ElementsAre("UNITY", "ADMOB"));
        EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 42);
    }

    testbed::GameTestBed bed{heldAnswers()};
    // Declared after the bed and so destroyed before it.
    std::unique_ptr<ConfigServer> server;
};

TEST_F(ConfigDownloadTest, GoodAnswerReplacesTheConfigurationInMemoryAndStore) {
    // The answer names only the banner list, so the other two must keep what SetUp stored. The
    // timer comes as text, "20", and is kept as the number 20.
    serve({200, R"({"status":1,"message":"ok","ads":{"id":"7","adTimer":"20",
        "bannerAdSequence":[{"ad_name":"APPLOVIN","ad_id":"a"},{"ad_name":"ADMOB"}]}})"});
    download();
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 20);
    EXPECT_THAT(GameApp::current().session().adSequences.bannerAdSequence,
                ElementsAre("APPLOVIN", "ADMOB"));
    EXPECT_THAT(GameApp::current().session().adSequences.intertialAdSequence,
                ElementsAre("APPLOVIN"));
    EXPECT_THAT(GameApp::current().session().adSequences.rewardAdSequence,
                ElementsAre("UNITY", "ADMOB"));
    // The store must match the memory, since the next start loads its lists from there.
    auto& store = bed.store();
    EXPECT_EQ(store.getInt("AD_SHOW_COUNTER"), 20);
    EXPECT_EQ(store.getInt("bannerAdSequence_counter"), 2);
    EXPECT_EQ(store.getString("bannerAdSequence_1"), "APPLOVIN");
    EXPECT_EQ(store.getString("bannerAdSequence_2"), "ADMOB");
    EXPECT_EQ(store.getInt("intertialAdSequence_counter"), 1);
    EXPECT_EQ(store.getInt("rewardAdSequence_counter"), 2);
    EXPECT_EQ(store.getString("rewardAdSequence_2"), "ADMOB");
}

// A stored list is cut to its first 64 entries when loaded; an answer's list is cut the same way
// and the rest of the answer still applies.
TEST_F(ConfigDownloadTest, ListLongerThanAListMayHoldIsCutAndTheAnswerApplies) {
    // The body holds 64 valid entries, then a valid 65th that must be cut, then two malformed
    // ones. Within the limit a malformed entry makes the whole answer fail, as the numericName
    // case shows; past the limit it must not.
    std::string banners;
    for (std::size_t i = 0; i < kMaxAdSequenceEntries; ++i) {
        banners += R"({"ad_name":"APPLOVIN"},)";
    }
    banners += R"({"ad_name":"ADMOB"},{"ad_name":7},"not an entry")";
    // The answer calls this list rewardedAdSequence, while memory and store call it
    // rewardAdSequence.
    serve({200, R"({"ads":{"adTimer":"20","bannerAdSequence":[)" + banners +
                    R"(],"rewardedAdSequence":[{"ad_name":"ADMOB"}]}})"});
    download();
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 20);
    EXPECT_EQ(GameApp::current().session().adSequences.bannerAdSequence,
              std::vector<std::string>(kMaxAdSequenceEntries, "APPLOVIN"));
    EXPECT_THAT(GameApp::current().session().adSequences.rewardAdSequence, ElementsAre("ADMOB"));
    EXPECT_THAT(GameApp::current().session().adSequences.intertialAdSequence,
                ElementsAre("APPLOVIN"));
    auto& store = bed.store();
    EXPECT_EQ(store.getInt("AD_SHOW_COUNTER"), 20);
    EXPECT_EQ(store.getInt("bannerAdSequence_counter"), 64);
    EXPECT_EQ(store.getString("bannerAdSequence_64"), "APPLOVIN");
    // The 65th entry must leave no key behind, not merely lie outside the counter.
    EXPECT_FALSE(store.contains("bannerAdSequence_65"));
    EXPECT_EQ(store.getInt("rewardAdSequence_counter"), 1);
}

TEST_F(ConfigDownloadTest, SendsOnePostWithThePlatformAndPackage) {
    // Set before download(), because the request body is built when the service is created.
    bed.settings().packageName = "com.example.roulette";
    serve({200, R"({"ads":{"adTimer":"20"}})"});
    download();
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/advertisement/ads/list");
    EXPECT_EQ(requests[0].body, "platform=Android&package_name=com.example.roulette");
    // The activity log keeps its own record of the request, with the status that came back.
    const auto& http = bed.activity().httpRequests();
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0].method, "POST");
    EXPECT_EQ(http[0].url, server->endpointUrl());
    EXPECT_EQ(http[0].status, 200);
}

TEST_F(ConfigDownloadTest, KeysMatchWithoutRegardToCase) {
    // Case is ignored only for the keys. The names of networks are values and must match exactly.
    serve({200, R"({"ADS":{"ADTIMER":"15","RewardedAdSequence":[{"AD_NAME":"APPLOVIN"}]}})"});
    download();
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 15);
    EXPECT_THAT(GameApp::current().session().adSequences.rewardAdSequence, ElementsAre("APPLOVIN"));
    EXPECT_EQ(bed.store().getString("rewardAdSequence_1"), "APPLOVIN");
}

TEST_F(ConfigDownloadTest, EntryWithoutANameNamesNoNetwork) {
    serve(
        {200,
         R"({"ads":{"adTimer":"20","intertialAdSequence":[{"ad_id":"x"},{"ad_name":"ADMOB"}]}})"});
    download();
    // An entry without ad_name keeps its place in the list under a placeholder text. No network
    // has that name, so the interstitial walk ends there and ADMOB behind it is not asked.
    EXPECT_THAT(GameApp::current().session().adSequences.intertialAdSequence,
                ElementsAre("ad_name Not Set", "ADMOB"));
    // Clearing the log first leaves only the calls that showFullAd makes.
    bed.activity().clear();
    GameApp::current().session().ads().showFullAd();
    EXPECT_THAT(bed.hostCalls(), IsEmpty());
}

TEST_F(ConfigDownloadTest, MissingTimerAllowsEveryInterstitialThisRun) {
    serve({200, R"({"ads":{}})"});
    download();
    // A missing timer does not make the answer fail: it sets the interval to -1, in memory and in
    // the store, while the missing lists stay as they were.
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, -1);
    EXPECT_EQ(bed.store().getInt("AD_SHOW_COUNTER"), -1);
    EXPECT_THAT(GameApp::current().session().adSequences.bannerAdSequence,
                ElementsAre("ADMOB", "UNITY"));
    // The next start replaces the stored -1 by 35.
    bed.relaunch();
    // No waitIdle follows the relaunch, so the 35 comes from loading the stored value and not from
    // a second answer.
    GameApp::current().session().ads();
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 35);
}

TEST_F(ConfigDownloadTest, TimerTextThatIsNoNumberGivesZero) {
    // Three outcomes lie close together: a missing timer gives -1, text that is no number gives 0,
    // and a JSON number such as 20 makes the whole answer fail.
    serve({200, R"({"ads":{"adTimer":"soon"}})"});
    download();
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 0);
}

TEST_F(ConfigDownloadTest, EmptyArrayEmptiesTheList) {
    // An empty array is not the same as a missing one: it replaces the list with nothing, while a
    // missing one keeps the earlier list.
    serve({200, R"({"ads":{"adTimer":"20","bannerAdSequence":[]}})"});
    download();
    EXPECT_THAT(GameApp::current().session().adSequences.bannerAdSequence, IsEmpty());
    EXPECT_EQ(bed.store().getInt("bannerAdSequence_counter"), 0);
}

TEST_F(ConfigDownloadTest, AnswerWaitsForTheRunnerInHeldMode) {
    serve({200, R"({"ads":{"adTimer":"20"}})"});
    GameApp::current().session().ads();
    // However long the transfer takes, the answer reaches the game only through waitIdle.
    bed.frames(5);
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 42);
    ASSERT_TRUE(bed.curl().waitIdle(std::chrono::seconds(15)));
    // Still 42: waitIdle only releases the answer, and the frame after it applies the 20.
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 42);
    bed.frames(1);
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 20);
}

// --- Untrusted answers: the configuration stays as it was ---

struct BadAnswer {
    // Becomes the name of the test case, so it may hold only letters, digits and underscores.
    const char* name;
    Reply reply;
};

class BadAnswerTest : public ConfigDownloadTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadAnswerTest, KeepsTheConfiguration) {
    serve(GetParam().reply);
    // Creating the service before the snapshot keeps whatever it writes while loading out of the
    // comparison. The answer is still held at this point, and download() below reuses the same
    // service.
    GameApp::current().session().ads();
    const auto before = storeSnapshot(bed.store());
    // The game goes on stepping frames while the request is out.
    const int64_t frame = bed.engine().frameCount();
    bed.frames(3);
    EXPECT_EQ(bed.engine().frameCount(), frame + 3);
    download();
    expectEarlierConfiguration();
    EXPECT_EQ(storeSnapshot(bed.store()), before);
}

std::string overOneMebibyte() {
    // The body is valid and would set the timer to 20. Its 1,048,576 letters plus the JSON around
    // them pass one mebibyte, so only the size can be the reason to refuse it.
    return R"({"ads":{"adTimer":"20","id":")" + std::string(1 << 20, 'x') + R"("}})";
}

std::string deeplyNested() {
    // The brackets balance, so the text is well formed, and at 200,000 bytes it is far shorter
    // than the oversized case. What it tries is the depth, which could exhaust the stack of a
    // recursive parser.
    constexpr int kDepth = 100'000;
    return std::string(kDepth, '[') + std::string(kDepth, ']');
}

// Many of the bodies carry a valid timer of 20 beside one fault, which shows that an answer is
// applied whole or not at all. The late answer is delayed by 800 ms, twice the client timeout.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswerTest,
    ::testing::Values(
        BadAnswer{"status500", {500, R"({"ads":{"adTimer":"20"}})"}},
        BadAnswer{"status404", {404, R"({"ads":{"adTimer":"20"}})"}},
        BadAnswer{"emptyBody", {200, ""}}, BadAnswer{"notJson", {200, "<html>gateway</html>"}},
        BadAnswer{"truncatedJson", {200, R"({"ads":{"adTimer":"20")"}},
        BadAnswer{"jsonArray", {200, "[1,2,3]"}},
        BadAnswer{"noAds", {200, R"({"status":1,"adTimer":"20"})"}},
        BadAnswer{"adsNotAnObject", {200, R"({"ads":[{"adTimer":"20"}]})"}},
        BadAnswer{"numericTimer", {200, R"({"ads":{"adTimer":20}})"}},
        BadAnswer{"numericName",
                  {200, R"({"ads":{"adTimer":"20","bannerAdSequence":[{"ad_name":5}]}})"}},
        BadAnswer{"listNotAnArray",
                  {200, R"({"ads":{"adTimer":"20","bannerAdSequence":{"ad_name":"ADMOB"}}})"}},
        BadAnswer{"entryNotAnObject",
                  {200, R"({"ads":{"adTimer":"20","rewardedAdSequence":["ADMOB"]}})"}},
        BadAnswer{"overOneMebibyte", {200, overOneMebibyte()}},
        BadAnswer{"deeplyNested", {200, deeplyNested()}},
        BadAnswer{"hangingServer", configserver::neverAnswered()},
        BadAnswer{"closedWithoutAnAnswer",
                  {.status = 200, .body = R"({"ads":{"adTimer":"20"}})", .hangUp = true}},
        BadAnswer{
            "goodAnswerTooLate",
            {.status = 200, .body = R"({"ads":{"adTimer":"20"}})", .delay = 2 * kTestTimeout}}),
    [](const auto& info) { return std::string(info.param.name); });

// A port nobody listens on: bound once to learn a free one, then closed again.
uint16_t closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which asks the system to choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname reads back the port the system chose; it arrives in network byte order, hence
    // the ntohs below.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST_F(ConfigDownloadTest, RefusedConnectionKeepsTheConfiguration) {
    bed.settings().adConfigUrl =
        "http://127.0.0.1:" + std::to_string(closedPort()) + "/advertisement/ads/list";
    download();
    expectEarlierConfiguration();
    ASSERT_EQ(bed.activity().httpRequests().size(), 1u);
    // A status of -1 marks a request that got no HTTP answer.
    EXPECT_EQ(bed.activity().httpRequests()[0].status, -1);
}

TEST_F(ConfigDownloadTest, AddressThatIsNoHttpIsNotFetched) {
    // With libcurl's file protocol this address could read a local file. The attempt must be
    // logged as failed and leave the configuration alone.
    bed.settings().adConfigUrl = "file:///etc/passwd";
    download();
    expectEarlierConfiguration();
    EXPECT_EQ(bed.activity().httpRequests()[0].status, -1);
}

TEST_F(ConfigDownloadTest, AnswerForAnEndedServiceIsDropped) {
    serve({200, R"({"ads":{"adTimer":"20"}})"});
    GameApp::current().session().ads();
    // The service ends while its answer is still held. Delivering it afterwards must neither reach
    // the ended service nor change the lists, which belong to the session and stay readable.
    GameApp::current().session().endAds();
    ASSERT_TRUE(bed.curl().waitIdle(std::chrono::seconds(15)));
    bed.frames(1);
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 42);
}

} // namespace
