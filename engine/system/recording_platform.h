#pragma once
#include "engine/system/platform_services.h"

namespace engine {

class ActivityLog;

// The headless alert box: shows nothing and records the alert in the activity log.
class RecordingAlertPresenter final : public AlertPresenter {
public:
    explicit RecordingAlertPresenter(ActivityLog& log) : log_(log) {}
    void showAlert(std::string_view title, std::string_view message) override;

private:
    ActivityLog& log_;
};

// The headless URL opener: opens nothing and records every address it would have opened.
// A refused address is warned about and not recorded.
class RecordingUrlOpener final : public UrlOpener {
public:
    explicit RecordingUrlOpener(ActivityLog& log) : log_(log) {}
    bool openUrl(std::string_view url) override;

private:
    ActivityLog& log_;
};

} // namespace engine
