#pragma once
// The game's screens, as the router builds them.
class ScreenRouter;

// Gives `router` a maker for every screen a screen may ask for by name.
void addGameScreens(ScreenRouter& router);
