// Damages a store whose contents are known in every way the machine or a user can, launches on
// it and counts what was kept, what fell back to an older value, what was lost or read wrong,
// and whether a round's writes stayed whole. The store: 200 keys written by a session that ended
// cleanly, 50 of them changed by a second session that was killed (its log holds them).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/system/settings_store.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

constexpr int kKeys = 200;
constexpr int kChangedByTheKilledSession = 50;
constexpr int kBalance = 54321;

// Three digits with leading zeros: 7 gives "key_007".
std::string keyName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "key_%03d", n);
    return name;
}
// Key 0 holds 1 and key 10 holds 71, so each key has its own value and none holds 0.
int firstValue(int n) {
    return n * 7 + 1;
}
// Key 3 goes from 22 to 1022, while key 60 stays at 421. From key 50 on both values are the same,
// so those keys can never be counted as older.
int latestValue(int n) {
    return n < kChangedByTheKilledSession ? firstValue(n) + 1000 : firstValue(n);
}

void makeStore(const fs::path& file) {
    {
        auto store = SettingsStore::open(file);
        for (int n = 0; n < kKeys; ++n) {
            store->setInt(keyName(n), firstValue(n));
        }
        store->setInt("Balance", kBalance);
    }
    const pid_t child = fork();
    if (child == 0) {
        auto store = SettingsStore::open(file);
        for (int n = 0; n < kChangedByTheKilledSession; ++n) {
            store->setInt(keyName(n), latestValue(n));
        }
        // SIGKILL cannot be caught and runs no destructors, so the child's store is never closed
        // and its changes stay in the log. It also keeps the child from returning into the
        // caller's code.
        raise(SIGKILL);
    }
    int status = 0;
    // The child must be dead before the caller damages or opens its files.
    waitpid(child, &status, 0);
}

struct Tally {
    int points = 0;
    int whole = 0; // every key at its latest value, or the round stored whole
    int startedOver = 0;
    int setAside = 0;
    int tornRounds = 0;
    int goodCopyLess = 0; // the good copy afterwards holds less than the one the attack met
    long kept = 0;
    long older = 0; // an earlier value (the killed session's change gone, or the good copy's)
    long lost = 0;
    long wrong = 0;
};

// Every failure of any class: the exit status.
Tally allClasses;

void addUp(const Tally& t) {
    allClasses.startedOver += t.startedOver;
    allClasses.tornRounds += t.tornRounds;
    allClasses.goodCopyLess += t.goodCopyLess;
    allClasses.lost += t.lost;
    allClasses.wrong += t.wrong;
}

// Looks at the names directly inside the folder, not in folders below it.
bool anythingSetAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

void count(Tally& tally, const SettingsStore& store, const fs::path& dir) {
    ++tally.points;
    int kept = 0;
    for (int n = 0; n < kKeys; ++n) {
        // Asked before reading, so that a missing key is counted as lost and not by whatever value
        // a read gives.
        if (!store.contains(keyName(n))) {
            ++tally.lost;
            continue;
        }
        const int value = store.getInt(keyName(n));
        // The latest value is tested first because for unchanged keys it equals the first one;
        // such a key counts as kept, not as older.
        kept += value == latestValue(n) ? 1 : 0;
        tally.older += value != latestValue(n) && value == firstValue(n) ? 1 : 0;
        tally.wrong += value != latestValue(n) && value != firstValue(n) ? 1 : 0;
    }
    tally.kept += kept;
    // "Balance" was written only by the session that ended cleanly, so losing it means that more
    // than the killed session's changes is gone.
    const bool balanceKept = store.getInt("Balance") == kBalance;
    tally.startedOver += balanceKept ? 0 : 1;
    tally.whole += kept == kKeys && balanceKept ? 1 : 0;
    tally.setAside += anythingSetAside(dir) ? 1 : 0;
}

// The good copy, read without touching it: every key the first session wrote must be there,
// at its first value or a later one.
bool goodCopyWhole(const fs::path& goodCopy) {
    const TempDir elsewhere;
    std::error_code error;
    fs::copy_file(goodCopy, elsewhere / "copy.db", error);
    if (error) {
        return false;
    }
    const auto copy = SettingsStore::open(elsewhere / "copy.db");
    for (int n = 0; n < kKeys; ++n) {
        const int value = copy->getInt(keyName(n));
        if (value != firstValue(n) && value != latestValue(n)) {
            return false;
        }
    }
    return copy->getInt("Balance") == kBalance;
}

