/*
 * Keeps the network lists and the interstitial interval in the settings store from one run to the
 * next. A list is stored as a counter plus one string per entry, under keys built from the list's
 * prefix. Loading reads the counter first to learn how many entries to fetch, and writes a default
 * back where the stored value is unusable.
 */
#include "ads/ad_sequences.h"

#include <algorithm>
#include <string_view>

#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

// Owns nothing: the list and the prefix must outlive it, which holds for the temporaries below,
// gone when the call ends.
struct StoredSequence {
    const std::vector<std::string>& list;
    std::string_view keyPrefix; // of its keys (store_keys.h)
};

// Entries past the end of a shortened list are not erased: going from five to two leaves entries 3
// to 5 in the store, where the counter of 2 keeps them from being read.
void storeEntries(CommanBridge& bridge, const StoredSequence& sequence) {
    for (std::size_t n = 1; n <= sequence.list.size(); ++n) {
        bridge.SetStringUserDefault(store_keys::adSequenceEntryKey(sequence.keyPrefix, n),
                                    sequence.list[n - 1]);
    }
}

void storeCounter(CommanBridge& bridge, const StoredSequence& sequence) {
    bridge.SetIntUserDefault(store_keys::adSequenceCounterKey(sequence.keyPrefix),
                             static_cast<int>(sequence.list.size()));
}

void loadSequence(CommanBridge& bridge, std::vector<std::string>& list, std::string_view prefix) {
    const int storedCount = bridge.GetIntUserDefault(store_keys::adSequenceCounterKey(prefix));
    list.clear();
    if (storedCount < 1) {
        list.emplace_back("ADMOB");
        storeCounter(bridge, {list, prefix});
        storeEntries(bridge, {list, prefix});
        return;
    }
    // The check above makes the cast harmless, as a negative count would become a huge one. A
    // stored 100 reads entries 1 to 64, and the stored counter stays 100.
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(storedCount), kMaxAdSequenceEntries);
    for (std::size_t n = 1; n <= count; ++n) {
        list.push_back(bridge.GetStringUserDefault(store_keys::adSequenceEntryKey(prefix, n)));
    }
}

int loadInterval(CommanBridge& bridge) {
    const int stored = bridge.GetIntUserDefault(store_keys::kAdShowCounter);
    if (stored >= 1) {
        return stored;
    }
    bridge.SetIntUserDefault(store_keys::kAdShowCounter, kDefaultAdShowCounter);
    return kDefaultAdShowCounter;
}

} // namespace

void loadAdSequences(AdSequences& lists, CommanBridge& bridge) {
    lists.AD_SHOW_COUNTER = loadInterval(bridge);
    loadSequence(bridge, lists.bannerAdSequence, store_keys::kBannerAdSequencePrefix);
    loadSequence(bridge, lists.intertialAdSequence, store_keys::kIntertialAdSequencePrefix);
    loadSequence(bridge, lists.rewardAdSequence, store_keys::kRewardAdSequencePrefix);
}

void storeAdSequences(const AdSequences& lists, CommanBridge& bridge) {
    const StoredSequence banner{lists.bannerAdSequence, store_keys::kBannerAdSequencePrefix};
    const StoredSequence interstitial{lists.intertialAdSequence,
                                      store_keys::kIntertialAdSequencePrefix};
    const StoredSequence rewarded{lists.rewardAdSequence, store_keys::kRewardAdSequencePrefix};
    storeCounter(bridge, interstitial);
    storeCounter(bridge, banner);
    storeCounter(bridge, rewarded);
    storeEntries(bridge, banner);
    storeEntries(bridge, interstitial);
    storeEntries(bridge, rewarded);
}
