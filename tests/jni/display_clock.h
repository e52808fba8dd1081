#pragma once
// The frame times a 60 Hz display would give the library (Choreographer's frameTimeNanos), so
// that a test's frames are the game's steps, one each, however fast the test runs them.
#include <cstdint>

namespace jnitest {

class DisplayClock {
public:
    static constexpr int64_t kFrameNanos = 16'666'667;

    // The time of the next frame.
    int64_t next() { return now_ += kFrameNanos; }

private:
    int64_t now_ = int64_t{1'000'000} * 1'000'000; // any start; 0 would mean "read the clock"
};

} // namespace jnitest
