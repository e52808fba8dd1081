// Keyboard play in the lobby: Tab moves the focus between the buttons, Enter presses the
// focused one with a tap at its centre (so every rule of a tap holds), or closes an open offer
// popup. The back key is the lobby's as before.
#include <nlohmann/json.hpp>

#include "engine/scene/input_dispatcher.h"
#include "engine/scene/sprite.h"
#include "layout/focus_frame.h"
#include "lobby/level_screen.h"
#include "lobby/level_screen_nodes.h"
#include "rewards/popup_close_point.h"
#include "rewards/reward_video_flow.h"

namespace {

constexpr int kFocusZ = 100;

} // namespace

void LevelScreen::buildKeyFocus() {
    keyFocus_.build(*this, kFocusZ,
                    {{"play", playButton},
                     {"next", &carousel_.nextButton()},
                     {"previous", &carousel_.previousButton()},
                     {"dailyWheel", &wheelButton_.button()},
                     {"video", &videoButton_.button()},
                     {"statistics", statisticsButton},
                     {"instructions", instructionsButton},
                     {"sound", soundButton},
                     {"social", socialButton}});
    listenToKeyReleases([this](engine::Key key) { onPlayKey(key); });
}

// The arrows are pressable while not dimmed at their end, the social button while enabled.
bool LevelScreen::pressableByKey(const LobbyKeyFocus::Button& button) const {
    const engine::Vec2 centre = convertToNodeSpace(worldCentreOf(*button.node));
    if (button.name == "next") {
        return carousel_.nextHit(centre);
    }
    if (button.name == "previous") {
        return carousel_.previousHit(centre);
    }
    return true;
}

void LevelScreen::onPlayKey(engine::Key key) {
    if (key != engine::Key::Tab && key != engine::Key::Enter) {
        return;
    }
    if (!touchListener->isEnabled() || isStartupGuardRunning()) {
        return; // a tap would not be heard now either
    }
    if (key == engine::Key::Tab) {
        if (!rewardFlow->isRewardPopupOpen() && !openPopupClosePoint(*this)) {
            keyFocus_.next([this](const auto& button) { return pressableByKey(button); });
        }
        return;
    }
    if (const auto close = openPopupClosePoint(*this)) {
        tapByKey(*close);
    } else if (const LobbyKeyFocus::Button* button = keyFocus_.focused()) {
        tapByKey(worldCentreOf(*button->node));
    }
}

void LevelScreen::tapByKey(engine::Vec2 world) {
    onTouchBegan({engine::Touch{0, world, world, world}});
}
