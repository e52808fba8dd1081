#pragma once
// The first scene of a run: the loading look while the ad service starts, the textures of the
// busiest screens are preloaded and the app-open ad is asked for; then the lobby.
#include <memory>

#include "layout/screen_layer.h"

class GameSession;

namespace engine {
class ProgressBar;
class Scene;
} // namespace engine

class SplashScreen : public ScreenLayer<SplashScreen> {
public:
    // The timeline, in seconds from the moment the splash is built.
    static constexpr float kBarSeconds = 4.0f;
    static constexpr float kAdServiceAt = 1.0f;
    static constexpr float kAppOpenAdAt = 4.0f;
    static constexpr float kLobbyAt = 4.1f;

    std::string screenClassName() const override { return "SplashScreen"; }
    void describeMembers(nlohmann::json& out) const override;

    // The steps of the timeline.
    void setPackageName(float dt);
    void LoadImages(float dt);
    void appOpenAd(float dt);
    void gotoHome(float dt);

private:
    friend class ScreenLayer<SplashScreen>;
    explicit SplashScreen(GameSession& session) : session_(session) {}
    void init();

    GameSession& session_;

    engine::ProgressBar* progressBar = nullptr;
};
