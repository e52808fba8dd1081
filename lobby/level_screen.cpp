#include "lobby/level_screen.h"

#include <nlohmann/json.hpp>

#include "ads/ad_network.h"
#include "app/game_app.h"
#include "app/game_settings.h"
#include "app/screen_adaptation.h"
#include "bridge/game_services.h"
#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "lobby/table_entry.h"
#include "rewards/not_enough_chips_popup.h"
#include "rewards/reward_done_popup.h"
#include "rewards/video_offer_popup.h"
#include "screens/design_space.h"
#include "screens/instructions.h"
#include "screens/loading_screen.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "stats/statastic.h"
#include "table/phase_1.h"

namespace {

constexpr uint8_t kEnabled = 255;
constexpr uint8_t kDimmed = 150;
// Touches stay off while a closed offer popup slides away.
constexpr float kOfferPopupCloseLockSeconds = 0.95f;
constexpr float kPressScale = 0.9f;
constexpr float kPressSeconds = 0.2f;
constexpr int kEffectsZ = 101;

engine::Director& director() {
    return engine::Engine::current().director();
}

// Scales a button down a little and back: the press of the sound button.
void press(engine::Node& button) {
    const float normal = button.scale();
    button.runAction(engine::sequence(engine::scaleTo(kPressSeconds, normal * kPressScale),
                                      engine::scaleTo(kPressSeconds, normal)));
}

} // namespace

LevelScreen::LevelScreen() = default;
LevelScreen::~LevelScreen() = default;

std::unique_ptr<engine::Scene> LevelScreen::createScene() {
    auto scene = std::make_unique<engine::Scene>();
    auto lobby = std::unique_ptr<LevelScreen>(new LevelScreen());
    lobby->init();
    scene->addChild(std::move(lobby));
    return scene;
}

void LevelScreen::init() {
    engine::Engine::current().audio().playMusic("bg_sound.mp3", true);
    GameApp::current().setMusicStatus(isMusicOn ? 1.0f : 0.0f);
    GameApp::current().setSoundStatus(isSoundOn ? 1.0f : 0.0f);

    which_phase = 1;
    tableIndex = 1;

    auto listener = std::make_unique<engine::TouchListener>();
    listener->onBegan = [this](const std::vector<engine::Touch>& touches) {
        onTouchBegan(touches);
    };
    touchListener = engine::Engine::current().input().addTouchListener(*this, std::move(listener));
    touchListener->setEnabled(true);
    auto* hints = addChild(std::make_unique<helper_class>(), kEffectsZ);
    hints->Hint_main();
    effects = help_level = hints;

    buildLayout();

    auto keys = std::make_unique<engine::KeyListener>();
    keys->onReleased = [this](engine::Key key) {
        if (key == engine::Key::Back) {
            onBackKey();
        }
    };
    keyListener = engine::Engine::current().input().addKeyListener(*this, std::move(keys));

    lobbyBackground->runAction(engine::delay(kStartupGuardSeconds));
    createRewardDonePopup();
    scheduleUpdate();
}

// --- Touch lock ---

void LevelScreen::setTouche(float dt) {
    touchListener->setEnabled(dt != 0);
}

void LevelScreen::setToucheOff(float delay) {
    touchListener->setEnabled(false);
    unschedule("setTouche");
    scheduleOnce("setTouche", delay, [this](float dt) { setTouche(dt); });
}

void LevelScreen::disableTouches() {
    touchListener->setEnabled(false);
    unschedule("setTouche");
}

// --- Touches and keys ---

void LevelScreen::clickAndBounce(engine::Node* button) {
    helper_class::Tap_sound();
    helper_class::Scale_in_out_once(button);
}

bool LevelScreen::isIdle(const engine::Node* node) {
    return node->runningActionCount() == 0;
}

bool LevelScreen::hits(const engine::Node* node, engine::Vec2 point) {
    return node->hasArea() && node->boundingBox().containsPoint(point);
}

bool LevelScreen::isStartupGuardRunning() const {
    return lobbyBackground->runningActionCount() > 0;
}

bool LevelScreen::isRewardDonePopupOpen() const {
    return rewardDonePopup && rewardDonePopup->isOpen();
}

