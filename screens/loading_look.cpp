/*
 * Builds the picture shared by two screens: a background at the back, then an animated spinner, a
 * plate and a progress bar in front. The nodes are added to the caller's screen, and only the bar
 * is handed back, because the caller decides how fast it fills.
 */
#include "screens/loading_look.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "layout/banner_backdrop.h"
#include "layout/design_space.h"
#include "layout/screen_adaptation.h"
#include "screens/loading_look_layout.h"

namespace layout = loading_look_layout;

namespace {

constexpr int kFrontZ = 10;
// Four frames of 0.25 s make a loop of one second, so the animation runs for about 1000 s, far
// longer than either screen stays up.
constexpr int kLoadingLoops = 1000;

engine::Animation loadingFrames() {
    engine::Animation animation;
    animation.frameDelay = 0.25f;
    for (int i = 1; i <= 4; ++i) {
        animation.frames.push_back("SP_Loading_" + std::to_string(i) + ".png");
    }
    return animation;
}

} // namespace

engine::ProgressBar* buildLoadingLook(engine::Node& screen) {
    auto* background = screen.addChild(std::make_unique<engine::Sprite>("SP_Bg.png"), 0);
    background->setPosition(design::onView(layout::kBackground.x, layout::kBackground.y));
    background->setScale(BackgroundScale);

    auto* spinner = screen.addChild(std::make_unique<engine::Sprite>("SP_Loading_1.png"), kFrontZ);
    spinner->setPosition(design::onView(layout::kSpinner.x, layout::kSpinner.y));
    spinner->runAction(engine::repeat(engine::animate(loadingFrames()), kLoadingLoops));

    // The plate shares the bar's position and z, and is added before it.
    screen.addChild(std::make_unique<engine::Sprite>("SP_Loading_Back.png"), kFrontZ)
        ->setPosition(design::onView(layout::kProgressBar.x, layout::kProgressBar.y));

    auto* bar =
        screen.addChild(std::make_unique<engine::ProgressBar>("SP_Loading_Progress.png"), kFrontZ);
    bar->setPosition(design::onView(layout::kProgressBar.x, layout::kProgressBar.y));
    // The midpoint on the left edge and a change rate along x only make the bar grow rightwards at
    // full height: at 50 % its left half shows.
    bar->setMidpoint({0, 0.5f});
    bar->setChangeRate({1, 0});
    bar->setPercentage(0);

    addBannerBackdrop(screen);
    return bar;
}
