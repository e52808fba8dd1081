// The lobby's nodes, laid out on the whole extended view.
#include <cstdio>
#include <string>

#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "layout/design_space.h"
#include "layout/screen_adaptation.h"
#include "lobby/level_screen.h"
#include "lobby/level_screen_nodes.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

constexpr float kTitleFrameSeconds = 0.15f;
constexpr float kAvatarFrameSeconds = 0.2f;

using engine::numberedName;
using lobby_nodes::framesWithPause;
using lobby_nodes::kFont;

std::string decimal(int value) {
    return numberedName("%d", value);
}

engine::ActionPtr turnForever(float seconds) {
    return engine::repeatForever(engine::rotateBy(seconds, -360));
}

std::unique_ptr<engine::Label> whiteLabel(const std::string& text, float size, bool bold) {
    auto label = std::make_unique<engine::Label>(text, kFont, size);
    label->setColor({255, 255, 255});
    label->setBold(bold);
    return label;
}

engine::Vec2 centreOf(const engine::Node& node) {
    return {node.contentSize().width * 0.5f, node.contentSize().height * 0.5f};
}

} // namespace

engine::Sprite* LevelScreen::addSprite(const char* image, engine::Vec2 designPoint, int z) {
    return lobby_nodes::addSprite(*this, image, designPoint, z);
}

void LevelScreen::buildLayout() {
    lobbyBackground = addChild(std::make_unique<engine::Sprite>("Level_bg.png"));
    lobbyBackground->setPosition(ViewResolutionSize.width * 0.5f, ViewResolutionSize.height * 0.5f);
    lobbyBackground->setScale(BackgroundScale);

    buildTitle();
    buildTopButtons();
    carousel_.build(*this);
    buildAvatar();
    buildTotals();
    playButton = addSprite("Level_btn_Play.png", {322, 178});
    buildSpinWheelButton();
    buildVideoButton();
}

void LevelScreen::buildTitle() {
    auto* title = addSprite("Level_Title_1.png", {325, 890});
    title->runAction(framesWithPause("Level_Title_%d.png", 14, kTitleFrameSeconds));
    for (const char* ring : {"Level_Title_Back.png", "Level_Title_Front.png"}) {
        auto* sprite = title->addChild(std::make_unique<engine::Sprite>(ring));
        sprite->setPosition(130, 61);
        sprite->runAction(turnForever(15));
    }
}

void LevelScreen::buildTopButtons() {
    const float top = 1083 - LongdeviceScaleYDiff;
    soundButton =
        addSprite(isMusicOn ? "Level_btn_Sound_On.png" : "Level_btn_Sound_Off.png", {66, top});
    socialButton = addSprite("Level_btn_FaceBook.png", {171, top});
    instructionsButton = addSprite("Level_btn_intruction.png", {359, top});
    instructionsButton->setPosition(instructionsButton->position() + engine::Vec2{24, 0});
    statisticsButton = addSprite("Level_btn_Statastics.png", {472, top});
    statisticsButton->setPosition(statisticsButton->position() + engine::Vec2{16, 0});
}

void LevelScreen::buildAvatar() {
    auto* avatar = addSprite("Image_Player_Status_Ani_1.png", {320, 364});
    avatar->runAction(framesWithPause("Image_Player_Status_Ani_%d.png", 16, kAvatarFrameSeconds));
    avatar->addChild(std::make_unique<engine::Sprite>("Image_Player_Status.png"))
        ->setPosition(centreOf(*avatar));
}

void LevelScreen::buildTotals() {
    auto& bridge = CommanBridge::getInstance();
    lobbyBalance = bridge.GetIntUserDefault(store_keys::kBalance);
    const int biggestWin = bridge.GetIntUserDefault(store_keys::kBiggetsWin);
    const int lastWin = bridge.GetIntUserDefault(store_keys::kLastWin);
    totals_.build(*this, biggestWin, lastWin, lobbyBalance);
}

void LevelScreen::buildSpinWheelButton() {
    addSprite("Level_Spiner_Back.png", {572, 160})->runAction(turnForever(10));
    addSprite("Level_Spiner_Chips.png", {572, 154});

    spinWheelButton = addSprite("Level_Spiner_Front.png", {576, 168});
    auto& random = engine::Engine::current().random();
    const float turnU = random.unitFloat();
    const float beforeU = random.unitFloat();
    const float afterU = random.unitFloat();
    spinWheelButton->runAction(engine::repeatForever(engine::sequence(
        engine::delay(0.5f + 0.5f * beforeU), engine::rotateBy(5 + 3 * turnU, -360),
        engine::delay(0.5f + 0.25f * afterU))));
    auto* sparkle =
        spinWheelButton->addChild(std::make_unique<engine::Sprite>("Level_Spiner_Ani_1.png"));
    sparkle->setPosition(centreOf(*spinWheelButton));
    sparkle->runAction(engine::repeatForever(
        engine::animate(engine::Animation::numbered("Level_Spiner_Ani_%d.png", 3, 0.25f))));

    spinPanel = addSprite("Level_Spiner_Panel.png", {572, 107});
    spinPanel->setVisible(false);
    spinCountdownLabel = spinPanel->addChild(whiteLabel("", 25, true));
    spinCountdownLabel->setPosition(centreOf(*spinPanel));
}

void LevelScreen::buildVideoButton() {
    addSprite("Level_Video_Btn_back.png", {64, 164})->runAction(turnForever(10));
    addSprite("Level_Video_Btn_Chip.png", {64, 164});
    videoButton = addSprite("Level_Video_Btn_Ani_1.png", {64, 164});
    videoButton->runAction(engine::repeatForever(
        engine::animate(engine::Animation::numbered("Level_Video_Btn_Ani_%d.png", 2, 0.5f))));

    auto* panel = addSprite("Level_Video_Btn_Panel.png", {70, 106});
    videoPanelLabel =
        panel->addChild(whiteLabel(numberedName("+ %d", earnCoinForVideoShow), 25, true));
    videoPanelLabel->setPosition(centreOf(*panel));
    // The badge sits on the panel's top-right corner.
    auto* badge = panel->addChild(std::make_unique<engine::Sprite>("MN_red.png"));
    badge->setScale(0.7f);
    badge->setPosition(panel->contentSize().width, panel->contentSize().height);
    videoChancesLabel =
        badge->addChild(whiteLabel(decimal(avalableNoOfChanceToViewVideo), 36, true));
    videoChancesLabel->setPosition(centreOf(*badge));
}
