// The table's controls: where a touch goes, the round buttons, the chip panel, the chip in hand
// and its drop on the layout, undo and the two clears.
#include <string>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/audio_device.h"
#include "engine/system/log.h"
#include "engine/system/platform_services.h"
#include "layout/table_layout.h"
#include "rewards/not_enough_chips_popup.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/table_facts.h"
#include "table/bet_spots_data.h"
#include "table/chip_values.h"
#include "table/parking_position.h"
#include "table/phase_1.h"

using engine::Vec2;
using namespace table_layout;

namespace {

// How far above the finger the chip and the probe float while a chip is dragged.
constexpr Vec2 kChipAboveFinger{0, 65};
constexpr Vec2 kProbeAboveFinger{0, 85};
constexpr float kRefusalLock = 0.75f;
constexpr float kPanelToggleLock = 0.5f;

bool hits(const engine::Node* node, Vec2 world) {
    return node != nullptr && node->containsWorldPoint(world);
}

void playEffect(const char* file) {
    engine::Engine::current().audio().playEffect(file, 1.0f, 0.0f, 1.0f);
}

std::string amountText(uint64_t amount) {
    return std::to_string(amount);
}

} // namespace

bool Phase_1::isOpen(const engine::Node* popup) {
    return popup != nullptr && popup->scale() > 0.5f;
}

// --- Routing of a touch that begins ---

void Phase_1::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || dragTouchId_) {
        return; // one chip in hand at a time: a second finger does nothing meanwhile
    }
    const engine::Touch& touch = touches.front();
    const Vec2 world = touch.location;
    if (tableBackground->runningActionCount() > 0 || rewardFlow.touchBegan(world)) {
        return;
    }
    routeMainControls(world);
    if (chipInHand != nullptr) {
        dragTouchId_ = touch.id;
    }
}

void Phase_1::routeMainControls(Vec2 world) {
    for (std::size_t i = 0; i < kUpperButtons.size(); ++i) {
        engine::Sprite* button = upperButtons[static_cast<std::size_t>(kUpperButtons[i].number)];
        if (hits(button, world) && button->runningActionCount() == 0) {
            pressUpperButton(kUpperButtons[i].number);
            if (leaving_) {
                return; // BACK left the table
            }
            continue;
        }
        if (i < chipButtons.size() && hits(chipButtons[i], world)) {
            chooseChip(static_cast<int>(i) + 1);
            break;
        }
    }
    if (hits(chipPanelToggle, world)) {
        toggleChipPanel();
    } else if (selectedChip >= 1) {
        startDrag(gameLayer->convertToNodeSpace(world));
    }
}

void Phase_1::pressUpperButton(int number) {
    engine::Sprite* button = upperButtons[static_cast<std::size_t>(number)];
    const bool enabled = button->opacity() == kEnabled;
    helper_class::Tap_sound();
    switch (number) {
    case kVideoOfferButton:
        Create_Video_popup();
        break;
    case kClearButton:
        if (enabled) {
            helper_class::Scale_in_out_once(button);
            selectedChip = 0;
            clear_all_data();
            button->setOpacity(kDimmed);
        }
        break;
    case kDoubleButton:
        if (enabled) {
            helper_class::Scale_in_out_once(button);
            selectedChip = 0;
            doubleBets();
        }
        break;
    case kUndoButton:
        if (enabled) {
            helper_class::Scale_in_out_once(button);
            selectedChip = 0;
            undo_data();
        }
        break;
    case kSpinButton:
        helper_class::Scale_in_out_once(button);
        selectedChip = 0;
        startSpin();
        break;
    case kBackButton:
        selectedChip = 0;
        leaveTable();
        break;
    default:
        break;
    }
}

void Phase_1::leaveTable() {
    unschedule("Hide_Banner_Continue");
    AdNetwork::getInstance().showBannerAds();
    goToLobby();
}

void Phase_1::chooseChip(int position) {
    engine::Sprite* button = chipButtons[static_cast<std::size_t>(position - 1)];
    button->stopAllActions();
    currentChipSprite->setTexture(button->image());
    helper_class::Tap_sound();
    setChipButtonsOpacity(kEnabled);
    chipButtonPosition = position;
    const int offset = chipOffset(whichTable_);
    if (offset >= 0) {
        selectedChip = position + offset;
    }
    button->setOpacity(kChosenChip);
    tableBackground->setOpacity(kNothingPlaced);
    chipPanel->stopAllActions();
    chipPanel->runAction(engine::easeBackInOut(engine::scaleTo(0.5f, 0)));
    chipPanelToggle->setOpacity(kEnabled);
}

void Phase_1::toggleChipPanel() {
    helper_class::Tap_sound();
    chipPanel->stopAllActions();
    if (chipPanelToggle->opacity() == kEnabled) {
        chipPanel->runAction(engine::easeBackInOut(engine::scaleTo(0.5f, 1)));
        chipPanelToggle->setOpacity(kPanelOpen);
    } else {
        chipPanel->runAction(engine::easeBackInOut(engine::scaleTo(0.5f, 0)));
        chipPanelToggle->setOpacity(kEnabled);
    }
    setToucheOff(kPanelToggleLock);
    selectedChip = 0;
}

