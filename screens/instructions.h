#pragma once
// The rules of the game as a four-page picture book, with the privacy page and the way home.
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/geometry.h"
#include "layout/screen_layer.h"

namespace engine {
class KeyListener;
class Scene;
class Sprite;
class TouchListener;
struct Touch;
} // namespace engine

class GameSession;

class Instructions : public ScreenLayer<Instructions> {
public:
    static constexpr int kPageCount = 4;
    static constexpr float kStartupGuardSeconds = 1.0f;
    static constexpr float kPageTurnLockSeconds = 0.5f;

    std::string screenClassName() const override { return "Instructions"; }
    void describeMembers(nlohmann::json& out) const override;

    // Page on show, 1 ... 4.
    int currentPage = 1;

private:
    friend class ScreenLayer<Instructions>;
    explicit Instructions(GameSession& session) : session_(session) {}
    void init();
    void buildContent();
    void buildButtons();
    void onTouchBegan(const std::vector<engine::Touch>& touches);
    void onKeyReleased(int keyCode, bool isBack);
    void goHome();
    void openPrivacyPage();
    void turnPage(int step);
    void showPage(int page);
    void lockAfterPageTurn();
    void setNextEnabled(bool enabled);
    void setPreviousEnabled(bool enabled);

    GameSession& session_;
    std::array<engine::Sprite*, kPageCount + 1> pageSprites{}; // 1 ... 4
    engine::TouchListener* touchListener = nullptr;
    engine::KeyListener* keyListener = nullptr;
    engine::Sprite* background = nullptr;
    engine::Node* content = nullptr;
    engine::Sprite* privacyButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* previousButton = nullptr;
    engine::Sprite* homeButton = nullptr;
    bool nextEnabled_ = true; // the page arrows can be pressed (dimmed while they cannot)
    bool previousEnabled_ = false;
    engine::Node* effects = nullptr; // the screen's helper_class layer
};
