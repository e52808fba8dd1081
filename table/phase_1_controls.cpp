// The table's controls: where a touch goes, the round buttons, the chip panel, the chip in hand
// and its drop on the layout, undo and the two clears.
#include <string>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "effects/sound_effect.h"
#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/sprite.h"
#include "engine/system/log.h"
#include "engine/system/platform_services.h"
#include "layout/table_layout.h"
#include "rewards/not_enough_chips_popup.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/store_keys.h"
#include "table/bet_spots_data.h"
#include "table/chip_values.h"
#include "table/parking_position.h"
#include "table/phase_1.h"
#include "table/table_nodes.h"

using engine::Vec2;
using namespace table_layout;

namespace {

// How far above the finger the chip and the probe float while a chip is dragged.
constexpr Vec2 kChipAboveFinger{0, 65};
constexpr Vec2 kProbeAboveFinger{0, 85};
constexpr float kRefusalLock = 0.75f;
constexpr float kPanelToggleLock = 0.5f;

} // namespace

// --- Routing of a touch that begins ---

// Touches are off from SPIN until the wheel has stopped and for a moment after a refusal or a
// popup; one chip is in hand at a time, so a second finger does nothing meanwhile.
bool Phase_1::canAct() const {
    return touchListener->isEnabled() && !spinInProgress_ && !leaving_ && !dragTouchId_;
}

void Phase_1::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !canAct()) {
        return;
    }
    const engine::Touch& touch = touches.front();
    const Vec2 world = touch.location;
    hideKeyFocus(); // the player has a finger or a mouse on the table
    if (rewardFlow.touchBegan(world)) {
        return;
    }
    routeMainControls(world);
    if (chipInHand != nullptr) {
        dragTouchId_ = touch.id;
    }
}

void Phase_1::routeMainControls(Vec2 world) {
    for (std::size_t i = 0; i < kUpperButtons.size(); ++i) {
        if (buttons_.readyAndHit(kUpperButtons[i].number, world)) {
            pressUpperButton(kUpperButtons[i].number);
            if (leaving_) {
                return; // BACK left the table
            }
            continue;
        }
        if (chips_.buttonHit(static_cast<int>(i), world)) {
            chooseChip(static_cast<int>(i) + 1);
            break;
        }
    }
    if (chips_.toggleHit(world)) {
        toggleChipPanel();
    } else if (chips_.selectedChip() >= 1) {
        startDrag(gameLayer->convertToNodeSpace(world));
    } else if (!chips_.isOpen() && onTheLayout(gameLayer->convertToNodeSpace(world))) {
        toggleChipPanel(); // a tap that would place nothing asks for a chip instead
    }
}

bool Phase_1::onTheLayout(Vec2 inGameLayer) const {
    return layout_.findSpot({inGameLayer.x - 1, inGameLayer.y - 1, 2, 2}) != 0;
}

void Phase_1::pressUpperButton(int number) {
    engine::Sprite* button = &buttons_.button(number);
    const bool enabled = buttons_.isEnabled(number);
    helper_class::Tap_sound();
    switch (number) {
    case kVideoOfferButton:
        Create_Video_popup();
        break;
    case kClearButton:
        if (enabled) {
            helper_class::Scale_in_out_once(button);
            chips_.dropSelection();
            if (rebetOffered()) {
                rebetBets();
                break;
            }
            clear_all_data();
            buttons_.setEnabled(kClearButton, false);
            refreshClearButton();
        }
        break;
    case kDoubleButton:
        if (enabled) {
            helper_class::Scale_in_out_once(button);
            chips_.dropSelection();
            doubleBets();
        }
        break;
    case kUndoButton:
        if (enabled) {
            helper_class::Scale_in_out_once(button);
            chips_.dropSelection();
            undo_data();
        }
        break;
    case kSpinButton:
        helper_class::Scale_in_out_once(button);
        chips_.dropSelection();
        startSpin();
        break;
    case kBackButton:
        chips_.dropSelection();
        leaveTable();
        break;
    default:
        break;
    }
}

void Phase_1::leaveTable() {
    unschedule("Hide_Banner_Continue");
    session_.ads().showBannerAds();
    goToLobby();
}

void Phase_1::chooseChip(int position) {
    chips_.choose(position);
    showChipPlaced(false);
}

void Phase_1::toggleChipPanel() {
    chips_.toggle();
    setToucheOff(kPanelToggleLock);
    chips_.dropSelection();
}

void Phase_1::doubleBets() {
    const BetRefusal refusal = bets_->doubleBets();
    if (refusal == BetRefusal::TableLimit) {
        engine::Engine::current().alerts().showAlert("Alert", "Exceeding Table Limit");
    } else if (refusal == BetRefusal::RoundStartBalance) {
        createNotEnoughChipsPopup();
        setToucheOff(kRefusalLock);
    }
    if (refusal != BetRefusal::None) {
        return; // nothing was copied
    }
    // The copies have no sprites of their own, but each counts as a placement, so an undo of a
    // copy finds no sprite and removes none.
    refreshBetLabels();
}

// --- The chip in hand ---

