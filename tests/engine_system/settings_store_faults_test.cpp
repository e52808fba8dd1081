// The saved game under a hostile machine: no space, no file descriptors, files and folders that
// cannot be written, damaged pages, a log beside an emptied file, the folder removed mid-run.
#include "engine/system/settings_store.h"

#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using engine::SettingsStore;
using engine::StoredEntry;
using engine::StoredValue;
namespace fs = std::filesystem;

namespace {

// Counts overlapping matches too, as the search resumes one character on: aa occurs twice in aaa.
// The tests use it to check that a trouble is logged once rather than at every failed write.
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Lists the databases moved aside. Their -wal and -shm companions share the prefix and are left
// out, so one store kept with its log counts as one.
std::vector<fs::path> setAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("settings.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The store closes on return, so the file is complete and a last good copy lies beside it before a
// test spoils anything.
void seed(const fs::path& file, int balance) {
    auto store = SettingsStore::open(file);
    store->setInt("Balance", balance);
    store->setString("nextSpinTime", "1700000000000");
}

// Runs `body` in a forked child that then dies by SIGKILL: only what the store committed stays.
void inAChildKilledAfter(const std::function<void()>& body) {
    // A store local to body closes when body returns, so a body that needs it left open raises
    // SIGKILL itself.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        body();
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Runs `body` in a forked child as an ordinary user (root ignores file permissions), with
// `dir` handed to that user; returns the child's exit status (0: every check held).
int asAnOrdinaryUser(const fs::path& dir, const std::function<int()>& body) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        // The child has to own the folder and its contents, since chmod needs ownership and the
        // tests change the modes inside the child, after it has stopped being root.
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            (void)chown(entry.path().c_str(), kNobody, kNobody);
        }
        (void)chown(dir.c_str(), kNobody, kNobody);
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        // 100 lies outside the codes body returns, 0 to 4.
        if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(100);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal is mapped above the exit codes: SIGSEGV, 11, comes back as 211.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

// Holds every free file descriptor but `left` while it lives.
class FewDescriptors {
public:
    explicit FewDescriptors(int left) {
        // Opens until the system refuses, then gives back left of them, so the number that remains
        // free does not depend on the machine's limit.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            held_.push_back(fd);
        }
        for (int i = 0; i < left && !held_.empty(); ++i) {
            release();
        }
    }
    ~FewDescriptors() {
        while (!held_.empty()) {
            release();
        }
    }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;

private:
    void release() {
        ::close(held_.back());
        held_.pop_back();
    }
    std::vector<int> held_;
};

} // namespace

