#pragma once
// The frame counter the player can show with F3 (or --show-fps): frames per second over the last
// second, and how long the last frame's engine step and drawing took. Drawn by the window over
// everything else, on the desktop's overlay canvas; off by default.
#include <deque>
#include <string>

namespace desktop {

class OverlayCanvas;

class FrameCounter {
public:
    // A frame ended at `nowSeconds` (real time, any origin) after a step and a draw of the given
    // lengths.
    void frameEnded(double nowSeconds, double stepSeconds, double drawSeconds);

    void setShown(bool shown) { shown_ = shown; }
    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }

    // Frames that ended within the second before the last one ended.
    int framesPerSecond() const { return static_cast<int>(frameEnds_.size()); }
    // "60 fps" and "step 1.2 ms  draw 3.4 ms": the lines the counter shows.
    std::string rateLine() const;
    std::string timesLine() const;

    void draw(OverlayCanvas& canvas) const;

private:
    std::deque<double> frameEnds_;
    double lastStepSeconds_ = 0;
    double lastDrawSeconds_ = 0;
    bool shown_ = false;
};

} // namespace desktop
