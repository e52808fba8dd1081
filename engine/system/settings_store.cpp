#include "engine/system/settings_store.h"

#include "engine/system/log.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

// The type column: what the value was written as.
enum class StoredType : int { Bool = 0, Int = 1, Float = 2, String = 3 };

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS settings ("
                                "key TEXT PRIMARY KEY NOT NULL, "
                                "type INTEGER NOT NULL, "
                                "value) WITHOUT ROWID";
constexpr const char* kSelectOne = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert = "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                "value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings ORDER BY key";
// Another process holding a write lock (a second copy of the game) is waited for this long.
constexpr int kBusyTimeoutMs = 2000;

// ---- conversions between the stored types, as a store that keeps everything as text would ----

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r')) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view skipPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

// Leading decimal integer, clamped to 32 bits; 0 when the text does not start with one.
int32_t intFromText(std::string_view text) {
    text = skipPlus(skipBlanks(text));
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<int32_t>::min()
                                   : std::numeric_limits<int32_t>::max();
    }
    if (error != std::errc()) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Leading decimal number; 0 when the text does not start with one.
float floatFromText(std::string_view text) {
    text = skipPlus(skipBlanks(text));
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || std::isnan(value)) {
        return 0.0f;
    }
    return value;
}

bool boolFromText(std::string_view text) {
    text = skipBlanks(text);
    if (text.substr(0, 4) == "true") {
        return true;
    }
    return floatFromText(text) != 0.0f; // a number other than zero, like a stored float
}

int32_t intFromFloat(float value) {
    constexpr float kTwoTo31 = 2147483648.0f;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kTwoTo31) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < -kTwoTo31) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value); // truncates toward zero, like reading "1.5" as 1
}

