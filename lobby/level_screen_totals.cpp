#include "lobby/level_screen_totals.h"

#include <memory>
#include <string>

#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "layout/design_space.h"
#include "lobby/level_screen_nodes.h"

using namespace lobby_nodes;

namespace {

constexpr float kTotalsGlowFrameSeconds = 0.2f;

} // namespace

void LobbyTotals::build(engine::Node& screen, int biggestWin, int lastWin, int balance) {
    constexpr float plateX[] = {108, 323, 538};
    constexpr float captionX[] = {108, 323, 536};
    constexpr float glowX[] = {108, 322, 538};
    const char* captions[] = {"Level_Btn_Biggest_Win.png", "Level_Btn_Last_Win.png",
                              "Level_Btn_Net_Worth.png"};
    for (int i = 0; i < 3; ++i) {
        addSprite(screen, "Level_Btn_Back.png", {plateX[i], 335});
        addSprite(screen, captions[i], {captionX[i], 356});
        addSprite(screen, "Level_Btn_Ani_1.png", {glowX[i], 335})
            ->runAction(framesWithPause("Level_Btn_Ani_%d.png", 9, kTotalsGlowFrameSeconds));
    }
    const auto addTotal = [&screen](int value, engine::Vec2 at) {
        auto* label = screen.addChild(std::make_unique<engine::Label>(decimal(value), kFont, 30));
        label->setPosition(design::onExtendedView(at.x, at.y));
        return label;
    };
    biggestWinLabel = addTotal(biggestWin, {102, 322});
    lastWinLabel = addTotal(lastWin, {319, 322});
    balanceLabel = addTotal(balance, {534, 322});
}

void LobbyTotals::showBalance(int balance) {
    balanceLabel->setText(std::to_string(balance));
}
