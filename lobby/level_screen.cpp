/*
 * Runs the lobby, where the player picks a table, enters it or opens the other screens. init()
 * builds the nodes and starts the per-frame update; after that, touches go first to the reward
 * popups and then to the buttons, while the back key has its own listener. The chosen table lives
 * in the session as which_phase, and lobbyBalance is the screen's copy of the stored balance.
 * Actions that need a pause or leave the screen switch the touch listener off, either for a set
 * time or until the scene is replaced.
 */
#include "lobby/level_screen.h"

#include <nlohmann/json.hpp>

#include "ads/ad_network.h"
#include "bridge/game_services.h"
#include "bridge/game_settings.h"
#include "effects/audio_switches.h"
#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "layout/design_space.h"
#include "layout/screen_adaptation.h"
#include "layout/touch_hits.h"
#include "lobby/level_screen_nodes.h"
#include "rewards/reward_credit.h"
#include "rewards/reward_rules.h"
#include "rewards/reward_video_flow.h"
#include "session/game_session.h"
#include "state/amount_text.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"
#include "state/table_facts.h"

namespace {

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

// The reward flow is handed this screen before init() has built its nodes, and calls back into it
// for the balance, the credit and the video button.
LevelScreen::LevelScreen(GameSession& session)
    : session_(session), rewardFlow(std::make_unique<RewardVideoFlow>(*this, session_)) {}
LevelScreen::~LevelScreen() = default;

// The order matters: which_phase is set before the carousel opens on tableIndex(), and the layout
// is built before the background node is used. Returning void makes create() treat the build as
// successful.
void LevelScreen::init() {
    engine::Engine::current().audio().playMusic("bg_sound.mp3", true);
    AudioSwitches& switches = session_.audioSwitches;
    setMusicSwitch(switches, switches.isMusicOn ? 1.0f : 0.0f, session_.bridge());
    setSoundSwitch(switches, switches.isSoundOn ? 1.0f : 0.0f, session_.bridge());

    session_.which_phase = lastTableSatAt();

    touchListener = listenToTouches(
        [this](const std::vector<engine::Touch>& touches) { onTouchBegan(touches); });
    touchListener->setEnabled(true);
    auto* hints = addChild(std::make_unique<helper_class>(), kEffectsZ);
    hints->Hint_main();

    buildLayout();
    carousel_.showOpening(tableIndex());
    buildKeyFocus();

    listenToBackKey([this] { onBackKey(); });

    // This delay changes nothing on screen. It serves as a timer: while the background has a
    // running action, isStartupGuardRunning() holds the lobby buttons back, so another action on
    // this node would extend the guard.
    lobbyBackground->runAction(engine::delay(kStartupGuardSeconds));
    createRewardDonePopup();
    scheduleUpdate();
}

// The table stored when the player last sat down; table 1 for a store without one.
int LevelScreen::tableIndex() const {
    return session_.which_phase;
}

// A stored value that is not a table number falls back to table 1, so a damaged or missing entry
// cannot pick the opening table.
int LevelScreen::lastTableSatAt() const {
    const int stored = session_.bridge().GetIntUserDefault(store_keys::kRebetLastTable);
    return isTableNumber(stored) ? stored : 1;
}

// --- Touch lock ---

void LevelScreen::setTouche(float dt) {
    // The elapsed time passed by the scheduler doubles as the switch: a nonzero value turns
    // touches on, zero turns them off.
    touchListener->setEnabled(dt != 0);
}

// The pending unlock is dropped before a new one is scheduled; otherwise the timer of an earlier
// lock would end this one too soon.
void LevelScreen::setToucheOff(float delay) {
    touchListener->setEnabled(false);
    unschedule("setTouche");
    scheduleOnce("setTouche", delay, [this](float dt) { setTouche(dt); });
}

// Also cancels a pending unlock, so touches stay off while the screen is on its way out. The back
// key is heard by a separate listener and is not affected.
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

bool LevelScreen::isStartupGuardRunning() const {
    return lobbyBackground->runningActionCount() > 0;
}

// The reward popups are asked first: an open one takes the touch, whatever it hits.
void LevelScreen::onTouchBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) {
        return;
    }
    const engine::Vec2 world = touches.front().location;
    // The popups are asked before the guard is checked, so they receive touches even during
    // startup. Only the first touch of the batch counts.
    if (rewardFlow->touchBegan(world) || isStartupGuardRunning()) {
        return;
    }
    routeButtonTouch(convertToNodeSpace(world));
}

