#include "engine/system/settings_store.h"

#include "engine/system/log.h"
#include "engine/system/settings_file.h"
#include "engine/system/store_salvage.h"
#include "engine/system/stored_value.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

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

// "<name><tag>-<YYYYmmdd-HHMMSS>", with "-2", "-3", ... when that name is taken.
fs::path asideName(const fs::path& file, const std::string& tag = ".corrupt") {
    const std::string base = tag + "-" + timestampNow();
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
// the fresh store. Any of them may be missing (a kill between two of these renames).
bool moveAside(const fs::path& file, fs::path& aside) {
    aside = asideName(file);
    std::error_code error;
    bool moved = false;
    if (pathTaken(file)) {
        fs::rename(file, aside, error);
        moved = !error;
    }
    if (error) {
        logWarning("settings store: cannot move %s aside: %s", file.c_str(),
                   error.message().c_str());
        aside.clear();
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file, companion);
        if (pathTaken(from)) {
            fs::rename(from, withSuffix(aside, companion), error);
            moved = moved || !error;
        }
    }
    if (!moved) {
        aside.clear(); // nothing was there
    }
    return true;
}

void removeWithCompanions(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(withSuffix(file, suffix), ignored);
    }
}

// A rename made durable: the folder that holds the new name is synced.
bool renameDurably(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return false;
    }
    const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// A store being rebuilt is written under the first name, and renamed to the second once it is
// whole and synced; only then is the damaged file moved aside and the rebuilt one put in its
// place. A kill at any point leaves the damaged file, or a whole rebuilt store to finish with.
fs::path rebuildingName(const fs::path& file) {
    return withSuffix(file, ".rebuilding");
}
fs::path rebuiltName(const fs::path& file) {
    return withSuffix(file, ".rebuilt");
}

// The symbolic link's target when the path is a link to a regular file (the target is the
// store, and its files live beside it); the path itself otherwise.
fs::path followedLink(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error)) ||
        !fs::is_regular_file(fs::status(file, error))) {
        return file;
    }
    const fs::path target = fs::canonical(file, error);
    return error ? file : target;
}

// Set when the path cannot even be looked at (a folder that cannot be entered): such a store is
// not absent, it is out of reach.
bool outOfReach(const fs::path& file, std::string& why) {
    std::error_code error;
    (void)fs::symlink_status(file, error);
    if (!error || error == std::errc::no_such_file_or_directory) {
        return false;
    }
    why = "it cannot be reached: " + error.message();
    return true;
}

// The copy of the store taken when the game last went to the background or ended cleanly.
fs::path goodCopyOf(const fs::path& file) {
    return withSuffix(file, ".last-good");
}

// SQLite deletes a log beside an empty or missing database file as stale, and with it every
// change the log held: such a pair is read without SQLite and moved aside before SQLite sees it.
bool emptiedBesideALog(const fs::path& file) {
    std::error_code noFile;
    std::error_code noLog;
    const auto size = fs::file_size(file, noFile);
    const auto logSize = fs::file_size(withSuffix(file, "-wal"), noLog);
    const bool emptyOrMissing = noFile ? !pathTaken(file) : size == 0;
    return emptyOrMissing && !noLog && logSize > 0;
}

// An empty file where a good copy says a store once was: something emptied it (SQLite would
// take it for a new store and the player would start over). A first run killed before the store
// was made leaves an empty file too, but never a good copy.
bool emptiedAfterAGoodCopy(const fs::path& file) {
    std::error_code noFile;
    std::error_code noCopy;
    return fs::file_size(file, noFile) == 0 && !noFile &&
           fs::file_size(goodCopyOf(file), noCopy) > 0 && !noCopy;
}

StoredKeys keysOf(const StoredValues& values) {
    StoredKeys keys;
    for (const auto& [key, value] : values) {
        keys.insert(keys.end(), key);
    }
    return keys;
}

// The good copy's keys the store does not hold. The store never deletes a key, so any such key
// was lost from the store.
std::size_t keysLacking(const StoredKeys& wanted, const StoredValues& held) {
    std::size_t lacking = 0;
    for (const auto& key : wanted) {
        lacking += held.find(key) == held.end() ? 1 : 0;
    }
    return lacking;
}

