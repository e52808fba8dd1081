#pragma once
// What a screen that shows the reward-video flow gives it: where the popups go, its balance, and
// the labels and schedules of its own that the flow updates. The lobby and the table implement
// it; the flow itself is RewardVideoFlow.
#include <cstdint>
#include <string>

#include "engine/scene/geometry.h"
#include "rewards/reward_rules.h"

namespace engine {
class Node;
}

class RewardScreen {
public:
    virtual ~RewardScreen() = default;

    virtual RewardRules rewardRules() const = 0;
    // The node the popups and the loading panel are added to.
    virtual engine::Node& rewardHost() = 0;
    // Where the 640 x 1136 design's container sits on the host.
    virtual engine::Vec2 rewardContainerPosition() const = 0;
    // The balance in the reward popup's header, formatted as the screen shows amounts.
    virtual std::string rewardBalanceText() const = 0;
    // Grants the chips of a watched chips video: the screen's balance and the stored "Balance".
    virtual void creditRewardChips(int coins) = 0;
    // Disables the screen's touches and gives them back after `seconds`.
    virtual void lockTouches(float seconds) = 0;

    // After every reported reward, granted or not: the screen shows the stored balance again.
    virtual void refreshRewardBalance() {}
    // The count of chips videos left, on the screen's reward-video button.
    virtual void showVideoChances(int /*allowance*/) {}
    // The text under the screen's reward-video button: the chips on offer or the wait.
    virtual void showVideoPanelText(const std::string& /*text*/) {}
    // The video-offer or not-enough-chips popup is about to open (the table shows its banner).
    virtual void rewardPopupOpening() {}
    // A popup button was used or a popup closed (the table restarts its banner hiding here).
    virtual void rewardControlUsed() {}
    // Either button of the not-enough-chips popup was used (the table forgets its chip choice).
    virtual void notEnoughChipsDismissed() {}
};
