/*
 * Builds the instruction pages with their buttons and answers touches and the back key. init sets
 * up the background and listeners, then the content and buttons; all page sprites exist from then
 * on, and the scale decides which one is seen. onTouchBegan passes a tap to goHome,
 * openPrivacyPage or turnPage, and turnPage moves currentPage, updates the arrows and locks
 * touches for a moment. Input is also ignored while the background runs an action.
 */
#include "screens/instructions.h"

#include <nlohmann/json.hpp>
#include <string>

#include "bridge/game_services.h"
#include "bridge/game_settings.h"
#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/log.h"
#include "engine/system/platform_services.h"
#include "engine/system/random_source.h"
#include "layout/banner_backdrop.h"
#include "layout/button_looks.h"
#include "layout/design_space.h"
#include "layout/screen_adaptation.h"
#include "layout/touch_hits.h"
#include "screens/instructions_layout.h"
#include "session/game_session.h"

namespace {

namespace layout = instructions_layout;
constexpr float kPageButtonScale = layout::kPageButtonScale;
constexpr int kEffectsZ = 101;
// The platform's key code of the back button, for the log line.
constexpr int kBackKeyCode = 4;

std::string pageImage(int page) {
    return "Instructions_frame_" + std::to_string(page) + ".png";
}

engine::Animation titleFrames() {
    engine::Animation animation;
    animation.frameDelay = 0.25f;
    // Ten frames of 0.25 s make a loop of 2.5 s.
    for (int i = 1; i <= 10; ++i) {
        animation.frames.push_back("Instructions_text_" + std::to_string(i) + ".png");
    }
    return animation;
}

} // namespace

void Instructions::init() {
    auto* hints = addChild(std::make_unique<helper_class>(), kEffectsZ);
    hints->Hint_main();
    effects = hints;
    background = addChild(std::make_unique<engine::Sprite>("Instructions_bg.png"));
    background->setPosition(design::onView(layout::kBackground.x, layout::kBackground.y));
    background->setScale(design::backgroundScale());
    // This delay is a timer, not an effect: the touch and key handlers ignore input while the
    // background has a running action. Any other action put on the background would block input
    // too.
    background->runAction(engine::delay(kStartupGuardSeconds));

    touchListener =
        listenToTouches([this](const std::vector<engine::Touch>& t) { onTouchBegan(t); });
    keyListener = listenToKeyReleases([this](engine::Key key) {
        // Keys other than back reach the handler as -1, so the log line does not tell them apart.
        onKeyReleased(key == engine::Key::Back ? kBackKeyCode : -1, key == engine::Key::Back);
    });

    buildContent();
    buildButtons();
    addBannerBackdrop(*this);
}

void Instructions::buildContent() {
    content = addChild(std::make_unique<engine::Node>());
    const engine::Vec2 factors = design::axisFactors();
    content->setPosition(GameLayerPositionX * factors.x, GameLayerPositionY * factors.y);
    auto* title = content->addChild(std::make_unique<engine::Sprite>("Instructions_text_1.png"));
    title->setPosition(layout::kTitle);
    title->runAction(engine::repeatForever(engine::animate(titleFrames())));
    // Pages count from 1 to match the image names; slot 0 of the array stays null and must not be
    // used.
    for (int page = 1; page <= kPageCount; ++page) {
        pageSprites[page] = content->addChild(std::make_unique<engine::Sprite>(pageImage(page)));
        pageSprites[page]->setPosition(layout::kPage);
        pageSprites[page]->setScale(page == 1 ? 1.0f : 0.0f);
    }
}

void Instructions::buildButtons() {
    // The tall-device shift is taken off in design points, before onView converts the position.
    const float top = layout::kHomeButton.y - LongdeviceScaleYDiff;
    privacyButton = addChild(std::make_unique<engine::Sprite>("INstration_Btn_Privacy.png"));
    privacyButton->setPosition(
        design::onView(layout::kPrivacyButton.x, layout::kPrivacyButton.y - LongdeviceScaleYDiff));

    nextButton = addChild(std::make_unique<engine::Sprite>("Level_btn_Next.png"));
    nextButton->setPosition(design::onView(layout::kNextButton.x, layout::kNextButton.y));
    nextButton->setScale(kPageButtonScale);
    previousButton = addChild(std::make_unique<engine::Sprite>("Level_btn_Pre.png"));
    previousButton->setPosition(
        design::onView(layout::kPreviousButton.x, layout::kPreviousButton.y));
    previousButton->setScale(kPageButtonScale);
    // The screen opens on page 1, so there is nothing to go back to; the call also sets the
    // arrow's opacity, which the flag's initial value does not.
    setPreviousEnabled(false);

    const float m = design::meanAxisFactor();
    homeButton = addChild(std::make_unique<engine::Sprite>("Level_btn_Home.png"));
    homeButton->setPosition(design::onView(layout::kHomeButton.x, top));
    homeButton->setScale(m);
    // Drawn once, so every pulse of this button has the same pause: a draw of 0.4 gives 0.7 s.
    const float pause = 0.5f + 0.5f * engine::Engine::current().random().unitFloat();
    homeButton->runAction(engine::repeatForever(
        engine::sequence(engine::easeBackInOut(engine::scaleTo(0.5f, 0.9f * m)),
                         engine::easeBackInOut(engine::scaleTo(0.5f, m)), engine::delay(pause))));
}

