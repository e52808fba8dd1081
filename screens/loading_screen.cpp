/*
 * Runs a timed gate between two screens. createScene writes the target to the session's sceneName,
 * init sets the bar and two one-shot timers from it, and gotoHome reads it again to choose the
 * next scene. The screen keeps no copy of the target, so a change to sceneName while the gate is
 * up alters where it leads but not when.
 */
#include "screens/loading_screen.h"

#include <nlohmann/json.hpp>

#include "ads/ad_network.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "screens/loading_look.h"
#include "session/game_session.h"

namespace {

// The interstitial is asked for half a second before the screen leaves.
constexpr float kFullAdLead = 0.5f;

} // namespace

std::unique_ptr<engine::Scene> Loading_Screen::createScene(GameSession& session, int target) {
    // Stored before the screen is built, because init takes its timings from it.
    session.sceneName = target;
    return sceneHolding(create(session));
}

float Loading_Screen::barSeconds(int target) {
    return target == kBackToPusher ? 2.0f : 3.0f;
}

float Loading_Screen::fullAdAt(int target) {
    // Back to the pusher gives 2.0 - 0.5 = 1.5 s, other targets 3.0 - 0.5 = 2.5 s.
    return barSeconds(target) - kFullAdLead;
}

void Loading_Screen::init() {
    progressBar = buildLoadingLook(*this);
    const float leaveAt = barSeconds(session_.sceneName);
    progressBar->runAction(engine::progressFromTo(leaveAt, 0, 100));
    scheduleOnce("showFullAd", fullAdAt(session_.sceneName), [this](float dt) { showFullAd(dt); });
    scheduleOnce("gotoHome", leaveAt, [this](float dt) { gotoHome(dt); });
}

void Loading_Screen::showFullAd(float) {
    session_.ads().showFullAd();
}

void Loading_Screen::gotoHome(float) {
    auto& director = engine::Engine::current().director();
    switch (session_.sceneName) {
    case kInstructions:
        director.replaceScene(session_.createScreen(ScreenName::Instructions));
        break;
    case kStatistics:
        director.replaceScene(session_.createScreen(ScreenName::Statistics));
        break;
    case kBackToPusher:
        // Popping needs two entries on the stack: this screen and the one to return to.
        if (director.stackSize() > 1) {
            director.popScene();
        } else {
            // Nothing beneath to return to: the lobby rather than a game without a scene.
            engine::logWarning("loading screen: no scene to return to, opening the lobby");
            director.replaceScene(session_.createScreen(ScreenName::Lobby));
        }
        break;
    default:
        director.replaceScene(session_.createScreen(ScreenName::Lobby));
        break;
    }
}

void Loading_Screen::describeMembers(nlohmann::json& out) const {
    out["sceneName"] = session_.sceneName;
    // The bar is null until init has run, so a dump before then reports 0.
    out["progress"] = progressBar ? progressBar->percentage() : 0.0f;
}
