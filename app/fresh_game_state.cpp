/*
 * Drops the ad service, then rebuilds the values that outlive a game.
 */
#include "app/fresh_game_state.h"

#include "ads/ad_network.h"
#include "state/process_values.h"

void resetProcessWideGameState() {
    AdNetwork::destroyInstance();
    freshProcessValues();
}
