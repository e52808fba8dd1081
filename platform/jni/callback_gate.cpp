#include "platform/jni/callback_gate.h"

#include <mutex>

#include "app/native_callbacks.h"
#include "bridge/host_calls.h"
#include "engine/system/task_queue.h"
#include "platform/jni/game_turn.h"

namespace platform::jni {
namespace {

// Lock order: the game lock (when held) before the gate's mutex, never the other way round.
struct Gate {
    std::mutex mutex;
    engine::TaskQueue* queue = nullptr;
};

Gate& gate() {
    static Gate instance;
    return instance;
}

bool post(Gate& g, std::string name, std::string argument) {
    if (g.queue == nullptr || !isNativeCallback(name)) {
        return false;
    }
    g.queue->post([name = std::move(name), argument = std::move(argument)] {
        dispatchNativeCallback(name, argument);
    });
    return true;
}

// In a turn, so the game cannot end meanwhile.
bool runNowOrPost(Gate& g, std::string name, std::string argument) {
    std::unique_lock lock(g.mutex);
    if (g.queue == nullptr) {
        return false;
    }
    if (isInsideHostCall()) {
        return post(g, std::move(name), std::move(argument));
    }
    lock.unlock(); // the callback may call the host, which may call back
    return dispatchNativeCallback(name, argument);
}

} // namespace

void openCallbackGate(engine::TaskQueue& gameQueue) {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.queue = &gameQueue;
}

void closeCallbackGate() {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.queue = nullptr;
}

bool deliverToGame(std::string name, std::string argument) {
    Gate& g = gate();
    if (insideGameTurn()) {
        return runNowOrPost(g, std::move(name), std::move(argument));
    }
    if (onGameThread()) {
        GameTurn turn; // waits while another thread ends the game or reads a dump
        return runNowOrPost(g, std::move(name), std::move(argument));
    }
    std::lock_guard lock(g.mutex);
    return post(g, std::move(name), std::move(argument));
}

} // namespace platform::jni
