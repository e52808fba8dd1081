#pragma once
// Checks of the reward popups in a scene dump, shared by the screen walk and the window tests:
// each adds a test failure when the popup in `scene` is not drawn as its art means it.
#include <nlohmann/json.hpp>

namespace runner_test {

// The daily wheel's extra-spin offer is up: one close button is shown, the offer's.
void expectOneCloseButton(const nlohmann::json& scene);
// The reward popup shows chips rewarded: its turning light is drawn over the opaque panel,
// behind the coin it is centred on.
void expectRewardLightSeenBehindTheCoin(const nlohmann::json& scene);
// The video offer is up: its WATCH button stands, unscaled, where the panel's art leaves it room
// under the text (the pack's checks keep the letters clear of the button there).
void expectWatchButtonWhereThePanelLeavesRoom(const nlohmann::json& scene);
// The daily wheel's prize popup is up with a prize: back plate centred on the panel, the light
// behind the coin, "YOU WON !" under the coin and above SPIN AGAIN, the banner above the panel.
void expectPrizePopupPartsApart(const nlohmann::json& scene);

} // namespace runner_test
