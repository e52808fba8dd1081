#include "platform/desktop/video_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/overlay_canvas.h"

namespace desktop {
namespace {

constexpr SDL_Color kScreen{12, 16, 28, 255};
constexpr SDL_Color kPanel{34, 46, 78, 255};
constexpr SDL_Color kText{240, 240, 240, 255};
constexpr SDL_Color kAccent{255, 196, 64, 255};

SDL_Rect toSdl(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

const char* titleOf(VideoKind kind) {
    switch (kind) {
    case VideoKind::Rewarded:
        return "Rewarded video";
    case VideoKind::Interstitial:
        return "Advertisement";
    case VideoKind::AppOpen:
        break;
    }
    // Shown as the game opens, on the first launch as on any other.
    return "App-open ad";
}

} // namespace

// Either callback may be empty, as each is tested before it is called. The clock begins at
// `startSeconds`, so nothing has elapsed before the first update.
VideoOverlay::VideoOverlay(VideoKind kind, PixelSize picture, double startSeconds,
                           double lengthSeconds, Events events)
    : kind_(kind), picture_(picture), start_(startSeconds), length_(lengthSeconds),
      now_(startSeconds), events_(std::move(events)) {}

void VideoOverlay::update(double nowSeconds) {
    // The clock never runs backwards, so an earlier time cannot refill the countdown. With start
    // 10 and length 5, the video counts as played from 15 on.
    now_ = std::max(now_, nowSeconds);
    if (played_ || closed_ || now_ - start_ < length_) {
        return;
    }
    // Set before the callback, so an update made from inside it cannot grant the reward twice.
    played_ = true;
    if (kind_ == VideoKind::Rewarded && events_.onReward) {
        events_.onReward();
    }
}

bool VideoOverlay::canClose() const {
    return kind_ != VideoKind::Interstitial || played_;
}

int VideoOverlay::secondsLeft() const {
    // 2.3 s into a 5 s video leaves 2.7, shown as 3; past the end the result stays at 0.
    return std::max(0, static_cast<int>(std::ceil(length_ - (now_ - start_))));
}

// A picture 720 wide gives a side of 80, a margin of 26 and x = 614. The size is the one given at
// construction, so it must match the canvas that draw lays the rest out on.
PixelRect VideoOverlay::closeButton() const {
    const int side = std::max(24, picture_.width / 9);
    const int margin = side / 3;
    return {picture_.width - side - margin, margin, side, side};
}

void VideoOverlay::close() {
    if (closed_) {
        return;
    }
    // Marked closed before onClose runs, so a callback that leads back here returns at once.
    closed_ = true;
    if (events_.onClose) {
        events_.onClose();
    }
}

void VideoOverlay::tap(engine::Vec2 pixel) {
    if (canClose() && boxContains(closeButton(), pixel)) {
        close();
    }
}

void VideoOverlay::back() {
    if (canClose()) {
        close();
    }
}

void VideoOverlay::draw(OverlayCanvas& canvas) const {
    const PixelSize size = canvas.size();
    const int unit = std::max(8, size.width / 20);
    canvas.fill({0, 0, size.width, size.height}, kScreen);
    const SDL_Rect panel{unit, size.height / 3, size.width - 2 * unit, size.height / 3};
    canvas.fill(panel, kPanel);
    const int centreX = size.width / 2;
    canvas.text(titleOf(kind_), unit * 3 / 2, kAccent, centreX, panel.y + unit * 2);
    // The "video": a bar that fills while it plays.
    const double shown = length_ > 0 ? std::clamp((now_ - start_) / length_, 0.0, 1.0) : 1.0;
    const SDL_Rect track{panel.x + unit, panel.y + panel.h / 2, panel.w - 2 * unit, unit / 2};
    canvas.fill(track, {70, 84, 120, 255});
    canvas.fill({track.x, track.y, static_cast<int>(track.w * shown), track.h}, kAccent);
    std::string status;
    if (!played_) {
        status = (kind_ == VideoKind::Rewarded ? "Reward in " : "Ends in ") +
                 std::to_string(secondsLeft()) + " s";
    } else {
        status = kind_ == VideoKind::Rewarded ? "Reward earned - close the video" : "Close the ad";
    }
    canvas.text(status, unit, kText, centreX, panel.y + panel.h - unit * 2);
    // Drawn under the same condition and from the same rectangle that tap tests, so the button
    // appears just when a tap on it would work.
    if (canClose()) {
        const PixelRect button = closeButton();
        canvas.fill(toSdl(button), {0, 0, 0, 200});
        canvas.frame(toSdl(button), kText, std::max(2, unit / 8));
        canvas.text("X", button.height * 2 / 3, kText, button.x + button.width / 2,
                    button.y + button.height / 2);
    }
}

} // namespace desktop
