/*
 * Turns the stored run of results into the hot and cold figures. storedResults reads the newest
 * window of pockets from the store, oldest first, and hotColdOf counts that list, ranks the
 * pockets twice and walks the list backwards for the streak, so the last element must be the
 * newest result.
 */
#include "stats/hot_cold.h"

#include <algorithm>
#include <array>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/pocket_colours.h"
#include "state/store_keys.h"

namespace {

constexpr int kPockets = 38;
constexpr int kDoubleZero = 37;
constexpr int kNoResultTag = 100; // "Display_tag" before the first result

// The zeros are settled first, so isRed only decides between red and black; callers check the
// pocket's range beforehand.
const char* colourOf(int pocket) {
    if (pocket == 0 || pocket == kDoubleZero) {
        return "green";
    }
    return game::pocket_colours::isRed(pocket) ? "red" : "black";
}

} // namespace

HotCold hotColdOf(const std::vector<int>& pockets) {
    HotCold out;
    std::array<int, kPockets> counts{};
    for (int pocket : pockets) {
        if (pocket < 0 || pocket >= kPockets) {
            continue;
        }
        ++out.results;
        ++counts[static_cast<std::size_t>(pocket)];
        const std::string colour = colourOf(pocket);
        (colour == "red" ? out.red : colour == "black" ? out.black : out.green) += 1;
    }
    // Without this return, cold would list five pockets although nothing had been counted.
    if (out.results == 0) {
        return out;
    }
    std::vector<std::pair<int, int>> ranked;
    for (int pocket = 0; pocket < kPockets; ++pocket) {
        ranked.push_back({pocket, counts[static_cast<std::size_t>(pocket)]});
    }
    // Ties go to the lower pocket, so that the lists are the same on every run.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& entry : ranked) {
        if (entry.second > 0 && static_cast<int>(out.hot.size()) < kHotColdShown) {
            out.hot.push_back(entry);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second < b.second || (a.second == b.second && a.first < b.first);
    });
    // Unlike hot, cold keeps pockets with a count of 0, so numbers that did not come up lead it.
    ranked.resize(kHotColdShown);
    out.cold = ranked;
    // A value out of range was merely skipped in the counts, but here it ends the streak.
    for (auto it = pockets.rbegin(); it != pockets.rend(); ++it) {
        if (*it < 0 || *it >= kPockets) {
            break;
        }
        if (out.streakLength > 0 && colourOf(*it) != out.streakColour) {
            break;
        }
        out.streakColour = colourOf(*it);
        ++out.streakLength;
    }
    return out;
}

std::vector<int> storedResults(const CommanBridge& bridge) {
    const int newest = bridge.GetIntUserDefault(store_keys::kDisplayTag);
    std::vector<int> pockets;
    // With the newest tag at 350 this reads tags 151 to 350; at 150 it starts from 101, and at 100
    // the loop does not run.
    for (int tag = std::max(kNoResultTag + 1, newest - kHotColdResults + 1); tag <= newest; ++tag) {
        const std::string key = store_keys::displayNumberKey(tag);
        if (bridge.store().contains(key)) {
            pockets.push_back(bridge.GetIntUserDefault(key));
        }
    }
    return pockets;
}

std::string pocketName(int pocket) {
    return pocket == kDoubleZero ? "00" : std::to_string(pocket);
}
