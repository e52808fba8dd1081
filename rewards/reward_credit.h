#pragma once
// The stored "Balance" after a chips reward. Amounts are clamped to what the store keeps.
#include <cstdint>

class CommanBridge;

// Lobby: adds `coins` to the stored "Balance" and returns the new stored value.
int64_t addRewardToStoredBalance(int coins, CommanBridge& bridge);
// Table: stores the live balance plus the chips on the layout, which stay counted in it.
void storeTableBalance(uint64_t balance, uint64_t totalBet, CommanBridge& bridge);
