/*
 * Builds the loading picture when it is opened and leaves it to run by itself: the spinner and the
 * frames each repeat their own action until the panel is removed. Callers reach a shown panel
 * again through its tag.
 */
#include "rewards/loading_panel.h"

#include <memory>
#include <string>

#include "engine/scene/actions.h"
#include "engine/scene/sprite.h"
#include "rewards/popup_backdrop.h"

namespace {

// Gives MN_Loading_1.png to MN_Loading_4.png at 0.5 s each, so one pass takes 2 s. Image 0 is not
// a frame; it is the spinner.
engine::Animation loadingFrames() {
    engine::Animation animation;
    animation.frameDelay = LoadingPanel::kFrameSeconds;
    for (int i = 1; i <= LoadingPanel::kFrameCount; ++i)
        animation.frames.push_back("MN_Loading_" + std::to_string(i) + ".png");
    return animation;
}

} // namespace

LoadingPanel* LoadingPanel::open(engine::Node& screen, engine::Vec2 containerPosition) {
    return screen.addChild(std::unique_ptr<LoadingPanel>(new LoadingPanel(containerPosition)),
                           kZOrder, kTag);
}

LoadingPanel* LoadingPanel::find(const engine::Node& screen) {
    // A node of another type under the same tag also gives nullptr.
    return dynamic_cast<LoadingPanel*>(screen.childByTag(kTag));
}

LoadingPanel::LoadingPanel(engine::Vec2 containerPosition) {
    setPosition(containerPosition);
    addPopupBackdrop(*this);
    plate_ = addPopupSprite(*this, "MN_Loading_bg.png", kPopupCentre);

    // The plate must exist first, as its size places both the spinner and the frames. The spinner
    // is the plate's child, so its position is in the plate's own space.
    const engine::Size plateSize = plate_->contentSize();
    spinner_ = addPopupSprite(*plate_, "MN_Loading_0.png", imageCentre(plateSize));
    spinner_->runAction(engine::repeatForever(engine::rotateBy(1.0f, kSpinnerDegreesPerSecond)));

    const engine::Animation animation = loadingFrames();
    frames_ = addPopupSprite(*this, animation.frames.front().c_str(),
                             reward_popup_layout::loadingFramesPosition(plateSize));
    frames_->runAction(engine::repeatForever(engine::animate(animation)));
}

void LoadingPanel::close() {
    stopAllActions();
    removeFromParent();
}
