/*
 * Builds the round's popup as one sprite that carries the title, amounts and sparkles as children,
 * so scaling or removing the sprite takes them all along. Each call discards the previous popup,
 * starts the motion and then fills in the new one; the outcome decides the title and whether the
 * sparkles start.
 */
#include "table/result_popup.h"
#include "state/amount_text.h"

#include <array>
#include <memory>
#include <string>

#include "engine/scene/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "layout/axis_factors.h"
#include "layout/table_layout.h"
#include "table/pop_in_and_out.h"

using engine::Vec2;
using namespace table_layout;

namespace {

// In seconds, between two springs of 0.5 each, so the whole motion lasts 3 seconds.
constexpr float kShownFor = 2.0f;
// Just after the 0.5 second spring, when the popup has reached full size.
constexpr float kSparklesAfter = 0.6f;

} // namespace

void ResultPopup::show(engine::Node& gameLayer, Outcome outcome, uint64_t bet, uint64_t win) {
    // The motion ends at scale 0 without removing the sprite, so the last popup is still in the
    // tree here, or may even be in mid-motion.
    if (resultPopup != nullptr) {
        resultPopup->removeFromParent();
    }
    resultPopup = gameLayer.addChild(std::make_unique<engine::Sprite>("Play_Area_Win_popup.png"),
                                     kResultPopupZ);
    resultPopup->setPosition(at(kResultPopupPosition.x, kResultPopupPosition.y));
    // The motion scales to 1, so the sprite has to start from nothing for it to spring up.
    resultPopup->setScale(0);
    resultPopup->runAction(popInAndOut(0, kShownFor));
    const engine::Size size = resultPopup->contentSize();
    const Vec2 centre = imageCentre(size);

    std::array<engine::ParticleSystem*, 5> sparkles{};
    const std::array<Vec2, 5> corners = {centre, Vec2{0, size.height}, Vec2{0, 0},
                                         Vec2{size.width, size.height}, Vec2{size.width, 0}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto* sparkle =
            resultPopup->addChild(std::make_unique<engine::ParticleSystem>("sparkel3.plist"));
        sparkle->setPosition(corners[i]);
        sparkle->setScale(meanAxisFactor());
        // Held back for every outcome; only a win resets the emitters later.
        sparkle->stopSystem();
        sparkles[i] = sparkle;
    }
    // An untitled round still shows its bet and win, only without a title.
    if (outcome != Outcome::Untitled) {
        auto* title = resultPopup->addChild(std::make_unique<engine::Label>(
            outcome == Outcome::Won ? "You Win" : "You Lost", kFont, 60));
        title->setPosition(centre + kResultTitleOffset);
        if (outcome == Outcome::Won) {
            // The callback runs after this method has returned, so it copies the array of
            // pointers. The emitters hang on the same popup as the title that runs the action.
            title->runAction(
                engine::sequence(engine::delay(kSparklesAfter), engine::callback([sparkles] {
                                     for (engine::ParticleSystem* sparkle : sparkles) {
                                         sparkle->resetSystem();
                                     }
                                 })));
        }
    }
    auto* betLabel = resultPopup->addChild(
        std::make_unique<engine::Label>("Bet :- " + amountText(bet), kFont, 35));
    betLabel->setPosition(centre);
    auto* winLabel = resultPopup->addChild(
        std::make_unique<engine::Label>("Win :- " + amountText(win), kFont, 35));
    winLabel->setPosition(centre + kResultWinOffset);
}
