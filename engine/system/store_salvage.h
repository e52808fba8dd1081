#pragma once
// Reading every key that still reads from a damaged or unreachable store file, without writing
// to it: the file's image (its log applied) is opened in memory and read from both ends of the
// key order, so damage in the middle costs only the keys on the pages it spoiled.
#include <filesystem>

#include "engine/system/settings_file.h"

namespace engine {

struct SalvagedStore {
    StoredValues values;
    bool fileFound = false; // there was a file or a log to read
    bool complete = false;  // every page read: nothing of the file is missing from `values`
    int pagesFromLog = 0;
    StoredKeys failedChecksums; // rows read whose checksum failed: not in `values`
    bool onBase = false;        // the log's pages were laid over `base`
    std::string baseRefused;    // why `base` was not used, when it was offered and not
};

// What a log found beside a store file would do to it, judged before SQLite replays it.
struct LogVerdict {
    bool foreign = false;  // it holds another store's identity: it belongs to another store
    int commitsCutOff = 0; // whole commits beyond damage in it: SQLite's replay drops them
};
LogVerdict judgeStoreLog(const std::filesystem::path& file);

// `base`: the last good copy, the pages a log applies to when the database file lost its data.
SalvagedStore salvageStoreFile(const std::filesystem::path& file,
                               const std::filesystem::path& base = {});

} // namespace engine
