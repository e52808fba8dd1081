/*
 * Serialises work on the game with one process-wide mutex; a per-thread depth count makes only the
 * outermost turn lock and unlock it, so nested turns do not deadlock.
 */
#include "platform/jni/game_turn.h"

#include <atomic>
#include <mutex>

namespace platform::jni {
namespace {

std::mutex gameLock;
thread_local int turnDepth = 0;
std::atomic<std::thread::id> gameThread{};

} // namespace

GameTurn::GameTurn() : outermost_(turnDepth == 0) {
    if (outermost_) {
        gameLock.lock();
    }
    ++turnDepth;
}

GameTurn::~GameTurn() {
    --turnDepth;
    if (outermost_) {
        gameLock.unlock();
    }
}

bool insideGameTurn() {
    return turnDepth > 0;
}

void makeThisTheGameThread() {
    gameThread.store(std::this_thread::get_id());
}

void forgetGameThread() {
    // A default-constructed id matches no running thread, so onGameThread() is then false
    // everywhere.
    gameThread.store(std::thread::id{});
}

bool onGameThread() {
    return gameThread.load() == std::this_thread::get_id();
}

} // namespace platform::jni
