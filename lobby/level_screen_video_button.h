#pragma once
// The lobby's rewarded-video button: the turning button, the panel under it with the chips a
// video earns, and the badge with the videos left today.
#include <string>

#include "engine/scene/geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

class VideoRewardButton {
public:
    // Adds the button to `screen`, its panel offering `earned` chips (video_offer_caption.h) and
    // its badge `chances`.
    void build(engine::Node& screen, int earned, int chances);

    // Whether the button is under `point`, in the screen's space.
    bool hit(engine::Vec2 point) const;
    engine::Sprite& button() { return *videoButton; }

    void showChances(int chances);
    void showPanelText(const std::string& text);

    const engine::Label& panelText() const { return *videoPanelLabel; }
    const engine::Label& chances() const { return *videoChancesLabel; }
    const engine::Sprite& panel() const { return *panel_; }

private:
    engine::Sprite* panel_ = nullptr;
    float textWidth_ = 0;
    // Owned by the tree.
    engine::Sprite* videoButton = nullptr;
    engine::Label* videoPanelLabel = nullptr;
    engine::Label* videoChancesLabel = nullptr;
};
