// The configuration server in-process: its binding, its answers and how it stops.
#include "config_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/scene/engine.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "engine/system/settings_store.h"
#include "engine/system/task_queue.h"
#include "engine/system/wall_clock.h"
#include "platform/http/curl_http_client.h"

namespace {

using configserver::ConfigServer;
using configserver::Reply;
using namespace std::chrono_literals;

// Starts a server that gives the same reply to every request; the handler keeps its own copy of
// `reply`. Port 0 takes any free port. A failed start is reported here but still returns null, so
// a test should check the pointer before using it.
std::unique_ptr<ConfigServer> serve(Reply reply, uint16_t port = 0) {
    std::string error;
    auto server = ConfigServer::start(
        port, [reply](const configserver::Request&) { return reply; }, error);
    EXPECT_TRUE(server) << error;
    return server;
}

class ConfigServerTest : public ::testing::Test {
protected:
    // Sends one request through a client of its own and returns once the answer has been
    // delivered. The drain after waitIdle() runs the callback that fills `got`; without it an
    // empty response would come back.
    engine::HttpResponse post(const std::string& url, std::chrono::milliseconds timeout = 5s) {
        platform::CurlHttpClient http({platform::HttpDelivery::HeldUntilWaitIdle, timeout});
        engine::HttpResponse got;
        http.post(url, "platform=Android", [&](engine::HttpClient&, const auto& r) { got = r; });
        EXPECT_TRUE(http.waitIdle(15s));
        engine.mainQueue().drain();
        return got;
    }

    engine::Engine engine{engine::EngineSetup{}};
};

TEST_F(ConfigServerTest, ListensOnTheLoopbackAddress) {
    const auto server = serve({200, "{}"});
    ASSERT_TRUE(server);
    // The server was started with port 0, so a positive number shows that port() gives the port
    // really bound.
    EXPECT_GT(server->port(), 0);
    EXPECT_EQ(server->endpointUrl(),
              "http://127.0.0.1:" + std::to_string(server->port()) + "/advertisement/ads/list");
    EXPECT_EQ(post(server->endpointUrl()).status, 200);
}

TEST_F(ConfigServerTest, APortInUseIsRefusedNotShared) {
    const auto first = serve({200, "{}"});
    ASSERT_TRUE(first);
    std::string error;
    // `first` is still alive and holds the port, so the second start must fail, returning null and
    // filling `error`.
    const auto second = ConfigServer::start(
        first->port(), [](const configserver::Request&) { return Reply{}; }, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
}

TEST_F(ConfigServerTest, OtherPathsAreNotFound) {
    const auto server = serve({200, "{}"});
    const auto got = post("http://127.0.0.1:" + std::to_string(server->port()) + "/other");
    EXPECT_EQ(got.status, 404);
    // A request for an unknown path is recorded like any other, even though it is answered with
    // 404 and not with the configured reply.
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].path, "/other");
}

TEST_F(ConfigServerTest, BodyWithoutALengthEndsWithTheConnection) {
    // With no length announced, only the close of the connection tells the client where the body
    // ends. That close must count as a complete answer and not as an error.
    const auto server = serve({.status = 200, .body = R"({"ads":{}})", .withoutLength = true});
    const auto got = post(server->endpointUrl());
    EXPECT_EQ(got.status, 200) << got.error;
    EXPECT_EQ(got.body, R"({"ads":{}})");
}

TEST_F(ConfigServerTest, StoppingEndsADelayAtOnceWithoutAnAnswer) {
    auto server = serve(configserver::neverAnswered());
    platform::CurlHttpClient http({platform::HttpDelivery::HeldUntilWaitIdle, 30s});
    engine::HttpResponse got;
    http.post(server->endpointUrl(), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    // Waits up to about five seconds until the server has read the request. Stopping it earlier
    // would not test the delay, because no answer would be pending yet.
    for (int i = 0; i < 500 && server->requests().empty(); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(server->requests().size(), 1u);
    server.reset(); // would wait out the whole delay if stopping did not cut it short
    ASSERT_TRUE(http.waitIdle(15s));
    engine.mainQueue().drain();
    EXPECT_FALSE(got.answered());
    // The client's own limit is 30 s, so an error naming 30000 ms would mean that the client timed
    // out instead of seeing the connection close.
    EXPECT_EQ(got.error.find("30000 ms"), std::string::npos) << got.error;
}

} // namespace
