#include "engine/system/settings_file.h"

#include "engine/system/log.h"

#include <sqlite3.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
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

constexpr const char* kUpsert = "INSERT INTO settings (key, type, value, sum) "
                                "VALUES (?1, ?2, ?3, ?4) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                "value = excluded.value, sum = excluded.sum";
constexpr const char* kSelectAll = "SELECT key, type, value, sum FROM settings ORDER BY key";
// The checksum column joins a store made before it (older stores read as they are and gain
// checksums as their rows are written). A game of that time writing the store again changes a
// value without its checksum: the trigger then drops the checksum instead of leaving a wrong one.
constexpr const char* kChecksumColumn = "ALTER TABLE settings ADD COLUMN sum INTEGER";
constexpr const char* kStaleChecksumTrigger =
    "CREATE TRIGGER IF NOT EXISTS settings_sum_without_value AFTER UPDATE OF type, value ON "
    "settings WHEN NEW.sum IS OLD.sum AND (NEW.type IS NOT OLD.type OR NEW.value IS NOT "
    "OLD.value) BEGIN UPDATE settings SET sum = NULL WHERE key = NEW.key; END";
// Another program holding the database's lock is waited for no longer than this, well inside
// a frame: a write it blocks fails, stays in memory and is tried again at the next change.
constexpr int kBusyTimeoutMs = 8;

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

