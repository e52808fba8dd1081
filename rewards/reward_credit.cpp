/*
 * Writes the stored balance through the bridge, either by adding coins to it or by replacing it
 * with a saturated sum.
 */
#include "rewards/reward_credit.h"

#include <algorithm>
#include <limits>

#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

constexpr const char* kBalanceKey = store_keys::kBalance;

int64_t clampedSum(uint64_t a, uint64_t b) {
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Comparing before adding avoids wraparound; the final min matters when a is 0 and b exceeds
    // the maximum.
    const uint64_t sum = a > kMax - std::min(b, kMax) ? kMax : a + b;
    return static_cast<int64_t>(std::min(sum, kMax));
}

} // namespace

int64_t addRewardToStoredBalance(int coins, CommanBridge& bridge) {
    return bridge.AddToAmountUserDefault(kBalanceKey, coins);
}

void storeTableBalance(uint64_t balance, uint64_t totalBet, CommanBridge& bridge) {
    bridge.SetAmountUserDefault(kBalanceKey, clampedSum(balance, totalBet));
}
