#include "platform/jni/callback_gate.h"

#include <mutex>

#include "bridge/native_callbacks.h"

namespace platform::jni {
namespace {

struct Gate {
    std::mutex mutex;
    NativeCallbackRouter* router = nullptr;
};

// True on the thread that opened the gate, until it closes it.
thread_local bool isGameThread = false;

Gate& gate() {
    static Gate instance;
    return instance;
}

// Only the game thread opens and closes the gate, so it needs no lock to look; holding one while
// a callback runs there could deadlock against a host thread that waits for the game thread.
bool onGameThread() {
    return isGameThread;
}

std::string answerOf(std::string_view name) {
    return name == "initScaleVal" ? initScaleVal() : initStartApp();
}

} // namespace

void openCallbackGate(NativeCallbackRouter& router) {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.router = &router;
    isGameThread = true;
}

void closeCallbackGate() {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.router = nullptr;
    isGameThread = false;
}

bool deliverToGame(std::string name, std::string argument) {
    Gate& g = gate();
    if (onGameThread()) {
        return g.router->deliver(std::move(name), std::move(argument));
    }
    std::lock_guard lock(g.mutex);
    return g.router != nullptr && g.router->deliver(std::move(name), std::move(argument));
}

// The answers come from the run's settings, which stay as they are while the game runs; the
// lock orders a reader on another thread after the game's start and before its end.
std::optional<std::string> stringAnswerOfGame(std::string_view name) {
    if (name != "initScaleVal" && name != "initStartApp") {
        return std::nullopt;
    }
    Gate& g = gate();
    if (onGameThread()) {
        return answerOf(name);
    }
    std::lock_guard lock(g.mutex);
    if (g.router == nullptr) {
        return std::nullopt;
    }
    return answerOf(name);
}

} // namespace platform::jni
