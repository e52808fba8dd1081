#pragma once
// The game's process-wide values back at their launch values, so that a second game in one
// process (the host library's games, one after the other) starts as a fresh launch does rather
// than with what the last one left. Call before the engine and the GameApp of the new game are
// built: it constructs the process values afresh (GameApp does so again when it is built; the
// last game's ad service ended with its session).
void resetProcessWideGameState();
