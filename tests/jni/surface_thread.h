#pragma once
// A host's GL renderer thread, as a GLSurfaceView has one: it runs the work it is given, in
// order, until it ends with its surface, with a GL context of its own current (where the build
// has EGL's pbuffers). Each surface gets a new one.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace jnitest {

class SurfaceThread {
public:
    SurfaceThread();
    // Ends the thread once the work given so far is done.
    ~SurfaceThread();
    SurfaceThread(const SurfaceThread&) = delete;
    SurfaceThread& operator=(const SurfaceThread&) = delete;

    // Runs `work` on the thread and waits for it.
    void run(std::function<void()> work);
    // Gives `work` to the thread and goes on at once.
    void post(std::function<void()> work);

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> work_;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace jnitest
