#pragma once
// The betting layout: the 189 bet spots with their hit rectangles and the numbers a chip on each
// covers. Spots 1-50 cover fixed sets; the inside spots 51-189 take their numbers from the level
// file, so a changed file changes the game.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/system/plist.h"

class BetLayout {
public:
    static constexpr int kFirstSpot = 1;
    static constexpr int kLastSpot = 189;
    static constexpr int kFirstInsideSpot = 51;
    static constexpr std::size_t kRowSlots = 10;

    // A layout whose inside spots cover nothing (every count 0).
    BetLayout();

    // Reads root -> "Main_level_1" -> "Sub_level_<spot>" (51..189) -> "1".."n" as number ids.
    // A missing or empty sub-dictionary gives the spot a count of 0; a value that is not a number
    // reads as 0; a row longer than 10 keeps its first 10 entries. A missing or unreadable file
    // leaves every count at 0 (with a warning).
    static BetLayout fromLevelFile(const std::filesystem::path& file);
    // The same from a level file already parsed.
    static BetLayout fromLevelData(const engine::PlistValue& root);

    // The level file's row of spot 51..189 (count 0 and zeros for any other spot).
    int insideSpotCount(int spot) const;
    const std::array<int32_t, kRowSlots>& insideSpotNumbers(int spot) const;

    // The number ids a chip on `spot` covers, each once: the fixed sets for 1..50, the first
    // insideSpotCount entries of the row for 51..189. Empty for a spot outside 1..189.
    std::vector<int> coverage(int spot) const;
    // The highlights to show while a chip hovers over `spot`: {spot} for 1..50, the row's number
    // ids for 51..189.
    std::vector<int> highlightSet(int spot) const;

    // The lowest spot whose hit rectangle intersects `box` (rectangles sharing only an edge
    // intersect), 0 when none does.
    int findSpot(engine::Rect box) const;

    // Whether some inside spot covers a number (an id of 1-36, 49 or 50): a level file that
    // gives none, or only ids that are no numbers, covers nothing.
    bool coversAnyInsideSpot() const;

    // The payout factor of a spot covering `coveredCount` numbers: 36 div n, 0 for n = 0.
    static int multiplier(std::size_t coveredCount);

private:
    struct HitBox {
        float minX, minY, maxX, maxY;
    };

    std::array<std::array<int32_t, kRowSlots>, kLastSpot + 1> rows_{};
    std::array<int, kLastSpot + 1> counts_{};
    std::array<HitBox, kLastSpot + 1> hitBoxes_{};
    HitBox bounds_{}; // the union of every hit rectangle
};