// The machine's trouble at launch: the file stays, the game plays on from what it holds, and
// the file takes the changes again once the trouble is gone.
TEST(SettingsStoreFaults, TroubleOfTheMachineAtLaunchLeavesASoundStoreWhereItIs) {
    struct Case {
        const char* what;
        // The returned closure owns the trouble through a shared_ptr because std::function needs a
        // copyable callable and neither FullDisk nor FewDescriptors can be copied.
        std::function<std::function<void()>()> start; // returns what ends the trouble
    };
    const Case cases[] = {
        {"no space for the shared-memory index",
         [] {
             auto disk = std::make_shared<FullDisk>();
             disk->fill();
             return [disk] { disk->empty(); };
         }},
        {"too few file descriptors",
         [] {
             auto few = std::make_shared<FewDescriptors>(2);
             return [few]() mutable { few.reset(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir / "settings.db";
        seed(file, 12345);
        const std::string before = readFile(file);
        // Started after seed has closed its store on the healthy disk, and declared before store
        // so that the closure, and the FullDisk it may hold, outlives the stores opened under it.
        auto endTrouble = c.start();
        testing::internal::CaptureStderr();
        auto store = SettingsStore::open(file);
        EXPECT_EQ(store->getInt("Balance"), 12345) << "the player starts over";
        store->setInt("Balance", 12000);
        store->setInt("Career_bat", 345);
        EXPECT_EQ(store->getInt("Balance"), 12000);
        // Ended before the files are inspected: listing the folder and reading the file need
        // descriptors too.
        endTrouble();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countOf(log, "settings store"), 1) << log;
        EXPECT_TRUE(setAside(dir.path()).empty());
        // None of the changes has reached the file yet: 12000 and 345 live in memory until the
        // next set after the trouble.
        EXPECT_EQ(readFile(file), before);

        store->setBool("isMusicOn", true); // the next change takes all of them to the file
        store.reset();
        auto reopened = SettingsStore::open(file);
        EXPECT_EQ(reopened->getInt("Balance"), 12000);
        EXPECT_EQ(reopened->getInt("Career_bat"), 345);
        EXPECT_TRUE(reopened->getBool("isMusicOn"));
    }
}

// Balance 2000 is stored while there is space; the round of 1800 and 160 then fails to commit and
// stays in memory. With space back, setting Last_win carries everything to the file. Without it
// the file still reads 2000, 0 and 0: the round is stored whole or not at all.
TEST(SettingsStoreFaults, ARoundThatMeetsAFullDiskIsStoredWholeOnceThereIsSpace) {
    for (const bool spaceComesBack : {false, true}) {
        SCOPED_TRACE(spaceComesBack ? "space comes back" : "the disk stays full");
        TempDir dir;
        const auto file = dir / "settings.db";
        // Made before the store is opened, so that SQLite picks it as the default file system, and
        // destroyed after it.
        FullDisk disk;
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 2000);
        testing::internal::CaptureStderr();
        disk.fill();
        {
            const SettingsStore::Transaction round(*store);
            store->setInt("Balance", 1800);
            store->setInt("Career_money_won", 160);
        }
        EXPECT_EQ(store->getInt("Balance"), 1800) << "the screen keeps the round";
        store->setInt("Total_spin", 1);
        if (spaceComesBack) {
            disk.empty();
        }
        store->setInt("Last_win", 60);
        store.reset();
        disk.empty();
        EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "settings store"), 1);

        auto reopened = SettingsStore::open(file);
        EXPECT_EQ(reopened->getInt("Balance"), spaceComesBack ? 1800 : 2000);
        EXPECT_EQ(reopened->getInt("Career_money_won"), spaceComesBack ? 160 : 0);
        EXPECT_EQ(reopened->getInt("Last_win"), spaceComesBack ? 60 : 0);
    }
}

// "Can be read but not written": the player keeps their chips, the trouble is said once, the
// file takes the changes when it can again; a header this SQLite will not write is rebuilt.
TEST(SettingsStoreFaults, AStoreThatReadsButCannotBeWrittenBehavesOneWay) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::function<void(const fs::path&)> mend; // null: the store mends it by itself
    };
    const Case cases[] = {
        {"a header asking for a newer writer",
         [](const fs::path& file) {
             std::string bytes = readFile(file);
             // Byte 18 of the SQLite header is the write version, 1 or 2 in known formats. With 3
             // there and the read version untouched, the database opens for reading and refuses
             // writes.
             bytes[18] = 3;
             writeFile(file, bytes);
         },
         nullptr},
        {"a read-only file", [](const fs::path& file) { chmod(file.c_str(), 0444); },
         [](const fs::path& file) { // SQLite made its log files as read-only as the file
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 chmod((file.string() + suffix).c_str(), 0644);
             }
         }},
        {"a read-only folder",
         [](const fs::path& file) { chmod(file.parent_path().c_str(), 0555); },
         [](const fs::path& file) { chmod(file.parent_path().c_str(), 0755); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // A folder of its own, so that the read-only case locks this one and not the temporary
        // folder above it.
        const auto file = dir / "data" / "settings.db";
        seed(file, 12345);
        // Checks inside the child return a number because a failed EXPECT there would not reach
        // the parent's test result. 1: balance not read; 2: change not kept by the running store;
        // 3: trouble not logged exactly once; 4: values wrong after reopening.
        const int failedCheck = asAnOrdinaryUser(dir.path(), [&] {
            c.spoil(file);
            testing::internal::CaptureStderr();
            auto store = SettingsStore::open(file);
            if (store->getInt("Balance") != 12345) {
                return 1;
            }
            store->setInt("Balance", 12000);
            store->setInt("Balance", 11000);
            if (store->getInt("Balance") != 11000) {
                return 2;
            }
            const std::string log = testing::internal::GetCapturedStderr();
            if (countOf(log, "settings store") != 1) {
                fputs(log.c_str(), stderr);
                return 3;
            }
            if (c.mend) {
                c.mend(file);
            }
            // This change has to take the earlier 11000 to the file along with its own value.
            store->setInt("Career_bat", 1000);
            store.reset();
            auto reopened = SettingsStore::open(file);
            if (reopened->getInt("Balance") != 11000 || reopened->getInt("Career_bat") != 1000 ||
                reopened->getString("nextSpinTime") != "1700000000000") {
                fprintf(stderr, "read back: %d %d %s\n", reopened->getInt("Balance"),
                        reopened->getInt("Career_bat"),
                        reopened->getString("nextSpinTime").c_str());
                return 4;
            }
            return 0;
        });
        EXPECT_EQ(failedCheck, 0);
    }
}

