#pragma once
// A popup that offers one rewarded video: a dark backdrop, a panel, a close button and a watch
// button over a screen. It handles no touches itself: the screen's touch handler hit-tests the
// two buttons while the popup is on screen, and the popup is found again by its tag.
#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Sprite;
}

class OfferPopup : public engine::Layer {
public:
    static constexpr int kZOrder = 10001;
    static constexpr float kLeaveDelaySeconds = 0.2f;
    static constexpr float kLeaveMoveSeconds = 0.75f;
    static constexpr engine::Vec2 kLeaveTarget{0, 1500};

    // What tells one offer popup from another.
    struct Look {
        int tag;
        const char* panelImage;
        engine::Vec2 closePosition; // design points
        engine::Vec2 watchPosition;
    };

    engine::Sprite* closeButton() const { return closeButton_; }
    engine::Sprite* watchButton() const { return watchButton_; }

    // Waits 0.2 s, slides up off the screen over 0.75 s and removes itself (0.95 s in all).
    void leave();
    bool isLeaving() const { return leaving_; }
    // Removes the popup at once (it is destroyed after the frame).
    void removeNow();

protected:
    OfferPopup(const Look& look, engine::Vec2 containerPosition);

    // The popup of type P on `screen`: the one already shown, or a new one added at z 10001
    // with its tag. A popup still sliding away is replaced, so that the tag finds the new one.
    template <class P> static P* openOn(engine::Node& screen, engine::Vec2 containerPosition) {
        if (auto* shown = dynamic_cast<P*>(screen.childByTag(P::kTag))) {
            if (!shown->isLeaving())
                return shown;
            shown->removeNow();
        }
        return screen.addChild(std::unique_ptr<P>(new P(containerPosition)), kZOrder, P::kTag);
    }
    // The popup of type P on `screen`; nullptr when none is shown.
    template <class P> static P* findOn(const engine::Node& screen) {
        return dynamic_cast<P*>(screen.childByTag(P::kTag));
    }

private:
    engine::Sprite* closeButton_ = nullptr;
    engine::Sprite* watchButton_ = nullptr;
    bool leaving_ = false;
};
