#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads (HTTP worker, host callbacks) to the game thread. post() may be
// called from any thread; drain() runs on the game thread at one fixed point of the frame.
class TaskQueue {
public:
    void post(std::function<void()> task);
    // Runs every task posted before the call, in order; tasks posted while draining wait for the
    // next drain. Returns how many ran.
    std::size_t drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace engine
