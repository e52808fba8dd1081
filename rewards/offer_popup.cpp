#include "rewards/offer_popup.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/sprite.h"
#include "rewards/popup_backdrop.h"

OfferPopup::OfferPopup(const Look& look, engine::Vec2 containerPosition) {
    // The design sits in a container centred in the extended view; the popup itself stays at
    // the origin, so that sliding it away moves it straight up.
    auto container = std::make_unique<engine::Node>();
    container->setPosition(containerPosition);
    engine::Node* design = addChild(std::move(container));
    addPopupBackdrop(*design);
    addPopupSprite(*design, look.panelImage, kPopupCentre);
    closeButton_ = addPopupSprite(*design, "EarnCoin_close.png", look.closePosition);
    watchButton_ = addPopupSprite(*design, "Popup_Watch_Vidseo.png", look.watchPosition);
}

void OfferPopup::leave() {
    leaving_ = true;
    stopAllActions();
    runAction(
        engine::sequence(engine::delay(kLeaveDelaySeconds),
                         engine::easeBackInOut(engine::moveTo(kLeaveMoveSeconds, kLeaveTarget)),
                         engine::removeSelf()));
}

void OfferPopup::removeNow() {
    leaving_ = true;
    stopAllActions();
    removeFromParent();
}
