#pragma once
// One accepted connection as the HTTP library reads and writes it: reads are buffered and wait
// a bounded time, writes go out whole, and a handler may hang up, after which nothing is sent.
#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace configserver {

class ConnectionStream final : public httplib::Stream {
public:
    // `closing` is the server's stop flag: once set, every wait ends at once.
    ConnectionStream(int fd, const std::atomic<bool>& closing);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return fd_; }

    // Nothing more is sent on this connection; the server closes it once the request is done.
    void hangUp() { hungUp_ = true; }

private:
    // Waits for `events` on the socket; false on timeout, error or a stopping server.
    bool waitFor(short events, std::chrono::milliseconds timeout) const;

    int fd_;
    const std::atomic<bool>& closing_;
    bool hungUp_ = false;
    std::array<char, 4096> buffer_{};
    std::size_t bufferStart_ = 0;
    std::size_t bufferEnd_ = 0;
};

} // namespace configserver
