/*
 * Checks that a settings store keeps typed values under string keys, converts them on reading, and
 * holds on to them across reopening, file damage and process death. Values go in through the typed
 * setters and come back through the getters, or through entries(), which also shows type and
 * order. Tests on the fixture run once in memory and once on a file, while the rest mostly deal
 * with one file in a temporary directory. Where persistence matters, the writing store is closed
 * by a scope or lives in a forked child, and a second store then opens the same path. The
 * transaction tests open a second store beside the first to tell committed data from pending data.
 */
#include "engine/system/settings_store.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

using engine::SettingsStore;
using engine::StoredEntry;
using engine::StoredValue;
using namespace std::string_literals;

namespace {

// The result follows directory_iterator, whose order is unspecified, so callers may rely on the
// count and the contents but not on which match comes first.
std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& dir,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at index 0, which makes this a
        // starts-with test.
        if (name.rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Compares position by position, so the expected list must be written in the order entries()
// returns, which is by key. The size check comes first because the loop indexes both vectors. A
// failed ASSERT leaves only this helper, and the calling test carries on.
void expectEntries(const SettingsStore& store, const std::vector<StoredEntry>& expected) {
    const auto actual = store.entries();
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].key, expected[i].key);
        EXPECT_EQ(actual[i].value, expected[i].value) << "key " << expected[i].key;
    }
}

// The same behaviour is expected of the file store and the in-memory store.
class BothStores : public ::testing::TestWithParam<bool> {
protected:
    // In file mode the path is fixed, so a second call within one test would open the same file
    // again rather than an empty one.
    std::unique_ptr<SettingsStore> make() {
        return GetParam() ? SettingsStore::open(dir_ / "settings.db") : SettingsStore::inMemory();
    }
    // GoogleTest builds a new fixture for every test, so no settings carry over. As a member, the
    // directory also outlives a store held in a local of the test body.
    TempDir dir_;
};

} // namespace

// An absent key is not an error: every getter falls back to the zero value of its type, so
// contains() is what tells a missing key from a stored zero.
TEST_P(BothStores, AbsentKeysReadAsZero) {
    auto store = make();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->contains("Balance"));
    EXPECT_FALSE(store->getBool("Balance"));
    EXPECT_EQ(store->getInt("Balance"), 0);
    EXPECT_EQ(store->getFloat("Balance"), 0.0f);
    EXPECT_EQ(store->getString("Balance"), "");
    EXPECT_TRUE(store->entries().empty());
}

