/*
 * Runs the game without a window by stepping its frames in a plain loop, as fast as they compute.
 * Each frame first moves the virtual wall clock and then steps the engine, so game time depends on
 * the number of frames and not on real time. Waiting for HTTP and drawing are left to the two
 * functions given at construction, either of which may be empty.
 */
#include "platform/headless/headless_front_end.h"

#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "engine/system/wall_clock.h"

namespace runner {

HeadlessFrontEnd::HeadlessFrontEnd(engine::Engine& engine, engine::VirtualWallClock& clock,
                                   HttpSettler settle, Renderer render)
    : engine_(engine), clock_(clock), settle_(std::move(settle)), render_(std::move(render)) {}

// The wall clock follows game time exactly: after n frames it has moved n × 1000 / 60 ms,
// rounded down, with no drift however the frames are split between commands.
void HeadlessFrontEnd::advanceWallClockOneFrame() {
    // The step is the difference of two rounded totals, so the remainders are not lost: the totals
    // 16, 33, 50 give steps of 16, 17 and 17 ms, and 60 frames make 1000.
    ++framesOfWallTime_;
    const int64_t target = framesOfWallTime_ * 1000 / 60;
    clock_.advance(target - msFromFrames_);
    msFromFrames_ = target;
}

void HeadlessFrontEnd::passFrames(long frames) {
    for (long i = 0; i < frames; ++i) {
        advanceWallClockOneFrame();
        // Asked again for each frame, since a step may stop the loop; the clock moves on even
        // while it is stopped.
        if (engine_.frameLoopRunning())
            engine_.stepFrame();
    }
}

bool HeadlessFrontEnd::moveClock(bool absolute, int64_t ms, std::string& error) {
    return applyClockCommand(clock_, absolute, ms, error);
}

void HeadlessFrontEnd::settleHttp(double timeoutSeconds) {
    if (settle_)
        settle_(timeoutSeconds);
    // Passes with or without a settler, so this command also moves the wall clock by one frame.
    passFrames(1);
}

bool HeadlessFrontEnd::screenshot(const std::string& file, std::string& error) {
    if (!render_) {
        error = "this build has no renderer for screenshots";
        return false;
    }
    return render_(file, error);
}

bool HeadlessFrontEnd::resize(engine::Size pixels, std::string&) {
    engine_.view().setFrameSize(pixels);
    return true;
}

} // namespace runner