void Phase_1::startDrag(Vec2 inGameLayer) {
    if (childByTag(NotEnoughChipsPopup::kTag) != nullptr || chips_.selectedChip() == 0) {
        return;
    }
    chipInHand =
        gameLayer->addChild(std::make_unique<engine::Sprite>(
                                "Coin_main_" + std::to_string(chips_.selectedChip()) + ".png"),
                            kChipInHandZ, chipInHandTag());
    chipInHand->setScale(0.7f);
    chipInHand->setAnchorPoint({0.5f, 0.05f});
    chipInHand->setPosition(inGameLayer);
    highlights_.moveProbe(inGameLayer);
    showChipPlaced(false);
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
    highlights_.moveProbe(inGameLayer + kProbeAboveFinger);
    const int spot = layout_.findSpot(highlights_.probeBox());
    hide_shadow_images();
    if (spot != 0) {
        highlights_.show(layout_.highlightSet(spot));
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
            if (!chipPlaced_) {
                removeChipInHand();
            }
            chipInHand = nullptr;
        }
    }
}

void Phase_1::drop() {
    if (chipInHand != nullptr) {
        dropOn(layout_.findSpot(highlights_.probeBox()));
    }
}

// The chip in hand goes onto `spot` (0: none) when the rules let it.
void Phase_1::dropOn(int spot) {
    if (chipInHand == nullptr) {
        return;
    }
    if (childByTag(NotEnoughChipsPopup::kTag) != nullptr || chips_.selectedChip() == 0) {
        removeChipInHand();
        chipInHand = nullptr;
        return;
    }
    if (spot != 0) {
        hide_shadow_images();
        const int chip = chips_.selectedChip();
        const BetRefusal refusal = bets_->place(spot, chip);
        if (refusal == BetRefusal::TableLimit) {
            engine::Engine::current().alerts().showAlert("Alert", "Exceeding Table Limit");
        } else if (refusal == BetRefusal::RoundStartBalance) {
            createNotEnoughChipsPopup();
            setToucheOff(kRefusalLock);
        } else {
            refreshBetLabels();
            playEffect("chips.mp3");
            const auto point = game::bet_spots::spotPoint(spot);
            chipInHand->setPosition(
                at(static_cast<float>(point.x),
                   static_cast<float>(point.y + game::bet_spots::chipDy(spot))));
            showChipPlaced(true);
            highlights_.parkProbe();
            buttons_.setEditButtonsEnabled(true);
        }
    }
    if (!chipPlaced_) {
        removeChipInHand();
    }
    chipInHand = nullptr;
}

// The chip in hand was not placed: it goes, and its tag is free again.
void Phase_1::removeChipInHand() {
    if (chipInHand != nullptr) {
        table_nodes::park(*chipInHand);
        gameLayer->removeChildByTag(chipInHandTag());
    }
    highlights_.parkProbe();
    hide_shadow_images();
}

void Phase_1::hide_shadow_images() {
    highlights_.hideAll();
}

// --- Undo and the two clears ---

// One step: a chip, or the whole of a re-bet.
void Phase_1::undo_data() {
    scheduleOnce("undo_data_efftes", 0.3f, [this](float) { undo_data_efftes(); });
    for (std::size_t n = bets_->undoStepSize(); n > 0; --n) {
        undoOnePlacement();
    }
}

void Phase_1::undoOnePlacement() {
    if (engine::Node* chip = gameLayer->childByTag(newestPlacementTag())) {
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
    const TableBets::UndoResult undone = bets_->undo();
    if (undone.refunded) {
        refreshBetLabels();
    }
}

// The buttons follow the table 0.3 s after an undo: dimmed once no chip is left on it.
void Phase_1::undo_data_efftes() {
    if (chipSpriteTag() == 0) {
        chips_.setButtonsOpacity(kEnabled);
        buttons_.setEditButtonsEnabled(false);
        refreshClearButton();
    }
}

void Phase_1::clear_all_data() {
    removePlacedChips();
    bets_->clearWithRefund();
    refreshBetLabels();
    chips_.setButtonsOpacity(kEnabled);
    buttons_.setEditButtonsEnabled(false);
}

void Phase_1::clear_all_data_2() {
    removePlacedChips();
    bets_->clearAfterSettlement();
    stakes_.show(*bets_);
    buttons_.setEditButtonsEnabled(false);
    chips_.setButtonsOpacity(kEnabled);
    refreshClearButton();
}

void Phase_1::removePlacedChips() {
    for (int tag = 1; tag <= chipSpriteTag(); ++tag) {
        if (engine::Node* chip = gameLayer->childByTag(tag)) {
            table_nodes::park(*chip);
            chip->removeFromParent();
        }
    }
}

// --- Small shared pieces ---

// Each placement's chip sprite is tagged with its place in the bets' history, 1 first; the chip
// in hand takes the tag after the newest.
int Phase_1::newestPlacementTag() const {
    return static_cast<int>(bets_->spotHistory().size());
}

int Phase_1::chipInHandTag() const {
    return newestPlacementTag() + 1;
}

int Phase_1::chipSpriteTag() const {
    return chipInHand != nullptr ? chipInHandTag() : newestPlacementTag();
}

void Phase_1::showChipPlaced(bool placed) {
    chipPlaced_ = placed;
    tableBackground->setOpacity(placed ? kChipPlaced : kNothingPlaced);
}

void Phase_1::refreshBetLabels() {
    hud_.showBalanceAndBet(bets_->balance(), bets_->totalBet());
    stakes_.show(*bets_);
}

void Phase_1::setToucheOff(float seconds) {
    if (dragTouchId_) {
        // The finger that holds a chip will not be heard again before the lock ends: the chip
        // goes back, so that it is neither lost nor placed later behind the player's back.
        dragTouchId_.reset();
        if (chipInHand != nullptr && !chipPlaced_) {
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
        onPlayKey(key);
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
    session_.ads().showBannerAds();
}

void Phase_1::notEnoughChipsDismissed() {
    chips_.dropSelection();
    chips_.setButtonsOpacity(kEnabled);
}
