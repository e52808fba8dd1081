// One round at the table: the spin with its pan, wheel and ball, the landing check, the recent
// numbers, the settlement and the round's end (win effects, flying win, result popup).
#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/system/audio_device.h"
#include "engine/system/random_source.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "table/ball_path.h"
#include "table/bet_spots_data.h"
#include "table/landing_check.h"
#include "table/parking_position.h"
#include "table/phase_1.h"
#include "table/recent_numbers.h"
#include "table/settlement.h"
#include "table/table_layout.h"
#include "table/wheel_pockets_data.h"

using engine::Vec2;
using namespace table_layout;

namespace {

// The round's timeline, in seconds from the SPIN tap.
constexpr float kPanSeconds = 1.5f;
constexpr float kPanHoldSeconds = 6.25f;
constexpr float kWheelStopsAt = 6.3f;
constexpr float kCleanUpAt = 7.0f;
constexpr float kTouchesBackAfter = 12.25f;
constexpr float kSpinEndSoundAt = 4.0f;
constexpr float kRecentNumberAfterLanding = 4.0f;
constexpr float kResultPopupAfter = 3.0f;
constexpr float kRoundEffectsAfter = 0.1f;
constexpr float kBalanceCountsAfter = 3.4f;

void playEffect(const char* file) {
    engine::Engine::current().audio().playEffect(file, 1.0f, 0.0f, 1.0f);
}

engine::RandomSource& gameRandom() {
    return engine::Engine::current().random();
}

std::string pocketText(int pocket) {
    return pocket == game::wheel_pockets::kDoubleZeroPocket ? "00" : std::to_string(pocket);
}

const char* resultDisplayImage(int pocket) {
    switch (game::wheel_pockets::pocketColour(pocket)) {
    case game::wheel_pockets::PocketColour::Red:
        return "Sping_display_1.png";
    case game::wheel_pockets::PocketColour::Green:
        return "Sping_display_3.png";
    case game::wheel_pockets::PocketColour::Black:
        break;
    }
    return "Sping_display_2.png";
}

engine::ActionPtr popInAndOut(float waitBefore, float shownFor) {
    return engine::sequence(
        engine::delay(waitBefore), engine::easeBackInOut(engine::scaleTo(0.5f, 1.0f)),
        engine::delay(shownFor), engine::easeBackInOut(engine::scaleTo(0.5f, 0.0f)));
}

} // namespace

// --- The spin ---

void Phase_1::startSpin() {
    spinInProgress_ = true;
    winFlag = 0;
    auto& bridge = CommanBridge::getInstance();
    bridge.SetIntUserDefault("Total_spin", bridge.GetIntUserDefault("Total_spin") + 1);
    ++Check_Total_Spin;
    for (engine::Sprite* marker : pocketMarkers) {
        marker->setVisible(false);
    }

    const float h = gameLayer->contentSize().height;
    const float panY = h - screenSize.height - 560 * heightFactor() - LongdeviceScaleYDiff;
    const float x = GameLayerPositionX * widthFactor();
    gameLayer->stopAllActions();
    gameLayer->runAction(engine::sequence(engine::moveTo(kPanSeconds, {x, panY}),
                                          engine::delay(kPanHoldSeconds),
                                          engine::moveTo(kPanSeconds, {x, 0})));

    float turns[3];
    for (float& turn : turns) {
        turn = static_cast<float>(gameRandom().next32() % 60) - 360.0f;
    }
    for (engine::Sprite* wheel : {wheelFrame, wheelRotor}) {
        wheel->stopAllActions();
        wheel->runAction(engine::sequence(engine::rotateBy(1.3f, turns[0]),
                                          engine::rotateBy(2.5f, turns[1]),
                                          engine::rotateBy(2.5f, turns[2])));
    }
    resultDisplay->stopAllActions();
    resultDisplay->runAction(popInAndOut(kWheelStopsAt, 2.5f));

    const double unit = static_cast<double>(gameRandom().next32()) / 4294967296.0;
    ballLandDelay = 4.0f + 0.5f * static_cast<float>(unit);
    scheduleOnce("landingCheck", ballLandDelay, [this](float) { landingCheck(); });
    scheduleOnce("Answer_calulation", kWheelStopsAt, [this](float dt) { Answer_calulation(dt); });
    scheduleOnce("clear_all_data_2", kCleanUpAt, [this](float) { clear_all_data_2(); });

    wheelBase->stopAllActions();
    wheelBase->runAction(engine::sequence(engine::callback([] { playEffect("spin.mp3"); }),
                                          engine::delay(kSpinEndSoundAt),
                                          engine::callback([] { playEffect("spinend.mp3"); })));

    ballPathIndex = 0;
    lastRoundBet = bets_->totalBet();
    schedule("moveBall", 0, [this](float dt) { moveBall(dt); });
    bets_->startSpin();
    setToucheOff(kTouchesBackAfter);
}

