/*
 * Registers one maker per named screen, each a lambda that builds its scene when the router calls
 * it, long after this function has returned. The router's int means something to two of them: the
 * table takes it as its phase, the loading screen as its target.
 */
#include "app/game_screens.h"

#include "engine/scene/scene.h"
#include "lobby/level_screen.h"
#include "router/screen_router.h"
#include "screens/instructions.h"
#include "screens/loading_screen.h"
#include "session/game_session.h"
#include "state/game_globals.h"
#include "stats/statastic.h"
#include "table/phase_1.h"
#include "wheel/daily_coin.h"

void addGameScreens(ScreenRouter& router, GameSession& session) {
    GameSession* const shared = &session;
    router.setMaker(ScreenName::Lobby, [shared](int) { return LevelScreen::createScene(*shared); });
    // The phase goes into the session before the scene is created, so Phase_1 is built with it
    // already set.
    router.setMaker(ScreenName::Table, [shared](int table) {
        shared->which_phase = table;
        return Phase_1::createScene(*shared);
    });
    router.setMaker(ScreenName::Statistics,
                    [shared](int) { return Statastic::createScene(*shared); });
    router.setMaker(ScreenName::Instructions,
                    [shared](int) { return Instructions::createScene(*shared); });
    router.setMaker(ScreenName::DailyWheel,
                    [shared](int) { return Daily_Coin::createScene(*shared); });
    router.setMaker(ScreenName::Loading,
                    [shared](int target) { return Loading_Screen::createScene(*shared, target); });
}
