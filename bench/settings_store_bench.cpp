// One typed write followed by its flush, with 200 keys stored: the settings store against a
// store that rewrites one XML file at every flush.
//
// Durability is the same on both sides: after the flush the change has reached the operating
// system (it survives the process being killed), and neither side syncs to the disk. The XML
// side writes a temporary file and renames it over the old one, so a reader never sees half a
// file; the settings store appends one committed transaction to its write-ahead log.
//
// The store answers reads from memory and writes each set through to SQLite. Beside it: bare
// SQLite with the store's table, page size and log settings, once with the shared locking the
// store uses and once holding an exclusive lock on the file (the other way to make reads cheap:
// no other process may open the file then) - the floors each choice stands on.
//
// Each benchmark reports the median and the 99th percentile of single operations as p50_us and
// p99_us. The directory is ROULETTE_BENCH_DIR when set, else the system's temporary directory.

#include "engine/system/settings_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::StoredValue;

constexpr int kStoredKeys = 200;

std::string keyName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "key_%03d", i);
    return name;
}

// A mix of the four types, like a game's store: mostly integers, some flags, floats and texts.
StoredValue sampleValue(int i) {
    switch (i % 8) {
    case 0:
        return i % 16 == 0;
    case 1:
        return static_cast<float>(i) * 0.5f;
    case 2:
        return std::to_string(1700000000000LL + i);
    default:
        return static_cast<int64_t>(i * 1000);
    }
}

// ---- the baseline: the whole store rewritten as one XML file at every flush ----

void appendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

class XmlRewriteStore {
public:
    explicit XmlRewriteStore(fs::path file) : file_(std::move(file)) {}

    void set(const std::string& key, StoredValue value) { values_[key] = std::move(value); }

    void flush() {
        const std::string text = serialize();
        const std::string temporary = file_.string() + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            return;
        }
        const ssize_t written = ::write(fd, text.data(), text.size());
        ::close(fd);
        if (written == static_cast<ssize_t>(text.size())) {
            std::rename(temporary.c_str(), file_.c_str());
        }
    }

private:
    std::string serialize() const {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n";
        for (const auto& [key, value] : values_) {
            out += "  <entry key=\"";
            appendEscaped(out, key);
            out += "\" type=\"";
            out += typeName(value);
            out += "\">";
            appendEscaped(out, valueText(value));
            out += "</entry>\n";
        }
        out += "</settings>\n";
        return out;
    }
    static const char* typeName(const StoredValue& value) {
        static const char* const names[] = {"bool", "int", "float", "string"};
        return names[value.index()];
    }
    static std::string valueText(const StoredValue& value) {
        if (const auto* b = std::get_if<bool>(&value)) {
            return *b ? "true" : "false";
        }
        if (const auto* i = std::get_if<int64_t>(&value)) {
            return std::to_string(*i);
        }
        if (const auto* f = std::get_if<float>(&value)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*f));
            return text;
        }
        return std::get<std::string>(value);
    }

    fs::path file_;
    std::map<std::string, StoredValue> values_;
};

// ---- timing ----

// Times each iteration on its own and reports the median and 99th percentile.
template <typename Operation> void timeEachIteration(benchmark::State& state, Operation operation) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int64_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation(i++);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double q) {
        const auto index = static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1));
        return micros[index];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

void BM_SettingsStore_SetIntThenFlush(benchmark::State& state) {
    const bench::BenchDir dir("store-bench");
    auto store = engine::SettingsStore::open(dir.path() / "settings.db");
    for (int k = 0; k < kStoredKeys; ++k) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                const std::string key = keyName(k);
                if constexpr (std::is_same_v<T, bool>) {
                    store->setBool(key, v);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    store->setInt64(key, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    store->setFloat(key, v);
                } else {
                    store->setString(key, v);
                }
            },
            sampleValue(k));
    }
    const std::string key = keyName(kStoredKeys / 2 + 3); // an integer key
    timeEachIteration(state, [&](int64_t i) {
        store->setInt(key, static_cast<int32_t>(i));
        store->flush();
    });
}
BENCHMARK(BM_SettingsStore_SetIntThenFlush)->UseManualTime();

