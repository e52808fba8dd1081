#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ads/scene_squeeze.h"
#include "app/game_screens.h"
#include "app/launch_steps.h"
#include "effects/audio_switches.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/system/audio_device.h"
#include "layout/screen_adaptation.h"
#include "screens/splash_screen.h"
#include "state/comman_bridge.h"
#include "state/process_values.h"
#include "state/store_keys.h"
#include "table/recent_numbers.h"
#include "table/settlement.h"

namespace {

GameApp* currentApp = nullptr;

constexpr float kEffectsVolumeOnReturn = 1.0f; // when the game comes back to the foreground

engine::AudioDevice& audio() {
    return engine::Engine::current().audio();
}

// Every effect the screens play, loaded at launch so that none is late the first time.
constexpr const char* kEffectFiles[] = {
    "tap button.mp3", "chips.mp3",       "spin.mp3",      "spinend.mp3",
    "youwin.mp3",     "bottlesound.mp3", "particle1.mp3", "particle_sparkle.mp3",
};

} // namespace

GameApp::GameApp(HostBridge& host, engine::HttpClient& http, const GameSettings& settings)
    : services_(host, http, settings),
      bridge_(engine::Engine::current().store(), engine::Engine::current().clock()),
      callbacks_(engine::Engine::current().mainQueue()), session_(bridge_, services_, screens_),
      previous_(currentApp) {
    freshProcessValues(); // a new game starts from the values a new process has
    currentApp = this;
    addGameScreens(screens_, session_);
}

GameApp::~GameApp() {
    session_.endAds();
    currentApp = previous_;
}

GameApp& GameApp::current() {
    if (currentApp == nullptr) {
        std::fputs("fatal: the game application is used before it exists\n", stderr);
        std::abort();
    }
    return *currentApp;
}

bool GameApp::exists() {
    return currentApp != nullptr;
}

bool GameApp::launch() {
    adaptToWindow();
    bridge_.SetFloatUserDefault(store_keys::kAdScaleRatio, 1.0f);
    seedFirstRun(bridge_, session_.allowances);
    copyLevelFile();
    // A round killed after its SPIN is paid before any screen can show the balance.
    settleUnsettledRound(bridge_);
    trimStoredResults(bridge_);
    restoreDailyState(bridge_, session_.allowances);
    restoreAudioSwitches();
    for (const char* file : kEffectFiles) {
        audio().preloadEffect(file);
    }
    keepRunningScenesAtTheAdScaleRatio(bridge_);
    runFirstScene();
    return true;
}

// The engine always has its view and steps frames of exactly 1/60 s with a content scale of 1,
// so fitting the design to the window is all that is left to do here.
void GameApp::adaptToWindow() {
    auto& view = engine::Engine::current().view();
    const ScreenAdaptation adaptation = adaptScreenToFit(view.frameSize());
    view.setDesignResolution(designResolutionSize, adaptation.policy);
    publishScreenAdaptation(adaptation);
}

void GameApp::restoreAudioSwitches() {
    AudioSwitches& switches = session_.audioSwitches;
    switches.isMusicOn = bridge_.GetBoolUserDefault(store_keys::kIsMusicOn);
    setMusicStatus(switches.isMusicOn ? 1.0f : 0.0f);
    switches.isSoundOn = bridge_.GetBoolUserDefault(store_keys::kIsSoundOn);
    setSoundStatus(switches.isSoundOn ? 1.0f : 0.0f);
}

void GameApp::runFirstScene() {
    engine::Engine::current().director().runWithScene(SplashScreen::createScene(session_));
}

void GameApp::background() {
    // A finger down as the game leaves is never lifted for it: the touch ends here, cancelled,
    // so that a chip in hand is not placed later on the spot it was over.
    auto& input = engine::Engine::current().input();
    for (const engine::Touch& touch : input.activeTouches()) {
        input.touchCancelled(touch.id, touch.location);
    }
    engine::Engine::current().stopFrameLoop();
    audio().pauseMusic();
    audio().setMusicVolume(kMusicVolumeOff);
    audio().setEffectsVolume(kEffectsVolumeOff);
}

void GameApp::foreground() {
    engine::Engine::current().startFrameLoop();
    audio().resumeMusic();
    applyAudioSwitches(session_.audioSwitches, kMusicVolumeOn, kEffectsVolumeOnReturn);
    // The device clock may have been set back while the game was away.
    bridge_.keepRewardAdTimerWithinItsLength();
    bridge_.keepSpinTimerWithinItsLength();
}

void GameApp::destroy() {
    audio().shutdown();
}

void GameApp::setMusicStatus(float on) {
    setMusicSwitch(session_.audioSwitches, on, bridge_);
}

void GameApp::setSoundStatus(float on) {
    setSoundSwitch(session_.audioSwitches, on, bridge_);
}
