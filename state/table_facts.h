#pragma once
// What each of the five tables is: who may sit down, how much the chips on it may add up to,
// which chips its panel offers and whether the max-amount rule holds there. Every part of the
// game that asks about a table reads this one table.
#include <array>
#include <cstdint>
#include <limits>

inline constexpr int kTableCount = 5;
inline constexpr uint64_t kNoTableLimit = std::numeric_limits<uint64_t>::max();

struct TableFacts {
    int64_t entryMinimum; // the lowest balance that may enter
    uint64_t limit;       // the most the table's bets may add up to
    int chipOffset;       // a chip button's position (1-5) plus this is its denomination index
    bool maxAmountRule;   // a big win is held back and the next ball is not steered
};

inline constexpr std::array<TableFacts, kTableCount> kTables = {{
    {1, 500, 0, false},
    {50, 5'000, 2, false},
    {500, 100'000, 4, true},
    {10'000, 10'000'000, 7, true},
    {10'000, kNoTableLimit, 7, true},
}};

constexpr bool isTableNumber(int table) {
    return table >= 1 && table <= kTableCount;
}

// The facts of table 1 ... 5; null for any other number.
constexpr const TableFacts* tableFacts(int table) {
    return isTableNumber(table) ? &kTables[static_cast<std::size_t>(table - 1)] : nullptr;
}

// True when `table` is 1 ... 5 and `balance` reaches its minimum.
constexpr bool canEnterTable(int table, int64_t balance) {
    const TableFacts* facts = tableFacts(table);
    return facts && balance >= facts->entryMinimum;
}

// The most `totalBet` may reach on table `whichPhase`; no limit for any other value.
constexpr uint64_t tableLimit(int whichPhase) {
    const TableFacts* facts = tableFacts(whichPhase);
    return facts ? facts->limit : kNoTableLimit;
}

// What a chip button's position (1-5) is offset by to give the denomination index; -1 for any
// other value, meaning the chosen chip is left unchanged.
constexpr int chipOffset(int whichPhase) {
    const TableFacts* facts = tableFacts(whichPhase);
    return facts ? facts->chipOffset : -1;
}

// The denomination index (1-12) of the panel's first chip; 0 for any other value.
constexpr int firstChipIndex(int whichPhase) {
    const int offset = chipOffset(whichPhase);
    return offset < 0 ? 0 : offset + 1;
}

constexpr bool isTableWithMaxAmountRule(int whichPhase) {
    const TableFacts* facts = tableFacts(whichPhase);
    return facts && facts->maxAmountRule;
}