void Phase_1::moveBall(float) {
    const auto& path = ballPath();
    ++ballPathIndex;
    const std::size_t index = std::min(static_cast<std::size_t>(ballPathIndex), path.size() - 1);
    ball->setPosition(at(path[index].x, path[index].y));
    if (ballPathIndex >= static_cast<int>(path.size())) {
        unschedule("moveBall");
    }
}

void Phase_1::landingCheck() {
    const Vec2 world = gameLayer->convertToWorldSpace(ball->position());
    const Vec2 inWheel = wheelFrame->convertToNodeSpace(world);
    const bool maxAmountFlag =
        CommanBridge::getInstance().GetBoolUserDefault("check_Which_Max_Amount");
    int pocket = 0;
    lastLanding_ = {pocketUnder(inWheel), false};
    if (forcedPocket_) {
        pocket = *forcedPocket_;
        forcedPocket_.reset();
        lastRoundWon = 0;
    } else {
        const LandingResult landing = ::landingCheck(inWheel, *bets_, lastRoundWon, whichTable_,
                                                     maxAmountFlag, gameRandom().sharedEngine());
        pocket = landing.pocket;
        steerCandidates = landing.candidates;
        steerWeight = landing.steerWeight;
        lastLanding_.steered = landing.steered;
    }
    winningNumber = static_cast<uint64_t>(pocketToNumberId(pocket));
    pocketMarkers[static_cast<std::size_t>(pocket)]->setVisible(true);

    ball->stopAllActions();
    if (help_phase_1 != nullptr) {
        help_phase_1->parti_main({447 * widthFactor(), 323 * heightFactor()},
                                 kWheelStopsAt - ballLandDelay);
    }
    resultDisplay->setTexture(resultDisplayImage(pocket));
    resultLabel->setColor({255, 255, 255});

    stopAllActions();
    runAction(engine::sequence(engine::delay(kRecentNumberAfterLanding),
                               engine::callback([this, pocket] { create_panel_number(pocket); })));
    resultLabel->setText(pocketText(pocket));
    park(*ball);
    board->stopAllActions();
    unschedule("moveBall");

    if (Check_Total_Spin % 10 == 0 && AdNetwork::getInstance().isShowFullAd()) {
        showInterstitialOverTable();
    }
    steerCandidates.clear();
}

// --- The recent-numbers column ---

void Phase_1::rebuildRecentColumn() {
    auto& bridge = CommanBridge::getInstance();
    float y = kRecentTopY;
    for (int tag : recentTagsToShow(recentTag)) {
        const int pocket = bridge.GetIntUserDefault("Display_number_" + std::to_string(tag));
        addRecentEntry(tag, pocket, {64, y});
        y -= kRecentStep;
    }
}

void Phase_1::addRecentEntry(int tag, int pocket, Vec2 position) {
    const bool red =
        game::wheel_pockets::pocketColour(pocket) == game::wheel_pockets::PocketColour::Red;
    auto* entry = recentPanel->addChild(
        std::make_unique<engine::Sprite>(red ? "Play_area_RED.png" : "Play_area_Black.png"), 0,
        tag);
    entry->setPosition(position);
    auto* label = entry->addChild(std::make_unique<engine::Label>(pocketText(pocket), kFont, 35));
    label->setPosition(entry->contentSize().width / 2, entry->contentSize().height / 2);
    if (entry->position().y < kRecentLowestY) {
        park(*entry);
    }
}

void Phase_1::create_panel_number(int pocket) {
    recentTag = appendRecentNumber(recentTag, pocket, CommanBridge::getInstance());
    addRecentEntry(recentTag, pocket, {64, kRecentTopY});
    for (int tag : shiftedRecentTags(recentTag)) {
        if (engine::Node* older = recentPanel->childByTag(tag)) {
            older->setPosition(older->position() - Vec2{0, kRecentStep});
            if (older->position().y < kRecentLowestY) {
                // Off the column for good: parked, and gone, so that a long session at the
                // table does not keep one chip per spin it ever made.
                park(*older);
                older->removeFromParent();
            }
        }
    }
}

// --- Settlement ---

void Phase_1::Answer_calulation(float) {
    spinInProgress_ = false;
    const Settlement settlement =
        settleRound(*bets_, static_cast<int>(winningNumber), lastRoundBet, whichTable_);
    if (!settlement.anyChips) {
        return;
    }
    writeSettlement(settlement, CommanBridge::getInstance());
    applySettlement(settlement, *bets_);
    totalBetLabel->setText("0");
    if (settlement.anyLoss) {
        if (winFlag == 0 && !settlement.anyWin) {
            roundResult = 2;
        }
        scheduleResultPopup(false);
    }
    if (settlement.anyWin) {
        stageWinningSpots(settlement);
    }
    spotStake = 0;
    spotWin = 0;
}

