#pragma once
// Every key the game keeps in the settings store, and every family of keys with the form of its
// members. The names are the stored names and never change: a renamed key would lose a player's
// balance and history. Patterns are printf formats; a family's keys are made by its function.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace store_keys {

inline constexpr const char* kIsGameLaunchFirstTime = "isGameLaunchFirstTime";
inline constexpr const char* kIsMusicOn = "isMusicOn";
inline constexpr const char* kIsSoundOn = "isSoundOn";
inline constexpr const char* kAdScaleRatio = "AdScaleRatio";

inline constexpr const char* kBalance = "Balance";
inline constexpr const char* kDisplayTag = "Display_tag";
inline constexpr const char* kDisplayNumberPrefix = "Display_number_"; // then the tag
// The result stored under `tag` ("Display_number_<tag>").
inline std::string displayNumberKey(int tag) {
    return kDisplayNumberPrefix + std::to_string(tag);
}
inline constexpr const char* kLastWin = "Last_win";
inline constexpr const char* kBiggetsWin = "Biggets_win";
inline constexpr const char* kCheckWhichMaxAmount = "check_Which_Max_Amount";

inline constexpr const char* kTotalSpin = "Total_spin";
inline constexpr const char* kCareerBat = "Career_bat";
inline constexpr const char* kCareerMoneyWon = "Career_money_won";
inline constexpr const char* kRedWin = "Red_win";
inline constexpr const char* kBlackWin = "Black_win";
inline constexpr const char* kOddWin = "Odd_win";
inline constexpr const char* kEvenWin = "Even_win";
inline constexpr const char* kCornerWin = "Corner_win";
inline constexpr const char* kStraightWin = "Straight_win";
inline constexpr const char* kStatasticNumberPattern = "Statastic_number_%d"; // n = 0 ... 40
// The hit counter of slot `n` (the pocket's number, 40 for 00).
inline std::string statasticNumberKey(int n) {
    std::string key(32, '\0');
    key.resize(static_cast<std::size_t>(
        std::snprintf(key.data(), key.size(), kStatasticNumberPattern, n)));
    return key;
}
// The statistics screen's slots under "1st 12", "2nd 12" and "3rd 12": how often a result fell in
// each dozen (0 and 00 in none). Counted from SPIN on; a store from before starts from what the
// slots hold.
inline constexpr const char* kStatasticFirstDozen = "Statastic_number_37";
inline constexpr const char* kStatasticSecondDozen = "Statastic_number_38";
inline constexpr const char* kStatasticThirdDozen = "Statastic_number_39";

inline constexpr const char* kAvalableNoOfChanceToViewVideo = "avalableNoOfChanceToViewVideo";
inline constexpr const char* kAvalableNoOfChanceToViewVideoForSpin =
    "avalableNoOfChanceToViewVideoForSpin";
inline constexpr const char* kIsSpinEnable = "isSpinEnable";

inline constexpr const char* kNextRewardAdSeconds = "nextRewardAdSeconds";
inline constexpr const char* kNextRewardAdTime = "nextRewardAdTime";
inline constexpr const char* kNextSpinSeconds = "nextSpinSeconds";
inline constexpr const char* kNextSpinTime = "nextSpinTime";

inline constexpr const char* kPrvDay = "Prv_Day";
inline constexpr const char* kStartDay = "Start_Day";
inline constexpr const char* kLastDatePattern = "Last_Date_%d%d%d_%d"; // year-1900, month, day, k

inline constexpr const char* kAdShowCounter = "AD_SHOW_COUNTER";
// The three ad lists, each kept as "<prefix>_counter" (its length) and "<prefix>_<n>" (its n-th
// network, n = 1 ...).
inline constexpr const char* kBannerAdSequencePrefix = "bannerAdSequence";
inline constexpr const char* kIntertialAdSequencePrefix = "intertialAdSequence";
inline constexpr const char* kRewardAdSequencePrefix = "rewardAdSequence";
inline std::string adSequenceCounterKey(std::string_view prefix) {
    return std::string(prefix) + "_counter";
}
inline std::string adSequenceEntryKey(std::string_view prefix, std::size_t n) {
    return std::string(prefix) + "_" + std::to_string(n);
}

// The game's own: the round kept from its SPIN until it is paid (table/staked_round.h); the
// empty string when none waits.
inline constexpr const char* kUnsettledRound = "Unsettled_round";
// The table the player last sat at (1-5): the lobby opens on it.
inline constexpr const char* kRebetLastTable = "Rebet_last_table";
// The bets of the last round spun at each table, for REBET: "Rebet_layout_<table>", table 1-5.
inline constexpr const char* kRebetLayoutPrefix = "Rebet_layout_";
inline std::string rebetLayoutKey(int table) {
    return kRebetLayoutPrefix + std::to_string(table);
}

} // namespace store_keys
