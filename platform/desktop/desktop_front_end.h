#pragma once
// The script runner's front end on top of the window: `wait` lets real time pass with the
// window running, screenshots show the game's picture, the clock is the window's shifted real
// clock.
#include <functional>

#include "platform/headless/session.h"

namespace desktop {

class AdjustableWallClock;
class FrameLoop;

class DesktopFrontEnd final : public runner::FrontEnd {
public:
    using HttpSettler = std::function<void(double timeoutSeconds)>;

    DesktopFrontEnd(FrameLoop& loop, AdjustableWallClock& clock, HttpSettler settle);

    // Runs `frames` frames of the window (fewer when the window is closed meanwhile).
    void passFrames(long frames) override;
    bool moveClock(bool absolute, int64_t ms, std::string& error) override;
    void settleHttp(double timeoutSeconds) override;
    bool screenshot(const std::string& file, std::string& error) override;

private:
    FrameLoop& loop_;
    AdjustableWallClock& clock_;
    HttpSettler settle_;
};

} // namespace desktop
