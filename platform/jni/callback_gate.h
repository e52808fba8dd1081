#pragma once
// Where the host's calls from any thread find the running game: the native callbacks and the C
// entry's touches, back key, pause and resume. The host may call at any time, also before the
// game exists and after it has ended: the gate lets a call through only while a game runs, and
// then hands it to the game's NativeCallbackRouter, whose one rule says when it runs: at once on
// the game thread in a turn of its own (unless the game is inside one of its host calls), else
// posted to the engine's main queue, which the game thread runs in posting order at the start of
// its next turn. Nothing here waits for the game off the game thread.
#include <cstddef>
#include <functional>
#include <string>

class NativeCallbackRouter;
struct RouletteGame;

namespace platform::jni {

// In a turn: from now on calls go to `game`, through its router.
void openCallbackGate(RouletteGame* game, NativeCallbackRouter& router);
// In a turn: no call reaches the game any more; what waits is dropped with the game's queue.
void closeCallbackGate();

// Any thread: the rule for the library's game thread: only the game thread, inside a turn, and
// not inside a host call of the game.
bool mayRunGameWorkNow();

// Any thread: hands the callback to the game. False when no game runs or `name` is unknown.
bool deliverToGame(std::string name, std::string argument = {});
// Any thread: hands the C entry's `work` to `game`. False when `game` is not the running one,
// or when `droppable` work (a touch) finds kMostWaiting pieces of work waiting already (logged
// once a game).
inline constexpr std::size_t kMostWaiting = 1024;
bool handToGame(RouletteGame* game, const char* entry, std::function<void()> work, bool droppable);
// In a turn of the game thread: the work that waits, in its order.
void runWaitingWork();

} // namespace platform::jni