bool logIsEmpty(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(withSuffix(file, "-wal"), error);
    return error || size == 0;
}

// The log is folded into the file after this many frames, right after a good copy is kept.
constexpr int kLogFramesBeforeAFold = 1000;

// ---- the store ----

// Every value lives in memory and is read from there; every set is committed to the file before
// it returns (inside a Transaction: at the outermost end), so a kill loses nothing that
// returned. When the file cannot take a change, the value stays in memory (the player keeps
// what the screen shows), the trouble is said once, and every later change tries the file again
// with everything it still lacks, in one commit.
class Settings final : public SettingsStore {
public:
    Settings() = default; // in memory only
    explicit Settings(const fs::path& file) : file_(followedLink(file)), fileBacked_(true) {
        launch();
    }
    ~Settings() override {
        if (transactionDepth_ == 0) {
            save(); // a last try for what a busy or full file did not take
        }
        if (keepGoodCopyNow() || (database_ && logIsEmpty(file_))) {
            database_->foldLogAtClose(); // nothing left to fold: SQLite removes its log files
        }
    }
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    bool getBool(std::string_view key) const override {
        const StoredValue* value = find(key);
        return value != nullptr && storedAsBool(*value);
    }
    int32_t getInt(std::string_view key) const override {
        const StoredValue* value = find(key);
        return value != nullptr ? storedAsInt(*value) : 0;
    }
    int64_t getInt64(std::string_view key) const override {
        const StoredValue* value = find(key);
        return value != nullptr ? storedAsInt64(*value) : 0;
    }
    float getFloat(std::string_view key) const override {
        const StoredValue* value = find(key);
        return value != nullptr ? storedAsFloat(*value) : 0.0f;
    }
    std::string getString(std::string_view key) const override {
        const StoredValue* value = find(key);
        return value != nullptr ? storedAsString(*value) : std::string();
    }
    bool contains(std::string_view key) const override { return find(key) != nullptr; }

    void setBool(std::string_view key, bool value) override { set(key, value); }
    void setInt(std::string_view key, int32_t value) override { set(key, int64_t{value}); }
    void setInt64(std::string_view key, int64_t value) override { set(key, value); }
    void setFloat(std::string_view key, float value) override { set(key, value); }
    void setString(std::string_view key, std::string_view value) override {
        set(key, std::string(value));
    }
    void remove(std::string_view key) override;

    // Every set was committed (or tried, and is tried again at the next) as it happened.
    void flush() override {}

    std::vector<StoredEntry> entries() const override {
        std::vector<StoredEntry> out;
        out.reserve(values_.size());
        for (const auto& [key, value] : values_) {
            out.push_back(StoredEntry{key, value});
        }
        return out;
    }

    void beginTransaction() override { ++transactionDepth_; }
    void commitTransaction() override {
        if (transactionDepth_ > 0 && --transactionDepth_ == 0) {
            save();
        }
    }

    void keepGoodCopy() override { keepGoodCopyNow(); }

    std::string takePlayerNotice() override { return std::exchange(playerNotice_, {}); }
    State state() const override {
        return {!fileBacked_ || (database_ != nullptr && unsaved_.empty()), trouble_,
                restoredFrom_};
    }

private:
    const StoredValue* find(std::string_view key) const {
        const auto found = values_.find(key);
        return found != values_.end() ? &found->second : nullptr;
    }
    void set(std::string_view key, StoredValue value);
    void saveUnlessInTransaction() {
        if (transactionDepth_ == 0) {
            save();
        }
    }

    void launch();
    void finishInterruptedRebuild();
    void judgeTheLog();
    void useReadableButUnwritable(std::unique_ptr<SettingsFile> file, const FileProblem& problem);
    void playOnFromWhatReads(const FileProblem& problem);
    void setAsideAndRebuild(const std::string& reason);
    bool rebuildFromMemory(fs::path& aside);
    bool writeRebuiltStore(std::string& error);
    void save();
    bool attach();
    void recreateRemovedFile();
    void sayTroubleOnce(const std::string& what);
    void tellPlayerOnce(std::string notice);
    void tellPlayerCannotSave(const std::string& why);
    bool keepGoodCopyNow();

