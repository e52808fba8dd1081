#include "platform/jni/frame_pacer.h"

#include <algorithm>
#include <ctime>

namespace platform::jni {
namespace {

constexpr int64_t kStep = 1'000'000'000; // one step in units of 1/60 ns
// A frame that arrives a little early for its step still takes it: the displays' vsync times
// jitter around whole steps, and without this slack a 60 Hz display would alternate 0 and 2
// steps. The time taken early is owed to the next frame, so nothing drifts.
constexpr int64_t kSlack = kStep / 8;
// Beyond this a gap is a stall whatever the clock says (and the sums below cannot overflow).
constexpr int64_t kLongestGapNanos = int64_t{10} * 1'000'000'000;

} // namespace

int FramePacer::stepsAt(int64_t nowNanos) {
    if (!last_) {
        last_ = nowNanos;
        carried_ = 0;
        return 1;
    }
    const int64_t gap = nowNanos - *last_;
    if (gap <= 0) {
        return 0;
    }
    last_ = nowNanos;
    carried_ += std::min(gap, kLongestGapNanos) * kStepsPerSecond;
    const int64_t due = (carried_ + kSlack) / kStep;
    carried_ -= due * kStep;
    return static_cast<int>(std::min<int64_t>(due, kMostStepsAFrame));
}

int64_t monotonicNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

} // namespace platform::jni
