#pragma once
// Which ad networks to ask, in order, for each kind of ad, and the minimum time between two
// interstitials. Loaded from the settings store when the ad service starts and replaced by the
// configuration download.
#include <cstddef>
#include <string>
#include <vector>

class CommanBridge;

// The lists and the interval, under the names the globals show them by. The game's session owns
// them; its ad service walks them.
struct AdSequences {
    std::vector<std::string> bannerAdSequence;
    std::vector<std::string> intertialAdSequence;
    std::vector<std::string> rewardAdSequence;
    int AD_SHOW_COUNTER = 0; // minimum seconds between two interstitials
};

// A list holds at most this many entries, whatever a stored counter or an answer claims.
inline constexpr std::size_t kMaxAdSequenceEntries = 64;

// The interval used when none was stored, or the stored one was below 1.
inline constexpr int kDefaultAdShowCounter = 35;

// Loads AD_SHOW_COUNTER and the three lists from the store into `lists`. A list without a stored
// counter of at least 1 becomes ["ADMOB"] and is stored; an interval below 1 becomes 35 and is
// stored.
void loadAdSequences(AdSequences& lists, CommanBridge& bridge);

// Stores the three counters (interstitial, banner, rewarded), then every entry (banner,
// interstitial, rewarded), each write flushed.
void storeAdSequences(const AdSequences& lists, CommanBridge& bridge);
