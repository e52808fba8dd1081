/*
 * Builds the wheel button with its endless turn and sparkle, and a panel for the countdown that
 * starts hidden. The panel's visibility is the one record of whether the countdown is on show.
 * build must run before the other methods, which use the nodes it makes.
 */
#include "lobby/level_screen_wheel_button.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/animation.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "layout/lobby_layout.h"
#include "layout/touch_hits.h"
#include "lobby/level_screen_nodes.h"

using namespace lobby_nodes;

void DailyWheelButton::build(engine::Node& screen) {
    addSprite(screen, "Level_Spiner_Back.png", lobby_layout::kWheelButtonBack)
        ->runAction(turnForever(10));
    addSprite(screen, "Level_Spiner_Chips.png", lobby_layout::kWheelButtonChips);

    spinWheelButton = addSprite(screen, "Level_Spiner_Front.png", lobby_layout::kWheelButtonFront);
    auto& random = engine::Engine::current().random();
    // Drawn into locals one by one, because C++ leaves the order in which function arguments are
    // evaluated open, and the draws must keep a fixed order.
    const float turnU = random.unitFloat();
    const float beforeU = random.unitFloat();
    const float afterU = random.unitFloat();
    // The draws are made once, so the cycle repeats unchanged. With all three at 0.5 it waits 0.75
    // seconds, turns for 6.5 and waits 0.625.
    spinWheelButton->runAction(engine::repeatForever(engine::sequence(
        engine::delay(0.5f + 0.5f * beforeU), engine::rotateBy(5 + 3 * turnU, -360),
        engine::delay(0.5f + 0.25f * afterU))));
    auto* sparkle =
        spinWheelButton->addChild(std::make_unique<engine::Sprite>("Level_Spiner_Ani_1.png"));
    // As a child of the wheel, the sparkle turns with it.
    sparkle->setPosition(centreOf(*spinWheelButton));
    sparkle->runAction(engine::repeatForever(
        engine::animate(engine::Animation::numbered("Level_Spiner_Ani_%d.png", 3, 0.25f))));

    spinPanel = addSprite(screen, "Level_Spiner_Panel.png", lobby_layout::kWheelButtonPanel);
    spinPanel->setVisible(false);
    spinCountdownLabel = spinPanel->addChild(whiteLabel("", 25, true));
    spinCountdownLabel->setPosition(centreOf(*spinPanel));
}

bool DailyWheelButton::hit(engine::Vec2 point) const {
    return hits(spinWheelButton, point);
}

// Leaves the text alone, so a panel shown this way has the last time set, or none before the first
// showCountdown.
void DailyWheelButton::setCountdownShown(bool shown) {
    spinPanel->setVisible(shown);
}

void DailyWheelButton::showCountdown(const std::string& timeLeft) {
    spinPanel->setVisible(true);
    spinCountdownLabel->setText(timeLeft);
}

bool DailyWheelButton::isCountdownShown() const {
    return spinPanel->isVisible();
}
