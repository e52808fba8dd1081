#include "ads/ad_sequences.h"

#include <algorithm>
#include <string_view>

#include "state/comman_bridge.h"
#include "state/process_values.h"
#include "state/store_keys.h"

std::vector<std::string>& bannerAdSequence = processValues.bannerAdSequence;
std::vector<std::string>& intertialAdSequence = processValues.intertialAdSequence;
std::vector<std::string>& rewardAdSequence = processValues.rewardAdSequence;
int& AD_SHOW_COUNTER = processValues.AD_SHOW_COUNTER;

namespace {

struct StoredSequence {
    std::vector<std::string>& list;
    std::string_view keyPrefix; // of its keys (store_keys.h)
};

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

void loadSequence(CommanBridge& bridge, const StoredSequence& sequence) {
    const int storedCount =
        bridge.GetIntUserDefault(store_keys::adSequenceCounterKey(sequence.keyPrefix));
    sequence.list.clear();
    if (storedCount < 1) {
        sequence.list.emplace_back("ADMOB");
        storeCounter(bridge, sequence);
        storeEntries(bridge, sequence);
        return;
    }
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(storedCount), kMaxAdSequenceEntries);
    for (std::size_t n = 1; n <= count; ++n) {
        sequence.list.push_back(
            bridge.GetStringUserDefault(store_keys::adSequenceEntryKey(sequence.keyPrefix, n)));
    }
}

void loadInterval(CommanBridge& bridge) {
    const int stored = bridge.GetIntUserDefault(store_keys::kAdShowCounter);
    if (stored >= 1) {
        AD_SHOW_COUNTER = stored;
        return;
    }
    AD_SHOW_COUNTER = kDefaultAdShowCounter;
    bridge.SetIntUserDefault(store_keys::kAdShowCounter, AD_SHOW_COUNTER);
}

} // namespace

void loadAdSequences(CommanBridge& bridge) {
    loadInterval(bridge);
    loadSequence(bridge, {bannerAdSequence, store_keys::kBannerAdSequencePrefix});
    loadSequence(bridge, {intertialAdSequence, store_keys::kIntertialAdSequencePrefix});
    loadSequence(bridge, {rewardAdSequence, store_keys::kRewardAdSequencePrefix});
}

void storeAdSequences(CommanBridge& bridge) {
    const StoredSequence banner{bannerAdSequence, store_keys::kBannerAdSequencePrefix};
    const StoredSequence interstitial{intertialAdSequence, store_keys::kIntertialAdSequencePrefix};
    const StoredSequence rewarded{rewardAdSequence, store_keys::kRewardAdSequencePrefix};
    storeCounter(bridge, interstitial);
    storeCounter(bridge, banner);
    storeCounter(bridge, rewarded);
    storeEntries(bridge, banner);
    storeEntries(bridge, interstitial);
    storeEntries(bridge, rewarded);
}
