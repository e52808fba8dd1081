/*
 * Builds a property list that gives, for each bet spot from 51 to the last, the numbers it covers,
 * and writes that text to a file. The dictionaries are nested by call order, so each one opened
 * must be closed before the text is finished.
 */
#include "tools/assetgen/level_file.h"

#include "table/bet_spots_data.h"
#include "tools/assetgen/plist_text.h"

namespace assetgen {

// Main_level_1 -> Sub_level_<spot> -> "1".."n" -> number id.
std::string levelFileText() {
    PlistText plist;
    plist.beginDict();
    plist.key("Main_level_1");
    plist.beginDict();
    for (int spot = 51; spot <= game::bet_spots::kLastSpot; ++spot) {
        const game::bet_spots::Coverage covered = game::bet_spots::insideCoverage(spot);
        plist.key("Sub_level_" + std::to_string(spot));
        plist.beginDict();
        for (std::size_t i = 0; i < covered.count; ++i) {
            // Keys count from 1 while ids counts from 0: a spot covering two numbers gets "1" and
            // "2".
            plist.key(std::to_string(i + 1));
            plist.integer(covered.ids[i]);
        }
        plist.endDict();
    }
    plist.endDict();
    plist.endDict();
    return plist.finish();
}

bool writeLevelFile(const std::string& /*name*/, const std::filesystem::path& file) {
    return writeTextFile(file.string(), levelFileText());
}

} // namespace assetgen
