/*
 * Reads real time in milliseconds and starts the shifted clock at a chosen instant.
 */
#include "platform/desktop/adjustable_wall_clock.h"

namespace desktop {

// source_ is declared before offset_, so it is ready for this call. A start of 1000 with the
// source at 400 gives an offset of 600.
AdjustableWallClock::AdjustableWallClock(int64_t startMs, Source source)
    : source_(std::move(source)), offset_(startMs - source_()) {}

int64_t AdjustableWallClock::steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t AdjustableWallClock::systemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace desktop
