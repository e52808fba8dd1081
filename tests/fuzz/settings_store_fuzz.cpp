// A settings store left on disk by an older or broken run, opened as a launch opens it.
//
// The input is the database file; an input that starts with "WAL:" and a decimal length holds
// that many bytes of database file after the next newline and the write-ahead log after them,
// as a run killed between checkpoints leaves them.
//
// Checks that opening always gives a store that works, that a file the store cannot use is kept
// byte for byte under its aside name rather than deleted, that every stored key reads with every
// type, and that what is written survives a restart that needs no recovery.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/settings_store.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct LeftFiles {
    std::string database;
    std::string log; // empty: the run left no write-ahead log
};

LeftFiles splitInput(std::string_view input) {
    if (input.substr(0, 4) != "WAL:") {
        return {std::string(input), {}};
    }
    const auto lineEnd = input.find('\n');
    std::size_t length = 0;
    const std::string_view digits = input.substr(4, lineEnd - 4);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (lineEnd == std::string_view::npos || error != std::errc() ||
        end != digits.data() + digits.size()) {
        return {std::string(input), {}};
    }
    const std::string_view rest = input.substr(lineEnd + 1);
    length = std::min(length, rest.size());
    return {std::string(rest.substr(0, length)), std::string(rest.substr(length))};
}

std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("settings.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

void readEveryKeyEveryWay(const engine::SettingsStore& store) {
    for (const auto& entry : store.entries()) {
        FUZZ_EXPECT(store.contains(entry.key));
        (void)store.getBool(entry.key);
        (void)store.getInt(entry.key);
        (void)store.getFloat(entry.key);
        (void)store.getString(entry.key);
    }
}

// Keys no file of the game uses, so that they cannot clash with what the input holds.
constexpr std::string_view kProbeInt = "fuzz probe int";
constexpr std::string_view kProbeText = "fuzz probe text";

void writeProbes(engine::SettingsStore& store) {
    store.setInt(kProbeInt, -123456);
    store.setString(kProbeText, std::string_view("a\0b", 3));
    store.flush();
}

bool probesRead(const engine::SettingsStore& store) {
    return store.getInt(kProbeInt) == -123456 &&
           store.getString(kProbeText) == std::string_view("a\0b", 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LeftFiles left = splitInput({reinterpret_cast<const char*>(data), size});
    const TempDir folder;
    const fs::path file = folder / "settings.db";
    writeFile(file, left.database);
    if (!left.log.empty()) {
        writeFile(folder / "settings.db-wal", left.log);
    }

    {
        auto store = engine::SettingsStore::open(file);
        FUZZ_EXPECT(store != nullptr);
        readEveryKeyEveryWay(*store);
        writeProbes(*store);
        FUZZ_EXPECT(probesRead(*store));
    }
    const auto aside = asideFiles(folder.path());
    FUZZ_EXPECT(aside.size() <= 1);
    if (aside.size() == 1) {
        FUZZ_EXPECT(readFile(aside.front()) == left.database);
        if (!left.log.empty()) {
            FUZZ_EXPECT(readFile(aside.front().string() + "-wal") == left.log);
        }
    }

    // The next launch: the store it left opens as it is and holds what was written.
    auto reopened = engine::SettingsStore::open(file);
    FUZZ_EXPECT(asideFiles(folder.path()).size() == aside.size());
    FUZZ_EXPECT(probesRead(*reopened));
    readEveryKeyEveryWay(*reopened);
    return 0;
}
