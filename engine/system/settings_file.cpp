#include "engine/system/settings_file.h"

#include "engine/system/log.h"

#include <sqlite3.h>

#include <fstream>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

const char* const kSettingsSchema = "CREATE TABLE IF NOT EXISTS settings ("
                                    "key TEXT PRIMARY KEY NOT NULL, "
                                    "type INTEGER NOT NULL, "
                                    "value) WITHOUT ROWID";

namespace {

// The type column: what the value was written as.
enum class StoredType : int { Bool = 0, Int = 1, Float = 2, String = 3 };

constexpr const char* kUpsert = "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                "value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings ORDER BY key";
// Another process holding a write lock (a second copy of the game) is waited for this long.
constexpr int kBusyTimeoutMs = 2000;

// SQLite's own notices (a log it recovered or had to cut short, a file unlinked or renamed while
// open) go to the game's log; its errors are the store's to report. Installed before SQLite
// starts, by this file's static initialisation.
void logSqliteNotice(void*, int code, const char* message) {
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTICE) {
        logInfo("sqlite notice (%d): %s", code, message);
    } else if (primary == SQLITE_WARNING) {
        logWarning("sqlite (%d): %s", code, message);
    }
}

[[maybe_unused]] const bool kSqliteNoticesLogged =
    sqlite3_config(SQLITE_CONFIG_LOG, logSqliteNotice, nullptr) == SQLITE_OK;

// While a store opens, an SQL error can only come from the file: our statements are fixed, so
// it is a header or schema this SQLite cannot read ("unsupported file format").
FileTrouble troubleOf(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
        return FileTrouble::Damaged;
    case SQLITE_READONLY:
        return FileTrouble::Unwritable;
    default:
        return FileTrouble::Machine;
    }
}

FileProblem problemOf(sqlite3* db, int rc) {
    return {troubleOf(rc), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), false};
}

bool execute(sqlite3* db, const char* sql, FileProblem& problem) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        problem = problemOf(db, rc);
    }
    return rc == SQLITE_OK;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

// The first row of integrity_check is "ok" for a sound database. (quick_check would skip the
// order of the keys, and the settings table is its key order: a key out of place is listed but
// never found, and writing it again adds a second row with the same key.) For a store of a few
// hundred keys it adds well under a millisecond to the open (BM_SettingsStore_OpenThenClose).
bool passesIntegrityCheck(sqlite3* db, FileProblem& problem) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        problem = problemOf(db, rc);
        return false;
    }
    rc = sqlite3_step(check);
    const bool sound = rc == SQLITE_ROW && columnText(check, 0) == "ok";
    if (!sound) {
        problem = rc == SQLITE_ROW ? FileProblem{FileTrouble::Damaged, columnText(check, 0), false}
                                   : problemOf(db, rc);
    }
    sqlite3_finalize(check);
    return sound;
}

// A header whose write version this SQLite does not know makes it open the file read-only.
bool headerForbidsWriting(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    in.read(header, sizeof header);
    return in && static_cast<unsigned char>(header[18]) > 2;
}

// A refusal to write that comes from the header's write version, whether SQLite said so on the
// first statement that writes (a file whose table is not there yet) or only by opening read-only.
void noteAForbiddingHeader(const fs::path& file, FileProblem& problem) {
    if (problem.trouble == FileTrouble::Unwritable && headerForbidsWriting(file)) {
        problem = {FileTrouble::Unwritable, "its header asks for a newer SQLite to write it", true};
    }
}

bool logWasLeft(const fs::path& file) {
    fs::path log = file;
    log += "-wal";
    std::error_code error;
    const auto size = fs::file_size(log, error);
    return !error && size > 0;
}

} // namespace

StoredValue storedValueAt(sqlite3_stmt* statement, int firstColumn) {
    switch (static_cast<StoredType>(sqlite3_column_int(statement, firstColumn))) {
    case StoredType::Bool:
        return sqlite3_column_int(statement, firstColumn + 1) != 0;
    case StoredType::Int:
        return static_cast<int64_t>(sqlite3_column_int64(statement, firstColumn + 1));
    case StoredType::Float:
        return static_cast<float>(sqlite3_column_double(statement, firstColumn + 1));
    case StoredType::String:
    default:
        return columnText(statement, firstColumn + 1);
    }
}

SettingsFile::SettingsFile(sqlite3* db) : db_(db) {}

