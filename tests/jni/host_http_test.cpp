// The game's HTTP requests made by the host: the Java host sends the ad configuration request
// to the local configuration server with its own HTTP stack and the game applies the answer;
// the game's own limits hold for whatever the host answers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "host_script.h"
#include "java_calls.h"
#include "library_game.h"

namespace jnitest {
namespace {

constexpr const char* kHostHttp = "roulette/test/HostHttp";

void holdRequests(bool hold) {
    callStaticVoid(kHostHttp, "hold", "(Z)V", static_cast<jboolean>(hold));
}

std::string requests() {
    return callStaticString(kHostHttp, "requests", "()Ljava/lang/String;");
}

int onlyHeldRequest() {
    const std::string ids = callStaticString(kHostHttp, "heldIds", "()Ljava/lang/String;");
    EXPECT_FALSE(ids.empty() || ids.find(',') != std::string::npos) << ids;
    return ids.empty() ? 0 : std::stoi(ids);
}

void answer(int id, int status, const std::string& body) {
    callStaticVoid(kHostHttp, "answer", "(IILjava/lang/String;)V", jint{id}, jint{status},
                   JavaString(body).get());
}

void answerWithBytes(int id, int status, int size) {
    callStaticVoid(kHostHttp, "answerWithBytes", "(III)V", jint{id}, jint{status}, jint{size});
}

void fail(int id, const std::string& reason) {
    callStaticVoid(kHostHttp, "fail", "(ILjava/lang/String;)V", jint{id}, JavaString(reason).get());
}

// A whole configuration answer whose interstitial list is AppLovin alone.
std::string appLovinOnly() {
    const nlohmann::json list = nlohmann::json::array({{{"ad_name", "APPLOVIN"}}});
    return nlohmann::json{{"status", 1},
                          {"message", "ok"},
                          {"ads",
                           {{"adTimer", "20"},
                            {"bannerAdSequence", list},
                            {"intertialAdSequence", list},
                            {"rewardedAdSequence", list}}}}
        .dump();
}

void joinHostThreads() {
    callStaticVoid(kHostHttp, "joinThreads", "()V");
}

class HostHttp : public testing::Test {
protected:
    void SetUp() override {
        callStaticVoid(kHostHttp, "reset", "()V");
        ASSERT_NE(game.handle(), nullptr);
    }
    void TearDown() override { callStaticVoid(kHostHttp, "reset", "()V"); }

    // The configuration request the game made, from the host dump (which it empties).
    nlohmann::json configurationRequest() {
        const nlohmann::json http = game.dump("host")["http"];
        EXPECT_EQ(http.size(), 1u) << http;
        return http.empty() ? nlohmann::json() : http[0];
    }
    // Frames until the held request exists, then its id.
    int heldRequest() {
        EXPECT_TRUE(game.framesUntil([] { return !requests().empty(); }));
        return onlyHeldRequest();
    }

    ServedAds served{{"APPLOVIN", "ADMOB"}};
    LibraryGame game{{.settingsJson = served.settings()}};
};

TEST_F(HostHttp, TheHostFetchesTheConfigurationAndTheGameAppliesIt) {
    ASSERT_TRUE(reachLobbyWithServedLists(game, served));
    const std::string url = configurationRequest()["url"];
    EXPECT_EQ(requests(), url + " main") << "asked once, on the game thread";
}

TEST_F(HostHttp, TheAnswerIsRecordedWithItsStatus) {
    ASSERT_TRUE(reachLobbyWithServedLists(game, served));
    const nlohmann::json request = configurationRequest();
    EXPECT_EQ(request["method"], "POST");
    EXPECT_EQ(request["status"], 200);
}

TEST_F(HostHttp, AnAnswerWaitsForTheGameThread) {
    holdRequests(true);
    const int id = heldRequest();
    const nlohmann::json builtIn = game.dump("globals")["intertialAdSequence"];
    answer(id, 200, appLovinOnly());
    joinHostThreads();
    const nlohmann::json before = game.dump("globals")["intertialAdSequence"];
    EXPECT_EQ(before, builtIn) << "applied beside a frame";
    game.frames(1);
    EXPECT_EQ(game.dump("globals")["intertialAdSequence"], nlohmann::json::array({"APPLOVIN"}));
}

// The game's own timeout, as with libcurl: ten seconds after the request a host that has not
// answered has failed it.
TEST_F(HostHttp, AHostThatNeverAnswersTimesOut) {
    holdRequests(true);
    const int id = heldRequest();
    const auto timedOut = std::chrono::steady_clock::now() + std::chrono::milliseconds(10'500);
    while (std::chrono::steady_clock::now() < timedOut) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.frames(1);
    }
    game.frames(1);
    EXPECT_EQ(configurationRequest()["status"], -1);
    answer(id, 200, appLovinOnly());
    joinHostThreads();
    game.frames(2);
    EXPECT_NE(game.dump("globals")["intertialAdSequence"], nlohmann::json::array({"APPLOVIN"}))
        << "a late answer is ignored";
}

// A main activity without httpPost (here the spare host's ad class): each request fails at
// once, and the game plays on with the lists it has.
TEST(HostWithoutHttp, EachRequestFailsAtOnce) {
    ServedAds served;
    LibraryGame game{{.settingsJson = served.settings(kSpareAds, kAdActivity)}};
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    const nlohmann::json http = game.dump("host")["http"];
    ASSERT_EQ(http.size(), 1u) << http;
    EXPECT_EQ(http[0]["status"], -1);
    EXPECT_EQ(game.dump("screen")["name"], "LevelScreen");
}

struct RefusedAnswer {
    const char* name;
    int status;
    int bytes; // -1: the host fails the request instead
};

class HostHttpRefused : public HostHttp, public testing::WithParamInterface<RefusedAnswer> {};

// Answers the game does not take, as it does not take them from libcurl: the request counts as
// failed (status -1) and the lists stay the built-in ones; an answer after that is ignored.
TEST_P(HostHttpRefused, TheRequestFailsAndALaterAnswerIsIgnored) {
    const RefusedAnswer& refused = GetParam();
    holdRequests(true);
    const int id = heldRequest();
    if (refused.bytes < 0) {
        fail(id, "java.net.UnknownHostException: offline");
    } else {
        answerWithBytes(id, refused.status, refused.bytes);
    }
    joinHostThreads();
    game.frames(2);
    EXPECT_EQ(configurationRequest()["status"], -1);
    const nlohmann::json afterFailure = game.dump("globals")["intertialAdSequence"];
    answer(id, 200, appLovinOnly());
    joinHostThreads();
    game.frames(2);
    EXPECT_EQ(game.dump("globals")["intertialAdSequence"], afterFailure);
    EXPECT_NE(afterFailure, nlohmann::json::array({"APPLOVIN"}));
    EXPECT_TRUE(game.dump("host")["http"].empty()) << "no second request";
}

INSTANTIATE_TEST_SUITE_P(Answers, HostHttpRefused,
                         testing::Values(RefusedAnswer{"LargerThanTheLimit", 200, (1 << 20) + 1},
                                         RefusedAnswer{"NoStatus", 0, 10},
                                         RefusedAnswer{"HostFailure", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace jnitest
