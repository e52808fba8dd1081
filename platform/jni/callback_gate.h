#pragma once
// Where the exported native methods find the running game. The host may call them on any of its
// threads at any time, also before the game exists and after it has ended: the gate lets a call
// through only while a game runs, and hands calls from other threads to the game thread's queue.
#include <optional>
#include <string>
#include <string_view>

class NativeCallbackRouter;

namespace platform::jni {

// Game thread: from now on callbacks go to `router`, the calling thread is the game thread, and
// the game's text answers are taken for any thread to read.
void openCallbackGate(NativeCallbackRouter& router);
// Game thread: no callback reaches the game any more; one being handed over finishes first.
void closeCallbackGate();

// Any thread: hands the callback to the game. False when no game runs or `name` is unknown.
bool deliverToGame(std::string name, std::string argument = {});

// Any thread: the text the game answers for "initScaleVal" or "initStartApp"; nullopt when no
// game runs.
std::optional<std::string> stringAnswerOfGame(std::string_view name);

} // namespace platform::jni
