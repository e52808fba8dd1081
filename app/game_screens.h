#pragma once
// The game's screens, as the router builds them.
class GameSession;
class ScreenRouter;

// Gives `router` a maker for every screen a screen may ask for by name; each screen is built
// with `session`, which must outlive the router's use.
void addGameScreens(ScreenRouter& router, GameSession& session);
