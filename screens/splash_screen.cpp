/*
 * Drives the start-up screen by one-shot timers set in init. At 1 s the ad service gets its
 * package name and the textures are loaded, at 4 s the bar is full and the app-open ad is asked
 * for, and at 4.1 s the banners are requested and the lobby replaces the splash. The service comes
 * from session_.ads(), which creates it on first use.
 */
#include "screens/splash_screen.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "ads/ad_network.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/texture_cache.h"
#include "screens/loading_look.h"
#include "session/game_session.h"

namespace {

struct FrameFamily {
    const char* pattern;
    int last; // frames 1 ... last
};

// Preloaded frame by frame across the families, in this order, so the first lobby and table
// frames find their textures cached.
constexpr std::array<FrameFamily, 10> kPreloadedFamilies = {{
    {"Level_Spiner_Ani_%d.png", 3},
    {"Upper_button_%d.png", 7},
    {"Level_Btn_Ani_%d.png", 9},
    {"Play_area_Board_Ani_%d.png", 8},
    {"Level_Table_Ani_%d.png", 10},
    {"Chips_Popup_Ani_%d.png", 11},
    {"Coin_main_%d.png", 12},
    {"Level_Title_%d.png", 14},
    {"Shadow_sprite_%d.png", 15},
    {"Image_Player_Status_Ani_%d.png", 16},
}};
// Must equal the largest `last` above: it bounds the outer loop of LoadImages, and frames past it
// would not be preloaded.
constexpr int kLongestFamily = 16;

} // namespace

void SplashScreen::init() {
    progressBar = buildLoadingLook(*this);
    progressBar->runAction(engine::progressFromTo(kBarSeconds, 0, 100));
    scheduleOnce("setPackageName", kAdServiceAt, [this](float dt) { setPackageName(dt); });
    scheduleOnce("LoadImages", kAdServiceAt, [this](float dt) { LoadImages(dt); });
    scheduleOnce("appOpenAd", kAppOpenAdAt, [this](float dt) { appOpenAd(dt); });
    scheduleOnce("gotoHome", kLobbyAt, [this](float dt) { gotoHome(dt); });
}

void SplashScreen::setPackageName(float) {
    session_.ads().setPackageName();
}

void SplashScreen::LoadImages(float) {
    auto& textures = engine::Engine::current().textures();
    char name[64];
    // The frame number is the outer loop: round 1 loads frame 1 of each family, round 4 skips the
    // three-frame Level_Spiner_Ani family, and round 16 loads just Image_Player_Status_Ani_16.png.
    for (int i = 1; i <= kLongestFamily; ++i) {
        for (const FrameFamily& family : kPreloadedFamilies) {
            if (i <= family.last) {
                // The longest name here has 30 characters; snprintf would cut one that did not fit
                // the buffer.
                std::snprintf(name, sizeof name, family.pattern, i);
                textures.add(name);
            }
        }
    }
}

void SplashScreen::appOpenAd(float) {
    session_.ads().showAppOpenAd();
}

void SplashScreen::gotoHome(float) {
    session_.ads().showBannerAds();
    engine::Engine::current().director().replaceScene(session_.createScreen(ScreenName::Lobby));
}

void SplashScreen::describeMembers(nlohmann::json& out) const {
    out["progress"] = progressBar ? progressBar->percentage() : 0.0f;
}
