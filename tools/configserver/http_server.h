#pragma once
// The HTTP library's server bound to the loopback interface, serving each connection through a
// ConnectionStream: one request per connection, on a fixed number of worker threads, and a
// handler may hang up instead of answering, which the library alone cannot do.
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace configserver {

class HttpServer final : public httplib::Server {
public:
    HttpServer();

    // Binds 127.0.0.1:`port` (0: any free port); the port bound, or 0 with `error` set.
    uint16_t bind(uint16_t port, std::string& error);
    // Accepts connections until close(); runs on the caller's thread.
    void run();
    // Waits, a bounded time, until run() accepts connections; false if it never does.
    bool waitUntilRunning() const;
    // Stops accepting, ends every wait of a connection, and makes run() return.
    void close();

    // From a handler: the connection it answers is closed without an answer.
    static void hangUpCurrentConnection();

private:
    bool process_and_close_socket(int sock) override;

    std::atomic<bool> closing_{false};
};

} // namespace configserver
