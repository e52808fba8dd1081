// The lobby's nodes, laid out on the whole extended view.
#include <cstdio>
#include <string>

#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "layout/design_space.h"
#include "layout/lobby_layout.h"
#include "layout/screen_adaptation.h"
#include "lobby/level_screen.h"
#include "lobby/level_screen_nodes.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

// The title's 14 frames take 14 x 0.15 = 2.1 seconds, before the one-second pause.
constexpr float kTitleFrameSeconds = 0.15f;
constexpr float kAvatarFrameSeconds = 0.2f;

using namespace lobby_nodes;

} // namespace

engine::Sprite* LevelScreen::addSprite(const char* image, engine::Vec2 designPoint, int z) {
    // The qualified name is needed: a plain addSprite would find this member first and not the
    // free function.
    return lobby_nodes::addSprite(*this, image, designPoint, z);
}

// Must run before buildKeyFocus, which copies the button pointers set here and dereferences the
// carousel's arrows.
void LevelScreen::buildLayout() {
    lobbyBackground = addChild(std::make_unique<engine::Sprite>("Level_bg.png"));
    // Placed by the view's own size and with its own scale, not through addSprite, which takes a
    // design point and applies the plain sprite scale.
    lobbyBackground->setPosition(ViewResolutionSize.width * 0.5f, ViewResolutionSize.height * 0.5f);
    lobbyBackground->setScale(BackgroundScale);

    buildTitle();
    buildTopButtons();
    carousel_.build(*this);
    buildAvatar();
    buildTotals();
    playButton = addSprite("Level_btn_Play.png", lobby_layout::kPlayButton);
    wheelButton_.build(*this);
    // The first allowance goes into the panel's caption, the second onto its badge.
    videoButton_.build(*this, session_.allowances.earnCoinForVideoShow,
                       session_.allowances.avalableNoOfChanceToViewVideo);
}

void LevelScreen::buildTitle() {
    auto* title = addSprite("Level_Title_1.png", lobby_layout::kTitle);
    title->runAction(framesWithPause("Level_Title_%d.png", 14, kTitleFrameSeconds));
    for (const char* ring : {"Level_Title_Back.png", "Level_Title_Front.png"}) {
        // The rings are children of the title, so kTitleRings is a point in the title's space, not
        // the screen's.
        auto* sprite = title->addChild(std::make_unique<engine::Sprite>(ring));
        sprite->setPosition(lobby_layout::kTitleRings);
        sprite->runAction(turnForever(15));
    }
}

void LevelScreen::buildTopButtons() {
    using namespace lobby_layout;
    const float top = kTopRowY - LongdeviceScaleYDiff;
    soundButton = addSprite(session_.audioSwitches.isMusicOn ? "Level_btn_Sound_On.png"
                                                             : "Level_btn_Sound_Off.png",
                            {kSoundButtonX, top});
    socialButton = addSprite("Level_btn_FaceBook.png", {kSocialButtonX, top});
    instructionsButton = addSprite("Level_btn_intruction.png", {kInstructionsButtonX, top});
    // The nudge is added after addSprite has converted the design point, so it counts in the
    // screen's units and is not converted itself.
    instructionsButton->setPosition(instructionsButton->position() +
                                    engine::Vec2{kInstructionsButtonNudge, 0});
    statisticsButton = addSprite("Level_btn_Statastics.png", {kStatisticsButtonX, top});
    statisticsButton->setPosition(statisticsButton->position() +
                                  engine::Vec2{kStatisticsButtonNudge, 0});
}

void LevelScreen::buildAvatar() {
    auto* avatar = addSprite("Image_Player_Status_Ani_1.png", lobby_layout::kAvatar);
    avatar->runAction(framesWithPause("Image_Player_Status_Ani_%d.png", 16, kAvatarFrameSeconds));
    // The child's position is in the avatar's space, hence the middle of the avatar's content and
    // not kAvatar again.
    avatar->addChild(std::make_unique<engine::Sprite>("Image_Player_Status.png"))
        ->setPosition(centreOf(*avatar));
}

void LevelScreen::buildTotals() {
    auto& bridge = session_.bridge();
    // Kept in a member because the entry check uses it later; the two wins below are only handed
    // on for display.
    lobbyBalance = bridge.GetAmountUserDefault(store_keys::kBalance);
    const int64_t biggestWin = bridge.GetAmountUserDefault(store_keys::kBiggetsWin);
    const int64_t lastWin = bridge.GetAmountUserDefault(store_keys::kLastWin);
    // All three amounts are int64_t, so a swapped order would still compile and put numbers under
    // the wrong captions.
    totals_.build(*this, biggestWin, lastWin, lobbyBalance);
}
