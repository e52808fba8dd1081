// Building the table screen: every node in the order the screen is made.
#include "table/phase_1.h"

#include <algorithm>
#include <string>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/file_system.h"
#include "layout/screen_adaptation.h"
#include "layout/table_layout.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/table_facts.h"
#include "table/bet_spots_data.h"
#include "table/chip_values.h"
#include "table/spot_highlights_data.h"
#include "table/wheel_pockets_data.h"

using engine::Vec2;
using namespace table_layout;

namespace {

using engine::numberedName;

engine::Sprite* addSprite(engine::Node& parent, const std::string& image, Vec2 at, int z = 0) {
    auto* sprite = parent.addChild(std::make_unique<engine::Sprite>(image), z);
    sprite->setPosition(at);
    return sprite;
}

void animateForever(engine::Sprite& sprite, const char* pattern, int count, float delay) {
    sprite.runAction(
        engine::repeatForever(engine::animate(engine::Animation::numbered(pattern, count, delay))));
}

} // namespace

Phase_1::Phase_1() = default;

Phase_1::~Phase_1() = default;

std::unique_ptr<engine::Scene> Phase_1::createScene() {
    auto scene = std::make_unique<engine::Scene>();
    if (auto table = create()) {
        scene->addChild(std::move(table));
    }
    return scene;
}

std::unique_ptr<Phase_1> Phase_1::create() {
    auto table = std::unique_ptr<Phase_1>(new Phase_1());
    if (!table->init()) {
        return nullptr;
    }
    return table;
}

bool Phase_1::init() {
    recentTag = 100;
    chipSpriteTag = 0;
    whichTable_ = which_phase;

    auto listener = std::make_unique<engine::TouchListener>();
    listener->onBegan = [this](const auto& touches) { onTouchesBegan(touches); };
    listener->onMoved = [this](const auto& touches) { onTouchesMoved(touches); };
    listener->onEnded = [this](const auto& touches) { onTouchesEnded(touches); };
    listener->onCancelled = [this](const auto& touches) { onTouchCancelled(touches); };
    touchListener = engine::Engine::current().input().addTouchListener(*this, std::move(listener));
    touchListener->setEnabled(true);

    buildGameLayer();
    buildWheelArea();
    buildHud();
    buildUpperButtons();
    buildChipPanel();
    buildHighlights();
    buildRecentPanel();

    auto keys = std::make_unique<engine::KeyListener>();
    keys->onReleased = [this](engine::Key key) { onKeyReleased(key); };
    engine::Engine::current().input().addKeyListener(*this, std::move(keys));

    const std::string levelFile =
        engine::Engine::current().files().writablePath() + "LevelInfo.plist";
    layout_ = BetLayout::fromLevelFile(levelFile);
    const uint64_t stored =
        static_cast<uint64_t>(CommanBridge::getInstance().GetAmountUserDefault("Balance"));
    bets_ = std::make_unique<TableBets>(layout_, whichTable_, stored);
    refreshBetLabels();

    rewardFlow.createRewardDonePopup();
    scheduleUpdate();
    startBannerSuppression();
    addAdSizeMarker();
    return true;
}

void Phase_1::buildGameLayer() {
    gameLayer = addChild(std::make_unique<engine::Layer>());
    gameLayer->setScale(1.0f);
    effects = gameLayer->addChild(std::make_unique<helper_class>(), kEffectsZ);
    help_phase_1 = effects;
    effects->Hint_main();
    gameLayer->setPosition(GameLayerPositionX, 0);

    tableBackground = addSprite(*gameLayer, "Play_area_bg.png", at(320, 0));
    tableBackground->setAnchorPoint({0.5f, 0});
    board = addSprite(*gameLayer, "Play_area_Board.png", at(320, 185));
    board->setAnchorPoint({0.5f, 0});
    board->setVisible(true);
}

void Phase_1::buildWheelArea() {
    resultDisplay = addSprite(*gameLayer, "Sping_display_1.png", at(322, 1403), 10);
    resultDisplay->setScale(0);
    const engine::Size display = resultDisplay->contentSize();
    resultRays =
        resultDisplay->addChild(std::make_unique<engine::Sprite>("Play_Area_Rayes.png"), -1);
    resultRays->setPosition(display.width / 2, display.height / 2);
    resultRays->setVisible(true);
    resultRays->runAction(engine::repeatForever(engine::rotateBy(10.0f, -360.0f)));
    resultLabel = resultDisplay->addChild(std::make_unique<engine::Label>("15", kFont, 100));
    resultLabel->setPosition(display.width / 2 - 7, display.height / 2);

    wheelBase = addSprite(*gameLayer, "Spin_ani_1.png", at(kWheelCentre.x, kWheelCentre.y));
    wheelFrame = addSprite(*gameLayer, "Spin_ani_1.png", at(kWheelCentre.x, kWheelCentre.y));
    wheelFrame->setOpacity(0);
    const engine::Size wheel = wheelBase->contentSize();
    wheelRotor = addSprite(*wheelBase, "Spin_ani_2.png", {wheel.width / 2, wheel.height / 2});
    ball = addSprite(*gameLayer, "Spin_ball.png", at(485, 1494));
    for (int pocket = 0; pocket < game::wheel_pockets::kPocketCount; ++pocket) {
        const auto point = game::wheel_pockets::pocketPoints[static_cast<std::size_t>(pocket)];
        auto* marker = addSprite(*wheelFrame, "Spin_ball.png",
                                 {static_cast<float>(point.x), static_cast<float>(point.y)});
        marker->setVisible(false);
        pocketMarkers[static_cast<std::size_t>(pocket)] = marker;
    }
}

