#pragma once
#include <string>
#include <string_view>

namespace engine {

// The modal alert box. Headless, it is only recorded.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void showAlert(std::string_view title, std::string_view message) = 0;
};

// Opens a web page in the user's browser. Only http:// and https:// addresses are accepted and
// nothing goes through a shell; returns false for a refused address.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(std::string_view url) = 0;
};

// True for an absolute http:// or https:// address without control characters or spaces.
bool isOpenableUrl(std::string_view url);

} // namespace engine
