#pragma once
// How many of the game's fixed 1/60 s steps a host frame runs. A display refreshes at its own
// rate (30, 60, 90, 120, 144 Hz) and drops frames now and then; the game's timelines must run at
// the same real speed whatever the rate. Each frame runs as many whole steps as real time has
// passed since the last one, and carries what is left over to the next. After a stall at most
// kMostStepsAFrame steps catch up and the rest of the stall is dropped; after a pause (or any
// restart) the first frame runs one step and measures from there, so no time passes across it.
#include <cstdint>
#include <optional>

namespace platform::jni {

class FramePacer {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr int kMostStepsAFrame = 4;

    // The steps for a frame at `nowNanos` (a monotonic clock: System.nanoTime, Choreographer's
    // frame time, CLOCK_MONOTONIC). A clock standing still or going back runs no step.
    int stepsAt(int64_t nowNanos);
    // The next frame starts measuring afresh (the game paused, or its clock changed).
    void restart() { last_.reset(); }

private:
    std::optional<int64_t> last_;
    // Time carried, in units of 1/60 ns, so that a step is exactly 1e9 of them.
    int64_t carried_ = 0;
};

// CLOCK_MONOTONIC, the clock of System.nanoTime and of Choreographer's frame times.
int64_t monotonicNanos();

} // namespace platform::jni