// An integer the statement's first row gives; -1 when it gives none.
int64_t firstInteger(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int64_t value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

// A database that already holds pages but no settings table is not a new store: its table was
// dropped or renamed, or it is another program's file. Making the table anew there would start
// the player over.
bool holdsPagesButNoTable(sqlite3* db, const fs::path& file, FileProblem& problem) {
    const int64_t tables = firstInteger(
        db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    const int64_t pages = firstInteger(db, "PRAGMA page_count");
    if (tables != 0 || pages <= 0) {
        return false;
    }
    problem = {FileTrouble::Damaged, "the database holds no settings table", false};
    if (headerForbidsWriting(file)) {
        problem.reason += ", and its header asks for a newer SQLite to write it";
        problem.headerForbidsWriting = true;
    }
    return true;
}

bool logWasLeft(const fs::path& file) {
    fs::path log = file;
    log += "-wal";
    std::error_code error;
    const auto size = fs::file_size(log, error);
    return !error && size > 0;
}

bool hasChecksumColumn(sqlite3* db) {
    sqlite3_stmt* probe = nullptr;
    const bool has = sqlite3_prepare_v2(db, "SELECT sum FROM settings LIMIT 0", -1, &probe,
                                        nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return has;
}

// Each store has an identity of its own, a random id in a table of its own, which every log it
// writes holds: a log found beside the store is known for its own or another store's.
// (Counting the logs changes the row: SQLite writes no page for a row set to what it holds.)
constexpr const char* kIdentityTable = "CREATE TABLE IF NOT EXISTS store_identity "
                                       "(id TEXT NOT NULL, logs INTEGER NOT NULL DEFAULT 0)";
constexpr const char* kTouchIdentity = "UPDATE store_identity SET logs = logs + 1";

std::string randomIdentity() {
    std::random_device source;
    std::string id;
    const char* digits = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) {
        id += digits[source() % 16];
    }
    return id;
}

// Keys the game removed since the last good copy was kept: a key the copy holds and the store
// does not is lost unless it is listed here.
constexpr const char* kRemovedKeysTable =
    "CREATE TABLE IF NOT EXISTS removed_keys (key TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID";
constexpr const char* kRemove = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kNoteRemoved = "INSERT OR IGNORE INTO removed_keys (key) VALUES (?1)";
constexpr const char* kForgetRemoved = "DELETE FROM removed_keys WHERE key = ?1";

bool giveIdentity(sqlite3* db, FileProblem& problem) {
    if (!execute(db, kIdentityTable, problem) || !execute(db, kRemovedKeysTable, problem)) {
        return false;
    }
    if (firstInteger(db, "SELECT count(*) FROM store_identity") > 0) {
        return true;
    }
    const std::string insert =
        "INSERT INTO store_identity (id) VALUES ('" + randomIdentity() + "')";
    return execute(db, insert.c_str(), problem);
}

// Nothing is added to a table before it shows the store's shape (not another program's table).
bool addChecksums(sqlite3* db, FileProblem& problem) {
    sqlite3_stmt* shape = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings LIMIT 0", -1,
                                      &shape, nullptr);
    sqlite3_finalize(shape);
    if (rc != SQLITE_OK) {
        problem = problemOf(db, rc);
        return false;
    }
    return (hasChecksumColumn(db) || execute(db, kChecksumColumn, problem)) &&
           execute(db, kStaleChecksumTrigger, problem);
}

uint32_t crc32Of(uint32_t crc, const void* data, std::size_t size) {
    return static_cast<uint32_t>(::crc32_z(crc, static_cast<const Bytef*>(data), size));
}

template <typename Number> uint32_t crc32OfNumber(uint32_t crc, Number number) {
    unsigned char bytes[sizeof(Number)];
    std::memcpy(bytes, &number, sizeof(Number));
    return crc32Of(crc, bytes, sizeof bytes);
}

// Where the store's files live: a symbolic link to a regular file is followed (its target is
// the store), anything else at the path is refused.
bool regularOrLinkToRegular(const fs::path& file) {
    std::error_code error;
    const auto status = fs::symlink_status(file, error);
    if (!fs::exists(status)) {
        return true; // a new store
    }
    return fs::is_regular_file(status) ||
           (fs::is_symlink(status) && fs::is_regular_file(fs::status(file, error)));
}

bool syncFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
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

uint32_t rowChecksum(std::string_view key, const StoredValue& value) {
    uint32_t crc = crc32OfNumber(0, static_cast<uint32_t>(key.size()));
    crc = crc32Of(crc, key.data(), key.size());
    crc = crc32OfNumber(crc, static_cast<uint8_t>(value.index())); // the order of StoredType
    if (const auto* flag = std::get_if<bool>(&value)) {
        return crc32OfNumber(crc, static_cast<uint8_t>(*flag ? 1 : 0));
    }
    if (const auto* number = std::get_if<int64_t>(&value)) {
        return crc32OfNumber(crc, *number);
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return crc32OfNumber(crc, *real);
    }
    const auto& text = std::get<std::string>(value);
    return crc32Of(crc, text.data(), text.size());
}

bool rowChecksumHolds(sqlite3_stmt* statement) {
    if (sqlite3_column_count(statement) < 4 || sqlite3_column_type(statement, 3) == SQLITE_NULL) {
        return true;
    }
    const auto stored = static_cast<uint32_t>(sqlite3_column_int64(statement, 3));
    return stored == rowChecksum(columnText(statement, 0), storedValueAt(statement, 1));
}

SettingsFile::SettingsFile(sqlite3* db) : db_(db) {}

SettingsFile::~SettingsFile() {
    for (sqlite3_stmt* statement : {upsert_, selectAll_, remove_, noteRemoved_, forgetRemoved_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db_);
}

std::unique_ptr<SettingsFile> SettingsFile::open(const fs::path& file, FileProblem& problem) {
    if (!regularOrLinkToRegular(file)) {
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
    // kept exactly as the last run left it. (Without a log, closing only removes SQLite's
    // empty log files.)
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, logLeft ? 1 : 0, nullptr);
    sqlite3_wal_autocheckpoint(raw, 0);
    sqlite3_wal_hook(raw, &SettingsFile::noteLogFrames, store.get());
    // Small pages keep each appended log frame small, so a fold has little to sync (a new file
    // only; an existing one keeps its page size).
    if (!execute(raw, "PRAGMA page_size = 1024", problem) || !passesIntegrityCheck(raw, problem) ||
        holdsPagesButNoTable(raw, file, problem) || !execute(raw, kSettingsSchema, problem) ||
        !addChecksums(raw, problem) || !giveIdentity(raw, problem)) {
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
    // From here on the log is folded only right after a good copy was kept (foldLog), never
    // at close: the good copy is always the base of what the log holds.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    problem = {};
    return store;
}

int SettingsFile::noteLogFrames(void* self, sqlite3*, const char*, int frames) {
    static_cast<SettingsFile*>(self)->logFrames_ = frames;
    return SQLITE_OK;
}

void SettingsFile::foldLog() {
    if (sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
        SQLITE_OK) {
        logFrames_ = 0;
        identityInLog_ = false; // the next log starts empty
    }
}

void SettingsFile::foldLogAtClose() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool SettingsFile::seal(std::string& error) {
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    const char* name = sqlite3_db_filename(db_, "main");
    if (name == nullptr || !syncFile(name)) {
        error = "cannot sync the rebuilt file";
        return false;
    }
    return true;
}

bool SettingsFile::prepareStatements(FileProblem& problem) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {{&upsert_, kUpsert},
                                                                 {&selectAll_, kSelectAll},
                                                                 {&remove_, kRemove},
                                                                 {&noteRemoved_, kNoteRemoved},
                                                                 {&forgetRemoved_, kForgetRemoved}};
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

StoredKeys SettingsFile::removedKeys() const {
    StoredKeys keys;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key FROM removed_keys", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            keys.insert(columnText(statement, 0));
        }
    }
    sqlite3_finalize(statement);
    return keys;
}

void SettingsFile::forgetRemovedKeys() {
    sqlite3_exec(db_, "DELETE FROM removed_keys", nullptr, nullptr, nullptr);
}

bool SettingsFile::readAll(StoredValues& out, std::string& error, StoredKeys* unchecked) const {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        if (!rowChecksumHolds(selectAll_)) {
            error = "the checksum of the row of \"" + columnText(selectAll_, 0) + "\" fails";
            sqlite3_reset(selectAll_);
            return false;
        }
        out.insert_or_assign(columnText(selectAll_, 0), storedValueAt(selectAll_, 1));
        if (unchecked != nullptr && sqlite3_column_type(selectAll_, 3) == SQLITE_NULL) {
            unchecked->insert(columnText(selectAll_, 0));
        }
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
    }
    sqlite3_reset(selectAll_);
    return rc == SQLITE_DONE;
}

