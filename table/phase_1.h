#pragma once
// The roulette table screen: the betting layout, the wheel above it and the controls.
#include <memory>

#include "engine/scene/layer.h"
#include "screens/screen_description.h"

namespace engine {
class Scene;
}

class Phase_1 : public engine::Layer, public ScreenDescription {
public:
    // A new scene holding one new table, for the table chosen in `which_phase`.
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<Phase_1> create();

    std::string screenClassName() const override { return "Phase_1"; }
    void describeMembers(nlohmann::json& out) const override;

private:
    bool init();
};
