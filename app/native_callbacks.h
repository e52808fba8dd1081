#pragma once
// The native callbacks the host activity calls by their exported names.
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

// Where a host backend delivers its callbacks. Built on the game thread; deliver() may be called
// from any thread: on the game thread a callback runs at once (unless it arrives while the game
// is inside a host call, when it waits for the next frame like a callback from another thread),
// elsewhere it is queued onto the game thread.
class NativeCallbackRouter {
public:
    explicit NativeCallbackRouter(engine::TaskQueue& gameQueue);

    // False for an unknown name (nothing is queued then).
    bool deliver(std::string name, std::string argument = {});

private:
    engine::TaskQueue& gameQueue_;
    const std::thread::id gameThread_;
};