// A file that SQLite refuses to write on the first statement, before the store's table could be
// read: its header's write version is one this SQLite does not know. It is kept aside as it was
// and the game's changes go into a store of their own, not into memory only.
TEST(SettingsStoreFaults, AHeaderAskingForANewerWriterIsRebuiltBeforeItsTableIsRead) {
    TempDir dir;
    const auto file = dir / "settings.db";
    sqlite3* db = nullptr;
    // Made with SQLite directly, so the file is a valid database that has no settings table.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE other (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = readFile(file);
    bytes[18] = 18;
    writeFile(file, bytes);

    testing::internal::CaptureStderr();
    SettingsStore::open(file)->setInt("Balance", 2500);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("newer SQLite"), std::string::npos) << log;

    EXPECT_EQ(SettingsStore::open(file)->getInt("Balance"), 2500);
    ASSERT_EQ(setAside(dir.path()).size(), 1u);
    EXPECT_EQ(readFile(setAside(dir.path()).front()), bytes);
}

TEST(SettingsStoreFaults, AnEmptiedFileBesideItsLogKeepsWhatTheLogCommitted) {
    TempDir dir;
    const auto file = dir / "settings.db";
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(file);
        for (int n = 0; n < 50; ++n) {
            store->setInt("Statastic_number_" + std::to_string(n), n);
        }
        store->setInt("Balance", 4321);
        raise(SIGKILL); // with the store still open
    });
    // The committed sets still sit in the -wal file, as the kill left no clean close to merge them
    // into the database.
    fs::resize_file(file, 0);
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("Balance"), 4321);
    EXPECT_EQ(store->getInt("Statastic_number_49"), 49);
    EXPECT_EQ(store->entries().size(), 51u);
    ASSERT_EQ(setAside(dir.path()).size(), 1u); // both kept as they were
    EXPECT_TRUE(fs::exists(setAside(dir.path()).front().string() + "-wal"));
}

TEST(SettingsStoreFaults, AnEmptiedFileWithoutALogFallsBackOnTheLastGoodCopy) {
    TempDir dir;
    const auto file = dir / "settings.db";
    seed(file, 12345); // closed cleanly: a good copy is kept
    // The clean close has removed the log, so the good copy is the one source left for the
    // balance.
    fs::resize_file(file, 0);
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("Balance"), 12345);
    EXPECT_EQ(setAside(dir.path()).size(), 1u);
}

TEST(SettingsStoreFaults, SqliteNoticesReachTheGameLog) {
    TempDir dir;
    const auto file = dir / "settings.db";
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 1);
        raise(SIGKILL);
    });
    fs::remove(file.string() + "-shm"); // as after a restart: the log's index is made again
    testing::internal::CaptureStderr();
    // SQLite rebuilds the missing index from the log at opening and reports that as a notice,
    // which the store passes on to the game log.
    SettingsStore::open(file).reset();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("sqlite notice"), std::string::npos) << log;
    EXPECT_NE(log.find("recovered"), std::string::npos) << log;
}