void LevelScreen::onTouchBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || isRewardDonePopupOpen()) {
        return;
    }
    const engine::Vec2 world = touches.front().location;
    if (routePopupTouch(world) || isStartupGuardRunning()) {
        return;
    }
    routeButtonTouch(convertToNodeSpace(world));
}

// An open video-offer or not-enough-chips popup takes the touch, whatever it hits.
bool LevelScreen::routePopupTouch(engine::Vec2 worldPoint) {
    OfferPopup* popup = VideoOfferPopup::find(*this);
    if (popup == nullptr) {
        popup = NotEnoughChipsPopup::find(*this);
    }
    if (popup == nullptr) {
        return false;
    }
    if (popup->closeButton()->containsWorldPoint(worldPoint)) {
        closeOfferPopup(*popup);
    } else if (popup->watchButton()->containsWorldPoint(worldPoint)) {
        watchOfferedVideo(*popup);
    }
    return true;
}

void LevelScreen::closeOfferPopup(OfferPopup& popup) {
    clickAndBounce(popup.closeButton());
    popup.leave();
    setToucheOff(kOfferPopupCloseLockSeconds);
}

bool LevelScreen::routeButtonTouch(engine::Vec2 point) {
    if (hits(soundButton, point)) {
        toggleSound();
    } else if (hits(nextButton, point) && nextButton->opacity() == kEnabled) {
        showNextTable();
    } else if (hits(prevButton, point) && prevButton->opacity() == kEnabled) {
        showPreviousTable();
    } else if (hits(playButton, point)) {
        tryEnterTable();
    } else if (hits(instructionsButton, point) && isIdle(instructionsButton)) {
        openInstructions();
    } else if (hits(videoButton, point)) {
        clickAndBounce(videoButton);
        Create_Video_popup();
    } else if (hits(spinWheelButton, point)) {
        openDailyWheel();
    } else if (hits(statisticsButton, point) && isIdle(statisticsButton)) {
        openStatistics();
    } else if (hits(socialButton, point) && isIdle(socialButton) &&
               socialButton->opacity() == kEnabled) {
        openSocialPage();
    } else {
        return false;
    }
    return true;
}

void LevelScreen::onBackKey() {
    if (isRewardDonePopupOpen()) {
        rewardDonePopup->hide();
        return;
    }
    CommanBridge::getInstance().showExitDialog();
}

// --- The buttons ---

void LevelScreen::toggleSound() {
    clickAndBounce(soundButton);
    press(*soundButton);
    const float on = isMusicOn ? 0.0f : 1.0f;
    soundButton->setTexture(on != 0 ? "Level_btn_Sound_On.png" : "Level_btn_Sound_Off.png");
    GameApp::current().setMusicStatus(on);
    GameApp::current().setSoundStatus(on);
}

void LevelScreen::showTable(int index) {
    for (int n = 1; n <= lobby::kTableCount; ++n) {
        tableSprites[n]->setScale(0);
    }
    tableSprites[index]->setTexture("Level_Table_" + std::to_string(index) + ".png");
    tableSprites[index]->setScale(design::meanAxisFactor());
}

void LevelScreen::showNextTable() {
    clickAndBounce(nextButton);
    ++tableIndex;
    ++which_phase;
    showTable(tableIndex);
    if (tableIndex == lobby::kTableCount) {
        nextButton->setOpacity(kDimmed);
    } else {
        prevButton->setOpacity(kEnabled);
    }
    setToucheOff(kArrowLockSeconds);
}

void LevelScreen::showPreviousTable() {
    clickAndBounce(prevButton);
    --tableIndex;
    --which_phase;
    showTable(tableIndex);
    if (tableIndex == 1) {
        prevButton->setOpacity(kDimmed);
    } else {
        nextButton->setOpacity(kEnabled);
    }
    setToucheOff(kArrowLockSeconds);
}

void LevelScreen::tryEnterTable() {
    clickAndBounce(playButton);
    if (lobby::canEnterTable(which_phase, lobbyBalance)) {
        disableTouches();
        scheduleOnce("goToLevel", kEntrySeconds, [this](float dt) { goToLevel(dt); });
        return;
    }
    createNotEnoughChipsPopup();
    setToucheOff(kRefusedEntryLockSeconds);
}

