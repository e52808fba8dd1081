/*
 * Puts the HUD's sprites and labels under the game layer once, then only rewrites the labels.
 * build() has to run first, since the updates go through label pointers that are null until it
 * sets them. The bet box changes at once, while the balance and last-win boxes also take timed
 * changes, run as actions on the label concerned.
 */
#include "table/table_hud.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "state/amount_text.h"
#include "table/table_nodes.h"

using engine::Vec2;
using namespace table_layout;
using table_nodes::addSprite;
using table_nodes::animateForever;

namespace {

constexpr float kLastWinShownFor = 3.0f;
// The widest an amount may run under its box (168 wide) before it is drawn smaller.
constexpr float kAmountWidth = 156.0f;

// Shows `amount` with its thousands apart, shrunk to fit its plate when it is long.
void showAmount(engine::Label& label, uint64_t amount) {
    label.setText(amountText(amount));
    // The scale is set on each call, so a short amount after a long one goes back to full size. A
    // text 208 wide gets 156 / 208 = 0.75.
    const float width = label.contentSize().width;
    label.setScale(width > kAmountWidth ? kAmountWidth / width : 1.0f);
}

} // namespace

void TableHud::build(engine::Node& gameLayer) {
    auto* numberStrip = addSprite(gameLayer, "Play_area_Number.png",
                                  at(kNumberStripPosition.x, kNumberStripPosition.y));
    numberStrip->setAnchorPoint({0.5f, 0});
    for (Vec2 glow : kHudGlowPositions) {
        addSprite(gameLayer, "Play_area_Board_Bg.png", at(glow.x, glow.y));
        auto* frames = addSprite(gameLayer, "Play_area_Board_Ani_1.png", at(glow.x, glow.y));
        animateForever(*frames, "Play_area_Board_Ani_%d.png", 8, 0.1f);
    }
    auto hudLabel = [&gameLayer](const char* image, Vec2 box) {
        auto* sprite = addSprite(gameLayer, image, at(box.x, box.y));
        auto* label = sprite->addChild(std::make_unique<engine::Label>("0", kFont, 25));
        // The label is a child of its box, so half the box's width centres it and the negative y
        // drops it below the box's lower edge.
        label->setPosition(sprite->contentSize().width / 2, -kHudCounterDrop);
        return label;
    };
    balanceLabel = hudLabel(kHudBoxes[0].image, kHudBoxes[0].position);
    totalBetLabel = hudLabel(kHudBoxes[1].image, kHudBoxes[1].position);
    lastWinLabel = hudLabel(kHudBoxes[2].image, kHudBoxes[2].position);
    const Vec2 spin = kUpperButtons[4].position; // the SPIN button glows
    auto* spinGlow = addSprite(gameLayer, "Upper_button_5_Ani_1.png", at(spin.x, spin.y));
    animateForever(*spinGlow, "Upper_button_5_Ani_%d.png", 7, 0.1f);
}

void TableHud::showBalanceAndBet(uint64_t balance, uint64_t totalBet) {
    showAmount(*balanceLabel, balance);
    showAmount(*totalBetLabel, totalBet);
}

void TableHud::showTotalBet(uint64_t totalBet) {
    showAmount(*totalBetLabel, totalBet);
}

void TableHud::showBalanceAfter(float delay, std::function<uint64_t()> balance) {
    // Dropping an earlier pending update leaves only the newest. The callable is kept until the
    // delay ends, so what it refers to must live that long.
    balanceLabel->stopAllActions();
    balanceLabel->runAction(
        engine::sequence(engine::delay(delay),
                         engine::callback([label = balanceLabel, balance = std::move(balance)] {
                             showAmount(*label, balance());
                         })));
}

void TableHud::showLastWinForAWhile(uint64_t win) {
    showAmount(*lastWinLabel, win);
    // An older countdown would blank a newer win early: with wins at 0 s and 2 s, the first would
    // write 0 at 3 s, one second into the second.
    lastWinLabel->stopAllActions();
    lastWinLabel->runAction(
        engine::sequence(engine::delay(kLastWinShownFor),
                         engine::callback([label = lastWinLabel] { showAmount(*label, 0); })));
}
