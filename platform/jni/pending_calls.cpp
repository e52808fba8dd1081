#include "platform/jni/pending_calls.h"

namespace platform::jni {

void PendingCalls::open(RouletteGame* game) {
    std::lock_guard lock(mutex_);
    game_ = game;
    calls_.clear();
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
    calls_.push_back(std::move(call));
    return true;
}

std::vector<PendingCall> PendingCalls::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
}

} // namespace platform::jni
