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
};

SalvagedStore salvageStoreFile(const std::filesystem::path& file);

} // namespace engine
