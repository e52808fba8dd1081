/*
 * Keeps the numbered results in the store and works out which tags the column shows or moves. Tags
 * grow by one per result, so windows of results are plain ranges of tags: the last six for the
 * column and the last kKeptResults for the store. Appending drops the one result that leaves the
 * window, while trimStoredResults() scans all keys for older leftovers.
 */
#include "table/recent_numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

constexpr int kFirstRecentTag = kNoRecentTag + 1;
constexpr int kVisibleEntries = 6;

} // namespace

std::vector<int> recentTagsToShow(int recentTag) {
    std::vector<int> tags;
    // The lower bound stops short columns at the first real tag: 103 gives 103, 102, 101. For 100
    // the bound is 101, so the loop does not run.
    const int oldest = std::max(kFirstRecentTag, recentTag - (kVisibleEntries - 1));
    for (int tag = recentTag; tag >= oldest; --tag) {
        tags.push_back(tag);
    }
    return tags;
}

int appendRecentNumber(int recentTag, int pocket, CommanBridge& bridge) {
    const int tag = recentTag + 1;
    // Together: a tag stored without its pocket would come back as a 0 that never came up.
    const engine::SettingsStore::Transaction entry(bridge.store());
    bridge.SetIntUserDefault(store_keys::kDisplayTag, tag);
    bridge.SetIntUserDefault(store_keys::displayNumberKey(tag), pocket);
    // One removal per append keeps the window at its size: storing tag 1101 drops 101. For smaller
    // tags the key lies below the first tag, where no result is stored.
    bridge.store().remove(store_keys::displayNumberKey(tag - kKeptResults));
    return tag;
}

namespace {

// The tag of a "Display_number_<tag>" key; nullopt for any other key.
std::optional<int64_t> resultTagOf(std::string_view key) {
    const std::string_view prefix = store_keys::kDisplayNumberPrefix;
    if (key.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    int64_t tag = 0;
    const std::string_view digits = key.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tag);
    // The whole rest of the key has to be a number. An empty rest or trailing characters, as in
    // "12x", make it some other key, which trimming must leave alone.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return tag;
}

} // namespace

bool trimStoredResults(CommanBridge& bridge) {
    engine::SettingsStore& store = bridge.store();
    // Computed in 64 bits. A newest tag of 1500 keeps 501 to 1500, the same window
    // appendRecentNumber() leaves; a newest tag of 100 gives a negative bound, so no result is old
    // enough to drop.
    const int64_t oldestKept =
        static_cast<int64_t>(bridge.GetIntUserDefault(store_keys::kDisplayTag)) - kKeptResults + 1;
    // The keys are copied first, so nothing is removed while the entries are being walked.
    std::vector<std::string> older;
    for (const engine::StoredEntry& entry : store.entries()) {
        if (const auto tag = resultTagOf(entry.key); tag && *tag < oldestKept) {
            older.push_back(entry.key);
        }
    }
    const engine::SettingsStore::Transaction trim(store);
    for (const std::string& key : older) {
        store.remove(key);
    }
    return !older.empty();
}

std::vector<int> shiftedRecentTags(int recentTag) {
    std::vector<int> tags;
    // Starts one tag below the six shown, since the entry being pushed off has to move as well:
    // 110 gives 104 to 109.
    for (int tag = std::max(kFirstRecentTag, recentTag - kVisibleEntries); tag < recentTag; ++tag) {
        tags.push_back(tag);
    }
    return tags;
}
