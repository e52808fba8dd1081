#include "engine/system/task_queue.h"

#include <utility>

namespace engine {

void TaskQueue::post(std::function<void()> task) {
    if (!task) {
        return;
    }
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

bool TaskQueue::post(std::function<void()> task, std::size_t limit) {
    if (!task) {
        return false;
    }
    std::lock_guard lock(mutex_);
    if (tasks_.size() >= limit) {
        return false;
    }
    tasks_.push_back(std::move(task));
    return true;
}

std::size_t TaskQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    // Run outside the lock: a task may post again, and that task waits for the next drain.
    for (auto& task : batch) {
        task();
    }
    return batch.size();
}

std::size_t TaskQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

} // namespace engine
