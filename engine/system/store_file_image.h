#pragma once
// A store file as its next reader would see it, read without SQLite: the database file's bytes
// with the committed transactions of its write-ahead log laid over them. Reading it takes no
// lock, needs no shared-memory file and writes nothing, so it works on a full disk, in a folder
// that cannot be written and on a database file that was emptied beside a log that still holds
// its pages.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct StoreFileImage {
    std::string bytes;        // a database image in rollback-journal form (no log needed)
    bool fileFound = false;   // the database file or its log exists
    bool unreadable = false;  // one of them exists but could not be read
    int pagesFromLog = 0;     // pages the log's committed transactions supplied
    bool logCutShort = false; // frames after the last valid commit were left out
    int logCommitsCutOff = 0; // whole commits beyond a damaged frame, which no reader reaches
    uint32_t pageSize = 0;    // the file's, else the log's; 0 when neither says
    bool onBase = false;      // the log was laid over the base file (the database file was empty)
    std::string baseRefused;  // why the base file was not used, when one was offered and not
};

// `base` (optional): a copy of the database file as the log found it, for a database file that
// lost its data: the log holds only the pages changed since, the base the others.
StoreFileImage readStoreFileImage(const std::filesystem::path& file,
                                  const std::filesystem::path& base = {});

// The page size an image's header gives; 0 when it has no valid header.
uint32_t imagePageSize(const std::string& image);
// Makes the header of an image describe it as it is: no log, its actual page count.
void settleImageHeader(std::string& image);

} // namespace engine
