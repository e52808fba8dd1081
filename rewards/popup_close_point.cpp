/*
 * Finds the close button to tap by asking for the video offer first and the not-enough-chips popup
 * second. A video offer that is leaving gives no point, so the second popup can still answer.
 */
#include "rewards/popup_close_point.h"

#include "engine/scene/sprite.h"
#include "layout/focus_frame.h"
#include "rewards/not_enough_chips_popup.h"
#include "rewards/video_offer_popup.h"

namespace {

std::optional<engine::Vec2> closePointOf(const OfferPopup* popup) {
    if (popup == nullptr || popup->isLeaving() || popup->closeButton() == nullptr) {
        return std::nullopt;
    }
    return worldCentreOf(*popup->closeButton());
}

} // namespace

std::optional<engine::Vec2> openPopupClosePoint(const engine::Node& screen) {
    if (auto point = closePointOf(VideoOfferPopup::find(screen))) {
        return point;
    }
    return closePointOf(NotEnoughChipsPopup::find(screen));
}
