/*
 * Ties each screen name to a function that builds its scene. Makers share one signature with a
 * single int, which the table and loading makers use and the others ignore.
 */
#include "app/game_screens.h"

#include "engine/scene/scene.h"
#include "lobby/level_screen.h"
#include "router/screen_router.h"
#include "screens/instructions.h"
#include "screens/loading_screen.h"
#include "state/game_globals.h"
#include "stats/statastic.h"
#include "table/phase_1.h"
#include "wheel/daily_coin.h"

void addGameScreens(ScreenRouter& router) {
    router.setMaker(ScreenName::Lobby, [](int) { return LevelScreen::createScene(); });
    // Phase_1::createScene takes no argument, so the table number must be in which_phase before
    // the scene is built.
    router.setMaker(ScreenName::Table, [](int table) {
        which_phase = table;
        return Phase_1::createScene();
    });
    router.setMaker(ScreenName::Statistics, [](int) { return Statastic::createScene(); });
    router.setMaker(ScreenName::Instructions, [](int) { return Instructions::createScene(); });
    router.setMaker(ScreenName::DailyWheel, [](int) { return Daily_Coin::createScene(); });
    router.setMaker(ScreenName::Loading,
                    [](int target) { return Loading_Screen::createScene(target); });
}
