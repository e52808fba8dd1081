#pragma once
// Hot and cold numbers: what the last results kept in the store ("Display_number_<tag>" up to
// "Display_tag") say about the wheel: the most and least frequent pockets, the colours' split and
// the streak the newest results make.
#include <string>
#include <utility>
#include <vector>

class CommanBridge;

inline constexpr int kHotColdResults = 200;
inline constexpr int kHotColdShown = 5;

struct HotCold {
    int results = 0;                       // how many stored results were read
    std::vector<std::pair<int, int>> hot;  // (pocket, count), most frequent first
    std::vector<std::pair<int, int>> cold; // (pocket, count), least frequent first
    int red = 0;
    int black = 0;
    int green = 0;
    std::string streakColour; // "red", "black", "green" or "" without results
    int streakLength = 0;
};

// From the pockets (0-37, 37 for 00) oldest first.
HotCold hotColdOf(const std::vector<int>& pockets);
// The last kHotColdResults results the store holds (fewer in an older or younger store).
std::vector<int> storedResults(const CommanBridge& bridge);

// "00" for pocket 37, the number otherwise.
std::string pocketName(int pocket);
