#pragma once
// Opens web pages in the user's browser: starts the desktop's opener program with the address as
// its one argument, never through a shell. Only addresses that engine::isOpenableUrl accepts
// are opened. Every opened address is also recorded in the activity log.
#include <string>
#include <string_view>

#include "engine/system/platform_services.h"

namespace engine {
class ActivityLog;
}

namespace desktop {

class DesktopUrlOpener final : public engine::UrlOpener {
public:
    // `program` is looked up on PATH.
    explicit DesktopUrlOpener(std::string program = "xdg-open");

    // The engine's activity log, which exists only once the engine has been built.
    void bind(engine::ActivityLog& activity) { activity_ = &activity; }

    bool openUrl(std::string_view url) override;

private:
    std::string program_;
    engine::ActivityLog* activity_ = nullptr;
};

// Starts `program` with the single argument `argument` and returns at once; the child is reaped
// in the background. False when it could not be started.
bool spawnDetached(const std::string& program, const std::string& argument);

} // namespace desktop
