#pragma once
// Where the statistics screen shows its counters, as data. Both panels are sprites; each counter
// is a label centred at its position in the space of its panel (origin bottom-left, y upwards).
// The panel artwork writes the caption of every counter beside that position.
#include <array>
#include <string_view>

#include "state/store_keys.h"

namespace game::statistics_layout {

struct CounterPosition {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CounterPosition&) const = default;
};

// Panel positions on the 640 x 1136 screen.
inline constexpr CounterPosition kSummaryPanelPosition = {320, 849}; // "Statastic_line.png"
inline constexpr CounterPosition kNumbersPanelPosition = {320, 375}; // "Statastic_Number_%d.png"

// The field each counter is printed on, centred at the counter's position: the panel artwork draws
// it, and the screen draws a counter smaller when its text would run wider than the field allows
// (clear of the field's rounded ends: the summary's are half circles, the numbers' corners
// smaller).
inline constexpr int kSummaryFieldWidth = 180;
inline constexpr int kNumberFieldWidth = 80;
inline constexpr int kCounterFieldHeight = 30;
inline constexpr int kSummaryTextWidth = kSummaryFieldWidth - kCounterFieldHeight;
inline constexpr int kNumberTextWidth = kNumberFieldWidth - 12;

struct SummaryCounter {
    std::string_view key;     // settings-store key of the counter
    CounterPosition position; // in the summary panel's space
    std::string_view caption; // what the panel writes beside it
};

inline constexpr std::array<SummaryCounter, 9> summaryCounters = {{
    {store_keys::kTotalSpin, {504, 332}, "Total Spins"},
    {store_keys::kCareerBat, {504, 292}, "Total Bet"},
    {store_keys::kCareerMoneyWon, {504, 252}, "Total Won"},
    {store_keys::kRedWin, {504, 212}, "Red Wins"},
    {store_keys::kBlackWin, {504, 172}, "Black Wins"},
    {store_keys::kOddWin, {504, 132}, "Odd Wins"},
    {store_keys::kEvenWin, {504, 92}, "Even Wins"},
    {store_keys::kCornerWin, {504, 56}, "Corner Wins"},
    {store_keys::kStraightWin, {504, 17}, "Straight Wins"},
}};

// Slot k shows "Statastic_number_%d" with k; positions in the numbers panel's space.
inline constexpr int kNumberSlotCount = 41;
inline constexpr std::array<CounterPosition, kNumberSlotCount> numberSlotPositions = {{
    {196, 527},                                     // 0
    {102, 472}, {253, 472}, {402, 472}, {553, 472}, // 1-4
    {102, 422}, {253, 422}, {402, 422}, {553, 422}, // 5-8
    {102, 374}, {253, 374}, {402, 374}, {553, 374}, // 9-12
    {102, 324}, {253, 324}, {402, 324}, {553, 324}, // 13-16
    {102, 274}, {253, 274}, {402, 274}, {553, 274}, // 17-20
    {102, 224}, {253, 224}, {402, 224}, {553, 224}, // 21-24
    {102, 174}, {253, 174}, {402, 174}, {553, 174}, // 25-28
    {102, 124}, {253, 124}, {402, 124}, {553, 124}, // 29-32
    {102, 74},  {253, 74},  {402, 74},  {553, 74},  // 33-36
    {145, 24},  {327, 24},  {511, 24},              // 37-39
    {457, 527},                                     // 40
}};

// The caption the numbers panel writes beside slot k: the numbers 1-36, the two zeros in the top
// row (slot 0 for 0, slot 40 for 00) and the three dozens in the bottom row (slots 37-39).
constexpr std::string_view numberSlotCaption(int slot) {
    constexpr std::array<std::string_view, kNumberSlotCount> captions = {
        "0",  "1",  "2",  "3",  "4",      "5",      "6",      "7",  "8",  "9",  "10",
        "11", "12", "13", "14", "15",     "16",     "17",     "18", "19", "20", "21",
        "22", "23", "24", "25", "26",     "27",     "28",     "29", "30", "31", "32",
        "33", "34", "35", "36", "1st 12", "2nd 12", "3rd 12", "00"};
    return slot >= 0 && slot < kNumberSlotCount ? captions[slot] : std::string_view{};
}

} // namespace game::statistics_layout
