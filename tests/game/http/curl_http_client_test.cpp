// The libcurl client on its own: delivery on the game thread, the two delivery modes, limits.
#include "platform/http/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "config_server.h"
#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "engine/system/settings_store.h"
#include "engine/system/task_queue.h"
#include "engine/system/wall_clock.h"

namespace {

using configserver::ConfigServer;
using configserver::Reply;
using namespace std::chrono_literals;

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Returns nothing because ASSERT_TRUE needs a void function; the server goes into the fixture
    // member instead. The assertion leaves only this helper, not the test that called it.
    void serve(Reply reply) {
        std::string error;
        server = ConfigServer::start(
            0, [reply](const configserver::Request&) { return reply; }, error);
        ASSERT_TRUE(server) << error;
    }
    // The tests below depend on these small limits: the error texts are searched for "400 ms" and
    // "1024", and the body sizes are chosen around 1024 bytes.
    std::unique_ptr<platform::CurlHttpClient> client(platform::HttpDelivery delivery) {
        platform::CurlHttpClientOptions options;
        options.delivery = delivery;
        options.timeout = 400ms;
        options.maxBodyBytes = 1024;
        return std::make_unique<platform::CurlHttpClient>(options);
    }
    // Drains the game queue until `done` or a bounded number of rounds has passed.
    void drainUntil(const bool& done) {
        // `done` is a reference, so a callback that sets it during the drain ends the loop. At
        // most 200 rounds of 10 ms are made, about two seconds, and the caller must check `done`
        // afterwards.
        for (int round = 0; round < 200 && !done; ++round) {
            engine.mainQueue().drain();
            if (!done) {
                std::this_thread::sleep_for(10ms);
            }
        }
    }

    engine::Engine engine{engine::EngineSetup{}};
    // Belongs to the fixture, so it outlives the clients that the tests hold as local variables.
    std::unique_ptr<ConfigServer> server;
};

TEST_F(CurlHttpClientTest, ImmediateModeDeliversThroughTheGameQueue) {
    serve({200, R"({"ok":true})"});
    auto http = client(platform::HttpDelivery::Immediate);
    bool done = false;
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "a=1", [&](engine::HttpClient&, const auto& response) {
        got = response;
        done = true;
    });
    // Nothing runs beside the game thread: the answer waits in the queue until it is drained.
    ASSERT_TRUE(http->waitIdle(15s));
    // The request is finished, but its callback has not run: even in immediate mode it waits for a
    // drain on this thread. That is why the callback can set plain local variables without a lock.
    EXPECT_FALSE(done);
    drainUntil(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, R"({"ok":true})");
    EXPECT_TRUE(got.answered());
    EXPECT_EQ(server->requests().at(0).body, "a=1");
}

TEST_F(CurlHttpClientTest, HeldModeDeliversOnlyAfterWaitIdle) {
    serve({200, "{}"});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    bool done = false;
    http->post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto&) { done = true; });
    EXPECT_EQ(engine.activity().httpRequests().size(), 1u);
    // The activity log gets its entry as soon as the request is posted, with status 0 until the
    // outcome is known. Later it holds the HTTP status, or -1 when no answer came.
    EXPECT_EQ(engine.activity().httpRequests()[0].status, 0);
    // Drains for up to 200 ms while the request can finish in the background. In immediate mode
    // this could deliver the answer; in held mode `done` must stay false until waitIdle() has been
    // called.
    for (int i = 0; i < 20 && http->outstanding() > 0; ++i) {
        std::this_thread::sleep_for(10ms);
        engine.mainQueue().drain();
    }
    EXPECT_FALSE(done);
    ASSERT_TRUE(http->waitIdle(15s));
    EXPECT_EQ(http->outstanding(), 0u);
    engine.mainQueue().drain();
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.activity().httpRequests()[0].status, 200);
}

TEST_F(CurlHttpClientTest, ErrorStatusIsAnAnswer) {
    serve({500, "oops"});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    http->waitIdle(15s);
    engine.mainQueue().drain();
    EXPECT_EQ(got.status, 500);
    // An HTTP error status is still an answer, so `error` stays empty. It is filled only when the
    // exchange itself fails, as in the tests that follow.
    EXPECT_TRUE(got.error.empty());
    EXPECT_EQ(engine.activity().httpRequests()[0].status, 500);
}

TEST_F(CurlHttpClientTest, OversizedBodyIsRefused) {
    // One byte over the limit of 1024. The whole answer is dropped, not shortened: no body is
    // kept, the error names the limit and the log shows -1.
    serve({200, std::string(1025, 'x')});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    http->waitIdle(15s);
    engine.mainQueue().drain();
    EXPECT_FALSE(got.answered());
    EXPECT_TRUE(got.body.empty());
    EXPECT_NE(got.error.find("1024"), std::string::npos) << got.error;
    EXPECT_EQ(engine.activity().httpRequests()[0].status, -1);
}

