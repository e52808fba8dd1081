#pragma once
// The statistics screen: the lifetime counters as the store holds them, read once when the
// screen is made.
#include <memory>
#include <vector>

#include "layout/screen_layer.h"
#include "stats/hot_cold.h"

namespace engine {
class KeyListener;
class Label;
class Scene;
class Sprite;
class TouchListener;
struct Touch;
} // namespace engine

class GameSession;

class Statastic : public ScreenLayer<Statastic> {
public:
    std::string screenClassName() const override { return "Statastic"; }
    void describeMembers(nlohmann::json& out) const override;

private:
    friend class ScreenLayer<Statastic>;
    explicit Statastic(GameSession& session) : session_(session) {}
    void init();
    void buildPanels();
    void buildCounters();
    void buildHomeButton();
    void buildHotCold();
    void onTouchBegan(const std::vector<engine::Touch>& touches);
    void goHome();

    GameSession& session_;
    engine::Sprite* statsBackground = nullptr;
    engine::Sprite* summaryPanel = nullptr;
    engine::Sprite* numbersPanel = nullptr;
    engine::Sprite* statsHomeButton = nullptr;
    engine::TouchListener* touchListener = nullptr;
    engine::KeyListener* keyListener = nullptr;
    engine::Node* content = nullptr; // the design canvas, centred in the view
    engine::Node* effects = nullptr; // the screen's helper_class layer
    std::vector<engine::Label*> summaryLabels;
    std::vector<engine::Label*> numberLabels; // slot 0 ... 40
    HotCold hotCold;                          // of the last results stored
    std::vector<engine::Label*> hotColdLabels;
};