void BM_XmlRewrite_SetIntThenFlush(benchmark::State& state) {
    const bench::BenchDir dir("store-bench");
    XmlRewriteStore store(dir.path() / "settings.xml");
    for (int k = 0; k < kStoredKeys; ++k) {
        store.set(keyName(k), sampleValue(k));
    }
    store.flush();
    const std::string key = keyName(kStoredKeys / 2 + 3);
    timeEachIteration(state, [&](int64_t i) {
        store.set(key, static_cast<int32_t>(i));
        store.flush();
    });
}
BENCHMARK(BM_XmlRewrite_SetIntThenFlush)->UseManualTime();

// Reads are answered from the store's memory.
void BM_SettingsStore_GetInt(benchmark::State& state) {
    const bench::BenchDir dir("store-bench");
    auto store = engine::SettingsStore::open(dir.path() / "settings.db");
    for (int k = 0; k < kStoredKeys; ++k) {
        store->setInt(keyName(k), k);
    }
    const std::string key = keyName(kStoredKeys / 2 + 3);
    timeEachIteration(state, [&](int64_t) { benchmark::DoNotOptimize(store->getInt(key)); });
}
BENCHMARK(BM_SettingsStore_GetInt)->UseManualTime();

// ---- bare SQLite, as the store sets it up ----

class BareSqlite {
public:
    BareSqlite(const fs::path& file, bool exclusiveLock) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        exec("PRAGMA page_size = 1024");
        exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
             "type INTEGER NOT NULL, value) WITHOUT ROWID");
        if (exclusiveLock) {
            exec("PRAGMA locking_mode = EXCLUSIVE");
        }
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = NORMAL");
        sqlite3_prepare_v2(db_,
                           "INSERT INTO settings (key, type, value) VALUES (?1, 1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                           "value = excluded.value",
                           -1, &upsert_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT type, value FROM settings WHERE key = ?1", -1, &select_,
                           nullptr);
        for (int k = 0; k < kStoredKeys; ++k) {
            setInt(keyName(k), k);
        }
    }
    ~BareSqlite() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(select_);
        sqlite3_close_v2(db_);
    }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    void setInt(const std::string& key, int value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
    }
    int getInt(const std::string& key) {
        sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const int value = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 1) : 0;
        sqlite3_reset(select_);
        return value;
    }

private:
    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

// Argument 0: the store's shared locking; 1: an exclusive lock held on the file.
void BM_BareSqlite_SetInt(benchmark::State& state) {
    const bench::BenchDir dir("store-bench");
    BareSqlite db(dir.path() / "bare.db", state.range(0) != 0);
    const std::string key = keyName(kStoredKeys / 2 + 3);
    timeEachIteration(state, [&](int64_t i) { db.setInt(key, static_cast<int>(i)); });
}
BENCHMARK(BM_BareSqlite_SetInt)->Arg(0)->Arg(1)->UseManualTime();

void BM_BareSqlite_GetInt(benchmark::State& state) {
    const bench::BenchDir dir("store-bench");
    BareSqlite db(dir.path() / "bare.db", state.range(0) != 0);
    const std::string key = keyName(kStoredKeys / 2 + 3);
    timeEachIteration(state, [&](int64_t) { benchmark::DoNotOptimize(db.getInt(key)); });
}
BENCHMARK(BM_BareSqlite_GetInt)->Arg(0)->Arg(1)->UseManualTime();

// What a launch pays to open the store (the integrity check included) and the end of the run
// to close it, with the game's 200 keys stored.
void BM_SettingsStore_OpenThenClose(benchmark::State& state) {
    const bench::BenchDir dir("store-bench");
    const auto file = dir.path() / "settings.db";
    {
        auto store = engine::SettingsStore::open(file);
        for (int k = 0; k < kStoredKeys; ++k) {
            store->setInt(keyName(k), k);
        }
    }
    timeEachIteration(
        state, [&](int64_t) { benchmark::DoNotOptimize(engine::SettingsStore::open(file)); });
}
BENCHMARK(BM_SettingsStore_OpenThenClose)->UseManualTime();

} // namespace
