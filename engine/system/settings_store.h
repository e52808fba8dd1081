#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One stored value with the type it was written with.
// Integers are kept in 64 bits (a 32-bit one written by an older game reads as it is).
using StoredValue = std::variant<bool, int64_t, float, std::string>;

struct StoredEntry {
    std::string key;
    StoredValue value;
};

// The persistent key-value settings store: typed get/set by string key, explicit flush.
// Absent keys read as false, 0, 0.0f or "". Reading a key with another type than it was written
// with converts as a string store would (int "1" reads as bool true, a non-numeric string as 0).
// Backed by an embedded, crash-safe database in the writable directory: a set that has returned
// survives the process being killed right after it (inside a Transaction: once it has ended).
// Reads are answered from memory: a read returns what the last set in this process stored
// (another process writing the same file is not seen until the next open).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool getBool(std::string_view key) const = 0;
    // An integer beyond 32 bits reads here clamped to the 32-bit range; getInt64 reads it whole.
    virtual int32_t getInt(std::string_view key) const = 0;
    virtual int64_t getInt64(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual bool contains(std::string_view key) const = 0;

    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setInt64(std::string_view key, int64_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // Removes the key (it reads as absent again), committed as a set is. A key removed is not
    // missed by the checks that a store holds every key its last good copy holds.
    virtual void remove(std::string_view key) = 0;

    // Makes every earlier set durable. (The database store commits each set as it happens, so
    // for it this has nothing left to do; inside a Transaction the sets wait for its end.)
    virtual void flush() = 0;

    // Keeps a copy of the store as it is now to fall back on should the file be damaged later;
    // called when the game goes to the background (and by the database store on a clean close).
    // Only a store read whole at launch replaces the copy, so the copy never holds less.
    virtual void keepGoodCopy() {}

    // Every stored key, sorted by key.
    virtual std::vector<StoredEntry> entries() const = 0;

    // What the player is to be told about the saved game ("Your progress could not be saved:
    // ..." or "Your saved game was damaged; it was restored from ..."), once: empty when all is
    // well or it was taken already.
    virtual std::string takePlayerNotice() { return {}; }

    // The saved game's state, for dumps and tools.
    struct State {
        bool saving = true;       // every change so far is in the file
        std::string trouble;      // what stands in the way, as said in the log
        std::string restoredFrom; // where a damaged or missing store was restored from
    };
    virtual State state() const { return {}; }

    // Groups the sets made while it lives into one commit: when the process dies before the
    // outermost scope ends, none of them is in the file; after it, all are. Scopes nest (an inner
    // one only joins the outer one), and reads inside see the sets made so far.
    class Transaction {
    public:
        explicit Transaction(SettingsStore& store) : store_(store) { store_.beginTransaction(); }
        ~Transaction() { store_.commitTransaction(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SettingsStore& store_;
    };

    // The two ends of a Transaction; calls pair up and nest. Prefer the scope object.
    virtual void beginTransaction() = 0;
    virtual void commitTransaction() = 0;

    // Opens (or creates) the store in `file` (a symbolic link to a store is followed). A file
    // that is really damaged (not a database, damaged pages, a failed integrity check, no
    // settings table, a table that lacks keys the last good copy holds) or missing beside a good
    // copy is moved aside (its name gains a timestamp) and the store starts again from every key
    // that still reads from it, with the keys that did not taken from the last good copy; the
    // new store is written under another name and moved into place only once whole, and nothing
    // is deleted. Any other trouble (no space, no file descriptors, a file or folder that cannot
    // be written) leaves the file where it is: the game plays on from what reads, says so once,
    // and tries the file again at every change and at the next launch. A file or folder that
    // cannot be read at all is never written during that run.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    // A store that lives only in memory (tests, tools).
    static std::unique_ptr<SettingsStore> inMemory();
};

} // namespace engine
