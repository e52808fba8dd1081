#pragma once
// The modal alert box as a dialog over the game's picture, with an OK button. The game goes on
// running beneath it, as it does under a phone's alert. Every alert is recorded in the activity
// log as well.
#include "engine/system/platform_services.h"

namespace engine {
class ActivityLog;
}

namespace desktop {

class DesktopPanels;

class DesktopAlertPresenter final : public engine::AlertPresenter {
public:
    explicit DesktopAlertPresenter(DesktopPanels& panels) : panels_(panels) {}
    // The engine's activity log, which exists only once the engine has been built.
    void bind(engine::ActivityLog& activity) { activity_ = &activity; }

    void showAlert(std::string_view title, std::string_view message) override;

private:
    DesktopPanels& panels_;
    engine::ActivityLog* activity_ = nullptr;
};

} // namespace desktop
