// The level file as the launch finds it in the assets: read by the property-list reader and, when
// it holds a dictionary, copied to the writable folder, where the table reads its betting layout
// from it.
//
// Checks that the reader never fails in any other way than saying no, that a dictionary is
// always copied, that the copy reads back as the same dictionary, and that the table's layout
// from the copy is the layout of the asset, with rows of at most ten numbers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <variant>

#include "app/launch_steps.h"
#include "engine/scene/engine.h"
#include "engine/system/plist.h"
#include "table/bet_layout.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/temp_dir.h"

namespace {

struct LaunchFolders {
    LaunchFolders() {
        engine::EngineSetup setup;
        setup.assetDir = assets.path();
        setup.writableDir = writable.path();
        game = std::make_unique<engine::Engine>(std::move(setup));
    }

    TempDir assets;
    TempDir writable;
    std::unique_ptr<engine::Engine> game;
};

LaunchFolders& folders() {
    static LaunchFolders instance;
    return instance;
}

bool holdsNul(const engine::PlistValue& value) {
    const auto& storage = value.storage();
    if (const auto* text = std::get_if<std::string>(&storage)) {
        return text->find('\0') != std::string::npos;
    }
    if (const auto* array = std::get_if<engine::PlistArray>(&storage)) {
        for (const auto& element : *array) {
            if (holdsNul(element)) {
                return true;
            }
        }
    }
    if (const auto* dictionary = std::get_if<engine::PlistDictionary>(&storage)) {
        for (const auto& [key, member] : *dictionary) {
            if (key.find('\0') != std::string::npos || holdsNul(member)) {
                return true;
            }
        }
    }
    return false;
}

bool sameLayout(const BetLayout& a, const BetLayout& b) {
    for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
        if (a.insideSpotCount(spot) != b.insideSpotCount(spot) ||
            a.insideSpotNumbers(spot) != b.insideSpotNumbers(spot)) {
            return false;
        }
    }
    return true;
}

bool rowsWithinBounds(const BetLayout& layout) {
    for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
        const int count = layout.insideSpotCount(spot);
        const std::size_t covered = layout.coverage(spot).size();
        if (count < 0 || count > static_cast<int>(BetLayout::kRowSlots) ||
            (spot >= BetLayout::kFirstInsideSpot && covered > static_cast<std::size_t>(count))) {
            return false;
        }
    }
    return true;
}

bool sameReal(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Equal, with reals compared so that a NaN matches a NaN.
bool sameValue(const engine::PlistValue& a, const engine::PlistValue& b) {
    const auto& left = a.storage();
    const auto& right = b.storage();
    if (left.index() != right.index()) {
        return false;
    }
    if (const auto* real = std::get_if<double>(&left)) {
        return sameReal(*real, std::get<double>(right));
    }
    if (const auto* array = std::get_if<engine::PlistArray>(&left)) {
        const auto& other = std::get<engine::PlistArray>(right);
        return array->size() == other.size() &&
               std::equal(array->begin(), array->end(), other.begin(), sameValue);
    }
    if (const auto* dictionary = std::get_if<engine::PlistDictionary>(&left)) {
        const auto& other = std::get<engine::PlistDictionary>(right);
        return dictionary->size() == other.size() &&
               std::equal(dictionary->begin(), dictionary->end(), other.begin(),
                          [](const auto& x, const auto& y) {
                              return x.first == y.first && sameValue(x.second, y.second);
                          });
    }
    return left == right;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LaunchFolders& launch = folders();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto asset = launch.assets / "LevelInfo.plist";
    const auto copy = launch.writable / "LevelInfo.plist";
    writeFile(asset, bytes);
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);

    copyLevelFile();

    const auto level = engine::parsePlist(bytes);
    const bool isDictionary = level && level->isDictionary();
    FUZZ_EXPECT(std::filesystem::exists(copy) == isDictionary);
    if (!isDictionary) {
        return 0;
    }
    const auto copied = engine::loadPlist(copy);
    FUZZ_EXPECT(copied && copied->isDictionary());
    // Texts are written up to their first NUL, so only values without one come back whole.
    if (!holdsNul(*level)) {
        FUZZ_EXPECT(sameValue(*copied, *level));
    }
    const BetLayout layout = BetLayout::fromLevelFile(copy);
    FUZZ_EXPECT(rowsWithinBounds(layout));
    if (!holdsNul(*level)) {
        FUZZ_EXPECT(sameLayout(layout, BetLayout::fromLevelData(*level)));
    }
    return 0;
}