TEST_P(BothStores, TypedValuesRoundTrip) {
    auto store = make();
    store->setBool("b", true);
    store->setInt("i", std::numeric_limits<int32_t>::min());
    store->setInt("j", std::numeric_limits<int32_t>::max());
    // 0.1 has no exact binary form, and the check below compares with EXPECT_EQ, so storing the
    // number with too few digits would fail here.
    store->setFloat("f", 0.1f);
    store->setString("s", "10800000");
    store->setString("empty", "");
    store->flush();

    EXPECT_TRUE(store->getBool("b"));
    EXPECT_EQ(store->getInt("i"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->getInt("j"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->getFloat("f"), 0.1f);
    EXPECT_EQ(store->getString("s"), "10800000");
    // getString returns "" for an absent key as well, so only contains() proves that the empty
    // string was really stored.
    EXPECT_TRUE(store->contains("empty"));
    EXPECT_EQ(store->getString("empty"), "");
}

// Integers are kept in 64 bits (chip amounts pass 2,147,483,647); read as a 32-bit int, one
// beyond that range is clamped to it.
TEST_P(BothStores, SixtyFourBitIntegersRoundTripAndReadClampedAs32Bits) {
    auto store = make();
    store->setInt64("big", 9'876'543'210);
    store->setInt64("min", std::numeric_limits<int64_t>::min());
    store->setInt64("max", std::numeric_limits<int64_t>::max());
    store->setInt("small", -42);
    EXPECT_EQ(store->getInt64("big"), 9'876'543'210);
    EXPECT_EQ(store->getInt64("min"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(store->getInt64("max"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(store->getInt64("small"), -42);
    // Clamping differs from dropping the high bits: 9,876,543,210 cut to 32 bits would read as
    // 1,286,608,618, and the 64-bit minimum on the next line would read as 0.
    EXPECT_EQ(store->getInt("big"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->getString("big"), "9876543210");
    EXPECT_FLOAT_EQ(store->getFloat("big"), 9.87654321e9f);
    EXPECT_EQ(store->getInt64("absent"), 0);
    store->setString("text", "9876543210");
    // The text has to be parsed as a 64-bit integer. Going through a float would lose digits,
    // since floats of this size are 1,024 apart, and going through a 32-bit int would clamp.
    EXPECT_EQ(store->getInt64("text"), 9'876'543'210);
}

// A key has one value whatever its type. After three sets of three types a single entry must
// remain, holding the last one.
TEST_P(BothStores, OverwriteReplacesValueAndType) {
    auto store = make();
    store->setInt("k", 5);
    store->setString("k", "five");
    store->setBool("k", false);
    expectEntries(*store, {{"k", StoredValue(false)}});
}

// The lambda turns the parameter into the suffix of the test name, so a failure shows which kind
// of store it came from.
INSTANTIATE_TEST_SUITE_P(SettingsStore, BothStores, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "InMemory"; });

TEST(SettingsStore, ReopenKeepsValuesAndTypesSortedByKey) {
    TempDir dir;
    const auto file = dir / "settings.db";
    {
        // The store must be closed by the end of this scope, so that the values read further down
        // come from the file and not from this object.
        auto store = SettingsStore::open(file);
        store->setString("nextSpinTime", "1700000000000");
        store->setInt("Balance", 2000);
        store->setFloat("AdScaleRatio", 1.0f);
        store->setBool("isMusicOn", true);
        store->setInt("Balance", 2500);
    }
    auto store = SettingsStore::open(file);
    // Order is by byte value, which puts upper case before lower case: "Balance" precedes
    // "isMusicOn". The s suffix passes a std::string to StoredValue instead of a character
    // pointer. Balance appears once, with the later of its two values.
    expectEntries(*store, {{"AdScaleRatio", StoredValue(1.0f)},
                           {"Balance", StoredValue(int32_t{2500})},
                           {"isMusicOn", StoredValue(true)},
                           {"nextSpinTime", StoredValue("1700000000000"s)}});
}

// A 64-bit integer survives a restart whole, and a file an older game wrote, whose integers it
// bound as 32-bit ones, reads as it is: SQLite keeps both as the same integers.
TEST(SettingsStore, SixtyFourBitIntegersSurviveAReopenAndOlderFilesReadAsTheyAre) {
    TempDir dir;
    const auto file = dir / "settings.db";
    {
        auto store = SettingsStore::open(file);
        store->setInt64("Balance", 2'490'000'000);
        // Written through the 32-bit setter but expected below as an int64_t, while other tests
        // compare such values with an int32_t. The entry must not depend on which integer setter
        // wrote it.
        store->setInt("Last_win", 2'147'483'647);
    }
    {
        // Goes around the store to write a row with plain SQLite calls. The store in the scope
        // above has to run first, because it creates the settings table that this INSERT needs.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO settings (key, type, value) VALUES "
                                     "('Career_bat', 1, ?1)",
                                     -1, &insert, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(insert, 1, -123'456);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // The statement is finalized before the close because sqlite3_close refuses with
        // SQLITE_BUSY while a prepared statement is still open.
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
    auto store = SettingsStore::open(file);
    expectEntries(*store, {{"Balance", StoredValue(int64_t{2'490'000'000})},
                           {"Career_bat", StoredValue(int64_t{-123'456})},
                           {"Last_win", StoredValue(int64_t{2'147'483'647})}});
}

// Pins the conversion table: one value is written under "k" and then read through all four
// getters. Reading as another type must not change what is stored, since the same store serves the
// four reads in turn.
TEST(SettingsStore, ReadingWithAnotherTypeConverts) {
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> write;
        bool asBool;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    // Fractions are cut toward zero, so -2.75 reads as -2, and values out of range stop at the int
    // limits, so 1e20 gives kMax. Text is read by its leading number: "12abc" gives 12 and "abc"
    // gives 0. The bool is not derived from the int: "0.5" is true though its int is 0, and "true"
    // is true though it has no number at all.
    const Case cases[] = {
        {"bool true", [](auto& s) { s.setBool("k", true); }, true, 1, 1.0f, "true"},
        {"bool false", [](auto& s) { s.setBool("k", false); }, false, 0, 0.0f, "false"},
        {"int 1", [](auto& s) { s.setInt("k", 1); }, true, 1, 1.0f, "1"},
        {"int 0", [](auto& s) { s.setInt("k", 0); }, false, 0, 0.0f, "0"},
        {"int -42", [](auto& s) { s.setInt("k", -42); }, true, -42, -42.0f, "-42"},
        {"float 1.5", [](auto& s) { s.setFloat("k", 1.5f); }, true, 1, 1.5f, "1.5"},
        {"float -2.75", [](auto& s) { s.setFloat("k", -2.75f); }, true, -2, -2.75f, "-2.75"},
        {"float 1e20", [](auto& s) { s.setFloat("k", 1e20f); }, true, kMax, 1e20f, "1e+20"},
        {"string 1.5", [](auto& s) { s.setString("k", "1.5"); }, true, 1, 1.5f, "1.5"},
        {"string 7", [](auto& s) { s.setString("k", "7"); }, true, 7, 7.0f, "7"},
        {"string  -12", [](auto& s) { s.setString("k", " -12"); }, true, -12, -12.0f, " -12"},
        {"string true", [](auto& s) { s.setString("k", "true"); }, true, 0, 0.0f, "true"},
        {"string abc", [](auto& s) { s.setString("k", "abc"); }, false, 0, 0.0f, "abc"},
        {"string 12abc", [](auto& s) { s.setString("k", "12abc"); }, true, 12, 12.0f, "12abc"},
        {"string ms", [](auto& s) { s.setString("k", "1700000000000"); }, true, kMax, 1.7e12f,
         "1700000000000"},
        {"string -ms", [](auto& s) { s.setString("k", "-99999999999999999999"); }, true, kMin,
         -1e20f, "-99999999999999999999"},
        {"string empty", [](auto& s) { s.setString("k", ""); }, false, 0, 0.0f, ""},
        {"string 0.5", [](auto& s) { s.setString("k", "0.5"); }, true, 0, 0.5f, "0.5"},
        {"string false", [](auto& s) { s.setString("k", "false"); }, false, 0, 0.0f, "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case keeps the type left by the previous one from hiding a failed
        // write, as all cases share one key.
        auto store = SettingsStore::inMemory();
        c.write(*store);
        EXPECT_EQ(store->getBool("k"), c.asBool);
        EXPECT_EQ(store->getInt("k"), c.asInt);
        EXPECT_FLOAT_EQ(store->getFloat("k"), c.asFloat);
        EXPECT_EQ(store->getString("k"), c.asString);
    }
}

TEST(SettingsStore, KeysAndValuesAreStoredVerbatim) {
    // Covers text that would break SQL if pasted into a statement, along with a format specifier,
    // non-ASCII bytes and an empty key. The s suffix on the key with a NUL keeps all 10
    // characters; without it the literal would end at the NUL and duplicate the last key, "nul".
    const std::vector<std::string> keys = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE settings; --",
        "Statastic_number_%d",
        "key with spaces",
        "",
        "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
        "nul\0inside"s,
        "nul",
    };
    TempDir dir;
    {
        auto store = SettingsStore::open(dir / "settings.db");
        for (const auto& key : keys) {
            // Values are built from their keys, so two keys mixed up with each other would show as
            // a wrong value, and embedded NULs are tested in values too.
            store->setString(key, key + "'; DELETE FROM settings; --");
        }
    }
    auto store = SettingsStore::open(dir / "settings.db");
    const auto entries = store->entries();
    // The count catches keys that were merged, such as "nul" and the one that continues after a
    // NUL.
    ASSERT_EQ(entries.size(), keys.size());
    for (const auto& key : keys) {
        EXPECT_EQ(store->getString(key), key + "'; DELETE FROM settings; --") << key;
    }
}

TEST(SettingsStore, UnusableFileIsMovedAsideAndTheStoreStartsAgainFromWhatReads) {
    // spoil receives a path where nothing exists yet and must leave something there that the store
    // cannot use as it stands.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"garbage",
         [](const auto& file) { writeFile(file, std::string(10000, 'x') + "not a database"); }},
        {"truncated database",
         [](const auto& file) {
             {
                 // 400 values of 200 bytes come to 80,000 bytes, enough for many database pages.
                 // The scope closes the store before the file is halved, so the cut falls in a
                 // finished file that keeps its beginning and loses its later pages.
                 auto store = SettingsStore::open(file);
                 for (int i = 0; i < 400; ++i) {
                     store->setString("key" + std::to_string(i), std::string(200, 'v'));
                 }
             }
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"directory in the way", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"keys out of order",
         [](const auto& file) {
             {
                 auto store = SettingsStore::open(file);
                 for (const char* key : {"key_a", "key_b", "key_c"}) {
                     store->setInt(key, 1);
                 }
             }
             // Patching "key_a" to "key_z" keeps the length, so only the sort order is wrong. The
             // file still looks like a database: a search for "key_z" goes past "key_c" and misses
             // the entry sitting in front.
             std::string bytes = readFile(file);
             const auto at = bytes.find("key_a");
             ASSERT_NE(at, std::string::npos);
             bytes[at + 4] = 'z'; // listed first, found by no lookup
             writeFile(file, bytes);
         }},
        {"another program's table of that name",
         [](const auto& file) {
             // Here the file is a healthy database, and only the columns of its settings table
             // differ from what the store uses. Opening it with SQLite succeeds, so the mismatch
             // has to be noticed at the level of the table.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data BLOB)", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir / "settings.db";
        c.spoil(file);
        // A directory has no bytes to compare, so for that case only the renaming is checked. The
        // bytes are read now because opening the store moves the file away.
        const bool wasRegular = std::filesystem::is_regular_file(file);
        const std::string spoiledBytes = wasRegular ? readFile(file) : std::string();

        auto store = SettingsStore::open(file);
        ASSERT_TRUE(store);
        // How much is salvaged is left open, and an empty store passes too. What does come back
        // must carry a value that one of the cases wrote, either 200 times 'v' or the integer 1.
        for (const StoredEntry& salvaged : store->entries()) { // only what was written reads
            EXPECT_TRUE(salvaged.value == StoredValue(std::string(200, 'v')) ||
                        salvaged.value == StoredValue(int32_t{1}))
                << salvaged.key;
        }
        store->setInt("Balance", 2000);
        // Closes the store before the directory is inspected and the path opened again, so the
        // last check reads Balance from the replacement file.
        store.reset();

        const auto aside = filesStartingWith(dir.path(), "settings.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        if (wasRegular) {
            // Equal bytes show that the damaged file was set aside untouched, with nothing
            // repaired or rewritten in it.
            EXPECT_EQ(readFile(aside.front()), spoiledBytes);
        }
        EXPECT_EQ(SettingsStore::open(file)->getInt("Balance"), 2000);
    }
}

// The first open leaves a working replacement at the path, which is removed so that a second
// spoiled file can take its place. Both files set aside must survive side by side.
TEST(SettingsStore, SecondCorruptFileGetsItsOwnName) {
    TempDir dir;
    const auto file = dir / "settings.db";
    writeFile(file, std::string(4096, 'a'));
    SettingsStore::open(file).reset();
    std::filesystem::remove(file);
    writeFile(file, std::string(4096, 'b'));
    SettingsStore::open(file).reset();

    const auto aside = filesStartingWith(dir.path(), "settings.db.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    // One file holds only 'a' and the other only 'b', so a difference proves neither replaced the
    // other, whatever order the directory lists them in.
    EXPECT_NE(readFile(aside[0]), readFile(aside[1]));
}

// A set outside a transaction must have reached the file by the time it returns. Killing the
// process tests just that; it says nothing of a power cut, since data already handed to the system
// outlives the process.
TEST(SettingsStore, ASetThatReturnedSurvivesSigkill) {
    TempDir dir;
    const auto file = dir / "settings.db";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Opened after the fork, because an SQLite connection must not be carried from a parent
        // into its child.
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 4321);
        store->setString("nextRewardAdTime", "1700000000000");
        raise(SIGKILL); // no flush, no destructor: only what set itself wrote

        _exit(0); // not reached
    }
    int status = 0;
    // Waiting first makes sure the child is gone before the file is opened. The two checks on the
    // status tell a real SIGKILL from a child that ended early in some other way.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("Balance"), 4321);
    EXPECT_EQ(store->getString("nextRewardAdTime"), "1700000000000");
}

namespace {

// Runs `body` in a forked child that then kills itself; returns once the child is dead.
void inAChildKilledAfter(const std::function<void()>& body) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        body();
        raise(SIGKILL); // no destructor runs: only what the store itself committed is on disk
        _exit(0);       // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

} // namespace

TEST_P(BothStores, ATransactionSeesItsOwnSetsAndKeepsThemAfterItsEnd) {
    auto store = make();
    store->setInt("Balance", 2000);
    {
        // The transaction lasts as long as this named object. An unnamed temporary would end at
        // the semicolon and leave the sets below outside it.
        const SettingsStore::Transaction round(*store);
        store->setInt("Balance", store->getInt("Balance") + 350);
        // Red_win is absent at first and reads as 0, so this stores 1. The nested scope has to see
        // that pending 1 to arrive at 2.
        store->setInt("Red_win", store->getInt("Red_win") + 1);
        store->flush(); // inside a transaction: nothing to do yet
        {
            const SettingsStore::Transaction nested(*store);
            store->setInt("Red_win", store->getInt("Red_win") + 1);
        }
        EXPECT_EQ(store->getInt("Balance"), 2350);
        EXPECT_EQ(store->getInt("Red_win"), 2);
    }
    store->setBool("isMusicOn", true); // commits on its own again
    expectEntries(*store, {{"Balance", StoredValue(int32_t{2350})},
                           {"Red_win", StoredValue(int32_t{2})},
                           {"isMusicOn", StoredValue(true)}});
}

TEST(SettingsStore, TheFileHoldsATransactionOnlyWhenTheOutermostScopeEnds) {
    TempDir dir;
    const auto file = dir / "settings.db";
    auto store = SettingsStore::open(file);
    // Reads through a separate store on the same path, which sees committed data only; asking the
    // writing store would return its own pending values. It also requires that a file can be
    // opened while another store has a transaction under way.
    const auto inTheFile = [&](const char* key) { return SettingsStore::open(file)->getInt(key); };
    store->setInt("Balance", 2000);
    {
        const SettingsStore::Transaction outer(*store);
        store->setInt("Balance", 1800);
        {
            const SettingsStore::Transaction inner(*store);
            store->setInt("Career_money_won", 160);
        }
        // The inner scope has ended but the outer one has not, so the pending 1,800 must stay
        // invisible and the file must still say 2,000.
        EXPECT_EQ(inTheFile("Balance"), 2000) << "the inner scope committed early";
        EXPECT_FALSE(SettingsStore::open(file)->contains("Career_money_won"));
    }
    EXPECT_EQ(inTheFile("Balance"), 1800);
    EXPECT_EQ(inTheFile("Career_money_won"), 160);
}

TEST(SettingsStore, AKillInsideATransactionLeavesNoneOfItsSets) {
    TempDir dir;
    const auto file = dir / "settings.db";
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(file);
        // Set before the transaction starts, so it commits on its own and is the one value
        // expected to survive.
        store->setInt("Balance", 2000);
        store->beginTransaction();
        store->setInt("Balance", 2350);
        store->setInt("Career_money_won", 360);
        // Enough pages to spill out of the page cache into the log before the end.
        for (int n = 0; n < 2000; ++n) {
            store->setString("Statastic_number_" + std::to_string(n), std::string(100, 'x'));
        }
        // The depth goes from one to two here and back to one at the commit below. With two begins
        // and one commit, the outer transaction is still unfinished when the body ends.
        store->beginTransaction();
        store->setInt("Red_win", 1);
        store->commitTransaction(); // the inner end commits nothing yet
    });
    auto store = SettingsStore::open(file);
    expectEntries(*store, {{"Balance", StoredValue(int32_t{2000})}});
    // Remains of an unfinished transaction are a normal state to recover from and must not get the
    // file treated as corrupt.
    EXPECT_TRUE(filesStartingWith(dir.path(), "settings.db.corrupt-").empty());
    store->setInt("Balance", 10); // and the store takes writes again
    EXPECT_EQ(SettingsStore::open(file)->getInt("Balance"), 10);
}

// Counterpart of the test above: one begin matched by one commit, so both sets made inside must be
// found, with Balance at 2,350 instead of the earlier 2,000.
TEST(SettingsStore, AKillRightAfterATransactionKeepsAllOfIt) {
    TempDir dir;
    const auto file = dir / "settings.db";
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 2000);
        store->beginTransaction();
        store->setInt("Balance", 2350);
        store->setInt("Career_money_won", 360);
        store->commitTransaction();
    });
    auto store = SettingsStore::open(file);
    expectEntries(*store, {{"Balance", StoredValue(int32_t{2350})},
                           {"Career_money_won", StoredValue(int32_t{360})}});
    EXPECT_TRUE(filesStartingWith(dir.path(), "settings.db.corrupt-").empty());
}
