#pragma once
// The table's HUD under the layout: the number strip, the balance, total-bet and last-win boxes
// with their glowing frames, and the glow behind SPIN. Amounts show their thousands apart
// ("1,250,000") and are drawn smaller when they would run past their box.
#include <cstdint>
#include <functional>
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
    void showTotalBet(uint64_t totalBet);
    // The balance box shows `balance()` as it is `delay` seconds from now, when the win has
    // flown in.
    void showBalanceAfter(float delay, std::function<uint64_t()> balance);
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
