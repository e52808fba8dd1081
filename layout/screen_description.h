#pragma once
// How a screen tells the scripted runner who it is and what it holds. Every screen layer
// implements this next to its members, so the dumps read the screen itself, never a copy.
#include <nlohmann/json.hpp>
#include <string>

class ScreenDescription {
public:
    virtual ~ScreenDescription() = default;
    // The screen's class name: "Phase_1", "LevelScreen", ...
    virtual std::string screenClassName() const = 0;
    // Adds the screen's members under their own names to `out`.
    virtual void describeMembers(nlohmann::json& out) const = 0;
};
