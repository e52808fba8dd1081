#pragma once
// The lobby's three totals under the carousel: the biggest win, the last win and the net worth
// (the balance), each on its glowing plate.
#include <cstdint>

namespace engine {
class Label;
class Node;
} // namespace engine

class LobbyTotals {
public:
    // Adds the plates and their numbers to `screen`.
    void build(engine::Node& screen, int64_t biggestWin, int64_t lastWin, int64_t balance);

    void showBalance(int64_t balance);

    const engine::Label& biggestWin() const { return *biggestWinLabel; }
    const engine::Label& lastWin() const { return *lastWinLabel; }
    const engine::Label& balance() const { return *balanceLabel; }

private:
    // Owned by the tree.
    engine::Label* balanceLabel = nullptr;
    engine::Label* lastWinLabel = nullptr;
    engine::Label* biggestWinLabel = nullptr;
};
