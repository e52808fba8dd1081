#pragma once
// A small HTTP server on the loopback interface that answers the game's ad configuration
// request. Used by `./dev play` (through the roulette_configserver program) and by the tests,
// which script its answers.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace configserver {

inline constexpr const char* kConfigPath = "/advertisement/ads/list";

struct Request {
    std::string method;
    std::string path;
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    bool hang = false;          // keep the connection open and never answer
    bool withoutLength = false; // send no Content-Length: the body ends when the connection does
};

// Decides the answer to a POST to kConfigPath. Runs on the server's thread.
using Responder = std::function<Reply(const Request&)>;

class ConfigServer {
public:
    // Listens on 127.0.0.1:`port` (0: any free port). nullptr and `error` set on failure.
    static std::unique_ptr<ConfigServer> start(uint16_t port, Responder responder,
                                               std::string& error);
    // Stops listening and closes every connection, hanging ones included.
    ~ConfigServer();
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    uint16_t port() const { return port_; }
    // The address of the configuration endpoint on this server.
    std::string endpointUrl() const;
    // Every request received so far, in order.
    std::vector<Request> requests() const;

private:
    ConfigServer(int listenFd, int wakeRead, int wakeWrite, uint16_t port, Responder responder);
    void serve();
    void handleConnection(int fd);

    int listenFd_;
    int wakeRead_;
    int wakeWrite_;
    uint16_t port_;
    Responder responder_;
    std::vector<int> hanging_; // server thread only
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

} // namespace configserver
