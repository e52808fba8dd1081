#include "platform/jni/callback_gate.h"

#include <map>
#include <mutex>

#include "app/native_callbacks.h"

namespace platform::jni {
namespace {

// The names of the callbacks that answer with text.
constexpr std::string_view kAnsweringCallbacks[] = {"initScaleVal", "initStartApp"};

struct Gate {
    std::mutex mutex;
    NativeCallbackRouter* router = nullptr;
    // The game's answers, taken on the game thread when the gate opens (they come from the run's
    // settings, which do not change), so that any thread can read them.
    std::map<std::string, std::string, std::less<>> answers;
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

} // namespace

void openCallbackGate(NativeCallbackRouter& router) {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.router = &router;
    isGameThread = true;
    for (const auto name : kAnsweringCallbacks) {
        if (auto answer = nativeCallbackStringAnswer(name)) {
            g.answers.emplace(name, std::move(*answer));
        }
    }
}

void closeCallbackGate() {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.router = nullptr;
    isGameThread = false;
    g.answers.clear();
}

bool deliverToGame(std::string name, std::string argument) {
    Gate& g = gate();
    if (onGameThread()) {
        return g.router->deliver(std::move(name), std::move(argument));
    }
    std::lock_guard lock(g.mutex);
    return g.router != nullptr && g.router->deliver(std::move(name), std::move(argument));
}

std::optional<std::string> stringAnswerOfGame(std::string_view name) {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    const auto answer = g.answers.find(name);
    if (answer == g.answers.end()) {
        return std::nullopt;
    }
    return answer->second;
}

} // namespace platform::jni
