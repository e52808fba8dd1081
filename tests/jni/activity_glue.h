#pragma once
// The native glue of a host activity, calling the C entry as docs/android.md's lifecycle table
// says: the activity's own events on the UI thread (the test's main thread), the surface's on
// the GL renderer thread. Like a static of the app, the game handle outlives the activity.
#include <atomic>
#include <filesystem>
#include <string>

#include "display_clock.h"
#include "platform/jni/roulette_library.h"

namespace jnitest {

class ActivityGlue {
public:
    ActivityGlue(std::string settingsJson, std::filesystem::path dataDir);
    ~ActivityGlue(); // destroys a game left running

    RouletteGame* game() const { return game_.load(); }

    // UI thread.
    void onCreate();
    void onPause();
    void onResume();
    void onBackPressed();
    // The activity ends for good (not for a configuration change): the game ends with it.
    void onDestroy();
    // A touch at design point (x, y) of a 640 x 1136 layout shown on a surface `scale` times
    // that size; the library takes it on any thread.
    void tap(float x, float y, float scale);

    // GL thread.
    void onSurfaceCreated();
    void onSurfaceChanged(int width, int height);
    void onDrawFrame();
    void frames(int count);

private:
    std::string settingsJson_;
    std::string dataDir_;
    std::atomic<RouletteGame*> game_{nullptr};
    DisplayClock display_; // GL thread
};

} // namespace jnitest
