#pragma once
// The daily wheel's result popup over its dim: the prize won (glow, coin and "YOU WON"; a spin
// that won nothing says so without them), or the video box when there is no prize to show; the
// next-spin countdown; the extra-spin button with its badge of videos left, and the close button.
#include <string>

#include "engine/scene/menu_item.h"

namespace engine {
class ColorLayer;
class Label;
class Layer;
class Node;
class Sprite;
} // namespace engine

class DailyResultPopup {
public:
    // Adds the hidden popup and its dim to `screen`; its buttons carry these tags and call
    // `onTap`.
    void build(engine::Node& screen, int extraSpinTag, int closeTag,
               const engine::MenuItem::Callback& onTap);

    // Shows the popup: the prize parts when `withPrize`, else the video box; the extra-spin
    // button is disabled without `videosLeft`, and without a prize it then goes too.
    void show(bool withPrize, int prize, int videosLeft);
    void hide();
    void showCountdown(const std::string& text);
    // The extra-spin offer brings its own close button: this one steps aside while it is open.
    void showCloseButton(bool shown);

    bool isShown() const;
    const engine::MenuItem& extraSpinButton() const { return *extraSpinButton_; }
    const engine::Label& wonLabel() const { return *wonLabel_; }
    const engine::Label& nextSpinLabel() const { return *nextSpinLabel_; }
    const engine::Label& videosLeftLabel() const { return *videosLeftLabel_; }
    const engine::Sprite& coin() const { return *resultCoin; }
    const engine::Sprite& glow() const { return *resultGlow; }
    const engine::Sprite& congratulations() const { return *congratulations_; }
    const engine::Sprite& videoBox() const { return *videoBox_; }

private:
    void addArt(engine::Layer& popup);
    void addButtons(engine::Layer& popup, int extraSpinTag, int closeTag,
                    const engine::MenuItem::Callback& onTap);
    void showPrizeParts(bool shown, bool chipsWon);
    void showExtraSpinButton(bool withPrize, int videosLeft);

    // Owned by the tree.
    engine::ColorLayer* resultDim = nullptr;
    engine::Layer* resultLayer = nullptr;
    engine::Sprite* congratulations_ = nullptr;
    engine::Sprite* resultGlow = nullptr;
    engine::Sprite* resultCoin = nullptr;
    engine::Label* wonLabel_ = nullptr;
    engine::Sprite* videoBox_ = nullptr;
    engine::Label* nextSpinLabel_ = nullptr;
    engine::MenuItem* extraSpinButton_ = nullptr;
    engine::MenuItem* closeButton_ = nullptr;
    engine::Label* videosLeftLabel_ = nullptr;
};
