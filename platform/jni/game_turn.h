#pragma once
// Who may touch the running game, and when. One game runs at a time, and every piece of work on
// it (a call of the C entry, a native callback run at once, the teardown) happens in a turn: with
// the game's lock held. The game thread is the thread of the host's surface, which steps the
// frames; it changes when the host makes its surface again on a new thread.
#include <thread>

namespace platform::jni {

// Holds the game lock for one piece of work, unless this thread holds it already (work started
// from inside another, for instance by a host method that the game called).
class GameTurn {
public:
    GameTurn();
    ~GameTurn();
    GameTurn(const GameTurn&) = delete;
    GameTurn& operator=(const GameTurn&) = delete;

    // False for a turn taken inside another turn of the same thread.
    bool outermost() const { return outermost_; }

private:
    bool outermost_;
};

// This thread is inside a turn.
bool insideGameTurn();

// The game thread from now on is the calling thread / no thread.
void makeThisTheGameThread();
void forgetGameThread();
bool onGameThread();

} // namespace platform::jni
