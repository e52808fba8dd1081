#pragma once
// Calls of the C entry made off the game thread (the back key and the activity's pause from the
// UI thread, touches), waiting for the game thread's next turn. Pushing never waits for the game:
// a host thread that the game thread is waiting for cannot deadlock against it.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

struct RouletteGame;

namespace platform::jni {

class JniGame;

struct PendingCall {
    const char* entry; // the C entry's name, for the log
    std::function<void(JniGame&)> work;
    bool droppable = false; // a touch: may be dropped when too many wait
};

class PendingCalls {
public:
    // More than this many calls waiting for one turn means a runaway host thread: further
    // touches are dropped (with one log line per game) rather than let the queue grow without
    // end. The activity's own calls (pause, resume, the back key) are always kept.
    static constexpr std::size_t kMaxWaiting = 1024;

    // Calls for `game` are taken from now on.
    void open(RouletteGame* game);
    // What waits is dropped; no call is taken any more.
    void close();
    // False when `game` is not the open one, or for a droppable call when kMaxWaiting calls wait
    // already.
    bool push(RouletteGame* game, PendingCall call);
    // The calls that waited, in the order they came; later ones wait for the next take.
    std::vector<PendingCall> take();

private:
    std::mutex mutex_;
    RouletteGame* game_ = nullptr;
    std::vector<PendingCall> calls_;
    bool reportedOverflow_ = false;
};

} // namespace platform::jni
