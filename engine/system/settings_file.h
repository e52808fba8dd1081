#pragma once
// The settings store's database file: one SQLite connection in write-ahead-log mode, opened only
// after the file has shown itself a sound store of this shape. The store keeps every value in
// memory; this is where the changes are committed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/system/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

// What stands between the game and a store file it can write.
enum class FileTrouble {
    None,
    Damaged,    // not a database, damaged pages, a failed integrity check, a table of another shape
    Unwritable, // sound and readable, but SQLite will not write it (permissions, its header)
    Machine,    // anything else (no space, no descriptors, a folder that cannot be written, locks):
                // nothing says the file is at fault
};

struct FileProblem {
    FileTrouble trouble = FileTrouble::None;
    std::string reason;
    bool headerForbidsWriting = false; // Unwritable only because of a header field: rebuildable
};

class SettingsFile {
public:
    // Opens (or creates) `file`; nullptr with `problem` filled when it cannot be written or is
    // not a sound store. An unwritable file is still returned for reading (`problem` says so).
    static std::unique_ptr<SettingsFile> open(const std::filesystem::path& file,
                                              FileProblem& problem);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Every stored key; false (with what was read so far) when a page could not be read or a
    // row's checksum failed. `unchecked` (optional) gathers the rows written before rows carried
    // checksums.
    bool readAll(StoredValues& out, std::string& error, StoredKeys* unchecked = nullptr) const;
    // Commits the current value of every key in `keys` in one transaction (a key `values` does
    // not hold is removed, and noted as removed).
    bool write(const StoredValues& values, const StoredKeys& keys, FileProblem& problem);
    // The keys removed since the last forgetRemovedKeys (a good copy was kept).
    StoredKeys removedKeys() const;
    void forgetRemovedKeys();
    // The file this connection writes is no longer at its path (deleted, its folder removed).
    bool hasMoved() const;
    // A complete copy of the store in `target`, made with SQLite's backup (replaced atomically).
    bool copyTo(const std::filesystem::path& target, std::string& error) const;
    // Folds the log into the database file and empties the log. The store folds its log only
    // here (never on its own or at close), right after a good copy was kept, so the good copy is
    // always the base the log's frames apply to.
    void foldLog();
    // Lets closing fold what little the log still holds (a good copy was just kept).
    void foldLogAtClose();
    // Folds the log and syncs the database file: a rebuilt store about to be moved into place.
    bool seal(std::string& error);
    // Frames in the log since it was last folded.
    int logFrames() const { return logFrames_; }

private:
    explicit SettingsFile(sqlite3* db);
    bool prepareStatements(FileProblem& problem);
    bool writeOne(const std::string& key, const StoredValue& value, FileProblem& problem);
    bool removeOne(const std::string& key, FileProblem& problem);

    static int noteLogFrames(void* self, sqlite3*, const char*, int frames);

    sqlite3* db_;
    int logFrames_ = 0;
    bool identityInLog_ = false; // the log holds the page of the store's identity
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* noteRemoved_ = nullptr;
    sqlite3_stmt* forgetRemoved_ = nullptr;
};

// The table every store holds (a template for rebuilding a first page).
extern const char* const kSettingsSchema;

// The value in the columns (type, value) of a row, starting at `firstColumn`.
StoredValue storedValueAt(sqlite3_stmt* statement, int firstColumn);

// The checksum each row carries: a CRC-32 of its key, its type and its value, so that a value
// damaged on the disk (which SQLite's own checks do not see) is not read as the player's.
uint32_t rowChecksum(std::string_view key, const StoredValue& value);
// Whether the row at the statement (key, type, value, sum from column 0) holds its checksum; a
// row written before rows carried one (no sum) is taken as it is.
bool rowChecksumHolds(sqlite3_stmt* statement);

} // namespace engine