namespace {

// Values of 103 bytes under 400 keys make over 40 KB, so the table spans many pages and damage in
// the middle leaves readable keys before and after it.
constexpr int kKeys = 400;

std::string keyNumber(int n) {
    char key[32];
    std::snprintf(key, sizeof key, "key_%03d", n);
    return key;
}

// Returning closes the store, which also refreshes the last good copy; the test below relies on
// that to get a copy of the old values.
void writeAll(const fs::path& file, const std::string& value) {
    auto store = SettingsStore::open(file);
    for (int n = 0; n < kKeys; ++n) {
        store->setString(keyNumber(n), value + std::string(100, 'v'));
    }
}

// Overwrites the middle pages of the file with noise.
void spoilMiddlePages(const fs::path& file) {
    std::string bytes = readFile(file);
    const std::size_t pages = bytes.size() / 1024;
    // Two neighbouring blocks of 1024 bytes are hit: in a file of 44 blocks, 22 and 23, bytes
    // 22528 to 24575.
    for (std::size_t page = pages / 2; page < pages / 2 + 2; ++page) {
        for (std::size_t i = 0; i < 1024; ++i) {
            bytes[page * 1024 + i] = static_cast<char>(i * 131 + 7);
        }
    }
    writeFile(file, bytes);
}

} // namespace

TEST(SettingsStoreFaults, ADamagedStoreStartsAgainFromWhatReadsAndTheLastGoodCopy) {
    for (const bool withGoodCopy : {false, true}) {
        SCOPED_TRACE(withGoodCopy ? "with a good copy" : "without a good copy");
        TempDir dir;
        const auto file = dir / "settings.db";
        const auto goodCopy = dir / "settings.db.last-good";
        writeAll(file, "old");
        const std::string older = readFile(goodCopy); // taken at the clean close
        writeAll(file, "new");
        if (withGoodCopy) {
            // Writing the new values replaced the copy, so the old one is put back. That makes the
            // source of each key visible: new was salvaged from the damaged file, old came from
            // the copy.
            writeFile(goodCopy, older);
        } else {
            fs::remove(goodCopy);
        }
        spoilMiddlePages(file);

        testing::internal::CaptureStderr();
        auto store = SettingsStore::open(file);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(setAside(dir.path()).size(), 1u);
        int fresh = 0;
        int old = 0;
        for (const StoredEntry& entry : store->entries()) {
            const std::string value = std::get<std::string>(entry.value);
            fresh += value == "new" + std::string(100, 'v') ? 1 : 0;
            old += value == "old" + std::string(100, 'v') ? 1 : 0;
        }
        EXPECT_GT(fresh, kKeys / 3) << "keys on both sides of the damage";
        EXPECT_LT(fresh, kKeys);
        // With the copy, each key lost to the damage is filled in, giving 400 together; without
        // one no old value may appear.
        EXPECT_EQ(fresh + old, withGoodCopy ? kKeys : fresh);
        EXPECT_NE(log.find(std::to_string(fresh) + " keys read from it"), std::string::npos) << log;
        store.reset();
        EXPECT_EQ(SettingsStore::open(file)->entries().size(),
                  static_cast<std::size_t>(fresh + old));
    }
}

TEST(SettingsStoreFaults, TheDataFolderRemovedWhileTheGameRunsIsMadeAgainAtTheNextChange) {
    for (const bool wholeFolder : {true, false}) {
        SCOPED_TRACE(wholeFolder ? "the folder" : "the store's files");
        TempDir dir;
        const auto folder = dir / "data";
        const auto file = folder / "settings.db";
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 3000);
        store->setString("nextSpinTime", "1700000000000");
        if (wholeFolder) {
            fs::remove_all(folder);
        } else {
            for (const char* suffix : {"", "-wal", "-shm"}) {
                fs::remove(file.string() + suffix);
            }
        }
        // On POSIX a removed file stays writable through its open descriptors, so a plain write
        // would succeed and be lost. The store has to make the file again with all its entries:
        // nextSpinTime is not set a second time, yet must be found.
        store->setInt("Balance", 2900);
        auto reopened = SettingsStore::open(file);
        EXPECT_EQ(reopened->getInt("Balance"), 2900);
        EXPECT_EQ(reopened->getString("nextSpinTime"), "1700000000000");
    }
}

