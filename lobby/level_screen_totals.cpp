/*
 * Builds three columns of plate, caption and glow, then puts a number on each. The opening numbers
 * and later balance changes go through the same helper, so they are formatted and fitted alike.
 * The two wins are set once at build, while the balance can be replaced afterwards.
 */
#include "lobby/level_screen_totals.h"

#include <memory>

#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "layout/design_space.h"
#include "layout/label_fit.h"
#include "layout/lobby_layout.h"
#include "lobby/level_screen_nodes.h"
#include "state/amount_text.h"

using namespace lobby_nodes;

namespace {

constexpr float kTotalsGlowFrameSeconds = 0.2f;

// Shows a stored amount with its thousands apart, drawn smaller when it would leave its plate.
void showTotal(engine::Label& label, int64_t amount) {
    // The text goes in before the fitting, which has to work on the new number's width.
    label.setText(storedAmountText(amount));
    fitLabelWithin(label, lobby_layout::kTotalTextWidth * design::meanAxisFactor());
}

} // namespace

void LobbyTotals::build(engine::Node& screen, int64_t biggestWin, int64_t lastWin,
                        int64_t balance) {
    using namespace lobby_layout;
    // The order must match the columns of the kTotal arrays and the addTotal calls below: 0
    // biggest win, 1 last win, 2 balance.
    const char* captions[] = {"Level_Btn_Biggest_Win.png", "Level_Btn_Last_Win.png",
                              "Level_Btn_Net_Worth.png"};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        addSprite(screen, "Level_Btn_Back.png", {kTotalPlateX[at], kTotalPlateY});
        addSprite(screen, captions[i], {kTotalCaptionX[at], kTotalCaptionY});
        addSprite(screen, "Level_Btn_Ani_1.png", {kTotalGlowX[at], kTotalPlateY})
            ->runAction(framesWithPause("Level_Btn_Ani_%d.png", 9, kTotalsGlowFrameSeconds));
    }
    const auto addTotal = [&screen](int64_t value, engine::Vec2 at) {
        auto* label = screen.addChild(std::make_unique<engine::Label>("", kFont, 30));
        // Labels do not go through addSprite, so the design point is converted here.
        label->setPosition(design::onExtendedView(at.x, at.y));
        showTotal(*label, value);
        return label;
    };
    biggestWinLabel = addTotal(biggestWin, kTotalNumbers[0]);
    lastWinLabel = addTotal(lastWin, kTotalNumbers[1]);
    balanceLabel = addTotal(balance, kTotalNumbers[2]);
}

// Needs build to have run, as balanceLabel is null until then.
void LobbyTotals::showBalance(int64_t balance) {
    showTotal(*balanceLabel, balance);
}
