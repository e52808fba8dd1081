#include "engine/system/settings_store.h"

#include "engine/system/log.h"
#include "engine/system/settings_file.h"
#include "engine/system/store_salvage.h"
#include "engine/system/stored_value.h"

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

// The copy of the store taken when the game last went to the background or ended cleanly.
fs::path goodCopyOf(const fs::path& file) {
    return withSuffix(file, ".last-good");
}

// SQLite deletes a log beside an empty database file as stale, and with it every change the
// log held: such a pair is moved aside before SQLite sees it, and read back from there.
bool emptiedBesideALog(const fs::path& file) {
    std::error_code noFile;
    std::error_code noLog;
    const auto size = fs::file_size(file, noFile);
    const auto logSize = fs::file_size(withSuffix(file, "-wal"), noLog);
    return !noFile && size == 0 && !noLog && logSize > 0;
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

// ---- the store ----

// Every value lives in memory and is read from there; every set is committed to the file before
// it returns (inside a Transaction: at the outermost end), so a kill loses nothing that
// returned. When the file cannot take a change, the value stays in memory (the player keeps
// what the screen shows), the trouble is said once, and every later change tries the file again
// with everything it still lacks, in one commit.
class Settings final : public SettingsStore {
public:
    Settings() = default; // in memory only
    explicit Settings(fs::path file) : file_(std::move(file)), fileBacked_(true) { launch(); }
    ~Settings() override { keepGoodCopy(); }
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

    void keepGoodCopy() override;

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
    void useReadableButUnwritable(std::unique_ptr<SettingsFile> file, const FileProblem& problem);
    void playOnFromWhatReads(const FileProblem& problem);
    void setAsideAndRebuild(const std::string& reason);
    bool startFreshFile();
    void save();
    bool attach();
    void recreateRemovedFile();
    void sayTroubleOnce(const std::string& what);

    fs::path file_;
    bool fileBacked_ = false;
    StoredValues values_;
    StoredKeys unsaved_;                     // set here, not yet in the file
    std::unique_ptr<SettingsFile> database_; // null while the file cannot be written
    int transactionDepth_ = 0;
    bool mayWriteBack_ = true; // memory holds all the file held: writing into it loses nothing
    bool troubleSaid_ = false;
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

void Settings::launch() {
    std::error_code ignored;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), ignored);
    }
    if (emptiedBesideALog(file_)) {
        setAsideAndRebuild("the database file is empty beside a log of committed changes");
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
        if (file->readAll(values_, error)) {
            database_ = std::move(file);
            return;
        }
        file.reset();
        values_.clear();
        setAsideAndRebuild(error);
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
    sayTroubleOnce("can be read but not written (" + problem.reason + ")");
}

// Not the file's fault (no space, no descriptors, a folder that cannot be written): the file is
// left where it is and read without SQLite. When all of it read, each change tries it again;
// when it did not, writing a new game into it would lose the saved one, so only the next launch
// tries it again.
void Settings::playOnFromWhatReads(const FileProblem& problem) {
    SalvagedStore read = salvageStoreFile(file_);
    values_ = std::move(read.values);
    mayWriteBack_ = read.complete;
    const std::string plan = mayWriteBack_
                                 ? "; playing on from the " + std::to_string(values_.size()) +
                                       " keys it holds, saving again at the next change"
                                 : "; it did not read whole: playing on from the " +
                                       std::to_string(values_.size()) +
                                       " keys that did, in memory only, until the next "
                                       "launch tries it again";
    sayTroubleOnce("cannot be used (" + problem.reason + "), the file is left as it is" + plan);
}

void Settings::setAsideAndRebuild(const std::string& reason) {
    fs::path aside;
    if (!moveAside(file_, aside)) {
        playOnFromWhatReads({FileTrouble::Damaged, reason + ", and it cannot be moved aside"});
        return;
    }
    SalvagedStore salvaged = salvageStoreFile(aside);
    // The store never deletes a key: one the good copy has and the damaged file does not was lost.
    std::size_t restored = 0;
    for (auto& [key, value] : salvageStoreFile(goodCopyOf(file_)).values) {
        restored += salvaged.values.try_emplace(key, std::move(value)).second ? 1 : 0;
    }
    const std::size_t kept = salvaged.values.size() - restored;
    values_ = std::move(salvaged.values);
    logWarning("settings store %s is unusable (%s); moved to %s. %zu keys read from it%s, %zu "
               "more restored from the last good copy%s; starting the store again from them",
               file_.c_str(), reason.c_str(), aside.c_str(), kept,
               salvaged.complete ? " (all of it)" : " (not all of it read)", restored,
               salvaged.complete ? "" : ", any other key it held is lost");
    if (startFreshFile()) {
        unsaved_ = keysOf(values_);
        save();
    }
}

bool Settings::startFreshFile() {
    FileProblem problem;
    auto file = SettingsFile::open(file_, problem);
    if (problem.trouble != FileTrouble::None) {
        sayTroubleOnce("cannot be created (" + problem.reason + ")");
        unsaved_ = keysOf(values_);
        return false;
    }
    database_ = std::move(file);
    return true;
}

void Settings::save() {
    if (unsaved_.empty() || (!database_ && !attach())) {
        return;
    }
    FileProblem problem;
    const bool written = database_->write(values_, unsaved_, problem);
    if (database_->hasMoved()) {
        recreateRemovedFile();
        return;
    }
    if (written) {
        unsaved_.clear();
        return;
    }
    sayTroubleOnce("cannot be written (" + problem.reason +
                   "); playing on with what is in memory, saving again at every change");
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
    fs::path aside;
    const bool rebuild = problem.trouble == FileTrouble::Damaged || problem.headerForbidsWriting;
    if (rebuild && moveAside(file_, aside)) {
        logWarning("settings store %s went bad (%s); moved to %s, writing the game's state anew",
                   file_.c_str(), problem.reason.c_str(), aside.c_str());
        unsaved_ = keysOf(values_);
        return startFreshFile();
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
    unsaved_ = keysOf(values_);
    if (startFreshFile()) {
        save();
    }
}

void Settings::sayTroubleOnce(const std::string& what) {
    if (!troubleSaid_) {
        troubleSaid_ = true;
        logWarning("settings store %s %s", file_.c_str(), what.c_str());
    }
}

void Settings::keepGoodCopy() {
    if (!database_ || !unsaved_.empty() || transactionDepth_ > 0) {
        return;
    }
    std::string error;
    if (!database_->copyTo(goodCopyOf(file_), error)) {
        logWarning("settings store %s: cannot keep a good copy (%s)", file_.c_str(), error.c_str());
    }
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
    return std::make_unique<Settings>(file);
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::make_unique<Settings>();
}

} // namespace engine
