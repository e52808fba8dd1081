#include "http_server.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "connection_stream.h"

namespace configserver {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
// Connections beyond this many wait in the queue until a worker is free.
constexpr std::size_t kWorkerThreads = 4;
// The largest request body accepted; the game sends some fifty bytes.
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

// The connection the calling worker thread is serving.
thread_local ConnectionStream* currentConnection = nullptr;

// Only SO_REUSEADDR: the library's default also shares the port with other listeners.
void listenSocketOptions(int sock) {
    const int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    ::fcntl(sock, F_SETFD, FD_CLOEXEC);
}

} // namespace

HttpServer::HttpServer() {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    set_socket_options(listenSocketOptions);
    set_payload_max_length(kMaxRequestBytes);
}

uint16_t HttpServer::bind(uint16_t port, std::string& error) {
    errno = 0;
    const int bound =
        port == 0 ? bind_to_any_port(kLoopback) : (bind_to_port(kLoopback, port) ? port : -1);
    if (bound <= 0) {
        error = std::string("cannot listen on ") + kLoopback + ":" + std::to_string(port) +
                (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
        return 0;
    }
    return static_cast<uint16_t>(bound);
}

void HttpServer::run() {
    listen_after_bind();
}

bool HttpServer::waitUntilRunning() const {
    for (int attempt = 0; attempt < 5000 && !is_running(); ++attempt) {
        std::this_thread::sleep_for(1ms);
    }
    return is_running();
}

void HttpServer::close() {
    closing_ = true;
    // Stopping a server that has not started yet would do nothing, and run() would never return.
    waitUntilRunning();
    stop();
}

void HttpServer::hangUpCurrentConnection() {
    if (currentConnection != nullptr) {
        currentConnection->hangUp();
    }
}

bool HttpServer::process_and_close_socket(int sock) {
    ::fcntl(sock, F_SETFD, FD_CLOEXEC);
    ConnectionStream stream(sock, closing_);
    currentConnection = &stream;
    bool connectionClosed = false;
    const bool served = process_request(stream, true, connectionClosed, nullptr);
    currentConnection = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace configserver