TEST(SettingsStoreFaults, AGoodCopyIsKeptOnRequestAndAtACleanClose) {
    TempDir dir;
    const auto file = dir / "settings.db";
    const auto goodCopy = dir / "settings.db.last-good";
    TempDir elsewhere;
    // Opens a copy of the good copy in another folder, so that the look inside neither changes
    // goodCopy nor touches the files of the running store.
    const auto copied = [&] {
        fs::copy_file(goodCopy, elsewhere / "settings.db", fs::copy_options::overwrite_existing);
        return SettingsStore::open(elsewhere / "settings.db")->getInt("Balance");
    };
    auto store = SettingsStore::open(file);
    store->setInt("Balance", 2000);
    store->keepGoodCopy();
    EXPECT_EQ(copied(), 2000);
    store->setInt("Balance", 2500);
    // A set alone does not refresh the copy; keepGoodCopy or the clean close does.
    EXPECT_EQ(copied(), 2000);
    store.reset();
    EXPECT_EQ(copied(), 2500);
}

namespace {

constexpr int kGameKeys = 60;
constexpr int kSeededBalance = 12345;

// A game's store closed cleanly (so a good copy was kept): a balance and many counters.
void seedGame(const fs::path& file) {
    auto store = SettingsStore::open(file);
    const SettingsStore::Transaction launch(*store);
    store->setInt("Balance", kSeededBalance);
    for (int n = 0; n < kGameKeys; ++n) {
        store->setInt("Statastic_number_" + std::to_string(n), n + 1);
    }
}

// Every key seedGame wrote, at the value it wrote.
::testing::AssertionResult holdsTheSeededGame(const SettingsStore& store) {
    if (store.getInt("Balance") != kSeededBalance) {
        return ::testing::AssertionFailure() << "Balance " << store.getInt("Balance");
    }
    for (int n = 0; n < kGameKeys; ++n) {
        const std::string key = "Statastic_number_" + std::to_string(n);
        if (store.getInt(key) != n + 1) {
            return ::testing::AssertionFailure() << key << " " << store.getInt(key);
        }
    }
    return ::testing::AssertionSuccess();
}

// What the good copy holds, read as a store of its own.
std::unique_ptr<SettingsStore> openCopyOf(const fs::path& goodCopy, const TempDir& elsewhere) {
    const fs::path copy = elsewhere / "copy.db";
    fs::copy_file(goodCopy, copy, fs::copy_options::overwrite_existing);
    return SettingsStore::open(copy);
}

void onTheDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

void removeStoreFiles(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(file.string() + suffix);
    }
}

} // namespace

// A store that opens but has lost its table or its keys is no new game: the player's game comes
// back from the good copy, it is said once, and the good copy is not overwritten with less.
TEST(SettingsStoreFaults, AStoreThatLostItsTableOrKeysStartsAgainFromTheGoodCopy) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"the table dropped", [](const fs::path& f) { onTheDatabase(f, "DROP TABLE settings"); }},
        {"the table renamed",
         [](const fs::path& f) { onTheDatabase(f, "ALTER TABLE settings RENAME TO old"); }},
        {"every row deleted", [](const fs::path& f) { onTheDatabase(f, "DELETE FROM settings"); }},
        {"some rows deleted",
         [](const fs::path& f) {
             onTheDatabase(f, "DELETE FROM settings WHERE key LIKE 'Statastic_number_1%'");
         }},
        {"the file removed", [](const fs::path& f) { removeStoreFiles(f); }},
        {"replaced by another program's database",
         [](const fs::path& f) {
             removeStoreFiles(f);
             onTheDatabase(f, "CREATE TABLE other (x); INSERT INTO other VALUES (1)");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        TempDir elsewhere;
        const auto file = dir / "settings.db";
        seedGame(file);
        c.spoil(file);

        testing::internal::CaptureStderr();
        auto store = SettingsStore::open(file);
        EXPECT_TRUE(holdsTheSeededGame(*store));
        store->setInt("Total_spin", 1);
        store.reset(); // a clean exit keeps a good copy
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countOf(log, "settings store"), 1) << log;

        EXPECT_TRUE(holdsTheSeededGame(*SettingsStore::open(file)));
        EXPECT_TRUE(holdsTheSeededGame(*openCopyOf(dir / "settings.db.last-good", elsewhere)));
    }
}