// Spoils a fresh store, plays a launch with one change on it, and counts the launch after.
void attack(Tally& tally, const std::function<void(const fs::path&)>& spoil) {
    const TempDir dir;
    const fs::path file = dir / "settings.db";
    makeStore(file);
    spoil(file);
    SettingsStore::open(file)->setInt("played", 1);
    count(tally, *SettingsStore::open(file), dir.path());
    tally.goodCopyLess += goodCopyWhole(dir / "settings.db.last-good") ? 0 : 1;
}

void print(const char* what, const Tally& t) {
    std::printf("%-38s points %3d  whole %3d  started over %3d  set aside %3d  torn rounds %3d  "
                "good copy less %3d  keys: kept %5ld  older %4ld  lost %5ld  wrong %3ld\n",
                what, t.points, t.whole, t.startedOver, t.setAside, t.tornRounds, t.goodCopyLess,
                t.kept, t.older, t.lost, t.wrong);
    addUp(t);
}

fs::path logOf(const fs::path& file) {
    return file.string() + "-wal";
}

// Spreads the flips evenly over the file and moves through the eight bits in turn. In a file of
// 1000 bytes, i = 1 of 4 hits bit 1 of byte 287 (250 + 37). The modulo keeps the last steps inside
// the file, which must not be empty.
void flipBit(const fs::path& file, int i, int of) {
    std::string bytes = readFile(file);
    const std::size_t at = (bytes.size() * static_cast<std::size_t>(i) / of + 37) % bytes.size();
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (i % 8)));
    writeFile(file, bytes);
}

// Pages are counted from 0 in blocks of 1024 bytes, and the file must reach to the end of the
// chosen one.
void zeroPage(const fs::path& file, std::size_t page) {
    std::string bytes = readFile(file);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * 1024), 1024, '\0');
    writeFile(file, bytes);
}

void truncations() {
    Tally database;
    // Cuts to 5% up to 95% of the length; the empty database is left to zeroings().
    for (int f = 1; f < 20; ++f) {
        attack(database, [f](const fs::path& file) {
            fs::resize_file(file, fs::file_size(file) * static_cast<unsigned>(f) / 20);
        });
    }
    print("database truncated (19 lengths)", database);
    Tally log;
    // Starts at 0, so an empty log beside an intact database is among the ten.
    for (int f = 0; f < 10; ++f) {
        attack(log, [f](const fs::path& file) {
            fs::resize_file(logOf(file),
                            fs::file_size(logOf(file)) * static_cast<unsigned>(f) / 10);
        });
    }
    print("log truncated (10 lengths)", log);
}

void flips() {
    Tally database;
    for (int i = 0; i < 64; ++i) {
        attack(database, [i](const fs::path& file) { flipBit(file, i, 64); });
    }
    print("one bit flipped in the database (64)", database);
    Tally log;
    for (int i = 0; i < 32; ++i) {
        attack(log, [i](const fs::path& file) { flipBit(logOf(file), i, 32); });
    }
    print("one bit flipped in the log (32)", log);
}

void zeroings() {
    Tally tally;
    attack(tally, [](const fs::path& file) { fs::resize_file(file, 0); });
    attack(tally, [](const fs::path& file) { fs::resize_file(logOf(file), 0); });
    // Unlike the first case, the log goes too, so neither file holds any data.
    attack(tally, [](const fs::path& file) {
        fs::resize_file(file, 0);
        fs::remove(logOf(file));
    });
    // The size is read before writeFile is called, so the file keeps its length and loses only its
    // contents.
    attack(tally,
           [](const fs::path& file) { writeFile(file, std::string(fs::file_size(file), '\0')); });
    attack(tally, [](const fs::path& file) { zeroPage(file, 0); });
    // Dividing by twice the page size gives the middle page: 40960 bytes make 40 pages, and page
    // 20 is zeroed.
    attack(tally, [](const fs::path& file) { zeroPage(file, fs::file_size(file) / 2048); });
    print("zeroed (6 ways)", tally);
}

