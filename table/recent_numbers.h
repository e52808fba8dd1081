#pragma once
// The column of recent results beside the layout: up to six entries, newest on top, kept in the
// store as "Display_tag" (the newest tag; 100 = none yet, tags count from 101) and one
// "Display_number_<tag>" per result holding its pocket (0..36, 37 for 00).
#include <vector>

class CommanBridge;

inline constexpr int kNoRecentTag = 100;
inline constexpr float kRecentTopY = 875;
inline constexpr float kRecentStep = 83;
inline constexpr float kRecentLowestY = 404; // an entry moved below this leaves the screen
inline constexpr float kRecentX = 64;

// The tags the rebuilt column shows, newest first: T..101 for 101 <= T <= 106, T..T-5 above,
// none for T <= 100.
std::vector<int> recentTagsToShow(int recentTag);

// The y of the entry `place` steps below the newest (0 = top).
inline constexpr float recentEntryY(int place) {
    return kRecentTopY - kRecentStep * static_cast<float>(place);
}

// The store keeps the newest 1,000 results: far more than any reader looks at (the column shows
// six, hot and cold count 200), and a store that kept every result grew without end (a launch
// on a million of them read 166 MB).
inline constexpr int kKeptResults = 1000;

// Stores a new result after `recentTag`: "Display_tag" and "Display_number_<new tag>", and drops
// the result that leaves the kept window, in one commit. Returns the new tag.
int appendRecentNumber(int recentTag, int pocket, CommanBridge& bridge);

// Drops every stored result older than the kept window, in one commit (a store from a version
// that kept them all); true when there were any.
bool trimStoredResults(CommanBridge& bridge);

// The tags that move down one step when `recentTag` has just been appended:
// max(101, T - 6) .. T - 1.
std::vector<int> shiftedRecentTags(int recentTag);