std::string floatText(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

bool asBool(const StoredValue& value) {
    struct Visitor {
        bool operator()(bool v) const { return v; }
        bool operator()(int32_t v) const { return v != 0; }
        bool operator()(float v) const { return v != 0.0f; }
        bool operator()(const std::string& v) const { return boolFromText(v); }
    };
    return std::visit(Visitor{}, value);
}

int32_t asInt(const StoredValue& value) {
    struct Visitor {
        int32_t operator()(bool v) const { return v ? 1 : 0; }
        int32_t operator()(int32_t v) const { return v; }
        int32_t operator()(float v) const { return intFromFloat(v); }
        int32_t operator()(const std::string& v) const { return intFromText(v); }
    };
    return std::visit(Visitor{}, value);
}

float asFloat(const StoredValue& value) {
    struct Visitor {
        float operator()(bool v) const { return v ? 1.0f : 0.0f; }
        float operator()(int32_t v) const { return static_cast<float>(v); }
        float operator()(float v) const { return v; }
        float operator()(const std::string& v) const { return floatFromText(v); }
    };
    return std::visit(Visitor{}, value);
}

std::string asString(const StoredValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return floatText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

// ---- SQLite plumbing ----

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

// Resets a statement when leaving the scope, so that it holds no read lock between calls.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

// The value in columns (type, value) starting at `first`.
StoredValue readValue(sqlite3_stmt* statement, int first) {
    switch (static_cast<StoredType>(sqlite3_column_int(statement, first))) {
    case StoredType::Bool:
        return sqlite3_column_int(statement, first + 1) != 0;
    case StoredType::Int:
        return static_cast<int32_t>(sqlite3_column_int(statement, first + 1));
    case StoredType::Float:
        return static_cast<float>(sqlite3_column_double(statement, first + 1));
    case StoredType::String:
    default:
        return columnText(statement, first + 1);
    }
}

// Why a store file could not be used, for the warning.
struct OpenFailure {
    std::string reason;
    bool fileIsAtFault; // false: the file may be fine (locked, no permission to create, ...)
};

class SqliteSettingsStore final : public SettingsStore {
public:
    // Opens `location` (a file path or ":memory:"); nullopt-like failure through `failure`.
    static std::unique_ptr<SqliteSettingsStore> tryOpen(const std::string& location,
                                                        OpenFailure& failure);

    bool getBool(std::string_view key) const override {
        const auto value = lookup(key);
        return value ? asBool(*value) : false;
    }
    int32_t getInt(std::string_view key) const override {
        const auto value = lookup(key);
        return value ? asInt(*value) : 0;
    }
    float getFloat(std::string_view key) const override {
        const auto value = lookup(key);
        return value ? asFloat(*value) : 0.0f;
    }
    std::string getString(std::string_view key) const override {
        const auto value = lookup(key);
        return value ? asString(*value) : std::string();
    }
    bool contains(std::string_view key) const override { return lookup(key).has_value(); }

    void setBool(std::string_view key, bool value) override {
        store(key, StoredType::Bool,
              [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value ? 1 : 0); });
    }
    void setInt(std::string_view key, int32_t value) override {
        store(key, StoredType::Int,
              [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
    }
    void setFloat(std::string_view key, float value) override {
        store(key, StoredType::Float, [value](sqlite3_stmt* s) {
            return sqlite3_bind_double(s, 3, static_cast<double>(value));
        });
    }
    void setString(std::string_view key, std::string_view value) override {
        store(key, StoredType::String, [value](sqlite3_stmt* s) {
            return sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()),
                                     SQLITE_STATIC);
        });
    }

    // Every set is already a committed transaction in the write-ahead log: it has reached the
    // operating system when set returns, so it survives the process being killed. Nothing is
    // left to do here; syncing to the platter on every write would cost milliseconds per
    // change, and a power cut can at worst lose the newest changes, never corrupt the file.
    void flush() override {}

    std::vector<StoredEntry> entries() const override;

    void beginTransaction() override;
    void commitTransaction() override;

private:
    explicit SqliteSettingsStore(Connection db) : db_(std::move(db)) {}

    bool prepareStatements(OpenFailure& failure);
    std::optional<StoredValue> lookup(std::string_view key) const;
    template <typename BindValue>
    void store(std::string_view key, StoredType type, BindValue bindValue);

    Connection db_;
    Statement selectOne_;
    Statement upsert_;
    Statement selectAll_;
    int transactionDepth_ = 0;
    bool transactionOpen_ = false; // the outermost scope's BEGIN succeeded
};

bool execute(sqlite3* db, const char* sql, OpenFailure& failure) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        failure.reason = message != nullptr ? message : sqlite3_errstr(rc);
        const int primary = rc & 0xff;
        failure.fileIsAtFault = primary != SQLITE_BUSY && primary != SQLITE_LOCKED &&
                                primary != SQLITE_NOMEM && primary != SQLITE_FULL;
    }
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// The first row of integrity_check is "ok" for a sound database. (quick_check would skip the
// order of the keys, and the settings table is its key order: a key out of place is listed but
// never found, and writing it again adds a second row with the same key.) For a store of a few
// hundred keys it adds well under a millisecond to the open (BM_SettingsStore_OpenThenClose).
bool passesIntegrityCheck(sqlite3* db, OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
        failure = {sqlite3_errmsg(db), true};
        return false;
    }
    const Statement check(raw);
    const int rc = sqlite3_step(check.get());
    if (rc == SQLITE_ROW && columnText(check.get(), 0) == "ok") {
        return true;
    }
    failure = {rc == SQLITE_ROW ? columnText(check.get(), 0) : sqlite3_errmsg(db), true};
    return false;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::tryOpen(const std::string& location,
                                                                  OpenFailure& failure) {
    std::error_code noLog;
    const bool logLeft = fs::file_size(location + "-wal", noLog) > 0 && !noLog;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        failure = {db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc), true};
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Nothing is written to a file before it has shown itself a sound store of this shape, and
    // closing one that has not folds no log a killed run left into it: a file moved aside is
    // kept exactly as the last run left it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, logLeft ? 1 : 0, nullptr);
    // Small pages keep each appended log frame small, so the periodic checkpoint has little to
    // sync (a new file only; an existing one keeps its page size).
    if (!execute(db.get(), "PRAGMA page_size = 1024", failure) ||
        !passesIntegrityCheck(db.get(), failure) || !execute(db.get(), kSchema, failure)) {
        return nullptr;
    }
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(std::move(db)));
    sqlite3* const connection = store->db_.get();
    // WAL with NORMAL sync: a commit is one append to the log, no sync per write.
    if (!store->prepareStatements(failure) ||
        !execute(connection, "PRAGMA journal_mode = WAL", failure) ||
        !execute(connection, "PRAGMA synchronous = NORMAL", failure)) {
        return nullptr;
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

bool SqliteSettingsStore::prepareStatements(OpenFailure& failure) {
    const std::pair<Statement*, const char*> statements[] = {
        {&selectOne_, kSelectOne}, {&upsert_, kUpsert}, {&selectAll_, kSelectAll}};
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            failure = {sqlite3_errmsg(db_.get()), true}; // a table of another shape
            return false;
        }
        statement->reset(raw);
    }
    return true;
}