void Phase_1::doubleBets() {
    const BetRefusal refusal = bets_->doubleBets();
    if (refusal == BetRefusal::TableLimit) {
        engine::Engine::current().alerts().showAlert("Alert", "Exceeding Table Limit");
        return;
    }
    if (refusal == BetRefusal::RoundStartBalance) {
        createNotEnoughChipsPopup();
        setToucheOff(kRefusalLock);
        return;
    }
    // The copies have no sprites of their own, but each takes a tag, so an undo of a copy finds
    // no sprite and removes none.
    chipSpriteTag += static_cast<int>(bets_->spotHistory().size() / 2);
    refreshBetLabels();
    // The copies are bets like any other: counted now, they come off again by undo or clear.
    addToCareerBets(static_cast<int64_t>(bets_->totalBet() / 2));
}

// --- The chip in hand ---

void Phase_1::startDrag(Vec2 inGameLayer) {
    if (childByTag(NotEnoughChipsPopup::kTag) != nullptr || selectedChip == 0) {
        return;
    }
    ++chipSpriteTag;
    chipInHand = gameLayer->addChild(
        std::make_unique<engine::Sprite>("Coin_main_" + std::to_string(selectedChip) + ".png"),
        kChipInHandZ, chipSpriteTag);
    chipInHand->setScale(0.7f);
    chipInHand->setAnchorPoint({0.5f, 0.05f});
    chipInHand->setPosition(inGameLayer);
    touchCursor->setPosition(inGameLayer);
    tableBackground->setOpacity(kNothingPlaced);
}

engine::Rect Phase_1::cursorBox() const {
    return touchCursor->boundingBox();
}

void Phase_1::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& touch : touches) {
        if (dragTouchId_ && touch.id == *dragTouchId_) {
            drag(gameLayer->convertToNodeSpace(touch.location));
        }
    }
}

void Phase_1::drag(Vec2 inGameLayer) {
    if (chipInHand == nullptr || childByTag(NotEnoughChipsPopup::kTag) != nullptr) {
        return;
    }
    chipInHand->setPosition(inGameLayer + kChipAboveFinger);
    touchCursor->setPosition(inGameLayer + kProbeAboveFinger);
    const int spot = layout_.findSpot(cursorBox());
    hide_shadow_images();
    if (spot != 0) {
        showHighlightsOf(spot);
    }
}

void Phase_1::showHighlightsOf(int spot) {
    for (int index : layout_.highlightSet(spot)) {
        if (index >= 1 && index <= 50) {
            highlightSprites[static_cast<std::size_t>(index)]->setVisible(true);
        }
    }
}

void Phase_1::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& touch : touches) {
        if (dragTouchId_ && touch.id == *dragTouchId_) {
            dragTouchId_.reset();
            drop();
        }
    }
}

void Phase_1::onTouchCancelled(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& touch : touches) {
        if (dragTouchId_ && touch.id == *dragTouchId_) {
            dragTouchId_.reset();
            if (tableBackground->opacity() == kNothingPlaced) {
                removeChipInHand();
            }
            chipInHand = nullptr;
        }
    }
}

void Phase_1::drop() {
    if (chipInHand == nullptr) {
        return;
    }
    if (childByTag(NotEnoughChipsPopup::kTag) != nullptr || selectedChip == 0) {
        removeChipInHand();
        chipInHand = nullptr;
        return;
    }
    const int spot = layout_.findSpot(cursorBox());
    if (spot != 0) {
        hide_shadow_images();
        const uint64_t value = chipValue(selectedChip);
        const BetRefusal refusal = bets_->place(spot, selectedChip);
        if (refusal == BetRefusal::TableLimit) {
            engine::Engine::current().alerts().showAlert("Alert", "Exceeding Table Limit");
        } else if (refusal == BetRefusal::RoundStartBalance) {
            createNotEnoughChipsPopup();
            setToucheOff(kRefusalLock);
        } else {
            refreshBetLabels();
            playEffect("chips.mp3");
            addToCareerBets(static_cast<int64_t>(value));
            const auto point = game::bet_spots::spotPoint(spot);
            chipInHand->setPosition(
                at(static_cast<float>(point.x),
                   static_cast<float>(point.y + game::bet_spots::chipDy(spot))));
            tableBackground->setOpacity(kChipPlaced);
            park(*touchCursor);
            setEditButtonsEnabled(true);
        }
    }
    if (tableBackground->opacity() == kNothingPlaced) {
        removeChipInHand();
    }
    chipInHand = nullptr;
}

// The chip in hand was not placed: it goes, and its tag is free again.
void Phase_1::removeChipInHand() {
    if (chipInHand != nullptr) {
        park(*chipInHand);
        gameLayer->removeChildByTag(chipSpriteTag);
        --chipSpriteTag;
    }
    park(*touchCursor);
    hide_shadow_images();
}

void Phase_1::hide_shadow_images() {
    for (std::size_t n = 1; n < highlightSprites.size(); ++n) {
        highlightSprites[n]->setVisible(false);
    }
}

