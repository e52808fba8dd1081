/*
 * Turns an alert into a log entry and a dialog over the current picture.
 */
#include "platform/desktop/desktop_alert_presenter.h"

#include <memory>
#include <string>

#include "engine/system/activity_log.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/dialog_overlay.h"

namespace desktop {

void DesktopAlertPresenter::showAlert(std::string_view title, std::string_view message) {
    // Before bind there is no log, and the alert is then shown without being recorded.
    if (activity_ != nullptr) {
        activity_->recordAlert(std::string(title), std::string(message));
    }
    // The OK button carries no action of its own.
    panels_.open(std::make_unique<DialogOverlay>(panels_.picture(), std::string(title),
                                                 std::string(message),
                                                 std::vector<DialogButton>{{"OK", {}}}, 0));
}

} // namespace desktop
