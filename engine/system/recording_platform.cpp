/*
 * Hands alerts and accepted addresses to the activity log as owned strings, so the caller's views
 * need only last for the call.
 */
#include "engine/system/recording_platform.h"

#include "engine/system/activity_log.h"
#include "engine/system/log.h"

#include <string>

namespace engine {

void RecordingAlertPresenter::showAlert(std::string_view title, std::string_view message) {
    log_.recordAlert(std::string(title), std::string(message));
}

bool RecordingUrlOpener::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        // Only the length is logged, which keeps the refused text out of the log.
        logWarning("refused to open an address that is not an http(s) URL (%zu bytes)", url.size());
        return false;
    }
    log_.recordUrl(std::string(url));
    return true;
}

} // namespace engine
