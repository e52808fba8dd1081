#pragma once
// Where the lobby's and the table's reward-video flows differ, in one place. Everything else
// about the flow is shared (reward_video_flow.h); what only a screen can do (its balance, its
// labels, its banner) it does through RewardScreen (reward_screen.h).

struct RewardRules {
    // Lobby: a chips video asked for from a watch button grants the amount on offer
    // (`rewardCoins`), which a refill by a reduction lowers to 150 until a wait ends by itself,
    // and a reduce-time video is asked for with 0 chips. Table: every chips video grants
    // `earnCoinForVideoShow`.
    bool offerFollowsReductions = false;
    // Lobby: the not-enough-chips popup's watch button asks for a chips video at once.
    // Table: it opens the video-offer popup.
    bool notEnoughChipsOpensOffer = false;
    // Lobby: the reward popup's buttons bounce when tapped.
    bool bouncePopupButtons = false;
};

inline constexpr RewardRules kLobbyRewardRules{
    .offerFollowsReductions = true, .notEnoughChipsOpensOffer = false, .bouncePopupButtons = true};
inline constexpr RewardRules kTableRewardRules{
    .offerFollowsReductions = false, .notEnoughChipsOpensOffer = true, .bouncePopupButtons = false};