void LevelScreen::goToLevel(float) {
    director().replaceScene(Phase_1::createScene());
}

void LevelScreen::openInstructions() {
    clickAndBounce(instructionsButton);
    disableTouches();
    if (AdNetwork::getInstance().isShowFullAd()) {
        director().replaceScene(Loading_Screen::createScene(Loading_Screen::kInstructions));
    } else {
        director().replaceSceneWithFade(Instructions::createScene());
    }
}

void LevelScreen::openStatistics() {
    clickAndBounce(statisticsButton);
    disableTouches();
    if (AdNetwork::getInstance().isShowFullAd()) {
        director().replaceScene(Loading_Screen::createScene(Loading_Screen::kStatistics));
    } else {
        director().replaceSceneWithFade(Statastic::createScene());
    }
}

void LevelScreen::openSocialPage() {
    clickAndBounce(socialButton);
    engine::Engine::current().urls().openUrl(GameServices::current().settings().socialPageUrl);
}

// The daily wheel is pushed over the lobby from here.
void LevelScreen::openDailyWheel() {
    helper_class::Tap_sound();
}

// --- Popups ---

engine::Vec2 LevelScreen::popupContainerPosition() const {
    return {GameLayerPositionX, GameLayerPositionY};
}

void LevelScreen::Create_Video_popup() {
    VideoOfferPopup::open(*this, popupContainerPosition());
}

void LevelScreen::createNotEnoughChipsPopup() {
    NotEnoughChipsPopup::open(*this, popupContainerPosition());
}

// The reward-video request from the offer popups' watch buttons comes with the reward flow.
void LevelScreen::watchOfferedVideo(OfferPopup&) {}

void LevelScreen::createRewardDonePopup() {
    const RewardDoneView initial{std::to_string(lobbyBalance), earnCoinForVideoShow,
                                 avalableNoOfChanceToViewVideo};
    rewardDonePopup = std::make_unique<RewardDonePopup>(*this, popupContainerPosition(), initial);
    rewardDonePopup->hide();
    rewardDonePopup->onButton = [this](int tag, engine::MenuItem& item) {
        onRewardDoneButton(tag, item);
    };
}

// Watch again and reduce time start a video with the reward flow; close is handled here.
void LevelScreen::onRewardDoneButton(int tag, engine::Node& item) {
    if (tag != RewardDonePopup::kCloseTag) {
        return;
    }
    helper_class::Scale_in_out_once(&item);
    if (AdNetwork::hasInstance()) {
        AdNetwork::getInstance().rewardAdStatus = -1;
    }
    rewardDonePopup->hide();
}

// --- Per frame ---

void LevelScreen::update(float) {
    refreshBalanceAfterDailyWheel();
    refreshSpinPanel();
}

void LevelScreen::refreshBalance() {
    lobbyBalance = CommanBridge::getInstance().GetIntUserDefault("Balance");
    balanceLabel->setText(std::to_string(lobbyBalance));
}

void LevelScreen::refreshBalanceAfterDailyWheel() {
    if (Is_Check_Spin == 1) {
        refreshBalance();
        Is_Check_Spin = 2;
    }
}

void LevelScreen::refreshSpinPanel() {
    spinPanel->setVisible(!isSpinEnable);
    if (nextSpinSeconds == 0 || nextSpinTime == 0 || isSpinEnable) {
        return;
    }
    auto& bridge = CommanBridge::getInstance();
    const int64_t now = bridge.getCurrentTime();
    if (now < nextSpinTime) {
        spinPanel->setVisible(true);
        spinCountdownLabel->setText(bridge.getSecondsToHoures(nextSpinTime - now));
        return;
    }
    bridge.stopSpinTimer();
    isSpinEnable = true;
    bridge.SetBoolUserDefault("isSpinEnable", true);
    spinPanel->setVisible(false);
}

void LevelScreen::describeMembers(nlohmann::json& out) const {
    out["tableIndex"] = tableIndex;
    out["lobbyBalance"] = lobbyBalance;
    out["touchEnabled"] = touchListener && touchListener->isEnabled();
}
