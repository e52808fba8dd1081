// Re-bet: the last spun round's bets, kept per table, placed again with one tap on the button in
// CLEAR's place, which reads REBET while the table is empty and such a round is kept.
#include <map>
#include <string>

#include "effects/sound_effect.h"
#include "engine/scene/engine.h"
#include "engine/scene/sprite.h"
#include "engine/system/platform_services.h"
#include "layout/table_layout.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"
#include "table/bet_spots_data.h"
#include "table/phase_1.h"

using namespace table_layout;

namespace {

constexpr const char* kClearImage = "Upper_button_2.png";
constexpr const char* kRebetImage = "Upper_button_Rebet.png";

} // namespace

void Phase_1::loadRebetLayout() {
    rebetLayout_ = decodeRebetLayout(
        session_.bridge().GetStringUserDefault(store_keys::rebetLayoutKey(whichTable())));
}

// At SPIN: the round's placements become the table's layout to re-bet (none for a round
// without bets).
void Phase_1::storeRebetLayout() {
    rebetLayout_ = placementsOf(*bets_);
    session_.bridge().SetStringUserDefault(store_keys::rebetLayoutKey(whichTable()),
                                           encodeRebetLayout(rebetLayout_));
}

bool Phase_1::rebetOffered() const {
    return bets_->empty() && !rebetLayout_.empty() && !spinInProgress_;
}

void Phase_1::refreshClearButton() {
    engine::Sprite& clear = buttons_.button(kClearButton);
    if (rebetOffered()) {
        clear.setTexture(kRebetImage);
        buttons_.setEnabled(kClearButton, true);
    } else if (clear.image() == kRebetImage) {
        clear.setTexture(kClearImage);
        buttons_.setEnabled(kClearButton, !bets_->empty());
    }
}

void Phase_1::rebetBets() {
    const int firstTag = chipSpriteTag();
    const std::size_t firstPlacement = bets_->spotHistory().size();
    const TableBets::RebetResult result = bets_->rebet(rebetLayout_);
    if (result.leftOff == BetRefusal::TableLimit) {
        engine::Engine::current().alerts().showAlert("Alert", "Exceeding Table Limit");
    } else if (result.leftOff == BetRefusal::RoundStartBalance) {
        engine::Engine::current().alerts().showAlert("Alert", "Not enough chips for every bet");
    }
    if (result.placed == 0) {
        refreshClearButton();
        return;
    }
    // Every placement takes a tag, as a placed chip does; each spot shows its newest chip.
    std::map<int, std::size_t> newestOnSpot;
    const auto& spots = bets_->spotHistory();
    for (std::size_t k = firstPlacement; k < spots.size(); ++k) {
        newestOnSpot[static_cast<int>(spots[k])] = k;
    }
    for (const auto& [spot, k] : newestOnSpot) {
        const int chip = static_cast<int>(bets_->chipIndexHistory()[k]);
        auto* sprite = gameLayer->addChild(
            std::make_unique<engine::Sprite>("Coin_main_" + std::to_string(chip) + ".png"),
            kChipInHandZ, firstTag + static_cast<int>(k - firstPlacement) + 1);
        sprite->setScale(0.7f);
        sprite->setAnchorPoint({0.5f, 0.05f});
        const auto point = game::bet_spots::spotPoint(spot);
        sprite->setPosition(at(static_cast<float>(point.x),
                               static_cast<float>(point.y + game::bet_spots::chipDy(spot))));
    }
    playEffect("chips.mp3");
    showChipPlaced(true);
    buttons_.setEditButtonsEnabled(true);
    refreshClearButton();
    refreshBetLabels();
}
