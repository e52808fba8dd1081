/*
 * Explains why no window can be shown and spots SDL drivers that draw nowhere, going by
 * environment variables read afresh on each call. An empty variable counts as unset throughout.
 */
#include "platform/desktop/display_check.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace desktop {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

} // namespace

std::string noDisplayMessage() {
    constexpr std::string_view advice =
        "; run with --headless for the scripted runner, or ./dev play on a desktop";
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (isSet(variable))
            named += (named.empty() ? "" : " nor ") + std::string(variable) + "=" +
                     std::getenv(variable);
    }
    if (named.empty())
        return "no display: DISPLAY and WAYLAND_DISPLAY are not set" + std::string(advice);
    // Set, but nothing answers there: a display server that is not running, or the wrong name.
    return "no display: the display named by " + named + " could not be opened" +
           std::string(advice);
}

std::optional<std::string> missingDisplay() {
    // SDL_VIDEODRIVER alone is enough here: a driver asked for by name, even dummy, may need no
    // display.
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER"))
        return std::nullopt;
    return noDisplayMessage();
}

bool isUnseenVideoDriver(const char* driver) {
    if (driver == nullptr)
        return true;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy")
        return false;
    // A substring search, because SDL accepts a comma-separated list: with "x11,dummy" requested
    // and dummy running, the result is false.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested == nullptr || std::string_view(requested).find(name) == std::string_view::npos;
}

} // namespace desktop
