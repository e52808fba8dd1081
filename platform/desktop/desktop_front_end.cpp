/*
 * Carries out the script runner's commands on the live window, by running its frame loop, moving
 * its clock or taking its picture.
 */
#include "platform/desktop/desktop_front_end.h"

#include "platform/desktop/adjustable_wall_clock.h"
#include "platform/desktop/frame_loop.h"

namespace desktop {

DesktopFrontEnd::DesktopFrontEnd(FrameLoop& loop, AdjustableWallClock& clock, HttpSettler settle)
    : loop_(loop), clock_(clock), settle_(std::move(settle)) {}

void DesktopFrontEnd::passFrames(long frames) {
    // The window is checked before each frame, so closing it ends a long wait early. Zero or
    // negative counts run nothing.
    for (long i = 0; i < frames && !loop_.isClosed(); ++i) {
        loop_.runFrame();
        loop_.waitForNextFrame();
    }
}

bool DesktopFrontEnd::moveClock(bool absolute, int64_t ms, std::string& error) {
    return runner::applyClockCommand(clock_, absolute, ms, error);
}

void DesktopFrontEnd::settleHttp(double timeoutSeconds) {
    if (settle_) {
        settle_(timeoutSeconds);
    }
    // One frame runs even when no settler was given.
    passFrames(1);
}

bool DesktopFrontEnd::screenshot(const std::string& file, std::string& error) {
    return loop_.screenshot(file, error);
}

} // namespace desktop
