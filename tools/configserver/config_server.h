#pragma once
// A small HTTP server on the loopback interface that answers the game's ad configuration
// request. Used by `./dev play` (through the roulette_configserver program) and by the tests,
// which script its answers, slow answers and dropped connections included.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace configserver {

inline constexpr const char* kConfigPath = "/advertisement/ads/list";

// However long a reply asks to wait, the server answers (or hangs up) within this time.
inline constexpr std::chrono::milliseconds kLongestDelay{60'000};

struct Request {
    std::string method;
    std::string path;
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    // Waited before answering, at most kLongestDelay; cut short when the server stops.
    std::chrono::milliseconds delay{0};
    // After the delay, close the connection without sending anything.
    bool hangUp = false;
    // Send no Content-Length: the body ends when the connection does.
    bool withoutLength = false;
};

// A reply that keeps the connection open without an answer for as long as the server runs.
inline Reply neverAnswered() {
    Reply reply;
    reply.delay = kLongestDelay;
    reply.hangUp = true;
    return reply;
}

// Decides the answer to a POST to kConfigPath. Runs on one of the server's worker threads.
using Responder = std::function<Reply(const Request&)>;

class HttpServer;

class ConfigServer {
public:
    // Listens on 127.0.0.1:`port` (0: any free port). nullptr and `error` set on failure.
    static std::unique_ptr<ConfigServer> start(uint16_t port, Responder responder,
                                               std::string& error);
    // Stops listening, ends every delay at once and waits for the worker threads.
    ~ConfigServer();
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    uint16_t port() const { return port_; }
    // The address of the configuration endpoint on this server.
    std::string endpointUrl() const;
    // Every request received so far, in order.
    std::vector<Request> requests() const;

private:
    explicit ConfigServer(Responder responder);
    // Records the request and decides its reply, waiting out the reply's delay.
    Reply route(const Request& request);
    // False when the server stopped during the wait.
    bool waitFor(std::chrono::milliseconds delay);

    Responder responder_;
    std::unique_ptr<HttpServer> http_;
    uint16_t port_ = 0;
    std::thread listener_;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<Request> requests_;
};

} // namespace configserver
