/*
 * Opens a screen by name, replacing the running scene; a failure returns false with its reason in
 * the caller's error string.
 */
#include "app/screen_entry.h"

#include <charconv>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "state/game_globals.h"
#include "table/phase_1.h"

namespace {

bool openTable(std::string_view argument, std::string& error) {
    int table = 0;
    const auto [end, failure] =
        std::from_chars(argument.data(), argument.data() + argument.size(), table);
    // The end check refuses trailing text: "3x" parses as 3 but stops before the x.
    if (failure != std::errc() || end != argument.data() + argument.size() || table < 1 ||
        table > 5) {
        error = "open table takes the table's number, 1 to 5";
        return false;
    }
    // Reached only by a valid number, so a refused argument changes neither this global nor the
    // scene.
    which_phase = table;
    engine::Engine::current().director().replaceScene(Phase_1::createScene());
    return true;
}

} // namespace

bool openScreenByName(std::string_view screen, std::string_view argument, std::string& error) {
    if (screen == "table") {
        return openTable(argument, error);
    }
    error = "unknown screen: " + std::string(screen);
    return false;
}
