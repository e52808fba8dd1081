#include "config_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

namespace configserver {
namespace {

constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
constexpr std::size_t kMaxBodyBytes = 64 * 1024;
constexpr int kReadTimeoutMs = 5000;

std::string lowercase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The value of header `name` (lower case) in the header block; nullopt when absent.
std::optional<std::string> headerValue(std::string_view headers, std::string_view name) {
    std::size_t lineStart = headers.find("\r\n");
    while (lineStart != std::string_view::npos && lineStart + 2 < headers.size()) {
        const std::size_t begin = lineStart + 2;
        const std::size_t end = headers.find("\r\n", begin);
        const std::string_view line =
            headers.substr(begin, end == std::string_view::npos ? end : end - begin);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && lowercase(line.substr(0, colon)) == name) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
                value.remove_prefix(1);
            }
            return std::string(value);
        }
        lineStart = end;
    }
    return std::nullopt;
}

const char* reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 100:
        return "Continue";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Content Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

void sendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void sendReply(int fd, int status, std::string_view body, bool withLength = true) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    head += "Content-Type: application/json\r\n";
    if (withLength) {
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    sendAll(fd, head);
    sendAll(fd, body);
}

// Reads more bytes into `buffer`; false on end of stream, error, timeout or a stop request.
bool readMore(int fd, int wakeFd, std::string& buffer) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int ready = ::poll(fds, 2, kReadTimeoutMs);
    if (ready <= 0 || (fds[1].revents & POLLIN) != 0) {
        return false;
    }
    char chunk[4096];
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) {
        return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(got));
    return true;
}

struct Incoming {
    Request request;
    int problemStatus = 0; // non-zero: answer with this status at once
};

std::optional<Incoming> readRequest(int fd, int wakeFd) {
    std::string buffer;
    std::size_t headerEnd = std::string::npos;
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (buffer.size() > kMaxHeaderBytes) {
            return Incoming{{}, 400};
        }
        if (!readMore(fd, wakeFd, buffer)) {
            return std::nullopt;
        }
    }
    const std::string_view headers(buffer.data(), headerEnd);
    Incoming in;
    const std::size_t methodEnd = headers.find(' ');
    const std::size_t pathEnd = headers.find(' ', methodEnd + 1);
    if (methodEnd == std::string_view::npos || pathEnd == std::string_view::npos) {
        in.problemStatus = 400;
        return in;
    }
    in.request.method = std::string(headers.substr(0, methodEnd));
    in.request.path = std::string(headers.substr(methodEnd + 1, pathEnd - methodEnd - 1));

    std::size_t length = 0;
    if (const auto value = headerValue(headers, "content-length")) {
        const char* first = value->data();
        const auto [stop, error] = std::from_chars(first, first + value->size(), length);
        if (error != std::errc{} || stop != first + value->size()) {
            in.problemStatus = 400;
            return in;
        }
    }
    if (length > kMaxBodyBytes) {
        in.problemStatus = 413;
        return in;
    }
    if (const auto expect = headerValue(headers, "expect");
        expect && lowercase(*expect) == "100-continue") {
        sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    std::string body = buffer.substr(headerEnd + 4);
    while (body.size() < length) {
        if (!readMore(fd, wakeFd, body)) {
            return std::nullopt;
        }
    }
    body.resize(length);
    in.request.body = std::move(body);
    return in;
}

void closeQuietly(int fd) {
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace

std::unique_ptr<ConfigServer> ConfigServer::start(uint16_t port, Responder responder,
                                                  std::string& error) {
    const int listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return nullptr;
    }
    const int yes = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd, 16) != 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(listenFd);
        return nullptr;
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        ::close(listenFd);
        return nullptr;
    }
    return std::unique_ptr<ConfigServer>(new ConfigServer(
        listenFd, wake[0], wake[1], ntohs(address.sin_port), std::move(responder)));
}

ConfigServer::ConfigServer(int listenFd, int wakeRead, int wakeWrite, uint16_t port,
                           Responder responder)
    : listenFd_(listenFd), wakeRead_(wakeRead), wakeWrite_(wakeWrite), port_(port),
      responder_(std::move(responder)) {
    thread_ = std::thread([this] { serve(); });
}

ConfigServer::~ConfigServer() {
    const char stop = 'x';
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &stop, 1);
    thread_.join();
    for (const int fd : hanging_) {
        closeQuietly(fd);
    }
    closeQuietly(listenFd_);
    closeQuietly(wakeRead_);
    closeQuietly(wakeWrite_);
}

std::string ConfigServer::endpointUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + kConfigPath;
}

std::vector<Request> ConfigServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ConfigServer::serve() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if ((fds[1].revents & POLLIN) != 0) {
            return;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                handleConnection(fd);
            }
        }
    }
}

void ConfigServer::handleConnection(int fd) {
    const auto incoming = readRequest(fd, wakeRead_);
    if (!incoming) {
        ::close(fd);
        return;
    }
    if (incoming->problemStatus != 0) {
        sendReply(fd, incoming->problemStatus, R"({"message":"bad request"})");
        ::close(fd);
        return;
    }
    const Request& request = incoming->request;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    if (request.path != kConfigPath) {
        sendReply(fd, 404, R"({"message":"not found"})");
    } else if (request.method != "POST") {
        sendReply(fd, 405, R"({"message":"use POST"})");
    } else {
        const Reply reply = responder_(request);
        if (reply.hang) {
            hanging_.push_back(fd);
            return;
        }
        sendReply(fd, reply.status, reply.body, !reply.withoutLength);
    }
    ::close(fd);
}

} // namespace configserver
