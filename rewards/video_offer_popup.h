#pragma once
// The popup that offers one rewarded video, opened from a screen's reward-video button and from
// the reward popup's watch-again and reduce-time buttons.
#include "layout/reward_popup_layout.h"
#include "rewards/offer_popup.h"

class VideoOfferPopup : public OfferPopup {
public:
    static constexpr int kTag = 6471;
    static constexpr Look kLook{kTag, "Video_popup_New.png", reward_popup_layout::kVideoOfferClose,
                                reward_popup_layout::kVideoOfferWatch};

    // Shows the popup on `screen` (or returns the one already shown); the design's container
    // sits at `containerPosition`. The screen keeps the pointer as a non-owning one.
    static VideoOfferPopup* open(engine::Node& screen, engine::Vec2 containerPosition) {
        return openOn<VideoOfferPopup>(screen, containerPosition);
    }
    // The popup shown on `screen`; nullptr when none.
    static VideoOfferPopup* find(const engine::Node& screen) {
        return findOn<VideoOfferPopup>(screen);
    }

private:
    friend class OfferPopup;
    explicit VideoOfferPopup(engine::Vec2 containerPosition)
        : OfferPopup(kLook, containerPosition) {}
};
