#pragma once
// The popup that opens when the balance is too low for the chosen table or bet, and offers a
// rewarded video instead.
#include "layout/reward_popup_layout.h"
#include "rewards/offer_popup.h"

class NotEnoughChipsPopup : public OfferPopup {
public:
    static constexpr int kTag = 6470;
    static constexpr Look kLook{kTag, "Popup_POP.png", reward_popup_layout::kNotEnoughChipsClose,
                                reward_popup_layout::kNotEnoughChipsWatch};

    // Shows the popup on `screen` (or returns the one already shown); the design's container
    // sits at `containerPosition`. The screen keeps the pointer as a non-owning one.
    static NotEnoughChipsPopup* open(engine::Node& screen, engine::Vec2 containerPosition) {
        return openOn<NotEnoughChipsPopup>(screen, containerPosition);
    }
    // The popup shown on `screen`; nullptr when none.
    static NotEnoughChipsPopup* find(const engine::Node& screen) {
        return findOn<NotEnoughChipsPopup>(screen);
    }

private:
    friend class OfferPopup;
    explicit NotEnoughChipsPopup(engine::Vec2 containerPosition)
        : OfferPopup(kLook, containerPosition) {}
};
