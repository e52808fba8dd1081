#include "table/recent_numbers.h"

#include <algorithm>
#include <string>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

constexpr int kFirstRecentTag = kNoRecentTag + 1;
constexpr int kVisibleEntries = 6;

} // namespace

std::vector<int> recentTagsToShow(int recentTag) {
    std::vector<int> tags;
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
    return tag;
}

std::vector<int> shiftedRecentTags(int recentTag) {
    std::vector<int> tags;
    for (int tag = std::max(kFirstRecentTag, recentTag - kVisibleEntries); tag < recentTag; ++tag) {
        tags.push_back(tag);
    }
    return tags;
}
