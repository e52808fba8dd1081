/*
 * Turns a callback's name and text argument into a call of its handler on the game thread.
 * NativeCallbackRouter::deliver checks the name, then either dispatches at once or queues the
 * dispatch; dispatchNativeCallback finds the name in a table made from ROULETTE_NATIVE_CALLBACKS,
 * records it and runs the handler with the session. The handlers act on the audio, the banner
 * scale or the ad service. The two string answers skip this path and come straight from the
 * settings.
 */
#include "app/native_callbacks.h"

#include <charconv>
#include <cmath>

#include "ads/ad_network.h"
#include "ads/scene_squeeze.h"
#include "app/game_app.h"
#include "app/native_callback_list.h"
#include "bridge/game_services.h"
#include "bridge/host_calls.h"
#include "effects/audio_switches.h"
#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/audio_device.h"
#include "engine/system/log.h"
#include "engine/system/real_text.h"
#include "engine/system/task_queue.h"
#include "layout/screen_adaptation.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

// Changes the device's volumes only. The player's switches stay as they were, which lets volumeOn
// bring back the right ones.
void volumeOff(GameSession&, std::string_view) {
    auto& audio = engine::Engine::current().audio();
    audio.setMusicVolume(kMusicVolumeOff);
    audio.setEffectsVolume(kEffectsVolumeOff);
}

// The host gives the sound back (an ad closed): each volume follows its own switch.
void volumeOn(GameSession& session, std::string_view) {
    applyAudioSwitches(session.audioSwitches, 0.6f, 1.0f);
}

// A banner height the view can hold: at least 0 and below the window's height.
bool readBannerHeight(std::string_view text, float& height) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = engine::readReal(text.data(), end, height);
    // `stop == end` refuses text with anything after the number, such as "50px". Keeping the
    // height strictly below the window's keeps the ratio computed in resetViewScale above 0.
    return error == std::errc{} && stop == end && std::isfinite(height) && height >= 0.0f &&
           height < CurscreenSize.height;
}

void resetViewScale(GameSession& session, std::string_view argument) {
    float height = 0.0f;
    if (!readBannerHeight(argument, height)) {
        engine::logWarning("resetviewscale: the banner height is no number of pixels within the "
                           "window; ignored");
        return;
    }
    // A banner of 50 in a window 1000 high gives a ratio of 0.95; a height of 0 gives 1.
    session.ads().setViewScaleRatio(1.0f - height / CurscreenSize.height, 0);
}

void restoreViewScale(GameSession& session, std::string_view) {
    auto& bridge = session.bridge();
    // Launch stores 1 too, so a call while the ratio is still 1 leaves the running scene alone.
    if (bridge.GetFloatUserDefault(store_keys::kAdScaleRatio) == 1.0f) {
        return;
    }
    bridge.SetFloatUserDefault(store_keys::kAdScaleRatio, 1.0f);
    squeezeRunningScene(1.0f);
}

void failedToLoadBanner(GameSession& session, std::string_view) {
    session.ads().bannerAdFailedToLoad();
}

void rewardAdSuccessCallback(GameSession& session, std::string_view) {
    session.ads().rewardAdSuccess();
}

void rewardAdFailedCallback(GameSession& session, std::string_view) {
    session.ads().rewardAdFailed();
}

void rewardAdClose(GameSession& session, std::string_view) {
    session.ads().rewardAdClose();
}

void whenCloseFullAd(GameSession& session, std::string_view) {
    session.ads().whenCloseFullAd();
}

// The identifiers the host hands over, and the values it fetches, need nothing done here.
void nothingToDo(GameSession&, std::string_view) {}

struct NativeCallback {
    std::string_view name;
    void (*run)(GameSession& session, std::string_view argument);
};

// Each list line becomes a name and a function defined above, so a line whose handler is missing
// does not compile.
constexpr NativeCallback kNativeCallbacks[] = {
#define ROULETTE_GAME_HANDLER(name, shape, declarer, handler) {#name, handler},
    ROULETTE_NATIVE_CALLBACKS(ROULETTE_GAME_HANDLER)
#undef ROULETTE_GAME_HANDLER
};

const NativeCallback* findNativeCallback(std::string_view name) {
    for (const auto& callback : kNativeCallbacks) {
        if (callback.name == name) {
            return &callback;
        }
    }
    return nullptr;
}

} // namespace

bool isNativeCallback(std::string_view name) {
    return findNativeCallback(name) != nullptr;
}

// Call on the game thread. The result says whether the name is known, not whether the handler
// accepted the argument: a refused banner height still gives true.
bool dispatchNativeCallback(GameSession& session, std::string_view name,
                            std::string_view argument) {
    const NativeCallback* callback = findNativeCallback(name);
    if (callback == nullptr) {
        return false;
    }
    engine::Engine::current().activity().recordCallback(std::string(name));
    callback->run(session, argument);
    return true;
}

bool dispatchNativeCallback(std::string_view name, std::string_view argument) {
    return dispatchNativeCallback(GameApp::current().session(), name, argument);
}

std::string initScaleVal() {
    return GameServices::current().settings().adSdkKey;
}

std::string initStartApp() {
    return GameServices::current().settings().startAppId;
}

// Reads the settings without dispatching, so asking here records nothing.
std::optional<std::string> nativeCallbackStringAnswer(std::string_view name) {
    if (name == "initScaleVal") {
        return initScaleVal();
    }
    if (name == "initStartApp") {
        return initStartApp();
    }
    return std::nullopt;
}

// The constructing thread is remembered as the game's, so build the router there.
NativeCallbackRouter::NativeCallbackRouter(engine::TaskQueue& gameQueue)
    : gameQueue_(gameQueue), gameThread_(std::this_thread::get_id()) {}

// A test held in mayRunNow_ replaces the usual rule. Without one, being on the game thread is not
// enough: inside a host call the work has to wait, or a handler would run in the middle of the
// game code that made the call.
bool NativeCallbackRouter::mayRunNow() const {
    if (mayRunNow_) {
        return mayRunNow_();
    }
    return std::this_thread::get_id() == gameThread_ && !isInsideHostCall();
}

// Returns true when the work has already run, false when it was queued.
bool NativeCallbackRouter::runOrPost(std::function<void()> work) {
    if (mayRunNow()) {
        work();
        return true;
    }
    gameQueue_.post(std::move(work));
    return false;
}

// Queues the work even on the game thread, unlike runOrPost.
bool NativeCallbackRouter::post(std::function<void()> work, std::size_t limit) {
    return gameQueue_.post(std::move(work), limit);
}

void NativeCallbackRouter::runWaiting() {
    gameQueue_.drain();
}

bool NativeCallbackRouter::deliver(std::string name, std::string argument) {
    if (!isNativeCallback(name)) {
        return false;
    }
    // The strings move into the lambda because queued work outlives this call. The session is
    // looked up only when the work runs, so a GameApp must exist then.
    runOrPost([name = std::move(name), argument = std::move(argument)] {
        dispatchNativeCallback(name, argument);
    });
    return true;
}
