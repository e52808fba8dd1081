#pragma once
// The game in a desktop window: the same game as headless, with the window's backends.
#include "bridge/game_settings.h"
#include "platform/headless/launch_options.h"

int runDesktopGame(const runner::LaunchOptions& options, GameSettings settings);