// Holds every free file descriptor but two while it lives.
struct FewDescriptors {
    std::vector<int> held;
    FewDescriptors() {
        // Runs until open fails, which is how it finds the limit without asking for it; the loop
        // after it gives two back.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            held.push_back(fd);
        }
        for (int i = 0; i < 2 && !held.empty(); ++i) {
            ::close(held.back());
            held.pop_back();
        }
    }
    ~FewDescriptors() {
        for (const int fd : held) {
            ::close(fd);
        }
    }
};

void troubleAtLaunch() {
    Tally tally;
    // The trouble lasts only for this launch. It writes the value key 0 already has, so the
    // expected values are the same whether or not the write succeeds.
    attack(tally, [](const fs::path& file) {
        FullDisk disk;
        disk.fill();
        SettingsStore::open(file)->setInt(keyName(0), latestValue(0));
    });
    attack(tally, [](const fs::path& file) {
        // Declared before the store is opened, and destroyed after that store has closed, so the
        // whole launch runs short of descriptors.
        const FewDescriptors few;
        SettingsStore::open(file)->setInt(keyName(0), latestValue(0));
    });
    print("full disk, too few descriptors (2)", tally);
}

// A round as the table wrote it before its effects joined its commit: the settlement in one
// transaction, "Last_win" after it. The disk fills before the k-th write.
void fullDiskMidRound(bool spaceBeforeTheEffects) {
    Tally tally;
    // The writes are numbered from 0: "Balance", "Career_money_won", 38 counters, then "Last_win"
    // as number 40. At k = 0 the disk is full before the first write, at k = 40 only "Last_win"
    // meets a full disk.
    for (int k = 0; k <= 40; ++k) {
        const TempDir dir;
        const fs::path file = dir / "settings.db";
        makeStore(file);
        {
            FullDisk disk;
            auto store = SettingsStore::open(file);
            int writes = 0;
            const auto write = [&](const std::string& key, int value) {
                if (writes++ == k) {
                    disk.fill();
                }
                store->setInt(key, value);
            };
            store->beginTransaction();
            write("Balance", kBalance + 360);
            write("Career_money_won", 360);
            for (int n = 1; n <= 38; ++n) {
                write("Statastic_number_" + std::to_string(n), 1);
            }
            store->commitTransaction();
            // The settlement has met the full disk by now, but "Last_win" gets space again, so the
            // two can end differently. Without this step both face the same full disk, except at k
            // = 40.
            if (spaceBeforeTheEffects) {
                disk.empty();
            }
            write("Last_win", 360);
            disk.empty();
            store->setInt("Total_spin", 1); // the next round's first change
        }
        auto store = SettingsStore::open(file);
        const bool paid = store->getInt("Career_money_won") == 360;
        const bool effects = store->getInt("Last_win") == 360;
        const bool balance = store->getInt("Balance") == kBalance + 360;
        ++tally.points;
        // Torn means that the three figures disagree. A round of which none was stored counts
        // neither as torn nor as whole.
        tally.tornRounds += paid != effects || paid != balance ? 1 : 0;
        tally.whole += paid && effects && balance ? 1 : 0;
    }
    print(spaceBeforeTheEffects ? "full disk mid-round, space back (41)"
                                : "full disk mid-round, full to its end (41)",
          tally);
}

void folderRemoved() {
    Tally tally;
    const TempDir dir;
    const fs::path folder = dir / "data";
    const fs::path file = folder / "settings.db";
    fs::create_directories(folder);
    makeStore(file);
    {
        auto store = SettingsStore::open(file);
        // The folder goes while the store is open. The writes below repeat values the store
        // already holds, so count() needs no expectations of its own for this case.
        fs::remove_all(folder);
        for (int n = 0; n < kChangedByTheKilledSession; ++n) {
            store->setInt(keyName(n), latestValue(n));
        }
    }
    count(tally, *SettingsStore::open(file), folder);
    print("data folder removed mid-run (1)", tally);
}

void onTheDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

void removeStoreFiles(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(file.string() + suffix);
    }
}

