#pragma once
// A short gate in front of an interstitial: the loading look while the interstitial is asked
// for, then on to the screen it was opened for.
#include <memory>

#include "layout/screen_layer.h"
#include "router/screen_router.h"

namespace engine {
class ProgressBar;
class Scene;
} // namespace engine

class GameSession;

class Loading_Screen : public ScreenLayer<Loading_Screen> {
public:
    enum Target : int {
        kInstructions = kLoadingToInstructions,
        kStatistics = kLoadingToStatistics,
        kBackToPusher = kLoadingBackToPusher, // pushed over a screen: pops back to it
    };

    // Stores `target` as the session's sceneName (where the screen leads), then builds the
    // screen.
    static std::unique_ptr<engine::Scene> createScene(GameSession& session, int target);

    std::string screenClassName() const override { return "Loading_Screen"; }
    void describeMembers(nlohmann::json& out) const override;

    void showFullAd(float dt);
    void gotoHome(float dt);

    // Bar length, interstitial request and departure for a target, in seconds.
    static float barSeconds(int target);
    static float fullAdAt(int target);

private:
    friend class ScreenLayer<Loading_Screen>;
    explicit Loading_Screen(GameSession& session) : session_(session) {}
    void init();

    GameSession& session_;

    engine::ProgressBar* progressBar = nullptr;
};
