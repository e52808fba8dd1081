/*
 * Keeps the end times of recent frames and the last frame's durations, and turns them into two
 * lines of text. The rate is simply the number of end times still held, so it is right only if
 * each frame is reported, in time order.
 */
#include "platform/desktop/frame_counter.h"

#include <algorithm>
#include <cstdio>

#include "platform/desktop/overlay_canvas.h"

namespace desktop {
namespace {

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000.0);
    return text;
}

} // namespace

void FrameCounter::frameEnded(double nowSeconds, double stepSeconds, double drawSeconds) {
    frameEnds_.push_back(nowSeconds);
    // A frame exactly one second old is dropped: after ends at 0.0, 0.5 and 1.0, two remain.
    while (!frameEnds_.empty() && frameEnds_.front() <= nowSeconds - 1.0)
        frameEnds_.pop_front();
    lastStepSeconds_ = stepSeconds;
    lastDrawSeconds_ = drawSeconds;
}

std::string FrameCounter::rateLine() const {
    return std::to_string(framesPerSecond()) + " fps";
}

std::string FrameCounter::timesLine() const {
    return "step " + milliseconds(lastStepSeconds_) + "  draw " + milliseconds(lastDrawSeconds_);
}

// Two short lines in the bottom-left corner, on a dark box, clear of the offline badge in the
// middle of the bottom edge.
void FrameCounter::draw(OverlayCanvas& canvas) const {
    if (!shown_)
        return;
    const int unit = std::max(8, canvas.size().width / 20);
    const int lineHeight = unit * 3 / 4;
    const SDL_Rect box{unit / 4, canvas.size().height - 2 * lineHeight - unit / 2, unit * 6,
                       2 * lineHeight + unit / 4};
    canvas.fill(box, {0, 0, 0, 170});
    const int centreX = box.x + box.w / 2;
    const int firstY = box.y + unit / 8 + lineHeight / 2;
    canvas.text(rateLine(), lineHeight * 4 / 5, {120, 255, 120, 255}, centreX, firstY);
    canvas.text(timesLine(), lineHeight * 3 / 5, {230, 230, 230, 255}, centreX,
                firstY + lineHeight);
}

} // namespace desktop
