/*
 * Carries the bytes of one socket, with poll deciding when a transfer may go ahead. Reading and
 * writing share waitFor, which sleeps in short slices so that the stop flag is noticed soon.
 * Received bytes lie between bufferStart_ and bufferEnd_, and recv is called again once that range
 * is empty. A hang-up takes effect through is_writable, which write asks before each send.
 */
#include "connection_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace configserver {
namespace {

using namespace std::chrono_literals;

// A peer that sends or reads nothing for this long loses its connection.
constexpr std::chrono::milliseconds kIdleTimeout = 5s;
// How often a waiting connection looks whether the server is stopping.
constexpr std::chrono::milliseconds kStopCheckInterval = 50ms;

using AddressLookup = int (*)(int, sockaddr*, socklen_t*);

// getpeername and getsockname share a signature, so one function serves both ends. A failed lookup
// or a non-IPv4 address gives an empty ip and port -1.
void describeAddress(int fd, AddressLookup lookup, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (lookup(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sin_family != AF_INET) {
        ip.clear();
        port = -1;
        return;
    }
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(address.sin_port);
}

} // namespace

ConnectionStream::ConnectionStream(int fd, const std::atomic<bool>& closing)
    : fd_(fd), closing_(closing) {}

bool ConnectionStream::waitFor(short events, std::chrono::milliseconds timeout) const {
    // With 5 s and 50 ms slices this polls at most 100 times. An interrupted poll still costs a
    // full slice, so the wait can end early but the count stays bounded.
    for (auto left = timeout; left > 0ms && !closing_.load(); left -= kStopCheckInterval) {
        pollfd entry{fd_, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(kStopCheckInterval.count()));
        if (ready > 0) {
            // poll reports POLLHUP and POLLERR unasked. They count as ready so that the recv or
            // send that follows finds out what happened.
            return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
    return false;
}

bool ConnectionStream::is_readable() const {
    return bufferStart_ < bufferEnd_ || waitFor(POLLIN, kIdleTimeout);
}

bool ConnectionStream::is_writable() const {
    return !hungUp_ && waitFor(POLLOUT, kIdleTimeout);
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (bufferStart_ == bufferEnd_) {
        if (!waitFor(POLLIN, kIdleTimeout)) {
            return -1;
        }
        ssize_t got;
        do {
            got = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
        } while (got < 0 && errno == EINTR);
        // Zero is the peer's orderly end and negative an error; both leave the buffer range empty.
        if (got <= 0) {
            return got;
        }
        bufferStart_ = 0;
        bufferEnd_ = static_cast<std::size_t>(got);
    }
    // May return less than asked: with 4096 bytes buffered, a request for 5000 gets 4096.
    const std::size_t count = std::min(size, bufferEnd_ - bufferStart_);
    std::memcpy(ptr, buffer_.data() + bufferStart_, count);
    bufferStart_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        if (!is_writable()) {
            return -1;
        }
        // Without MSG_NOSIGNAL, sending to a peer that has gone would raise SIGPIPE, which by
        // default ends the process.
        const ssize_t wrote = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
        if (wrote < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (wrote <= 0) {
            return -1;
        }
        sent += static_cast<std::size_t>(wrote);
    }
    return static_cast<ssize_t>(sent);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    describeAddress(fd_, ::getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    describeAddress(fd_, ::getsockname, ip, port);
}

} // namespace configserver
