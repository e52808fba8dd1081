#pragma once
// Asynchronous HTTP POST. Requests are sent from the game thread; the transfer runs elsewhere and
// its completion is handed back to the game thread through engine::Engine::mainQueue().
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0;    // HTTP status code; 0 when no answer came
    std::string body;  // empty unless an answer came
    std::string error; // why the transfer failed (refused, timed out, too large); empty on success

    bool answered() const { return error.empty() && status != 0; }
};

class HttpClient {
public:
    using Completion = std::function<void(HttpClient&, const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // Game thread: POSTs `body` as raw bytes to `url`. `onDone` runs later on the game thread,
    // exactly once, with the answer or with the reason why none came.
    virtual void post(std::string url, std::string body, Completion onDone) = 0;

    // Requests whose transfer has not ended yet.
    virtual std::size_t outstanding() const = 0;

    // Blocks the caller for at most `timeout` until no transfer is outstanding, then makes sure
    // every finished answer is on its way to the game thread's queue. True when idle.
    virtual bool waitIdle(std::chrono::milliseconds timeout) = 0;
};

} // namespace engine
