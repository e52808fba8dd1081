/*
 * Forwards to freshProcessValues, which GameApp's constructor calls as well.
 */
#include "app/fresh_game_state.h"

#include "state/process_values.h"

void resetProcessWideGameState() {
    freshProcessValues();
}
