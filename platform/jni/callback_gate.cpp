#include "platform/jni/callback_gate.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "app/native_callbacks.h"
#include "bridge/host_calls.h"
#include "engine/system/log.h"
#include "platform/jni/game_turn.h"

namespace platform::jni {
namespace {

// Lock order: the game lock (when held) before the gate's mutex, never the other way round.
struct Gate {
    std::mutex mutex;
    RouletteGame* game = nullptr;
    NativeCallbackRouter* router = nullptr;
    std::atomic<bool> reportedOverflow{false};
};

Gate& gate() {
    static Gate instance;
    return instance;
}

NativeCallbackRouter* openRouter(Gate& g, RouletteGame* game = nullptr) {
    std::lock_guard lock(g.mutex);
    return game == nullptr || game == g.game ? g.router : nullptr;
}

// `use` gets the router of the running game (of `game` when given), if any. On the game thread
// it is called in a turn, which starts with what waits; elsewhere under the gate's mutex, where
// the router's rule only posts.
template <class Use> bool throughTheGate(RouletteGame* game, Use&& use) {
    Gate& g = gate();
    if (onGameThread()) {
        GameTurn turn; // the game cannot end meanwhile
        NativeCallbackRouter* router = openRouter(g, game);
        if (router == nullptr) {
            return false;
        }
        if (turn.outermost()) {
            router->runWaiting();
        }
        return use(*router);
    }
    std::lock_guard lock(g.mutex);
    if (g.router == nullptr || (game != nullptr && game != g.game)) {
        return false;
    }
    return use(*g.router);
}

} // namespace

void openCallbackGate(RouletteGame* game, NativeCallbackRouter& router) {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    router.setMayRunNow(mayRunGameWorkNow);
    g.game = game;
    g.router = &router;
    g.reportedOverflow.store(false);
}

void closeCallbackGate() {
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.game = nullptr;
    g.router = nullptr;
}

bool mayRunGameWorkNow() {
    return onGameThread() && insideGameTurn() && !isInsideHostCall();
}

bool deliverToGame(std::string name, std::string argument) {
    return throughTheGate(nullptr, [&](NativeCallbackRouter& router) {
        return router.deliver(std::move(name), std::move(argument));
    });
}

bool handToGame(RouletteGame* game, const char* entry, std::function<void()> work, bool droppable) {
    if (game == nullptr) {
        return false;
    }
    return throughTheGate(game, [&](NativeCallbackRouter& router) {
        if (!droppable || router.mayRunNow()) {
            router.runOrPost(std::move(work));
            return true;
        }
        if (router.post(std::move(work), kMostWaiting)) {
            return true;
        }
        if (!gate().reportedOverflow.exchange(true)) {
            engine::logWarning("%s: %zu calls wait for the game thread already; dropped", entry,
                               kMostWaiting);
        }
        return false;
    });
}

void runWaitingWork() {
    if (NativeCallbackRouter* router = openRouter(gate())) {
        router->runWaiting();
    }
}

} // namespace platform::jni