// A kill at any moment of a rebuild leaves the damaged file or the whole rebuilt store, never a
// store that holds less.
TEST(SettingsStoreFaults, AKillWhileADamagedStoreIsRebuiltNeverLosesTheGame) {
    for (int delayUs = 0; delayUs < 12000; delayUs += 400) {
        SCOPED_TRACE(delayUs);
        TempDir dir;
        const auto file = dir / "settings.db";
        seedGame(file);
        writeFile(file, std::string(8192, 'x')); // damaged: to be rebuilt from the good copy
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            std::fclose(stderr);
            SettingsStore::open(file)->setInt("Total_spin", 1);
            pause();
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delayUs));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(holdsTheSeededGame(*SettingsStore::open(file)));
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(dir / "settings.db.rebuilding"));
        EXPECT_FALSE(fs::exists(dir / "settings.db.rebuilt"));
    }
}

TEST(SettingsStoreFaults, ARebuildAKillInterruptedIsFinishedOrDoneAgain) {
    TempDir dir;
    const auto file = dir / "settings.db";
    const auto rebuilt = dir / "settings.db.rebuilt";
    {
        auto other = SettingsStore::open(dir / "other.db");
        other->setInt("Balance", 777);
    }
    // Killed after the damaged file went aside: the whole rebuilt store is put in its place.
    fs::copy_file(dir / "other.db", rebuilt);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SettingsStore::open(file)->getInt("Balance"), 777);
    // Killed before: the file there is the store; the rebuilt one is dropped.
    fs::copy_file(dir / "other.db", rebuilt);
    SettingsStore::open(file)->setInt("Balance", 778);
    writeFile(dir / "settings.db.rebuilding", "part of a store");
    EXPECT_EQ(SettingsStore::open(file)->getInt("Balance"), 778);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(rebuilt));
    EXPECT_FALSE(fs::exists(dir / "settings.db.rebuilding"));
}

// A data folder that cannot be entered at launch holds a game the store cannot see: the game
// plays on in memory and writes nothing into that folder, even once it can be entered again.
TEST(SettingsStoreFaults, AFolderThatCannotBeEnteredIsNotAnEmptyStore) {
    TempDir dir;
    const auto folder = dir / "data";
    const auto file = folder / "settings.db";
    seedGame(file);
    const int failedCheck = asAnOrdinaryUser(dir.path(), [&] {
        chmod(folder.c_str(), 0);
        testing::internal::CaptureStderr();
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 2000); // a first run's seeding
        chmod(folder.c_str(), 0755);
        store->setInt("Total_spin", 0);
        store.reset();
        const std::string log = testing::internal::GetCapturedStderr();
        if (countOf(log, "settings store") != 1) {
            fputs(log.c_str(), stderr);
            return 1;
        }
        return holdsTheSeededGame(*SettingsStore::open(file)) ? 0 : 2;
    });
    EXPECT_EQ(failedCheck, 0);
}

// The good copy is replaced only by a store that was read whole.
TEST(SettingsStoreFaults, AStorePartlyReadNeverReplacesTheGoodCopy) {
    TempDir dir;
    const auto file = dir / "settings.db";
    const auto goodCopy = dir / "settings.db.last-good";
    writeAll(file, "old");
    const std::string copyBefore = readFile(goodCopy);
    spoilMiddlePages(file);
    testing::internal::CaptureStderr();
    {
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 100);
        store->keepGoodCopy();
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(goodCopy), copyBefore);
    // The next launch reads the rebuilt store whole: its copy may move forward again.
    SettingsStore::open(file).reset();
    EXPECT_NE(readFile(goodCopy), copyBefore);
}

// A file system that lost the database file's data after a crash: the log holds the last
// changes, the good copy the pages they apply to.
TEST(SettingsStoreFaults, AnEmptiedFileBesideItsLogIsReadOverTheGoodCopy) {
    TempDir dir;
    const auto file = dir / "settings.db";
    seedGame(file);
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(file);
        store->setInt("Total_spin", 7);
        raise(SIGKILL);
    });
    fs::resize_file(file, 0);
    testing::internal::CaptureStderr();
    auto store = SettingsStore::open(file);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(holdsTheSeededGame(*store));
    EXPECT_EQ(store->getInt("Total_spin"), 7);
    EXPECT_NE(log.find("laid over the last good copy"), std::string::npos) << log;
}

