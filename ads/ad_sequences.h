#pragma once
// Which ad networks to ask, in order, for each kind of ad, and the minimum time between two
// interstitials. Loaded from the settings store when the ad service starts and replaced by the
// configuration download.
#include <cstddef>
#include <string>
#include <vector>

class CommanBridge;

extern std::vector<std::string>& bannerAdSequence;
extern std::vector<std::string>& intertialAdSequence;
extern std::vector<std::string>& rewardAdSequence;
extern int& AD_SHOW_COUNTER; // minimum seconds between two interstitials

// A list holds at most this many entries, whatever a stored counter or an answer claims.
inline constexpr std::size_t kMaxAdSequenceEntries = 64;

// The interval used when none was stored, or the stored one was below 1.
inline constexpr int kDefaultAdShowCounter = 35;

// Loads AD_SHOW_COUNTER and the three lists from the store. A list without a stored counter of
// at least 1 becomes ["ADMOB"] and is stored; an interval below 1 becomes 35 and is stored.
void loadAdSequences(CommanBridge& bridge);

// Stores the three counters (interstitial, banner, rewarded), then every entry (banner,
// interstitial, rewarded), each write flushed.
void storeAdSequences(CommanBridge& bridge);