    fs::path file_;
    bool fileBacked_ = false;
    StoredValues values_;
    StoredKeys unsaved_;                     // set here, not yet in the file
    std::unique_ptr<SettingsFile> database_; // null while the file cannot be written
    int transactionDepth_ = 0;
    bool mayWriteBack_ = true; // memory holds all the file held: writing into it loses nothing
    bool readWhole_ = false;   // ... and the launch read all of the store: a good copy may be kept
    StoredKeys goodCopyKeys_;  // what the last good copy holds: a new one never holds less
    bool troubleSaid_ = false;
    std::string trouble_;
    std::string restoredFrom_;
    bool playerTold_ = false;
    std::string playerNotice_; // not yet taken
};

void Settings::set(std::string_view key, StoredValue value) {
    auto [at, added] = values_.try_emplace(std::string(key), std::move(value));
    if (!added) {
        at->second = std::move(value);
    }
    if (fileBacked_) {
        unsaved_.insert(at->first);
        saveUnlessInTransaction();
    }
}

void Settings::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return;
    }
    const std::string removed = found->first;
    values_.erase(found);
    goodCopyKeys_.erase(removed); // gone on purpose: the next copy need not hold it
    if (fileBacked_) {
        unsaved_.insert(removed);
        saveUnlessInTransaction();
    }
}

void Settings::launch() {
    std::error_code ignored;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), ignored);
    }
    std::string why;
    if (outOfReach(file_, why)) {
        playOnFromWhatReads({FileTrouble::Machine, why});
        return;
    }
    finishInterruptedRebuild();
    judgeTheLog();
    goodCopyKeys_ = keysOf(salvageStoreFile(goodCopyOf(file_)).values);
    if (emptiedBesideALog(file_)) {
        setAsideAndRebuild(pathTaken(file_)
                               ? "the database file is empty beside a log of committed changes"
                               : "the database file is missing beside a log of committed changes");
        return;
    }
    if (!pathTaken(file_) && !goodCopyKeys_.empty()) {
        setAsideAndRebuild("the database file is missing");
        return;
    }
    if (emptiedAfterAGoodCopy(file_)) {
        setAsideAndRebuild("the database file is empty");
        return;
    }
    FileProblem problem;
    auto file = SettingsFile::open(file_, problem);
    std::string error;
    switch (problem.trouble) {
    case FileTrouble::None:
        if (!file->readAll(values_, error, &unsaved_)) {
            file.reset();
            values_.clear();
            unsaved_.clear();
            setAsideAndRebuild(error);
            return;
        }
        for (const auto& key : file->removedKeys()) {
            goodCopyKeys_.erase(key); // removed by the game since that copy
        }
        if (const std::size_t lacking = keysLacking(goodCopyKeys_, values_); lacking > 0) {
            file.reset();
            values_.clear();
            unsaved_.clear();
            setAsideAndRebuild("its table lacks " + std::to_string(lacking) +
                               " keys the last good copy holds");
            return;
        }
        database_ = std::move(file);
        readWhole_ = true;
        // Rows of an older store, read whole and sound, gain their checksums in one commit.
        save();
        return;
    case FileTrouble::Damaged:
        setAsideAndRebuild(problem.reason);
        return;
    case FileTrouble::Unwritable:
        useReadableButUnwritable(std::move(file), problem);
        return;
    case FileTrouble::Machine:
        playOnFromWhatReads(problem);
        return;
    }
}

