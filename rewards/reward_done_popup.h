#pragma once
// The popup that reports a rewarded video's outcome: chips rewarded (mode 1), time reduced or
// waiting (mode 2), allowance refilled (mode 3). Built hidden once with its screen; the screen
// decides the values and the popup only shows them. Its nodes are children of the screen (the
// dimming layer and the popup layer); this object keeps non-owning pointers to them and must
// live as long as they do (the screen holds it as a member).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/geometry.h"

namespace engine {
class ColorLayer;
class Label;
class Layer;
class Menu;
class MenuItem;
class Node;
class Sprite;
} // namespace engine

// What the popup shows; the screen fills it in.
struct RewardDoneView {
    std::string balanceText; // the header's balance, formatted by the screen
    int coins = 0;           // chips of the video just watched, or of the next one
    int allowance = 0;       // chips videos left
};

class RewardDonePopup {
public:
    static constexpr int kPopupTag = 12;
    static constexpr int kPopupZOrder = 5000;
    static constexpr int kDimZOrder = 4999;
    static constexpr uint8_t kDimAlpha = 170;
    static constexpr int kWatchAgainTag = 101;
    static constexpr int kCloseTag = 102;
    static constexpr int kReduceTimeTag = 103;
    static constexpr float kBalanceWidth = 150; // the header's balance never grows wider
    static constexpr const char* kReducedCaption = "1 Hour\nReduced!";
    // The refill's caption when the wait ended by itself, not by a reduction.
    static constexpr const char* kWaitOverCaption = "Videos\nRefilled!";

    enum Mode { ChipsRewarded = 1, TimeReducedOrWaiting = 2, AllowanceRefilled = 3 };

    // Called when one of the three buttons is released on it (tags 101, 102, 103), unless the
    // button is still running an action (its bounce, say).
    using ButtonCallback = std::function<void(int tag, engine::MenuItem& item)>;

    // Builds every node hidden on `screen`; the design's container sits at
    // `containerPosition`. `initial` gives the first texts.
    RewardDonePopup(engine::Node& screen, engine::Vec2 containerPosition,
                    const RewardDoneView& initial);
    RewardDonePopup(const RewardDonePopup&) = delete;
    RewardDonePopup& operator=(const RewardDonePopup&) = delete;

    ButtonCallback onButton;

    // Open while the popup's scale is above 0.5.
    bool isOpen() const;
    void hide(); // the popup and its dimming layer to scale 0
    void show(); // both to scale 1

    // Fills the popup for `mode` from `values` and shows it. Mode 2 leaves the caption / coin
    // box choice and the time button as they are (see showCoinBox).
    void showMode(int mode, const RewardDoneView& values);
    // The waiting view shows the video box in place of the caption; after a reduction the
    // caption shows. Set before opening mode 2.
    void showCoinBox(bool coinBoxInsteadOfCaption);
    // The time button's text for the wait's remaining time ("HH:MM:SS").
    void setNextVideoTime(const std::string& remaining);

    // The normal scale of the popup's sprites: the mean axis factor of the screen.
    static float normalScale();

    engine::ColorLayer* rewardDim = nullptr;
    engine::Layer* rewardPopup = nullptr;
    engine::Label* rewardBalanceLabel = nullptr;
    engine::Sprite* rewardCoin = nullptr;
    engine::Sprite* rewardLight = nullptr;
    engine::Label* rewardCaption = nullptr;
    engine::Sprite* coinBox = nullptr;
    engine::Sprite* timeButton = nullptr;
    engine::Label* nextVideoLabel = nullptr;
    engine::MenuItem* watchAgainItem = nullptr;
    engine::Label* watchAgainLabel = nullptr;
    engine::Label* rewardChancesLabel = nullptr;
    engine::MenuItem* reduceTimeItem = nullptr;
    engine::MenuItem* closeItem = nullptr;
    engine::Menu* menu = nullptr;

private:
    void buildHeader(const RewardDoneView& initial);
    void buildPanel();
    void buildCaptionAndBox(const RewardDoneView& initial);
    void buildTimeButton();
    void buildButtons(const RewardDoneView& initial);
    engine::MenuItem* addButton(const char* image, engine::Vec2 position, int tag);
    void pressed(engine::MenuItem& item);

    void setBalance(const std::string& text);
    void setCounts(const RewardDoneView& values);
    // Exactly one of watch again (allowance left) and reduce time (used up) is shown.
    void showWatchAgain(bool watchAgain);
    void placeRewardCoin(engine::Vec2 position, float scale);

    void showChipsRewarded(const RewardDoneView& values);
    void showTimeReducedOrWaiting(const RewardDoneView& values);
    void showAllowanceRefilled(const RewardDoneView& values);
};
