#pragma once
// A full-screen ad video, as the phone's ad networks show one: it plays for a few seconds with a
// countdown. A rewarded video grants its reward when it has played to the end and can be closed
// at any time (early: no reward); an interstitial can be closed once it has played; an app-open
// ad can be closed at once.
#include <functional>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/overlay.h"

namespace desktop {

enum class VideoKind { Rewarded, Interstitial, AppOpen };

class VideoOverlay final : public Overlay {
public:
    struct Events {
        std::function<void()> onReward; // a rewarded video played to its end (once)
        std::function<void()> onClose;  // the video was closed (once)
    };

    VideoOverlay(VideoKind kind, PixelSize picture, double startSeconds, double lengthSeconds,
                 Events events);

    void update(double nowSeconds) override;
    void draw(OverlayCanvas& canvas) const override;
    void tap(engine::Vec2 pixel) override;
    void back() override;
    bool isClosed() const override { return closed_; }

    VideoKind kind() const { return kind_; }
    bool canClose() const;
    bool hasPlayed() const { return played_; }
    // Whole seconds left to play, rounded up.
    int secondsLeft() const;
    // The close button, in picture pixels.
    PixelRect closeButton() const;

private:
    void close();

    VideoKind kind_;
    PixelSize picture_;
    double start_;
    double length_;
    double now_;
    Events events_;
    bool played_ = false;
    bool closed_ = false;
};

} // namespace desktop
