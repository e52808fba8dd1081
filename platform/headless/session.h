#pragma once
// What a script drives: the game and the front end it runs in. The headless runner and the
// desktop window hand the same script runner different ways of letting time pass.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/geometry.h"
#include "engine/system/wall_clock.h"

namespace runner {

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Lets `frames` frames of game time pass (headless: steps them at once; in a window: runs
    // the window that long). While the engine's frame loop is stopped (the
    // application is in the background) only the wall clock moves.
    virtual void passFrames(long frames) = 0;
    // Moves the wall clock forward (`clock +MS`) or sets it (`clock =MS`). No frame passes.
    virtual bool moveClock(bool absolute, int64_t ms, std::string& error) = 0;
    // Waits (real time, at most the given seconds) until no HTTP request is outstanding and
    // lets their answers reach the game at the next frame.
    virtual void settleHttp(double timeoutSeconds) = 0;
    // Renders the current frame to a PNG file.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    // The surface the game draws on changes to `pixels`, as a phone's does when it turns or
    // splits its screen. No frame passes.
    virtual bool resize(engine::Size pixels, std::string& error) {
        (void)pixels;
        error = "this front end draws on a window of its own; resize is for --headless runs";
        return false;
    }
};

// `clock +MS` / `clock =MS` on a clock that can be moved forward and set.
template <class Clock>
bool applyClockCommand(Clock& clock, bool absolute, int64_t ms, std::string& error) {
    if (!absolute) {
        if (ms > engine::kLatestWallClockMs - clock.nowMs()) {
            error = "the clock cannot move past the end of the year 9999";
            return false;
        }
        clock.advance(ms);
        return true;
    }
    if (ms < 0) {
        error = "the clock cannot be set before the epoch";
        return false;
    }
    if (ms > engine::kLatestWallClockMs) {
        error = "the clock cannot be set past the end of the year 9999";
        return false;
    }
    clock.set(ms);
    return true;
}

} // namespace runner
