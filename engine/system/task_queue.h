#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one queue that hands work from other threads (HTTP answers, host callbacks, the host's
// touches and lifecycle calls) to the game thread: the engine's main queue. post() may be called
// from any thread; drain() runs on the game thread at the start of its turns. Work runs in the
// order it was posted, whoever posted it.
class TaskQueue {
public:
    void post(std::function<void()> task);
    // The same unless `limit` tasks wait already; false when `task` was dropped.
    bool post(std::function<void()> task, std::size_t limit);
    // Runs every task posted before the call, in order; tasks posted while draining wait for the
    // next drain. Returns how many ran.
    std::size_t drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace engine