// A store reached through a symbolic link is the link's target, kept up to date.
TEST(SettingsStoreFaults, ASymbolicLinkToAStoreIsFollowed) {
    TempDir dir;
    const auto target = dir / "real" / "settings.db";
    fs::create_directories(target.parent_path());
    seedGame(target);
    const auto link = dir / "settings.db";
    fs::create_symlink(target, link);
    testing::internal::CaptureStderr();
    {
        auto store = SettingsStore::open(link);
        EXPECT_TRUE(holdsTheSeededGame(*store));
        store->setInt("Total_spin", 3);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(SettingsStore::open(target)->getInt("Total_spin"), 3);
    EXPECT_TRUE(setAside(dir.path()).empty());
}

// Another program holding the database's lock: the game does not wait on it (its writes stay in
// memory), says so once, and the file takes them when the lock is gone.
TEST(SettingsStoreFaults, AStoreAnotherProgramHoldsNeverHoldsUpTheGame) {
    TempDir dir;
    const auto file = dir / "settings.db";
    seedGame(file);
    auto store = SettingsStore::open(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    for (int spin = 1; spin <= 5; ++spin) {
        store->setInt("Total_spin", spin);
    }
    // (A hang, not a speed figure: each write waited two seconds for the lock.)
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(store->getInt("Total_spin"), 5);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->setInt("Last_win", 10);
    store.reset();
    EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "settings store"), 1);
    auto reopened = SettingsStore::open(file);
    EXPECT_EQ(reopened->getInt("Total_spin"), 5);
    EXPECT_EQ(reopened->getInt("Last_win"), 10);
    EXPECT_TRUE(holdsTheSeededGame(*reopened));
}

// A flipped bit inside a value passes SQLite's own checks; the row's checksum does not.
TEST(SettingsStoreFaults, AValueDamagedOnTheDiskIsNotReadAsThePlayers) {
    TempDir dir;
    const auto file = dir / "settings.db";
    {
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 2660);
        store->setInt("Total_spin", 3);
    }
    std::string bytes = readFile(file);
    const auto at = bytes.find("Balance");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 7] ^= 0x40; // 2660 reads as 19044
    writeFile(file, bytes);

    testing::internal::CaptureStderr();
    auto store = SettingsStore::open(file);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->getInt("Balance"), 2660) << "from the good copy";
    EXPECT_EQ(store->getInt("Total_spin"), 3);
    EXPECT_NE(log.find("checksum"), std::string::npos) << log;
    EXPECT_EQ(setAside(dir.path()).size(), 1u);
}

// A store written before rows carried checksums reads as it is, gains them as its rows are
// written, and a game of that time may still write it.
TEST(SettingsStoreFaults, AStoreFromBeforeChecksumsReadsAsItIs) {
    TempDir dir;
    const auto file = dir / "settings.db";
    onTheDatabase(file, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                        "NULL, value) WITHOUT ROWID; INSERT INTO settings VALUES ('Balance', 1, "
                        "5), ('Total_spin', 1, 9)");
    SettingsStore::open(file)->setInt("Balance", 6);
    // The older game's own write, which knows nothing of checksums.
    onTheDatabase(file, "INSERT INTO settings (key, type, value) VALUES ('Balance', 1, 7) ON "
                        "CONFLICT (key) DO UPDATE SET type = excluded.type, value = "
                        "excluded.value");
    testing::internal::CaptureStderr();
    {
        auto store = SettingsStore::open(file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(store->getInt("Balance"), 7);
        EXPECT_EQ(store->getInt("Total_spin"), 9);
        EXPECT_TRUE(setAside(dir.path()).empty());
    }
    // Every row, the ones never written again included, carries its checksum from then on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* unchecked = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM settings WHERE sum IS NULL", -1,
                                 &unchecked, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(unchecked), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(unchecked, 0), 0);
    sqlite3_finalize(unchecked);
    sqlite3_close(db);
}

