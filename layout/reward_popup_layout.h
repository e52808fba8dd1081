#pragma once
// Where the reward popups put their images: design points of the 640 x 1136 design, in the
// container the screen centres in its view. The popups build from these, and the asset
// generator lays its review screens and overlap checks out from the same numbers. Positions that
// depend on an image's size are worked out here from the size, so both compute them alike.
#include "engine/scene/geometry.h"
#include "layout/image_centre.h"

namespace reward_popup_layout {

using engine::Size;
using engine::Vec2;

// Centre of the design, where the backdrop and the popup panels sit.
inline constexpr Vec2 kPopupCentre{320, 568};

// The video offer and the not-enough-chips offer: close and watch buttons.
inline constexpr Vec2 kVideoOfferClose{543, 732};
inline constexpr Vec2 kVideoOfferWatch{320, 498};
inline constexpr Vec2 kNotEnoughChipsClose{549, 738};
inline constexpr Vec2 kNotEnoughChipsWatch{444, 550};

// The loading panel: the plate at the centre with its spinner at the plate's centre; the row of
// frames 30 units below the plate's lower edge.
inline constexpr float kLoadingFramesBelowPlate = 30;
constexpr Vec2 loadingFramesPosition(Size plate) {
    return {kPopupCentre.x, kPopupCentre.y - plate.height / 2 - kLoadingFramesBelowPlate};
}

// The reward-done popup. Its header: the coin and the balance (drawn from its left edge).
inline constexpr Vec2 kHeaderCoin{230, 850};
inline constexpr Vec2 kHeaderBalance{300, 848};
// The panel at the centre; its back plate, behind it, in the panel's own space.
constexpr Vec2 panelBackPosition(Size panel) {
    return imageCentre(panel) + Vec2{-5, 60};
}
// The rewarded coin, with its light turning behind it, and the caption: where the popup is built,
// after a video with allowance left, after the video that used it up, and centred (a reduced or
// ended wait).
inline constexpr float kRewardLightScale = 0.8f;
inline constexpr Vec2 kRewardCoinAtBuild{230, 876};
inline constexpr Vec2 kRewardCoinWithAllowance{484, 627};
inline constexpr Vec2 kRewardCoinAllowanceUsedUp{484, 677};
inline constexpr Vec2 kCaptionWithAllowance{250, 640};
inline constexpr Vec2 kCaptionAllowanceUsedUp{250, 670};
inline constexpr Vec2 kCaptionCentred{320, 670};
inline constexpr Vec2 kCoinBox{320, 670};
inline constexpr Vec2 kTimeButton{320, 550};
// The buttons: watch again and reduce time share a place; the close button.
inline constexpr Vec2 kWatchAgainButton{320, 430};
inline constexpr Vec2 kReduceTimeButton{320, 430};
inline constexpr Vec2 kCloseButton{587, 754};
// On the watch-again button (its own space): the badge in from the top right corner, the caption
// and the video icon. On the reduce-time button: the video icon, at half size.
constexpr Vec2 watchAgainBadgePosition(Size button) {
    return {button.width - 18, button.height - 18};
}
constexpr Vec2 watchAgainCaptionPosition(Size button) {
    return {button.width * 0.55f, button.height * 0.28f};
}
inline constexpr float kWatchAgainBadgeTextSize = 36;
inline constexpr Vec2 kWatchAgainIcon{20, 60};
inline constexpr Vec2 kReduceTimeIcon{20, 90};
inline constexpr float kReduceTimeIconScale = 0.5f;

} // namespace reward_popup_layout
