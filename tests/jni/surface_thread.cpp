/*
 * Runs queued work in order on one thread: callers add to the deque under the mutex and signal,
 * and the loop takes one piece at a time.
 */
#include "surface_thread.h"

#include <future>
#include <memory>
#include <string>

#ifdef ROULETTE_JNI_TEST_EGL
#include "platform/gles/offscreen/egl_pbuffer.h"
#endif

namespace jnitest {

// `thread_` is the last member declared, so the mutex, queue and flag exist before loop() uses
// them.
SurfaceThread::SurfaceThread() : thread_([this] { loop(); }) {}

SurfaceThread::~SurfaceThread() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SurfaceThread::run(std::function<void()> work) {
    std::promise<void> done;
    // Capturing by reference holds because run() waits; called from this thread itself, it would
    // wait forever.
    post([&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

void SurfaceThread::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    changed_.notify_all();
}

void SurfaceThread::loop() {
#ifdef ROULETTE_JNI_TEST_EGL
    // The surface's context, current on its thread for the thread's life, as a GLSurfaceView's
    // renderer thread has it.
    std::string error;
    const auto context = gles::EglPbuffer::open(64, 64, error);
#endif
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return ending_ || !work_.empty(); });
            // Empty after the wait means ending, so queued work is finished first.
            if (work_.empty()) {
                return;
            }
            next = std::move(work_.front());
            work_.pop_front();
        }
        // Runs unlocked, so work may post more.
        next();
    }
}

} // namespace jnitest
