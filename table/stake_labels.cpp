/*
 * Keeps a label for each spot that has ever held a stake and brings them all up to date in show().
 * A label is created the first time its spot needs one and is afterwards hidden and reused, not
 * removed. Nothing here watches the bets, so show() must be called after each change to them.
 */
#include "table/stake_labels.h"

#include <memory>

#include "engine/scene/label.h"
#include "layout/table_layout.h"
#include "state/amount_text.h"
#include "table/bet_spots_data.h"
#include "table/table_bets.h"

using namespace table_layout;

namespace {

constexpr float kFontSize = 20;
constexpr float kWidestLabel = 60; // design points: about a chip's width
constexpr float kAboveChipPoint = 19;
constexpr int kAboveChipsZ = kChipInHandZ + 1;

} // namespace

engine::Label& StakeLabels::labelFor(int spot) {
    // A reference to the array slot, so that the assignment below also stores the new label for
    // the next call.
    engine::Label*& label = labels_[static_cast<std::size_t>(spot)];
    if (label == nullptr) {
        label = gameLayer_->addChild(std::make_unique<engine::Label>("", kFont, kFontSize),
                                     kAboveChipsZ);
        label->setColor({255, 236, 140});
        label->setOutline({0, 0, 0, 255}, 2);
        const auto point = game::bet_spots::spotPoint(spot);
        // Set once, as the place depends on the spot alone and not on its stake.
        label->setPosition(
            at(static_cast<float>(point.x),
               static_cast<float>(point.y + game::bet_spots::chipDy(spot)) + kAboveChipPoint));
    }
    return *label;
}

void StakeLabels::show(const TableBets& bets) {
    if (gameLayer_ == nullptr) {
        return;
    }
    for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
        const uint64_t stake = bets.spotStake(spot);
        if (stake == 0) {
            // A spot that has never held chips has no label, and none is created just to be
            // hidden.
            if (engine::Label* label = labels_[static_cast<std::size_t>(spot)]) {
                label->setVisible(false);
            }
            continue;
        }
        engine::Label& label = labelFor(spot);
        label.setText(amountText(stake));
        const float width = label.contentSize().width;
        // Measured after the new text is set: a width of 80 gives a scale of 0.75. The scale is
        // written each time so that a label once shrunk returns to full size for a shorter amount.
        label.setScale(width > kWidestLabel ? kWidestLabel / width : 1.0f);
        label.setVisible(true);
    }
}

const engine::Label* StakeLabels::label(int spot) const {
    if (spot < BetLayout::kFirstSpot || spot > BetLayout::kLastSpot) {
        return nullptr;
    }
    const engine::Label* label = labels_[static_cast<std::size_t>(spot)];
    // A hidden label left over from earlier chips counts as no label.
    return label != nullptr && label->isVisible() ? label : nullptr;
}
