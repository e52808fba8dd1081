#include "engine/system/store_salvage.h"

#include "engine/system/store_file_image.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kGamePageSize = 1024;

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

// Opens `image` as a private in-memory database (SQLite frees the copy it is given).
bool openImage(const std::string& image, Connection& connection) {
    if (sqlite3_open_v2(":memory:", &connection.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        image.empty()) {
        return false;
    }
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (copy == nullptr) {
        return false;
    }
    std::memcpy(copy, image.data(), image.size());
    const auto size = static_cast<sqlite3_int64>(image.size());
    return sqlite3_deserialize(connection.db, "main", copy, size, size,
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) ==
           SQLITE_OK;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

struct SalvagedRows {
    StoredValues& values;
    StoredKeys& failedChecksums;
};

// Reads rows in one direction until the end or the first page that does not read; a row whose
// checksum fails is left out. (A store made before rows carried checksums has no sum column.)
bool scan(sqlite3* db, const char* order, SalvagedRows out) {
    sqlite3_stmt* statement = nullptr;
    for (const char* columns : {"key, type, value, sum", "key, type, value"}) {
        const std::string sql =
            std::string("SELECT ") + columns + " FROM settings ORDER BY key " + order;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            break;
        }
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (statement == nullptr) {
        return false;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rowChecksumHolds(statement)) {
            out.values.emplace(columnText(statement, 0), storedValueAt(statement, 1));
        } else {
            out.failedChecksums.insert(columnText(statement, 0));
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// The first page of a new store with `pageSize`: its header and the schema that puts the
// settings table on page 2, where every store this game made has it.
std::string freshFirstPage(uint32_t pageSize) {
    Connection fresh;
    sqlite3_open_v2(":memory:", &fresh.db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string pragma = "PRAGMA page_size = " + std::to_string(pageSize);
    sqlite3_exec(fresh.db, pragma.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(fresh.db, kSettingsSchema, nullptr, nullptr, nullptr);
    // Rows of a store made before the checksum column read with no checksum.
    sqlite3_exec(fresh.db, "ALTER TABLE settings ADD COLUMN sum INTEGER", nullptr, nullptr,
                 nullptr);
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(fresh.db, "main", &size, 0);
    std::string page;
    if (bytes != nullptr && size >= static_cast<sqlite3_int64>(pageSize)) {
        page.assign(reinterpret_cast<const char*>(bytes), pageSize);
    }
    sqlite3_free(bytes);
    return page;
}

// Reads what the image holds; true when every row was read.
bool salvageImage(const std::string& image, SalvagedRows out) {
    Connection connection;
    if (!openImage(image, connection)) {
        return false;
    }
    if (scan(connection.db, "ASC", out)) {
        return true;
    }
    scan(connection.db, "DESC", out); // the keys beyond the damage
    return false;
}

// The log laid over a base that was not its own gives a mixture of two stores' pages.
bool soundImage(const std::string& image) {
    Connection connection;
    if (!openImage(image, connection)) {
        return false;
    }
    sqlite3_stmt* check = nullptr;
    bool sound = false;
    if (sqlite3_prepare_v2(connection.db, "PRAGMA integrity_check", -1, &check, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sound = result != nullptr && std::strcmp(result, "ok") == 0;
    }
    sqlite3_finalize(check);
    return sound;
}

// The store's identity in an image; empty when it has none (a store made before identities,
// an image that does not read).
std::string identityOf(const std::string& image) {
    Connection connection;
    if (!openImage(image, connection)) {
        return {};
    }
    sqlite3_stmt* statement = nullptr;
    std::string id;
    if (sqlite3_prepare_v2(connection.db, "SELECT id FROM store_identity", -1, &statement,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        id = columnText(statement, 0);
    }
    sqlite3_finalize(statement);
    return id;
}

std::string imageOfTheFileAlone(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    settleImageHeader(bytes);
    return bytes;
}

bool identitiesDiffer(const std::string& one, const std::string& other) {
    return !one.empty() && !other.empty() && one != other;
}

StoreFileImage imageOf(const fs::path& file, const fs::path& base) {
    StoreFileImage image = readStoreFileImage(file, base);
    if (!image.onBase) {
        return image;
    }
    const bool baseIsAnother =
        identitiesDiffer(identityOf(imageOfTheFileAlone(base)), identityOf(image.bytes));
    if (baseIsAnother || !soundImage(image.bytes)) {
        image = readStoreFileImage(file);
        image.baseRefused = baseIsAnother ? "the good copy is of another store"
                                          : "laid over the good copy it is not a sound store";
    }
    return image;
}

} // namespace

LogVerdict judgeStoreLog(const fs::path& file) {
    const StoreFileImage image = readStoreFileImage(file);
    LogVerdict verdict;
    verdict.commitsCutOff = image.logCommitsCutOff;
    verdict.foreign =
        identitiesDiffer(identityOf(imageOfTheFileAlone(file)), identityOf(image.bytes));
    return verdict;
}

SalvagedStore salvageStoreFile(const fs::path& file, const fs::path& base) {
    const StoreFileImage image = imageOf(file, base);
    SalvagedStore out;
    out.fileFound = image.fileFound;
    out.pagesFromLog = image.pagesFromLog;
    out.onBase = image.onBase;
    out.baseRefused = image.baseRefused;
    if (image.bytes.empty()) {
        out.complete = !image.unreadable; // nothing there, nothing lost
        return out;
    }
    out.complete = salvageImage(image.bytes, {out.values, out.failedChecksums}) &&
                   !image.logCutShort && !image.unreadable;
    if (!out.values.empty() || out.complete) {
        return out;
    }
    // A first page that is gone or spoiled hides the whole table: try again with a new one.
    const uint32_t pageSize = image.pageSize != 0 ? image.pageSize : kGamePageSize;
    std::string rebuilt = image.bytes;
    const std::string first = freshFirstPage(pageSize);
    if (first.empty() || rebuilt.size() < 2 * static_cast<std::size_t>(pageSize)) {
        return out;
    }
    rebuilt.replace(0, pageSize, first);
    settleImageHeader(rebuilt);
    salvageImage(rebuilt, {out.values, out.failedChecksums});
    return out;
}

} // namespace engine