// A log left beside the file is judged before SQLite replays it: another store's log is set
// aside unread, and a log whose damage hides committed transactions is copied aside first
// (SQLite's replay stops at the damage and its next writes go over what lies beyond).
void Settings::judgeTheLog() {
    std::error_code ignored;
    if (logIsEmpty(file_) || !pathTaken(file_) || fs::file_size(file_, ignored) == 0) {
        return;
    }
    const fs::path log = withSuffix(file_, "-wal");
    const LogVerdict verdict = judgeStoreLog(file_);
    if (verdict.foreign) {
        const fs::path aside = asideName(log, ".foreign");
        std::error_code error;
        fs::rename(log, aside, error);
        fs::remove(withSuffix(file_, "-shm"), ignored); // the index of that log
        sayTroubleOnce(error ? "has another store's log beside it, which cannot be moved aside (" +
                                   error.message() + ")"
                             : "had another store's log beside it; moved to " + aside.string() +
                                   ", not applied");
        return;
    }
    if (verdict.commitsCutOff > 0) {
        const fs::path copy = asideName(log, ".damaged");
        std::error_code error;
        fs::copy_file(log, copy, error);
        tellPlayerOnce("Your saved game was damaged; it was restored from what could still be "
                       "read of it.");
        restoredFrom_ = "what could still be read of it";
        sayTroubleOnce("has a damaged log: " + std::to_string(verdict.commitsCutOff) +
                       " committed changes beyond the damage cannot be read and are lost" +
                       (error ? " (the log cannot be copied aside: " + error.message() + ")"
                              : "; the log is kept as " + copy.string()));
    }
}

// A rebuild a kill cut short: a whole rebuilt store is put in place when the damaged file had
// already been moved aside; a part-written one, or one whose damaged file is still there (it is
// rebuilt again), is removed.
void Settings::finishInterruptedRebuild() {
    removeWithCompanions(rebuildingName(file_));
    const fs::path rebuilt = rebuiltName(file_);
    if (!pathTaken(rebuilt)) {
        return;
    }
    fs::path aside;
    if (!pathTaken(file_) && moveAside(file_, aside) && renameDurably(rebuilt, file_)) {
        logWarning("settings store %s: finished the rebuild a kill interrupted", file_.c_str());
        return;
    }
    removeWithCompanions(rebuilt);
}

// The game plays on from what the file holds; changes stay in memory until it takes them. A
// header this SQLite cannot write is no fault of the data: the store is rebuilt from it.
void Settings::useReadableButUnwritable(std::unique_ptr<SettingsFile> file,
                                        const FileProblem& problem) {
    if (!file) { // refused before it could be read (a folder SQLite cannot make its log in)
        if (problem.headerForbidsWriting) {
            setAsideAndRebuild(problem.reason);
        } else {
            playOnFromWhatReads(problem);
        }
        return;
    }
    std::string error;
    const bool whole = file->readAll(values_, error);
    file.reset();
    if (problem.headerForbidsWriting && whole) {
        values_.clear();
        setAsideAndRebuild(problem.reason);
        return;
    }
    mayWriteBack_ = whole;
    readWhole_ = whole;
    sayTroubleOnce("can be read but not written (" + problem.reason + ")");
    tellPlayerCannotSave("the saved game cannot be written (" + problem.reason + ")");
}

// Not the file's fault (no space, no descriptors, a folder that cannot be written or entered):
// the file is left where it is and read without SQLite. When all of it read, each change tries
// it again; when it did not, writing a new game into it would lose the saved one, so only the
// next launch tries it again.
void Settings::playOnFromWhatReads(const FileProblem& problem) {
    SalvagedStore read = salvageStoreFile(file_);
    values_ = std::move(read.values);
    mayWriteBack_ = read.complete;
    readWhole_ = read.complete;
    const std::string plan = mayWriteBack_
                                 ? "; playing on from the " + std::to_string(values_.size()) +
                                       " keys it holds, saving again at the next change"
                                 : "; it did not read whole: playing on from the " +
                                       std::to_string(values_.size()) +
                                       " keys that did, in memory only, until the next "
                                       "launch tries it again";
    sayTroubleOnce("cannot be used (" + problem.reason + "), the file is left as it is" + plan);
    tellPlayerCannotSave("the saved game cannot be used (" + problem.reason + ")");
}

