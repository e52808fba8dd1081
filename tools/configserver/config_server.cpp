/*
 * Runs an HTTP server on its own thread and answers requests through a responder given by the
 * caller. Each request is recorded, routed to an error or the responder, held for the reply's
 * delay and then written out. The mutex guards the request list and the stop flag, and is not held
 * while the responder runs, so a responder may run on several threads at once.
 */
#include "config_server.h"

#include <algorithm>
#include <utility>

#include "http_server.h"

namespace configserver {
namespace {

constexpr const char* kJson = "application/json";

// The message goes into the JSON unescaped, so it must hold no quotes or backslashes.
Reply problem(int status, const char* message) {
    Reply reply;
    reply.status = status;
    reply.body = std::string(R"({"message":")") + message + R"("})";
    return reply;
}

// A body the client can only tell has ended when the connection closes.
void setBodyWithoutLength(httplib::Response& response, std::string body) {
    // Without a length given, httplib calls the provider until done(). The body is moved into the
    // lambda because it is read after this function has returned.
    response.set_content_provider(kJson,
                                  [body = std::move(body)](size_t offset, httplib::DataSink& sink) {
                                      if (offset < body.size()) {
                                          sink.write(body.data() + offset, body.size() - offset);
                                      }
                                      sink.done();
                                      return true;
                                  });
}

void writeReply(Reply reply, httplib::Response& out) {
    if (reply.hangUp) {
        HttpServer::hangUpCurrentConnection();
        return;
    }
    out.status = reply.status;
    if (reply.withoutLength) {
        setBodyWithoutLength(out, std::move(reply.body));
    } else {
        out.set_content(reply.body, kJson);
    }
}

} // namespace

ConfigServer::ConfigServer(Responder responder)
    : responder_(std::move(responder)), http_(std::make_unique<HttpServer>()) {}

std::unique_ptr<ConfigServer> ConfigServer::start(uint16_t port, Responder responder,
                                                  std::string& error) {
    std::unique_ptr<ConfigServer> server(new ConfigServer(std::move(responder)));
    HttpServer& http = *server->http_;
    server->port_ = http.bind(port, error);
    // Port 0 means that bind failed. No thread has started yet, which is why the destructor checks
    // joinable().
    if (server->port_ == 0) {
        return nullptr;
    }
    // Captures a bare pointer, which stays valid because the destructor joins the listener before
    // the members go.
    const auto handle = [self = server.get()](const httplib::Request& in, httplib::Response& out) {
        writeReply(self->route({in.method, in.path, in.body}), out);
    };
    // One handler for every method and path: route() answers the wrong ones itself.
    const std::string anyPath = ".*";
    http.Get(anyPath, handle);
    http.Post(anyPath, handle);
    http.Put(anyPath, handle);
    http.Patch(anyPath, handle);
    http.Delete(anyPath, handle);
    http.Options(anyPath, handle);
    server->listener_ = std::thread([&http] { http.run(); });
    if (!http.waitUntilRunning()) {
        error = "the HTTP server did not start";
        return nullptr;
    }
    return server;
}

ConfigServer::~ConfigServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a waiting thread cannot miss the change between its test and
        // its sleep. The delays must end before the join, or it could take up to kLongestDelay.
        stopping_ = true;
    }
    stopped_.notify_all();
    if (listener_.joinable()) {
        http_->close();
        listener_.join();
    }
}

std::string ConfigServer::endpointUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + kConfigPath;
}

std::vector<Request> ConfigServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

Reply ConfigServer::route(const Request& request) {
    {
        std::lock_guard lock(mutex_);
        // Recorded before any check, so requests with a wrong path or method are listed too.
        requests_.push_back(request);
    }
    Reply reply;
    if (request.path != kConfigPath) {
        reply = problem(404, "not found");
    } else if (request.method != "POST") {
        reply = problem(405, "use POST");
    } else {
        reply = responder_(request);
    }
    if (!waitFor(std::min(reply.delay, kLongestDelay))) {
        reply.hangUp = true; // the server is stopping: no answer any more
    }
    return reply;
}

bool ConfigServer::waitFor(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value: true once stopping, false when the delay has simply
    // run out.
    return !stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

} // namespace configserver
