#pragma once
// The native callbacks the host activity calls by their exported names.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {
class TaskQueue;
} // namespace engine

class GameSession;

// Game thread: runs the callback `name` with its optional text argument (the banner height of
// "resetviewscale", the identifier of "initscale") on `session`. Records the name in the activity
// log. False for a name the game does not export.
bool dispatchNativeCallback(GameSession& session, std::string_view name,
                            std::string_view argument = {});
// The same on the running game's session.
bool dispatchNativeCallback(std::string_view name, std::string_view argument = {});

// True for a name the game exports.
bool isNativeCallback(std::string_view name);

// The two values the host asks the game for; they come from the settings and are never logged.
std::string initScaleVal();
std::string initStartApp();

// Game thread: the text answer of a callback that answers with a string ("initScaleVal",
// "initStartApp"); std::nullopt for a name that answers with no string.
std::optional<std::string> nativeCallbackStringAnswer(std::string_view name);

// The one way work from any thread reaches the game thread, and the one rule for when it runs.
// Work runs at once when the calling thread may run game work now: by default the thread that
// built the router, outside a call the game made to the host (the host may call back from inside
// one); a front door whose game thread moves says itself who may (setMayRunNow). Any other work
// is posted to the engine's main queue, the only queue to the game thread, where HTTP answers,
// host callbacks and the host's touches and lifecycle calls wait together. The game thread runs
// what waits in the order it was posted, at the start of its next turn: the start of a frame,
// and in the host library the start of each of the host's calls on the game thread too.
class NativeCallbackRouter {
public:
    // Built on the game thread.
    explicit NativeCallbackRouter(engine::TaskQueue& gameQueue);

    // Any thread: whether the calling thread may run game work at this moment.
    void setMayRunNow(std::function<bool()> mayRunNow) { mayRunNow_ = std::move(mayRunNow); }
    bool mayRunNow() const;

    // Any thread: runs `work` now or posts it, by the rule above. True when it ran now.
    bool runOrPost(std::function<void()> work);
    // Any thread: posts `work` unless `limit` pieces of work wait already; false when dropped.
    bool post(std::function<void()> work, std::size_t limit);
    // Game thread, at the start of a turn: what waits, in its order.
    void runWaiting();

    // Any thread: the native callback `name`, by the rule above. False for an unknown name
    // (nothing is run or queued then).
    bool deliver(std::string name, std::string argument = {});

private:
    engine::TaskQueue& gameQueue_;
    const std::thread::id gameThread_;
    std::function<bool()> mayRunNow_; // empty: the thread that built the router
};
