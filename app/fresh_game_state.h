#pragma once
// The game's process-wide values back at their launch values, so that a second game in one
// process (the host library's games, one after the other) starts as a fresh launch does rather
// than with what the last one left. Call before the engine and the GameApp of the new game are
// built: it ends the last game's ad service and constructs the process values afresh (GameApp
// does the latter again when it is built).
void resetProcessWideGameState();
