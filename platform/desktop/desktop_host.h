#pragma once
// The host activity on a desktop: answers the game's static host calls the way the phone's host
// does, with desktop panels for what the phone's ad SDKs and dialogs show. Rewarded videos and
// interstitials play as panels with a countdown and a close button; banners are a strip along
// the bottom whose height is reported through "resetviewscale"; the exit dialog and the
// no-network notice are dialogs. An offline switch makes the host act as a phone without
// network does: no ads, "isConnected" false. Every call is recorded in the activity log.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "bridge/host_bridge.h"
#include "platform/desktop/desktop_panels.h"

namespace engine {
class ActivityLog;
}

namespace desktop {

struct VideoLengths {
    double rewardedSeconds = 5.0;
    double interstitialSeconds = 3.0;
    double appOpenSeconds = 3.0;
};

class DesktopHost final : public HostBridge {
public:
    // Delivers a native callback to the game (name, text argument); false for an unknown name.
    using CallbackSink = std::function<bool(std::string name, std::string argument)>;

    DesktopHost(engine::ActivityLog& activity, DesktopPanels& panels, VideoLengths lengths = {});

    // Where native callbacks go; until set they are dropped with a warning.
    void setCallbackSink(CallbackSink sink) { sink_ = std::move(sink); }

    HostCallResult callStatic(std::string_view classPath, std::string_view method,
                              std::string_view signature) override;

    bool isOffline() const { return offline_; }
    void setOffline(bool offline);
    void toggleOffline() { setOffline(!offline_); }

    // Real time for the panels (seconds); call once a frame before drawing.
    void update(double nowSeconds);
    // The player asked to quit in the exit dialog.
    bool quitRequested() const { return quitRequested_; }

    // The methods this host has.
    static bool hasMethod(std::string_view method);

private:
    bool showRewarded();
    bool showInterstitial();
    void showAppOpen();
    void loadBanner(std::string_view network);
    void unloadBanner(std::string_view network);
    void showNetworkNotice();
    void showExitDialog();
    bool videoShowing() const;
    void deliver(std::string name, std::string argument = {});

    engine::ActivityLog& activity_;
    DesktopPanels& panels_;
    VideoLengths lengths_;
    CallbackSink sink_;
    std::set<std::string, std::less<>> bannersShown_; // networks whose banner is up
    const Overlay* video_ = nullptr;                  // the ad video now playing (not owned)
    double now_ = 0;
    bool offline_ = false;
    bool quitRequested_ = false;
};

} // namespace desktop