// Takes a point in this layer's space, which is the parent space hits() expects. The first match
// wins, so the order decides where boxes overlap. A button that is still animating fails its test
// and the search goes on to the later ones; false means nothing took the touch.
bool LevelScreen::routeButtonTouch(engine::Vec2 point) {
    if (hits(soundButton, point)) {
        toggleSound();
    } else if (carousel_.nextHit(point)) {
        showNextTable();
    } else if (carousel_.previousHit(point)) {
        showPreviousTable();
    } else if (hits(playButton, point)) {
        tryEnterTable();
    } else if (hits(instructionsButton, point) && isIdle(instructionsButton)) {
        openInstructions();
    } else if (videoButton_.hit(point)) {
        clickAndBounce(&videoButton_.button());
        Create_Video_popup();
    } else if (wheelButton_.hit(point)) {
        openDailyWheel();
    } else if (hits(statisticsButton, point) && isIdle(statisticsButton)) {
        openStatistics();
    } else if (hits(socialButton, point) && isIdle(socialButton)) {
        openSocialPage();
    } else {
        return false;
    }
    return true;
}

void LevelScreen::onBackKey() {
    if (rewardFlow->backKeyReleased()) {
        return;
    }
    session_.bridge().showExitDialog();
}

// --- The buttons ---

void LevelScreen::toggleSound() {
    clickAndBounce(soundButton);
    press(*soundButton);
    // The music switch alone decides the new state and both switches are set to it, so they end up
    // equal even if they differed before. With music on, the value is 0 and the button shows the
    // off picture.
    const float on = session_.audioSwitches.isMusicOn ? 0.0f : 1.0f;
    soundButton->setTexture(on != 0 ? "Level_btn_Sound_On.png" : "Level_btn_Sound_Off.png");
    setMusicSwitch(session_.audioSwitches, on, session_.bridge());
    setSoundSwitch(session_.audioSwitches, on, session_.bridge());
}

void LevelScreen::showNextTable() {
    clickAndBounce(&carousel_.nextButton());
    // The index moves first because tableIndex() reads it back from the session for the carousel.
    ++session_.which_phase;
    carousel_.showAfterNext(tableIndex());
    setToucheOff(kArrowLockSeconds);
}

void LevelScreen::showPreviousTable() {
    clickAndBounce(&carousel_.previousButton());
    --session_.which_phase;
    carousel_.showAfterPrevious(tableIndex());
    setToucheOff(kArrowLockSeconds);
}

// The check uses the screen's copy of the balance. Success locks touches with no timed unlock, so
// the table cannot change before goToLevel() reads it; a refusal opens the offer and locks them
// only briefly.
void LevelScreen::tryEnterTable() {
    clickAndBounce(playButton);
    if (canEnterTable(tableIndex(), lobbyBalance)) {
        disableTouches();
        scheduleOnce("goToLevel", kEntrySeconds, [this](float dt) { goToLevel(dt); });
        return;
    }
    createNotEnoughChipsPopup();
    setToucheOff(kRefusedEntryLockSeconds);
}

void LevelScreen::goToLevel(float) {
    director().replaceScene(session_.createScreen(ScreenName::Table, tableIndex()));
}

// When a full-screen ad is due, the loading screen comes first and is told where to go next;
// otherwise the target fades in directly. openStatistics() follows the same path.
void LevelScreen::openInstructions() {
    clickAndBounce(instructionsButton);
    disableTouches();
    if (session_.ads().isShowFullAd()) {
        director().replaceScene(session_.createScreen(ScreenName::Loading, kLoadingToInstructions));
    } else {
        director().replaceSceneWithFade(session_.createScreen(ScreenName::Instructions));
    }
}