// Reads every key that still reads from the file (without SQLite, writing nothing), takes the
// keys it lacks from the last good copy, and writes them into a new store put in the file's
// place; the file is kept aside as it was.
void Settings::setAsideAndRebuild(const std::string& reason) {
    const fs::path goodCopy = goodCopyOf(file_);
    SalvagedStore salvaged = salvageStoreFile(file_, goodCopy);
    // The store never deletes a key: one the good copy has and the damaged file does not was lost.
    std::size_t restored = 0;
    for (auto& [key, value] : salvageStoreFile(goodCopy).values) {
        restored += salvaged.values.try_emplace(key, std::move(value)).second ? 1 : 0;
    }
    const std::size_t kept = salvaged.values.size() - restored;
    values_ = std::move(salvaged.values);
    readWhole_ = salvaged.complete;
    std::string logNote;
    if (!salvaged.failedChecksums.empty()) {
        std::size_t fromCopy = 0;
        for (const auto& key : salvaged.failedChecksums) {
            fromCopy += values_.find(key) != values_.end() ? 1 : 0;
        }
        logNote = "; " + std::to_string(salvaged.failedChecksums.size()) +
                  " rows failed their checksum and were left out (" + std::to_string(fromCopy) +
                  " of those keys restored from the last good copy)";
    }
    if (salvaged.onBase) {
        logNote += "; its log's changes were laid over the last good copy";
    } else if (!salvaged.baseRefused.empty()) {
        logNote += "; its log's changes could not be laid over the last good copy (" +
                   salvaged.baseRefused + "): only the pages the log holds were read";
    }
    fs::path aside;
    const bool rebuilt = rebuildFromMemory(aside);
    logWarning("settings store %s is unusable (%s)%s; %s. %zu keys read from it%s, %zu more "
               "restored from the last good copy%s; %s",
               file_.c_str(), reason.c_str(), logNote.c_str(),
               aside.empty() ? "nothing was moved aside" : ("moved to " + aside.string()).c_str(),
               kept, salvaged.complete ? " (all of it)" : " (not all of it read)", restored,
               salvaged.complete ? "" : ", any other key it held is lost",
               rebuilt ? "the store starts again from them"
                       : "playing on from them in memory, rebuilding at the next change");
    restoredFrom_ = kept > 0 && restored > 0
                        ? "what could still be read of it and its last good copy"
                    : kept > 0     ? "what could still be read of it"
                    : restored > 0 ? "its last good copy"
                                   : "";
    tellPlayerOnce(restoredFrom_.empty()
                       ? "Your saved game was damaged and nothing of it could be read; a new "
                         "game starts."
                       : "Your saved game was damaged; it was restored from " + restoredFrom_ +
                             ".");
    if (rebuilt && readWhole_) {
        keepGoodCopyNow(); // the rebuilt store is the base of the logs it writes from here on
    }
}

// Writes all of memory into a new store and puts it in the file's place, the file (if any)
// moved aside. False, with memory unchanged and everything unsaved, when it cannot be done.
bool Settings::rebuildFromMemory(fs::path& aside) {
    database_.reset();
    unsaved_ = keysOf(values_);
    std::string error;
    if (!writeRebuiltStore(error)) {
        sayTroubleOnce("cannot be rebuilt (" + error + ")");
        tellPlayerCannotSave(error);
        return false;
    }
    if (!moveAside(file_, aside)) {
        removeWithCompanions(rebuiltName(file_));
        return false;
    }
    if (!renameDurably(rebuiltName(file_), file_)) {
        sayTroubleOnce("cannot put the rebuilt store in place");
        return false;
    }
    FileProblem problem;
    auto file = SettingsFile::open(file_, problem);
    if (problem.trouble != FileTrouble::None) {
        sayTroubleOnce("cannot be opened after its rebuild (" + problem.reason + ")");
        return false;
    }
    database_ = std::move(file);
    unsaved_.clear();
    return true;
}

// The rebuilt store under its own name, whole and synced, with no log beside it.
bool Settings::writeRebuiltStore(std::string& error) {
    const fs::path building = rebuildingName(file_);
    removeWithCompanions(building);
    removeWithCompanions(rebuiltName(file_));
    {
        FileProblem problem;
        auto fresh = SettingsFile::open(building, problem);
        const bool whole = problem.trouble == FileTrouble::None &&
                           fresh->write(values_, keysOf(values_), problem) && fresh->seal(error);
        if (!whole) {
            error = error.empty() ? problem.reason : error;
            fresh.reset();
            removeWithCompanions(building);
            return false;
        }
    }
    std::error_code ignored;
    fs::remove(withSuffix(building, "-wal"), ignored); // folded: empty
    fs::remove(withSuffix(building, "-shm"), ignored);
    if (!renameDurably(building, rebuiltName(file_))) {
        removeWithCompanions(building);
        error = "cannot rename the rebuilt store";
        return false;
    }
    return true;
}