TEST_F(CurlHttpClientTest, OversizedBodyWithoutALengthIsCutOff) {
    // No length is announced, so the client cannot refuse in advance and has to count the bytes as
    // they arrive. The outcome must match that of an announced oversized body.
    serve({.status = 200, .body = std::string(64 * 1024, 'x'), .withoutLength = true});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    http->waitIdle(15s);
    engine.mainQueue().drain();
    EXPECT_FALSE(got.answered());
    EXPECT_TRUE(got.body.empty());
    EXPECT_NE(got.error.find("1024"), std::string::npos) << got.error;
}

TEST_F(CurlHttpClientTest, BodyAtTheLimitIsAccepted) {
    // Exactly 1024 bytes still pass, so the limit is the largest size allowed; with 1025 above,
    // this fixes the boundary from both sides.
    serve({200, std::string(1024, 'x')});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    http->waitIdle(15s);
    engine.mainQueue().drain();
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body.size(), 1024u);
}

TEST_F(CurlHttpClientTest, HangingServerTimesOut) {
    serve(configserver::neverAnswered());
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    // A posted request counts as outstanding at once, before anything is waited for.
    EXPECT_EQ(http->outstanding(), 1u);
    // The client gives up after 400 ms, well inside these 15 s, so waitIdle() succeeds although
    // the server never answers.
    ASSERT_TRUE(http->waitIdle(15s));
    engine.mainQueue().drain();
    EXPECT_FALSE(got.answered());
    EXPECT_NE(got.error.find("400 ms"), std::string::npos) << got.error;
}

TEST_F(CurlHttpClientTest, SlowAnswerWithinTheTimeoutArrives) {
    // The delay of 50 ms is an eighth of the client's 400 ms limit, so a slow server alone must
    // not cause a failure.
    serve({.status = 200, .body = "{}", .delay = 50ms});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    ASSERT_TRUE(http->waitIdle(15s));
    engine.mainQueue().drain();
    EXPECT_EQ(got.status, 200) << got.error;
    EXPECT_EQ(got.body, "{}");
}

TEST_F(CurlHttpClientTest, ConnectionClosedWithoutAnAnswerIsAFailure) {
    serve({.status = 200, .body = "{}", .hangUp = true});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    engine::HttpResponse got;
    http->post(server->endpointUrl(), "a=1", [&](engine::HttpClient&, const auto& r) { got = r; });
    ASSERT_TRUE(http->waitIdle(15s));
    engine.mainQueue().drain();
    EXPECT_FALSE(got.answered());
    EXPECT_TRUE(got.body.empty());
    EXPECT_FALSE(got.error.empty());
    EXPECT_EQ(got.error.find("400 ms"), std::string::npos) << "closed at once, not timed out";
    // A closed connection is logged as -1, the same as a refused body. Only the error text tells
    // the kinds of failure apart.
    EXPECT_EQ(engine.activity().httpRequests()[0].status, -1);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].body, "a=1") << "the request was read before hanging up";
}

TEST_F(CurlHttpClientTest, RequestsRunOneAfterAnotherAndEachIsAnsweredOnce) {
    serve({200, "{}"});
    auto http = client(platform::HttpDelivery::HeldUntilWaitIdle);
    int answers = 0;
    for (int i = 0; i < 3; ++i) {
        http->post(server->endpointUrl(), std::to_string(i),
                   [&](engine::HttpClient&, const auto&) { ++answers; });
    }
    ASSERT_TRUE(http->waitIdle(15s));
    engine.mainQueue().drain();
    // A second wait and drain give a repeated delivery the chance to show up; the count must still
    // be 3, one for each request.
    http->waitIdle(1s);
    engine.mainQueue().drain();
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(server->requests().size(), 3u);
}

TEST_F(CurlHttpClientTest, ClientEndedWithARequestOutDropsItsAnswer) {
    serve(configserver::neverAnswered());
    bool done = false;
    {
        // The inner block destroys the client while its request is still waiting. The drain
        // afterwards must find no callback to run, since a caller may be gone together with its
        // client.
        auto http = client(platform::HttpDelivery::Immediate);
        http->post(server->endpointUrl(), "",
                   [&](engine::HttpClient&, const auto&) { done = true; });
    }
    engine.mainQueue().drain();
    EXPECT_FALSE(done);
}

} // namespace

namespace {

// Checks the defaults that apply when nothing is set, since the fixture above replaces them with
// much smaller values.
TEST(CurlHttpClientOptionsTest, TheGameWaitsTenSecondsForAtMostOneMebibyte) {
    const platform::CurlHttpClientOptions options;
    EXPECT_EQ(options.timeout, std::chrono::seconds(10));
    EXPECT_EQ(options.maxBodyBytes, 1024u * 1024u);
    EXPECT_EQ(options.delivery, platform::HttpDelivery::Immediate);
}

} // namespace