// The table or the file gone while a good copy holds the game: never a new game.
void tableOrFileGone() {
    Tally tally;
    for (const char* sql : {"DROP TABLE settings", "ALTER TABLE settings RENAME TO old",
                            "DELETE FROM settings", "DELETE FROM settings WHERE key > 'key_1'"}) {
        attack(tally, [sql](const fs::path& file) { onTheDatabase(file, sql); });
    }
    attack(tally, [](const fs::path& file) { removeStoreFiles(file); });
    attack(tally, [](const fs::path& file) {
        removeStoreFiles(file);
        onTheDatabase(file, "CREATE TABLE other (x); INSERT INTO other VALUES (1)");
    });
    attack(tally, [](const fs::path& file) { // the log's frames over the good copy
        fs::resize_file(file, 0);
    });
    print("table, rows or file gone (7)", tally);
}

// Killed at every moment of a rebuild of a damaged store.
void killedWhileRebuilding() {
    Tally tally;
    for (int delayUs = 0; delayUs < 20000; delayUs += 500) {
        attack(tally, [delayUs](const fs::path& file) {
            writeFile(file, std::string(8192, 'x'));
            fs::remove(logOf(file));
            const pid_t child = fork();
            if (child == 0) {
                SettingsStore::open(file)->setInt("played", 1);
                pause();
                _exit(0);
            }
            usleep(static_cast<useconds_t>(delayUs));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        });
    }
    print("killed while rebuilding (40)", tally);
}

void linkedAndForeign() {
    Tally tally;
    attack(tally, [](const fs::path& file) { // the store reached through a link
        const fs::path real = file.string() + ".real";
        fs::rename(file, real);
        fs::rename(logOf(file), logOf(real));
        fs::create_symlink(real, file);
    });
    attack(tally, [](const fs::path& file) { // another store's log beside it
        const TempDir other;
        const pid_t child = fork();
        if (child == 0) {
            auto store = SettingsStore::open(other / "settings.db");
            store->setInt("Balance", 777777);
            store->setInt(keyName(0), -1);
            raise(SIGKILL);
        }
        waitpid(child, nullptr, 0);
        fs::copy_file(logOf(other / "settings.db"), logOf(file),
                      fs::copy_options::overwrite_existing);
        fs::remove(file.string() + "-shm");
    });
    print("symbolic link, another store's log (2)", tally);
}

// The data folder out of reach at launch (for an ordinary user: root enters any folder), and
// reachable again while the game runs.
void folderOutOfReach() {
    Tally tally;
    constexpr uid_t kNobody = 65534;
    attack(tally, [](const fs::path& file) {
        const fs::path folder = file.parent_path();
        for (const auto& entry : fs::directory_iterator(folder)) {
            (void)chown(entry.path().c_str(), kNobody, kNobody);
        }
        (void)chown(folder.c_str(), kNobody, kNobody);
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                _exit(1);
            }
            chmod(folder.c_str(), 0);
            auto store = SettingsStore::open(file);
            store->setInt("Balance", 2000); // a new game's seeding
            chmod(folder.c_str(), 0755);
            for (int n = 0; n < kKeys; ++n) {
                store->setInt(keyName(n), 0);
            }
            _exit(0);
        }
        waitpid(child, nullptr, 0);
    });
    print("data folder out of reach (1)", tally);
}

// Another program holding the database's lock while the game writes: nothing waits, nothing is
// lost once the lock is gone.
void heldByAnotherProgram() {
    Tally tally;
    attack(tally, [](const fs::path& file) {
        auto store = SettingsStore::open(file);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        for (int n = 0; n < kChangedByTheKilledSession; ++n) {
            store->setInt(keyName(n), latestValue(n));
        }
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    print("held by another program (1)", tally);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) != "--show-store-log") {
        std::fclose(stderr); // the store's warnings, thousands of them
    }
    truncations();
    flips();
    zeroings();
    troubleAtLaunch();
    fullDiskMidRound(true);
    fullDiskMidRound(false);
    folderRemoved();
    tableOrFileGone();
    killedWhileRebuilding();
    linkedAndForeign();
    folderOutOfReach();
    heldByAnotherProgram();
    std::printf("all: started over %d  good copies overwritten with less %d  torn rounds %d  keys "
                "lost %ld  wrong values read as good %ld\n",
                allClasses.startedOver, allClasses.goodCopyLess, allClasses.tornRounds,
                allClasses.lost, allClasses.wrong);
    const bool failed = allClasses.startedOver > 0 || allClasses.goodCopyLess > 0 ||
                        allClasses.tornRounds > 0 || allClasses.lost > 0 || allClasses.wrong > 0;
    return failed ? 1 : 0;
}
