/*
 * Knows which numbers each betting spot covers and which spot a box touches. The constructor takes
 * the hit boxes from the fixed spot data, and fromLevelFile and fromLevelData then fill the rows
 * of the inside spots from a property list. Outside spots have fixed coverage and need no file.
 * Bad level data is logged or passed over, leaving a usable layout in which the affected inside
 * spots cover nothing.
 */
#include "table/bet_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/system/log.h"
#include "table/bet_spots_data.h"

namespace {

namespace bs = game::bet_spots;

bool validSpot(int spot) {
    return spot >= BetLayout::kFirstSpot && spot <= BetLayout::kLastSpot;
}

bool isInsideSpot(int spot) {
    return spot >= BetLayout::kFirstInsideSpot && spot <= BetLayout::kLastSpot;
}

// A number, or a text holding one, as hand-edited files often have; anything else reads as 0.
int32_t numberIdOf(const engine::PlistValue* value) {
    if (value == nullptr) {
        return 0;
    }
    // Read in 64 bits first, so that a number too large for an id becomes 0 instead of being cut
    // down to some other id.
    const int64_t id = value->asInt(0);
    return id >= std::numeric_limits<int32_t>::min() && id <= std::numeric_limits<int32_t>::max()
               ? static_cast<int32_t>(id)
               : 0;
}

} // namespace

BetLayout::BetLayout() {
    for (int spot = kFirstSpot; spot <= kLastSpot; ++spot) {
        const bs::SpotRect r = bs::hitRect(spot);
        hitBoxes_[spot] = {float(r.left), float(r.bottom), float(r.right()), float(r.top())};
    }
    // The union starts from the first box, not from zeros, which would pull the origin into it.
    // findSpot uses it to turn away a distant box with one test.
    bounds_ = hitBoxes_[kFirstSpot];
    for (int spot = kFirstSpot + 1; spot <= kLastSpot; ++spot) {
        const HitBox& b = hitBoxes_[spot];
        bounds_ = {std::min(bounds_.minX, b.minX), std::min(bounds_.minY, b.minY),
                   std::max(bounds_.maxX, b.maxX), std::max(bounds_.maxY, b.maxY)};
    }
}

// Looks for a real number id within the filled part of each row. Rows holding nothing but zeros
// from unreadable entries therefore do not count as covering anything.
bool BetLayout::coversAnyInsideSpot() const {
    const auto isNumberId = [](int32_t id) {
        return (id >= 1 && id <= 36) || id == 49 || id == 50;
    };
    for (int spot = kFirstInsideSpot; spot <= kLastSpot; ++spot) {
        const auto& row = rows_[spot];
        if (std::any_of(row.begin(), row.begin() + counts_[spot], isNumberId)) {
            return true;
        }
    }
    return false;
}

BetLayout BetLayout::fromLevelFile(const std::filesystem::path& file) {
    const std::optional<engine::PlistValue> root = engine::loadPlist(file);
    if (!root) {
        engine::logWarning("level file %s unreadable: the inside spots cover nothing",
                           file.string().c_str());
        return BetLayout();
    }
    return fromLevelData(*root);
}

BetLayout BetLayout::fromLevelData(const engine::PlistValue& root) {
    BetLayout layout;
    const engine::PlistValue* level = root.find("Main_level_1");
    if (level == nullptr) {
        engine::logWarning("level file has no \"Main_level_1\": the inside spots cover nothing");
        return layout;
    }
    for (int spot = kFirstInsideSpot; spot <= kLastSpot; ++spot) {
        const engine::PlistValue* row = level->find("Sub_level_" + std::to_string(spot));
        if (row == nullptr || !row->isDictionary()) {
            continue; // the spot covers nothing
        }
        const std::size_t listed = row->count();
        if (listed > kRowSlots) {
            engine::logWarning("level file row of spot %d lists %zu numbers; the first %zu count",
                               spot, listed, kRowSlots);
        }
        const std::size_t kept = std::min(listed, kRowSlots);
        for (std::size_t j = 0; j < kept; ++j) {
            // Keys in the file count from 1. A missing key still takes its slot as 0: a row with
            // only "1" and "3" has a count of 2, so "1" and "2" are looked up and "3" is not read.
            layout.rows_[spot][j] = numberIdOf(row->find(std::to_string(j + 1)));
        }
        layout.counts_[spot] = static_cast<int>(kept);
    }
    return layout;
}

int BetLayout::insideSpotCount(int spot) const {
    return validSpot(spot) ? counts_[spot] : 0;
}

const std::array<int32_t, BetLayout::kRowSlots>& BetLayout::insideSpotNumbers(int spot) const {
    // An invalid spot is answered with row 0, so there is always a row to refer to. The reference
    // lasts only as long as this layout.
    return rows_[validSpot(spot) ? spot : 0];
}

std::vector<int> BetLayout::coverage(int spot) const {
    std::vector<int> ids;
    if (!validSpot(spot)) {
        return ids;
    }
    if (!isInsideSpot(spot)) {
        const bs::Coverage fixed = bs::outsideCoverage(spot);
        ids.assign(fixed.ids.begin(), fixed.ids.begin() + static_cast<std::ptrdiff_t>(fixed.count));
        return ids;
    }
    // Repeated ids are dropped and the file's order is kept: 17, 20, 17 gives 17, 20. The size of
    // the result is thus the number of distinct ids.
    const auto& row = rows_[spot];
    for (int j = 0; j < counts_[spot]; ++j) {
        if (std::find(ids.begin(), ids.end(), row[j]) == ids.end()) {
            ids.push_back(row[j]);
        }
    }
    return ids;
}

// An outside spot lights up as itself, not as the numbers it covers. An inside spot gives its row
// as read, with repeats and zeros that coverage would merge.
std::vector<int> BetLayout::highlightSet(int spot) const {
    if (!validSpot(spot)) {
        return {};
    }
    if (!isInsideSpot(spot)) {
        return {spot};
    }
    return {rows_[spot].begin(), rows_[spot].begin() + counts_[spot]};
}

int BetLayout::findSpot(engine::Rect box) const {
    const float minX = box.minX();
    const float minY = box.minY();
    const float maxX = box.maxX();
    const float maxY = box.maxY();
    if (maxX < bounds_.minX || bounds_.maxX < minX || maxY < bounds_.minY || bounds_.maxY < minY) {
        return 0;
    }
    for (int spot = kFirstSpot; spot <= kLastSpot; ++spot) {
        const HitBox& b = hitBoxes_[spot];
        // The comparisons are strict, so boxes that merely share an edge count as touching. Where
        // several spots are touched, the lowest spot number wins, whatever the size of the
        // overlap.
        if (!(maxX < b.minX || b.maxX < minX || maxY < b.minY || b.maxY < minY)) {
            return spot;
        }
    }
    return 0;
}

int BetLayout::multiplier(std::size_t coveredCount) {
    // Whole-number division rounds down: 1 covered number gives 36, 2 give 18, 5 give 7, and more
    // than 36 give 0. The check for 0 keeps an empty spot from dividing by zero.
    return coveredCount == 0 ? 0 : static_cast<int>(36 / coveredCount);
}