namespace {

bool stepWithKey(sqlite3* db, sqlite3_stmt* statement, const std::string& key,
                 FileProblem& problem) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        problem = problemOf(db, rc);
    }
    return rc == SQLITE_DONE;
}

} // namespace

bool SettingsFile::removeOne(const std::string& key, FileProblem& problem) {
    return stepWithKey(db_, remove_, key, problem) && stepWithKey(db_, noteRemoved_, key, problem);
}

bool SettingsFile::writeOne(const std::string& key, const StoredValue& value,
                            FileProblem& problem) {
    if (!stepWithKey(db_, forgetRemoved_, key, problem)) {
        return false;
    }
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
    sqlite3_bind_int64(upsert_, 4, rowChecksum(key, value));
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) {
        problem = problemOf(db_, rc);
    }
    return rc == SQLITE_DONE;
}

bool SettingsFile::write(const StoredValues& values, const StoredKeys& keys, FileProblem& problem) {
    if (!execute(db_, "BEGIN IMMEDIATE", problem)) {
        return false;
    }
    if (!identityInLog_ && !execute(db_, kTouchIdentity, problem)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    for (const auto& key : keys) {
        const auto found = values.find(key);
        const bool written =
            found != values.end() ? writeOne(key, found->second, problem) : removeOne(key, problem);
        if (!written) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (!execute(db_, "COMMIT", problem)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    identityInLog_ = true;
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
        // old one, and a copy a power cut spoiled is still read as far as it reads (and is not
        // taken as the base of a log unless it reads as a sound store).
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