void LevelScreen::openStatistics() {
    clickAndBounce(statisticsButton);
    disableTouches();
    if (session_.ads().isShowFullAd()) {
        director().replaceScene(session_.createScreen(ScreenName::Loading, kLoadingToStatistics));
    } else {
        director().replaceSceneWithFade(session_.createScreen(ScreenName::Statistics));
    }
}

void LevelScreen::openSocialPage() {
    clickAndBounce(socialButton);
    engine::Engine::current().urls().openUrl(session_.services().settings().socialPageUrl);
}

// The daily wheel is pushed over the lobby from here.
void LevelScreen::openDailyWheel() {
    // Pushing keeps this screen alive underneath, so touches are not locked and update() can pick
    // up the new balance afterwards.
    helper_class::Tap_sound();
    engine::Engine::current().director().pushScene(session_.createScreen(ScreenName::DailyWheel));
}

// --- Popups and the reward-video flow ---

void LevelScreen::Create_Video_popup() {
    rewardFlow->Create_Video_popup();
}

void LevelScreen::createNotEnoughChipsPopup() {
    rewardFlow->createNotEnoughChipsPopup();
}

void LevelScreen::createRewardDonePopup() {
    rewardFlow->createRewardDonePopup();
}

RewardRules LevelScreen::rewardRules() const {
    return kLobbyRewardRules;
}

// At most one of the two is nonzero, since only one axis of the view is extended.
engine::Vec2 LevelScreen::rewardContainerPosition() const {
    return {GameLayerPositionX, GameLayerPositionY};
}

std::string LevelScreen::rewardBalanceText() const {
    return storedAmountText(lobbyBalance);
}

void LevelScreen::creditRewardChips(int coins) {
    lobbyBalance = addRewardToStoredBalance(coins, session_.bridge());
}

void LevelScreen::showVideoChances(int allowance) {
    videoButton_.showChances(allowance);
}

void LevelScreen::showVideoPanelText(const std::string& text) {
    videoButton_.showPanelText(text);
}

// --- Per frame ---

void LevelScreen::update(float) {
    rewardFlow->update();
    refreshBalanceAfterDailyWheel();
    refreshSpinPanel();
}

void LevelScreen::refreshBalance() {
    lobbyBalance = session_.bridge().GetAmountUserDefault(store_keys::kBalance);
    totals_.showBalance(lobbyBalance);
}

void LevelScreen::refreshBalanceAfterDailyWheel() {
    // The value 1 asks for a reload and 2 marks it as done, so the store is read once per request
    // and not on every frame.
    if (session_.Is_Check_Spin == 1) {
        refreshBalance();
        session_.Is_Check_Spin = 2;
    }
}

void LevelScreen::refreshSpinPanel() {
    wheelButton_.setCountdownShown(!session_.allowances.isSpinEnable);
    // With no timer running, or a spin already available, there is nothing to count down.
    if (session_.bridge().countdowns().nextSpinSeconds == 0 ||
        session_.bridge().countdowns().nextSpinTime == 0 || session_.allowances.isSpinEnable) {
        return;
    }
    auto& bridge = session_.bridge();
    // A clock set back while the game is in front: the same limit as at launch.
    bridge.keepSpinTimerWithinItsLength();
    // The time is compared after the limit above has been applied, and nextSpinTime is read
    // afresh. Reaching it exactly counts as expired.
    const int64_t now = bridge.getCurrentTime();
    if (now < session_.bridge().countdowns().nextSpinTime) {
        wheelButton_.showCountdown(
            bridge.getSecondsToHoures(session_.bridge().countdowns().nextSpinTime - now));
        return;
    }
    // Setting isSpinEnable makes the next frames return early, so this expiry step runs once per
    // timer. The flag is also stored, to outlast the session.
    bridge.stopSpinTimer();
    session_.allowances.isSpinEnable = true;
    bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, true);
    wheelButton_.setCountdownShown(false);
}

void LevelScreen::describeMembers(nlohmann::json& out) const {
    out["tableIndex"] = tableIndex();
    out["lobbyBalance"] = lobbyBalance;
    // Reports false while there is no listener yet.
    out["touchEnabled"] = touchListener && touchListener->isEnabled();
    rewardFlow->describeMembers(out);
    keyFocus_.describe(out);
}
