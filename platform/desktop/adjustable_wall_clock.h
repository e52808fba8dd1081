#pragma once
// The window's wall clock: real time, shifted by a fixed amount. It starts at a given instant
// (`--clock`) or at the system time, moves with real time, and a script may move it forward or
// set it (`clock +MS`, `clock =MS`).
#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/system/wall_clock.h"

namespace desktop {

class AdjustableWallClock final : public engine::WallClock {
public:
    // Milliseconds, any origin, never going back: real time, or the time a recorded session
    // gives the game.
    using Source = std::function<int64_t()>;
    explicit AdjustableWallClock(int64_t startMs, Source source = steadyMs);

    int64_t nowMs() const override { return source_() + offset_; }
    void advance(int64_t ms) { offset_ += ms; }
    void set(int64_t ms) { offset_ = ms - source_(); }

    static int64_t steadyMs();
    static int64_t systemMs();

private:
    Source source_;
    int64_t offset_;
};

} // namespace desktop