SettingsFile::~SettingsFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(selectAll_);
    sqlite3_close_v2(db_);
}

std::unique_ptr<SettingsFile> SettingsFile::open(const fs::path& file, FileProblem& problem) {
    std::error_code error;
    const auto status = fs::symlink_status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        problem = {FileTrouble::Damaged, "not a regular file", false};
        return nullptr;
    }
    const bool logLeft = logWasLeft(file);
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SettingsFile> store(new SettingsFile(raw));
    if (rc != SQLITE_OK) {
        problem = problemOf(raw, rc);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Nothing is written to a file before it has shown itself a sound store of this shape, and
    // closing one that has not folds no log a killed run left into it: a file moved aside is
    // kept exactly as the last run left it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, logLeft ? 1 : 0, nullptr);
    // Small pages keep each appended log frame small, so the periodic checkpoint has little to
    // sync (a new file only; an existing one keeps its page size).
    if (!execute(raw, "PRAGMA page_size = 1024", problem) || !passesIntegrityCheck(raw, problem) ||
        !execute(raw, kSettingsSchema, problem)) {
        noteAForbiddingHeader(file, problem);
        return nullptr;
    }
    // WAL with NORMAL sync: a commit is one append to the log, no sync per write.
    if (!store->prepareStatements(problem) || !execute(raw, "PRAGMA journal_mode = WAL", problem) ||
        !execute(raw, "PRAGMA synchronous = NORMAL", problem)) {
        noteAForbiddingHeader(file, problem);
        return nullptr;
    }
    if (sqlite3_db_readonly(raw, "main") == 1) {
        problem = {FileTrouble::Unwritable, "SQLite opened it read-only (the file's permissions)",
                   false};
        noteAForbiddingHeader(file, problem);
        return store;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    problem = {};
    return store;
}

bool SettingsFile::prepareStatements(FileProblem& problem) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {{&upsert_, kUpsert},
                                                                 {&selectAll_, kSelectAll}};
    for (const auto& [statement, sql] : statements) {
        const int rc =
            sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) {
            problem = {troubleOf(rc), sqlite3_errmsg(db_), false}; // a table of another shape
            return false;
        }
    }
    return true;
}

bool SettingsFile::readAll(StoredValues& out, std::string& error) const {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        out.insert_or_assign(columnText(selectAll_, 0), storedValueAt(selectAll_, 1));
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
    }
    sqlite3_reset(selectAll_);
    return rc == SQLITE_DONE;
}

bool SettingsFile::writeOne(const std::string& key, const StoredValue& value,
                            FileProblem& problem) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index())); // the order of StoredType
    if (const auto* flag = std::get_if<bool>(&value)) {
        sqlite3_bind_int(upsert_, 3, *flag ? 1 : 0);
    } else if (const auto* number = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int64(upsert_, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) {
        problem = problemOf(db_, rc);
    }
    return rc == SQLITE_DONE;
}

bool SettingsFile::write(const StoredValues& values, const StoredKeys& keys, FileProblem& problem) {
    if (keys.size() == 1) {
        const auto& key = *keys.begin();
        return writeOne(key, values.find(key)->second, problem); // commits on its own
    }
    if (!execute(db_, "BEGIN IMMEDIATE", problem)) {
        return false;
    }
    for (const auto& key : keys) {
        if (!writeOne(key, values.find(key)->second, problem)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (!execute(db_, "COMMIT", problem)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

bool SettingsFile::hasMoved() const {
    int moved = 0;
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

bool SettingsFile::copyTo(const fs::path& target, std::string& error) const {
    fs::path partial = target;
    partial += ".partial";
    std::error_code ignored;
    fs::remove(partial, ignored);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc == SQLITE_OK) {
        // No journal and no sync: the copy is made under a temporary name and renamed over the
        // old one, and a copy a power cut spoiled is still read as far as it reads.
        sqlite3_exec(copy, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                     nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
        const int finished = sqlite3_backup_finish(backup);
        rc = rc == SQLITE_DONE ? finished : rc;
    }
    if (rc != SQLITE_OK) {
        error = copy != nullptr ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    }
    sqlite3_close_v2(copy);
    std::error_code renamed;
    if (rc == SQLITE_OK) {
        fs::rename(partial, target, renamed);
        error = renamed ? renamed.message() : std::string();
    }
    if (rc != SQLITE_OK || renamed) {
        fs::remove(partial, ignored);
        return false;
    }
    return true;
}

} // namespace engine
