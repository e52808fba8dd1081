#pragma once
// Where the exported native methods find the running game. The host may call them on any of its
// threads at any time, also before the game exists and after it has ended: the gate lets a call
// through only while a game runs. On the game thread a callback runs at once, in a turn of its
// own (unless the game is inside one of its host calls); from any other thread it waits in the
// game's queue for the start of the next frame.
#include <string>

namespace engine {
class TaskQueue;
} // namespace engine

namespace platform::jni {

// In a turn: from now on callbacks go to the game whose frames drain `gameQueue`.
void openCallbackGate(engine::TaskQueue& gameQueue);
// In a turn: no callback reaches the game any more; one being handed over finishes first.
void closeCallbackGate();

// Any thread: hands the callback to the game. False when no game runs or `name` is unknown.
bool deliverToGame(std::string name, std::string argument = {});

} // namespace platform::jni