void Settings::save() {
    if (unsaved_.empty() || (!database_ && !attach()) || unsaved_.empty()) {
        return; // (attaching may have written everything)
    }
    FileProblem problem;
    const bool written = database_->write(values_, unsaved_, problem);
    if (database_->hasMoved()) {
        recreateRemovedFile();
        return;
    }
    if (written) {
        unsaved_.clear();
        if (database_->logFrames() >= kLogFramesBeforeAFold) {
            keepGoodCopyNow();
        }
        return;
    }
    sayTroubleOnce("cannot be written (" + problem.reason +
                   "); playing on with what is in memory, saving again at every change");
    tellPlayerCannotSave(problem.reason);
    if (problem.trouble != FileTrouble::Machine) {
        database_.reset(); // opened again, and checked, at the next change
    }
}

// Opens the file again for writing; one that went bad meanwhile is set aside and the store
// started again from memory, which holds all of it.
bool Settings::attach() {
    if (!mayWriteBack_) {
        return false;
    }
    FileProblem problem;
    auto file = SettingsFile::open(file_, problem);
    if (problem.trouble == FileTrouble::None) {
        database_ = std::move(file);
        logInfo("settings store %s: saving again", file_.c_str());
        return true;
    }
    file.reset();
    const bool rebuild = problem.trouble == FileTrouble::Damaged || problem.headerForbidsWriting;
    fs::path aside;
    if (rebuild && rebuildFromMemory(aside)) {
        logWarning("settings store %s went bad (%s); moved to %s, writing the game's state anew",
                   file_.c_str(), problem.reason.c_str(), aside.c_str());
        return true;
    }
    return false;
}

// The file (or its whole folder) was deleted while the game ran; a connection would go on
// writing into the deleted file. The folder and the store are made again, with all of memory.
void Settings::recreateRemovedFile() {
    logWarning("settings store %s was removed while the game ran; making it again with the "
               "game's current state",
               file_.c_str());
    database_.reset();
    std::error_code ignored;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), ignored);
    }
    fs::path aside;
    if (rebuildFromMemory(aside)) {
        save();
    }
}

void Settings::sayTroubleOnce(const std::string& what) {
    trouble_ = what;
    if (!troubleSaid_) {
        troubleSaid_ = true;
        logWarning("settings store %s %s", file_.c_str(), what.c_str());
    }
}

void Settings::tellPlayerOnce(std::string notice) {
    if (!playerTold_) {
        playerTold_ = true;
        playerNotice_ = std::move(notice);
    }
}

void Settings::tellPlayerCannotSave(const std::string& why) {
    tellPlayerOnce("Your progress could not be saved: " + why + ".");
}

// Only a store read whole, all of it in the file, and holding every key the last copy held may
// replace that copy: the good copy only ever moves forward. The log is folded right after it.
bool Settings::keepGoodCopyNow() {
    if (!database_ || !unsaved_.empty() || transactionDepth_ > 0 || !readWhole_) {
        return false;
    }
    if (const std::size_t lacking = keysLacking(goodCopyKeys_, values_); lacking > 0) {
        sayTroubleOnce("lacks " + std::to_string(lacking) +
                       " keys the last good copy holds; that copy is kept as it is");
        return false;
    }
    std::string error;
    if (!database_->copyTo(goodCopyOf(file_), error)) {
        logWarning("settings store %s: cannot keep a good copy (%s)", file_.c_str(), error.c_str());
        return false;
    }
    goodCopyKeys_ = keysOf(values_);
    database_->foldLog();
    database_->forgetRemovedKeys(); // the new copy lacks them too
    return true;
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
    return std::make_unique<Settings>(file);
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::make_unique<Settings>();
}

} // namespace engine