void Instructions::onTouchBegan(const std::vector<engine::Touch>& touches) {
    // The empty check has to come first, as front() below needs at least one touch.
    if (touches.empty() || background->runningActionCount() > 0) {
        return;
    }
    const engine::Vec2 point = convertToNodeSpace(touches.front().location);
    if (hits(homeButton, point)) {
        // Touches stay off from here on, so a second tap during the fade cannot start another
        // scene change.
        touchListener->setEnabled(false);
        helper_class::Tap_sound();
        helper_class::Scale_in_out_once(homeButton);
        goHome();
        const float m = design::meanAxisFactor();
        homeButton->runAction(
            engine::sequence(engine::scaleTo(0.2f, 0.9f * m), engine::scaleTo(0.2f, m)));
    } else if (hits(privacyButton, point)) {
        openPrivacyPage();
    } else if (hits(nextButton, point) && nextEnabled_) {
        turnPage(+1);
    } else if (hits(previousButton, point) && previousEnabled_) {
        turnPage(-1);
    }
}

void Instructions::onKeyReleased(int keyCode, bool isBack) {
    if (background->runningActionCount() > 0) {
        return;
    }
    engine::logDebug("Key with keycode %d released", keyCode);
    if (isBack) {
        goHome();
    }
}

void Instructions::goHome() {
    engine::Engine::current().director().replaceSceneWithFade(
        session_.createScreen(ScreenName::Lobby));
}

void Instructions::openPrivacyPage() {
    helper_class::Tap_sound();
    helper_class::Scale_in_out_once(privacyButton);
    engine::Engine::current().urls().openUrl(session_.services().settings().privacyPageUrl);
}

void Instructions::turnPage(int step) {
    helper_class::Tap_sound();
    helper_class::Scale_in_out_2_once(step > 0 ? nextButton : previousButton, kPageButtonScale);
    // No range check here: the enabled flags keep the page within 1 to 4, because onTouchBegan
    // ignores an arrow that is switched off.
    currentPage += step;
    showPage(currentPage);
    // Each step changes just the arrow whose state can differ. Going 1 to 2 enables previous, 3 to
    // 4 disables next, 4 to 3 enables next and 2 to 1 disables previous. This relies on at least
    // three pages: with two, a step from first to last would disable next without enabling
    // previous.
    if (step > 0 && currentPage == kPageCount) {
        setNextEnabled(false);
    } else if (step > 0) {
        setPreviousEnabled(true);
    } else if (currentPage == 1) {
        setPreviousEnabled(false);
    } else {
        setNextEnabled(true);
    }
    lockAfterPageTurn();
}

// The flag and the opacity change together, so the arrow's look matches what onTouchBegan accepts.
void Instructions::setNextEnabled(bool enabled) {
    nextEnabled_ = enabled;
    nextButton->setOpacity(button_looks::opacityFor(enabled));
}

void Instructions::setPreviousEnabled(bool enabled) {
    previousEnabled_ = enabled;
    previousButton->setOpacity(button_looks::opacityFor(enabled));
}

void Instructions::showPage(int page) {
    // Clearing every page first means the caller need not say which one was on show.
    for (int n = 1; n <= kPageCount; ++n) {
        pageSprites[n]->setScale(0);
    }
    pageSprites[page]->setTexture(pageImage(page));
    pageSprites[page]->setScale(1);
}

void Instructions::lockAfterPageTurn() {
    touchListener->setEnabled(false);
    // Any pending unlock is dropped first, so the full half second counts from the latest page
    // turn.
    unschedule("setTouche");
    scheduleOnce("setTouche", kPageTurnLockSeconds,
                 [this](float) { touchListener->setEnabled(true); });
}

void Instructions::describeMembers(nlohmann::json& out) const {
    out["currentPage"] = currentPage;
}