void Phase_1::buildHud() {
    numberStrip = addSprite(*gameLayer, "Play_area_Number.png", at(319, 272));
    numberStrip->setAnchorPoint({0.5f, 0});
    for (Vec2 glow : {Vec2{113, 132}, Vec2{320, 132}, Vec2{530, 132}}) {
        addSprite(*gameLayer, "Play_area_Board_Bg.png", at(glow.x, glow.y));
        auto* frames = addSprite(*gameLayer, "Play_area_Board_Ani_1.png", at(glow.x, glow.y));
        animateForever(*frames, "Play_area_Board_Ani_%d.png", 8, 0.1f);
    }
    auto hudLabel = [this](const char* image, Vec2 box) {
        auto* sprite = addSprite(*gameLayer, image, at(box.x, box.y));
        auto* label = sprite->addChild(std::make_unique<engine::Label>("0", kFont, 25));
        label->setPosition(sprite->contentSize().width / 2, -21);
        return label;
    };
    balanceLabel = hudLabel("Play_area_Board_2.png", {112, 154});
    totalBetLabel = hudLabel("Play_area_Board_3.png", {315, 152});
    lastWinLabel = hudLabel("Play_area_Board_4.png", {528, 152});
    auto* spinGlow = addSprite(*gameLayer, "Upper_button_5_Ani_1.png", at(543, 223));
    animateForever(*spinGlow, "Upper_button_5_Ani_%d.png", 7, 0.1f);
}

void Phase_1::buildUpperButtons() {
    for (const UpperButton& button : kUpperButtons) {
        auto* sprite = addSprite(*gameLayer, numberedName("Upper_button_%d.png", button.number),
                                 at(button.position.x, button.position.y));
        upperButtons[static_cast<std::size_t>(button.number)] = sprite;
    }
    setEditButtonsEnabled(false);
}

void Phase_1::buildChipPanel() {
    chipPanel = addSprite(*gameLayer, "Chips_Popup_Back.png", at(142, 177));
    chipPanel->setAnchorPoint({0.05f, 0});
    chipPanel->setScale(0);
    auto* glow = addSprite(*chipPanel, "Chips_Popup_Ani_1.png", {142, 67});
    animateForever(*glow, "Chips_Popup_Ani_%d.png", 11, 0.2f);

    firstChip_ = std::max(1, firstChipIndex(whichTable_));
    chipPanelToggle = addSprite(*gameLayer, "Coin_main_BG.png", at(66, 227));
    currentChipSprite =
        addSprite(*gameLayer, numberedName("Coin_main_%d.png", firstChip_), at(66, 227));
    currentChipSprite->setVisible(true);
    for (std::size_t i = 0; i < chipButtons.size(); ++i) {
        auto* chip = addSprite(*chipPanel,
                               numberedName("Coin_main_%d.png", firstChip_ + static_cast<int>(i)),
                               kChipButtonPositions[i]);
        chip->setScale(0.8f);
        chipButtons[i] = chip;
    }
}

void Phase_1::buildHighlights() {
    namespace spots = game::bet_spots;
    for (int n = 1; n <= 50; ++n) {
        auto* highlight = addSprite(
            *gameLayer, numberedName("Shadow_sprite_%d.png", spots::highlightImage(n)), {});
        highlight->setAnchorPoint({0.5f, 0});
        if (n <= 36) {
            const auto point = spots::spotPoint(n);
            highlight->setPosition(at(static_cast<float>(point.x), static_cast<float>(point.y)));
        } else {
            const auto anchor = spots::highlightAnchor(n);
            highlight->setPosition(at(static_cast<float>(anchor.x), static_cast<float>(anchor.y)));
        }
        highlight->setVisible(false);
        highlightSprites[static_cast<std::size_t>(n)] = highlight;
    }
    touchCursor = gameLayer->addChild(std::make_unique<engine::Sprite>("Spin_ball.png"), 100);
    touchCursor->setAnchorPoint({0.5f, 0.05f});
    touchCursor->setScale(0.3f);
    touchCursor->setVisible(false);
}

void Phase_1::buildRecentPanel() {
    recentPanel = gameLayer->addChild(std::make_unique<engine::Layer>());
    addSprite(*recentPanel, "Play_area_Panel.png", {66, 664});
    recentTag = CommanBridge::getInstance().GetIntUserDefault("Display_tag");
    rebuildRecentColumn();
}

void Phase_1::startBannerSuppression() {
    unschedule("Hide_Banner_Continue");
    schedule("Hide_Banner_Continue", 0, [this](float) { Hide_Banner_Continue(); });
}

void Phase_1::restartBannerSuppression() {
    startBannerSuppression();
}

void Phase_1::Hide_Banner_Continue() {
    AdNetwork::getInstance().hideBannerAd();
}

void Phase_1::addAdSizeMarker() {
    auto* marker = addChild(std::make_unique<engine::Sprite>("Ad_Size.png"), 10000);
    marker->setAnchorPoint({0.5f, 1.0f});
    marker->setPosition(320 * ViewResolutionSize.width / screenSize.width, 0);
}
