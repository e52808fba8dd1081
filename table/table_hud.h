#pragma once
// The table's HUD under the layout: the number strip, the balance, total-bet and last-win boxes
// with their glowing frames, and the glow behind SPIN.
#include <cstdint>
#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

class TableHud {
public:
    // Adds the HUD to `gameLayer`, every box showing 0.
    void build(engine::Node& gameLayer);

    void showBalanceAndBet(uint64_t balance, uint64_t totalBet);
    void showTotalBet(const std::string& text);
    // The balance box changes to `text` after `delay` seconds, when the win has flown in.
    void showBalanceAfter(float delay, const std::string& text);
    // The last-win box shows `win` for a few seconds, then 0 again.
    void showLastWinForAWhile(uint64_t win);

    const engine::Label& balance() const { return *balanceLabel; }
    const engine::Label& totalBet() const { return *totalBetLabel; }
    const engine::Label& lastWin() const { return *lastWinLabel; }

private:
    // Owned by the tree.
    engine::Label* balanceLabel = nullptr;
    engine::Label* totalBetLabel = nullptr;
    engine::Label* lastWinLabel = nullptr;
};