std::optional<StoredValue> SqliteSettingsStore::lookup(std::string_view key) const {
    sqlite3_stmt* statement = selectOne_.get();
    const ResetOnExit reset(statement);
    bindKey(statement, key);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        return readValue(statement, 0);
    }
    if (rc != SQLITE_DONE) {
        logWarning("settings store: reading a key failed: %s", sqlite3_errmsg(db_.get()));
    }
    return std::nullopt;
}

template <typename BindValue>
void SqliteSettingsStore::store(std::string_view key, StoredType type, BindValue bindValue) {
    sqlite3_stmt* statement = upsert_.get();
    const ResetOnExit reset(statement);
    bindKey(statement, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(type));
    bindValue(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        logWarning("settings store: writing a key failed: %s", sqlite3_errmsg(db_.get()));
    }
}

std::vector<StoredEntry> SqliteSettingsStore::entries() const {
    std::vector<StoredEntry> result;
    sqlite3_stmt* statement = selectAll_.get();
    const ResetOnExit reset(statement);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        result.push_back(StoredEntry{columnText(statement, 0), readValue(statement, 1)});
    }
    if (rc != SQLITE_DONE) {
        logWarning("settings store: listing keys failed: %s", sqlite3_errmsg(db_.get()));
    }
    return result;
}

// The write lock is taken at the start, so that no set inside can fail because another
// connection wrote after this one had read.
void SqliteSettingsStore::beginTransaction() {
    if (transactionDepth_++ > 0) {
        return;
    }
    OpenFailure failure;
    transactionOpen_ = execute(db_.get(), "BEGIN IMMEDIATE", failure);
    if (!transactionOpen_) {
        logWarning("settings store: cannot start a transaction (%s); each set commits alone",
                   failure.reason.c_str());
    }
}

void SqliteSettingsStore::commitTransaction() {
    if (transactionDepth_ == 0 || --transactionDepth_ > 0 || !transactionOpen_) {
        return;
    }
    transactionOpen_ = false;
    OpenFailure failure;
    if (!execute(db_.get(), "COMMIT", failure)) {
        logWarning("settings store: a transaction could not be committed (%s); its sets are lost",
                   failure.reason.c_str());
        execute(db_.get(), "ROLLBACK", failure);
    }
}

// ---- moving an unusable file aside ----

std::string timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &fields);
    return text;
}

bool pathTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// "<name>.corrupt-<YYYYmmdd-HHMMSS>", with "-2", "-3", ... when that name is taken.
fs::path asideName(const fs::path& file) {
    const std::string base = ".corrupt-" + timestampNow();
    for (int counter = 1;; ++counter) {
        const std::string suffix = counter == 1 ? base : base + "-" + std::to_string(counter);
        const fs::path candidate = withSuffix(file, suffix);
        if (!pathTaken(candidate) && !pathTaken(withSuffix(candidate, "-wal")) &&
            !pathTaken(withSuffix(candidate, "-shm"))) {
            return candidate;
        }
    }
}

// Moves the file and its log files aside together: a log left behind would be replayed into
// the fresh store.
bool moveAside(const fs::path& file, fs::path& aside) {
    aside = asideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        logWarning("settings store: cannot move %s aside: %s", file.c_str(),
                   error.message().c_str());
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file, companion);
        if (pathTaken(from)) {
            fs::rename(from, withSuffix(aside, companion), error);
        }
    }
    return true;
}

std::unique_ptr<SettingsStore> openInMemory() {
    OpenFailure failure;
    auto store = SqliteSettingsStore::tryOpen(":memory:", failure);
    if (!store) {
        logWarning("settings store: cannot create an in-memory store: %s", failure.reason.c_str());
    }
    return store;
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ignored);
    }
    OpenFailure failure;
    if (auto store = SqliteSettingsStore::tryOpen(file.string(), failure)) {
        return store;
    }
    fs::path aside;
    if (failure.fileIsAtFault && pathTaken(file) && moveAside(file, aside)) {
        logWarning("settings store %s is unusable (%s); moved to %s, starting a fresh store",
                   file.c_str(), failure.reason.c_str(), aside.c_str());
        if (auto store = SqliteSettingsStore::tryOpen(file.string(), failure)) {
            return store;
        }
    }
    logWarning("settings store %s cannot be used (%s); keeping settings in memory only",
               file.c_str(), failure.reason.c_str());
    return openInMemory();
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return openInMemory();
}

} // namespace engine
