/*
 * Opens a screen from text. openScreenByName picks the screen, and openTable reads the table
 * number and replaces the running scene. On an unknown name or a bad number, error is filled and
 * the scene stays.
 */
#include "router/screen_entry.h"

#include <charconv>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "router/screen_router.h"
#include "state/table_facts.h"

namespace {

bool openTable(const ScreenRouter& screens, std::string_view argument, std::string& error) {
    int table = 0;
    const auto [end, failure] =
        std::from_chars(argument.data(), argument.data() + argument.size(), table);
    // The number must use up the whole argument: "3" passes, while "3x", "0" and an empty text
    // fail.
    if (failure != std::errc() || end != argument.data() + argument.size() ||
        !isTableNumber(table)) {
        error = "open table takes the table's number, 1 to " + std::to_string(kTableCount);
        return false;
    }
    engine::Engine::current().director().replaceScene(screens.create(ScreenName::Table, table));
    return true;
}

} // namespace

bool openScreenByName(const ScreenRouter& screens, std::string_view screen,
                      std::string_view argument, std::string& error) {
    if (screen == "table") {
        return openTable(screens, argument, error);
    }
    error = "unknown screen: " + std::string(screen);
    return false;
}
