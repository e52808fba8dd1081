/*
 * Queues work from other threads for the game thread, under one mutex, and only for the game that
 * is open.
 */
#include "platform/jni/pending_calls.h"

#include "engine/system/log.h"

namespace platform::jni {

void PendingCalls::open(RouletteGame* game) {
    std::lock_guard lock(mutex_);
    game_ = game;
    calls_.clear();
    reportedOverflow_ = false;
}

void PendingCalls::close() {
    std::lock_guard lock(mutex_);
    game_ = nullptr;
    calls_.clear();
}

bool PendingCalls::push(RouletteGame* game, PendingCall call) {
    std::lock_guard lock(mutex_);
    if (game == nullptr || game != game_) {
        return false;
    }
    if (call.droppable && calls_.size() >= kMaxWaiting) {
        // The exchange lets only the first drop since open be logged.
        if (!std::exchange(reportedOverflow_, true)) {
            engine::logWarning("%s: %zu calls wait for the game thread already; dropped",
                               call.entry, calls_.size());
        }
        return false;
    }
    calls_.push_back(std::move(call));
    return true;
}

std::vector<PendingCall> PendingCalls::take() {
    std::lock_guard lock(mutex_);
    // Swapping the queue out keeps the lock short, and the work runs after it is released.
    return std::exchange(calls_, {});
}

} // namespace platform::jni
