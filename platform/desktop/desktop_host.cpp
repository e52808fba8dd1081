/*
 * Answers the game's named host calls by opening panels, showing the banner strip or reading the
 * offline switch, and logs each call. callStatic() picks the handler from the method name; what
 * happens later, such as a video's reward or close, comes back through deliver() to the callback
 * sink. An ad video opens only while the host is online and no other ad video is showing, which
 * video_ tracks. update() has to run every frame, since a new video is given the time it stored in
 * now_.
 */
#include "platform/desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "platform/desktop/dialog_overlay.h"
#include "platform/desktop/session_recorder.h"
#include "platform/desktop/video_overlay.h"

namespace desktop {
namespace {

// callStatic() looks a name up here before it tries its branches, so the handler of a method
// missing from the list does not run. The count has to match the names: a spare entry would be an
// empty string, and hasMethod() would accept an empty name.
constexpr std::array<std::string_view, 14> kMethods = {"showAdmobRewardAd",
                                                       "showApplovinRewardAd",
                                                       "showAdmobInterstitial",
                                                       "showApplovinFullAd",
                                                       "ShowAdmobBannerAdShow",
                                                       "HideAdmobBannerAdShow",
                                                       "appLovinBannerLoad",
                                                       "appLovinBannerUnLoad",
                                                       "startAppBannerUnLoad",
                                                       "showAppOpenAd",
                                                       "checkAPP",
                                                       "isConnected",
                                                       "showNetworkErrorMessage",
                                                       "showExitPop"};

} // namespace

DesktopHost::DesktopHost(engine::ActivityLog& activity, DesktopPanels& panels, VideoLengths lengths)
    : activity_(activity), panels_(panels), lengths_(lengths) {}

bool DesktopHost::hasMethod(std::string_view method) {
    return std::find(kMethods.begin(), kMethods.end(), method) != kMethods.end();
}

HostCallResult DesktopHost::callStatic(std::string_view /*classPath*/, std::string_view method,
                                       std::string_view signature) {
    const bool returnsBool = signature == kBoolMethodSignature;
    HostCallResult result;
    result.found = hasMethod(method);
    if (result.found) {
        if (method == "showAdmobRewardAd" || method == "showApplovinRewardAd") {
            result.value = showRewarded();
        } else if (method == "showAdmobInterstitial" || method == "showApplovinFullAd") {
            result.value = showInterstitial();
        } else if (method == "ShowAdmobBannerAdShow") {
            loadBanner("admob");
        } else if (method == "appLovinBannerLoad") {
            loadBanner("applovin");
        } else if (method == "HideAdmobBannerAdShow") {
            unloadBanner("admob");
        } else if (method == "appLovinBannerUnLoad") {
            unloadBanner("applovin");
        } else if (method == "startAppBannerUnLoad") {
            unloadBanner("startapp");
        } else if (method == "showAppOpenAd") {
            showAppOpen();
        } else if (method == "isConnected") {
            result.value = !offline_;
        } else if (method == "showNetworkErrorMessage") {
            showNetworkNotice();
        } else if (method == "showExitPop") {
            showExitDialog();
        }
        // "checkAPP": the desktop has no store page to check against.
    }
    // The handler runs whatever the signature says, so showRewarded() may have set true for a call
    // that returns nothing; the caller and the recorder must see false then.
    if (!returnsBool) {
        result.value = false;
    }
    // Comes after the handler, so a callback delivered inside it, such as loadBanner()'s
    // "resetviewscale", reaches the recorder before this answer. Methods that were not found are
    // recorded too.
    if (recorder_ != nullptr) {
        recorder_->hostAnswered(method, returnsBool, result.found, result.value);
    }
    activity_.recordHostCall(method, signature,
                             returnsBool ? std::optional<bool>(result.value) : std::nullopt);
    return result;
}

void DesktopHost::setOffline(bool offline) {
    offline_ = offline;
    panels_.setOfflineBadge(offline);
    engine::logInfo("desktop host: %s", offline ? "offline" : "online");
    // A phone without a network loses its banner; the game gets its whole view back, as when
    // the banner is taken away.
    if (offline && !bannersShown_.empty()) {
        // Cleared before the callback because deliver() calls the sink directly, and a host call
        // made from there must find the banner gone. Going offline a second time finds the set
        // empty and sends nothing.
        bannersShown_.clear();
        panels_.hideBanner();
        deliver("resetviewscale1");
    }
}

void DesktopHost::update(double nowSeconds) {
    now_ = nowSeconds;
    panels_.update(nowSeconds);
    // panels_.update() may just have destroyed the closed video. isOpen() compares addresses and
    // does not dereference video_, so it can be asked about a panel that is gone.
    if (video_ != nullptr && !panels_.isOpen(video_)) {
        video_ = nullptr;
    }
}

bool DesktopHost::videoShowing() const {
    return video_ != nullptr && panels_.isOpen(video_);
}

void DesktopHost::deliver(std::string name, std::string argument) {
    if (!sink_) {
        engine::logWarning("desktop host: no game to deliver \"%s\" to", name.c_str());
        return;
    }
    if (recorder_ == nullptr) {
        sink_(std::move(name), std::move(argument));
        return;
    }
    // Recorded once the game has taken it, after the host answers its handling asked for.
    const std::string recordedName = name;
    // Copies, since both strings are moved into the sink below. When the sink returns false, the
    // callback is left out of the recording.
    const std::string recordedArgument = argument;
    if (sink_(std::move(name), std::move(argument))) {
        recorder_->callbackDelivered(recordedName, recordedArgument);
    }
}

// The reward is granted when the video has played; closing it afterwards reports the close as
// a phone's ad SDK does, which the game must not count as a lost reward.
bool DesktopHost::showRewarded() {
    // The result says whether the video opened, not whether the reward was earned; that arrives
    // later as a callback.
    if (offline_ || videoShowing()) {
        return false;
    }
    VideoOverlay::Events events;
    events.onReward = [this] { deliver("rewardAdSuccessCallback"); };
    events.onClose = [this] { deliver("rewardAdClose"); };
    video_ = panels_.open(std::make_unique<VideoOverlay>(
        VideoKind::Rewarded, panels_.picture(), now_, lengths_.rewardedSeconds, std::move(events)));
    return true;
}

bool DesktopHost::showInterstitial() {
    if (offline_ || videoShowing()) {
        return false;
    }
    VideoOverlay::Events events;
    events.onClose = [this] { deliver("whenCloseFullAd"); };
    video_ = panels_.open(std::make_unique<VideoOverlay>(VideoKind::Interstitial, panels_.picture(),
                                                         now_, lengths_.interstitialSeconds,
                                                         std::move(events)));
    return true;
}

void DesktopHost::showAppOpen() {
    if (offline_ || videoShowing()) {
        return;
    }
    // With empty events the game gets no callback from this video, unlike the other two kinds.
    video_ = panels_.open(std::make_unique<VideoOverlay>(VideoKind::AppOpen, panels_.picture(),
                                                         now_, lengths_.appOpenSeconds,
                                                         VideoOverlay::Events{}));
}

void DesktopHost::loadBanner(std::string_view network) {
    if (offline_) {
        deliver("failedToLoadBanner");
        return;
    }
    // A second load from the same network leaves the set unchanged but reports the height again. A
    // 640 x 1136 picture gives 100 pixels, sent as "100".
    bannersShown_.emplace(network);
    const int height = bannerHeightFor(panels_.picture());
    panels_.showBanner(height);
    deliver("resetviewscale", std::to_string(height));
}

// The networks share one strip, so it stays until the last of them is gone: with admob and
// applovin both loaded, unloading admob keeps it.
void DesktopHost::unloadBanner(std::string_view network) {
    if (const auto shown = bannersShown_.find(network); shown != bannersShown_.end()) {
        bannersShown_.erase(shown);
    }
    if (bannersShown_.empty()) {
        panels_.hideBanner();
    }
}

void DesktopHost::showNetworkNotice() {
    panels_.open(std::make_unique<DialogOverlay>(
        panels_.picture(), "No connection",
        "No internet connection. Please check your network and try again.",
        std::vector<DialogButton>{{"OK", {}}}, 0));
}

void DesktopHost::showExitDialog() {
    // Choosing "Quit" only sets a flag, which has to be read through quitRequested(); nothing is
    // torn down from inside the panel's callback.
    panels_.open(std::make_unique<DialogOverlay>(
        panels_.picture(), "Exit", "Do you want to quit the game?",
        std::vector<DialogButton>{{"Quit", [this] { quitRequested_ = true; }}, {"Stay", {}}}, 1));
}

} // namespace desktop