namespace {

std::vector<fs::path> filesNamed(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

} // namespace

// SQLite's log does not say which database it belongs to; the store's identity in it does.
TEST(SettingsStoreFaults, AnotherStoresLogIsSetAsideUnread) {
    TempDir dir;
    TempDir other;
    const auto file = dir / "settings.db";
    seedGame(file);
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(other / "settings.db");
        store->setInt("Balance", 777777);
        store->setInt("Total_spin", 1);
        raise(SIGKILL);
    });
    fs::copy_file(other / "settings.db-wal", dir / "settings.db-wal");
    testing::internal::CaptureStderr();
    auto store = SettingsStore::open(file);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(holdsTheSeededGame(*store));
    EXPECT_NE(log.find("another store's log"), std::string::npos) << log;
    EXPECT_EQ(filesNamed(dir.path(), "settings.db-wal.foreign-").size(), 1u);
}

// Damage in the middle of the log ends SQLite's replay there: the rounds committed after it
// cannot be had, but they are not lost without a word, and the log is kept.
TEST(SettingsStoreFaults, DamageInTheLogIsSaidAndTheLogKept) {
    TempDir dir;
    const auto file = dir / "settings.db";
    seedGame(file);
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(file);
        for (int spin = 1; spin <= 8; ++spin) {
            store->setInt("Total_spin", spin);
        }
        raise(SIGKILL);
    });
    const auto log = dir / "settings.db-wal";
    std::string bytes = readFile(log);
    bytes[bytes.size() / 2] ^= 0x10;
    writeFile(log, bytes);
    testing::internal::CaptureStderr();
    auto store = SettingsStore::open(file);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(holdsTheSeededGame(*store));
    EXPECT_LT(store->getInt("Total_spin"), 8);
    EXPECT_NE(said.find("damaged log"), std::string::npos) << said;
    const auto kept = filesNamed(dir.path(), "settings.db-wal.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept.front()), bytes);
}

// The player is told once: the log alone would leave them to find their progress gone.
TEST(SettingsStoreFaults, ThePlayerIsToldOnceWhatBecameOfTheSavedGame) {
    TempDir dir;
    const auto file = dir / "settings.db";
    testing::internal::CaptureStderr();
    {
        FullDisk disk;
        auto store = SettingsStore::open(file);
        store->setInt("Balance", 2000);
        EXPECT_EQ(store->takePlayerNotice(), "");
        EXPECT_TRUE(store->state().saving);
        disk.fill();
        store->setInt("Balance", 1900);
        store->setInt("Balance", 1800);
        EXPECT_EQ(store->takePlayerNotice().rfind("Your progress could not be saved: ", 0), 0u);
        EXPECT_EQ(store->takePlayerNotice(), "");
        EXPECT_FALSE(store->state().saving);
        disk.empty(); // the clean exit saves what waited, and keeps a good copy of it
    }
    writeFile(file, std::string(4096, 'x'));
    auto store = SettingsStore::open(file);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->takePlayerNotice(),
              "Your saved game was damaged; it was restored from its last good copy.");
    EXPECT_EQ(store->state().restoredFrom, "its last good copy");
    EXPECT_EQ(store->getInt("Balance"), 1800);
}

// A key the game removed is gone for good, and it is not taken for one the store lost: the good
// copy still holds it until the next copy is kept.
TEST(SettingsStoreFaults, ARemovedKeyIsNotALostOne) {
    TempDir dir;
    TempDir elsewhere;
    const auto file = dir / "settings.db";
    seedGame(file);
    inAChildKilledAfter([&] {
        auto store = SettingsStore::open(file);
        store->remove("Statastic_number_0");
        raise(SIGKILL);
    });
    testing::internal::CaptureStderr();
    {
        auto store = SettingsStore::open(file);
        EXPECT_FALSE(store->contains("Statastic_number_0"));
        EXPECT_EQ(store->getInt("Balance"), kSeededBalance);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(log, "settings store"), 0) << log;
    EXPECT_TRUE(setAside(dir.path()).empty());
    EXPECT_FALSE(
        openCopyOf(dir / "settings.db.last-good", elsewhere)->contains("Statastic_number_0"));
    EXPECT_FALSE(SettingsStore::open(file)->contains("Statastic_number_0"));
}
