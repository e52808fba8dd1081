#include "table/phase_1.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"

std::unique_ptr<engine::Scene> Phase_1::createScene() {
    auto scene = std::make_unique<engine::Scene>();
    if (auto table = create()) {
        scene->addChild(std::move(table));
    }
    return scene;
}

std::unique_ptr<Phase_1> Phase_1::create() {
    auto table = std::unique_ptr<Phase_1>(new Phase_1());
    if (!table->init()) {
        return nullptr;
    }
    return table;
}

bool Phase_1::init() {
    return true;
}

void Phase_1::describeMembers(nlohmann::json&) const {}