// --- Undo and the two clears ---

void Phase_1::undo_data() {
    scheduleOnce("undo_data_efftes", 0.3f, [this](float) { undo_data_efftes(); });
    if (engine::Node* chip = gameLayer->childByTag(chipSpriteTag)) {
        // The leaving chip gives its tag up at once, so that a chip placed while it shrinks
        // takes the tag and cannot be taken for it.
        chip->setTag(engine::Node::kNoTag);
        chip->stopAllActions();
        const Vec2 parking = parkingPosition(engine::Engine::current().random());
        chip->runAction(
            engine::sequence(engine::scaleTo(0.2f, 0.8f),
                             engine::callback([chip, parking] { chip->setPosition(parking); }),
                             engine::removeSelf()));
    }
    if (chipSpriteTag > 0) {
        --chipSpriteTag;
    }
    const TableBets::UndoResult undone = bets_->undo();
    if (undone.refunded) {
        refreshBetLabels();
        addToCareerBets(-static_cast<int64_t>(undone.value));
    }
}

// The buttons follow the table 0.3 s after an undo: dimmed once no chip is left on it.
void Phase_1::undo_data_efftes() {
    if (chipSpriteTag == 0) {
        setChipButtonsOpacity(kEnabled);
        setEditButtonsEnabled(false);
    }
}

void Phase_1::clear_all_data() {
    for (int tag = 1; tag <= chipSpriteTag; ++tag) {
        if (engine::Node* chip = gameLayer->childByTag(tag)) {
            park(*chip);
            chip->removeFromParent();
        }
    }
    chipSpriteTag = 0;
    addToCareerBets(-static_cast<int64_t>(bets_->clearWithRefund()));
    refreshBetLabels();
    setChipButtonsOpacity(kEnabled);
    setEditButtonsEnabled(false);
    spotStake = 0;
}

void Phase_1::clear_all_data_2() {
    for (int tag = 1; tag <= chipSpriteTag; ++tag) {
        if (engine::Node* chip = gameLayer->childByTag(tag)) {
            park(*chip);
            chip->removeFromParent();
        }
    }
    chipSpriteTag = 0;
    bets_->clearAfterSettlement();
    setEditButtonsEnabled(false);
    setChipButtonsOpacity(kEnabled);
    spotStake = 0;
}

// --- Small shared pieces ---

void Phase_1::refreshBetLabels() {
    balanceLabel->setText(amountText(bets_->balance()));
    totalBetLabel->setText(amountText(bets_->totalBet()));
}

void Phase_1::addToCareerBets(int64_t amount) {
    auto& bridge = CommanBridge::getInstance();
    bridge.SetAmountUserDefault("Career_bat", bridge.GetAmountUserDefault("Career_bat") + amount);
}

void Phase_1::setEditButtonsEnabled(bool enabled) {
    for (int number : {kClearButton, kDoubleButton, kUndoButton}) {
        upperButtons[static_cast<std::size_t>(number)]->setOpacity(enabled ? kEnabled : kDimmed);
    }
}

void Phase_1::setChipButtonsOpacity(uint8_t opacity) {
    for (engine::Sprite* chip : chipButtons) {
        chip->setOpacity(opacity);
    }
}

void Phase_1::park(engine::Node& node) {
    node.setPosition(parkingPosition(engine::Engine::current().random()));
}

void Phase_1::setToucheOff(float seconds) {
    if (dragTouchId_) {
        // The finger that holds a chip will not be heard again before the lock ends: the chip
        // goes back, so that it is neither lost nor placed later behind the player's back.
        dragTouchId_.reset();
        if (chipInHand != nullptr && tableBackground->opacity() == kNothingPlaced) {
            removeChipInHand();
        }
        chipInHand = nullptr;
    }
    touchListener->setEnabled(false);
    unschedule("setTouche");
    scheduleOnce("setTouche", seconds, [this](float dt) { setTouche(dt); });
}

void Phase_1::setTouche(float) {
    touchListener->setEnabled(true);
}

// --- Keys ---

void Phase_1::onKeyReleased(engine::Key key) {
    engine::logDebug("Key with keycode %d released", engine::keyCode(key));
    if (key != engine::Key::Back) {
        return;
    }
    if (rewardFlow.backKeyReleased()) {
        return;
    }
    if (spinInProgress_) {
        return; // the round is settled first: leaving mid-spin would void a result already shown
    }
    leaveTable();
}

// --- Popups ---

void Phase_1::Create_Video_popup() {
    rewardFlow.Create_Video_popup();
}

void Phase_1::createNotEnoughChipsPopup() {
    rewardFlow.createNotEnoughChipsPopup();
}

Vec2 Phase_1::rewardContainerPosition() const {
    return {GameLayerPositionX, GameLayerPositionY};
}

void Phase_1::rewardPopupOpening() {
    unschedule("Hide_Banner_Continue");
    AdNetwork::getInstance().showBannerAds();
}

void Phase_1::notEnoughChipsDismissed() {
    selectedChip = 0;
    setChipButtonsOpacity(kEnabled);
}