void Phase_1::stageWinningSpots(const Settlement& settlement) {
    playEffect("youwin.mp3");
    roundResult = 1;
    winFlag = 1;
    lastRoundWon = 1;
    roundWin = settlement.roundWin;
    const SpotPayout& last = settlement.winningSpots.back();
    payoutMultiplier = static_cast<int64_t>(last.stake == 0 ? 0 : last.win / last.stake);
    winRatio =
        lastRoundBet == 0 ? 0.0f : static_cast<float>(last.win) / static_cast<float>(lastRoundBet);
    if (winningNumber >= 1 && winningNumber <= 36) {
        highlightSprites[static_cast<std::size_t>(winningNumber)]->setVisible(true);
        unschedule("hide_shadow_images");
        scheduleOnce("hide_shadow_images", 1.0f, [this](float) { hide_shadow_images(); });
    }
    const std::string balanceText = std::to_string(bets_->balance());
    balanceLabel->stopAllActions();
    balanceLabel->runAction(engine::sequence(
        engine::delay(kBalanceCountsAfter),
        engine::callback([this, balanceText] { balanceLabel->setText(balanceText); })));
    unschedule("Answer_effets");
    scheduleOnce("Answer_effets", kRoundEffectsAfter, [this](float dt) { Answer_effets(dt); });
}

void Phase_1::scheduleResultPopup(bool keepPending) {
    if (keepPending && isScheduled("Create_Last_Popup")) {
        return;
    }
    unschedule("Create_Last_Popup");
    scheduleOnce("Create_Last_Popup", kResultPopupAfter,
                 [this](float dt) { Create_Last_Popup(dt); });
}

void Phase_1::Answer_effets(float) {
    lastRoundWin = roundWin;
    scheduleResultPopup(true);
    lastWinLabel->setText(std::to_string(roundWin));
    lastWinLabel->stopAllActions();
    lastWinLabel->runAction(engine::sequence(engine::delay(3.0f), engine::callback([this] {
                                                 spotWin = 0;
                                                 lastWinLabel->setText("0");
                                             })));
    auto* flying =
        gameLayer->addChild(std::make_unique<engine::Label>(std::to_string(roundWin), kFont, 30));
    flying->setPosition(at(528, 121));
    flying->setColor({255, 0, 0});
    flying->setVisible(true);
    flying->runAction(engine::sequence(
        engine::delay(2.3f), engine::show(),
        engine::spawn(engine::scaleTo(0.25f, 1.0f),
                      engine::bezierTo(1.0f, at(528, 121), at(316, 324), at(114, 122))),
        engine::removeSelf()));
    roundWin = 0;
}

void Phase_1::Create_Last_Popup(float) {
    if (resultPopup != nullptr) {
        resultPopup->removeFromParent();
    }
    resultPopup = gameLayer->addChild(std::make_unique<engine::Sprite>("Play_Area_Win_popup.png"),
                                      kResultPopupZ);
    resultPopup->setPosition(at(314, 630));
    resultPopup->setScale(0);
    resultPopup->runAction(popInAndOut(0, 2.0f));
    const engine::Size size = resultPopup->contentSize();
    const Vec2 centre{size.width / 2, size.height / 2};

    std::array<engine::ParticleSystem*, 5> sparkles{};
    const std::array<Vec2, 5> corners = {centre, Vec2{0, size.height}, Vec2{0, 0},
                                         Vec2{size.width, size.height}, Vec2{size.width, 0}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto* sparkle =
            resultPopup->addChild(std::make_unique<engine::ParticleSystem>("sparkel3.plist"));
        sparkle->setPosition(corners[i]);
        sparkle->setScale(meanAxisFactor());
        sparkle->stopSystem();
        sparkles[i] = sparkle;
    }
    if (roundResult != 0) {
        auto* title = resultPopup->addChild(
            std::make_unique<engine::Label>(roundResult == 1 ? "You Win" : "You Lost", kFont, 60));
        title->setPosition(centre + Vec2{0, 65});
        if (roundResult == 1) {
            title->runAction(engine::sequence(engine::delay(0.6f), engine::callback([sparkles] {
                                                  for (engine::ParticleSystem* sparkle : sparkles) {
                                                      sparkle->resetSystem();
                                                  }
                                              })));
        }
    }
    roundResult = 0;
    auto* bet = resultPopup->addChild(
        std::make_unique<engine::Label>("Bet :- " + std::to_string(lastRoundBet), kFont, 35));
    bet->setPosition(centre);
    auto* win = resultPopup->addChild(
        std::make_unique<engine::Label>("Win :- " + std::to_string(lastRoundWin), kFont, 35));
    win->setPosition(centre - Vec2{0, 55});
    lastRoundWin = 0;
    lastRoundBet = 0;
}
