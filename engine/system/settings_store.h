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

    // Makes every earlier set durable. (The database store commits each set as it happens, so
    // for it this has nothing left to do; inside a Transaction the sets wait for its end.)
    virtual void flush() = 0;

    // Keeps a copy of the store as it is now to fall back on should the file be damaged later;
    // called when the game goes to the background (and by the database store on a clean close).
    virtual void keepGoodCopy() {}

    // Every stored key, sorted by key.
    virtual std::vector<StoredEntry> entries() const = 0;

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

    // Opens (or creates) the store in `file`. A file that is really damaged (not a database,
    // damaged pages, a failed integrity check) is moved aside (its name gains a timestamp) and
    // the store starts again from every key that still reads from it, with the keys that did not
    // taken from the last good copy; nothing is deleted. Any other trouble (no space, no file
    // descriptors, a file or folder that cannot be written) leaves the file where it is: the game
    // plays on from what reads, says so once, and tries the file again at every change and at
    // the next launch.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    // A store that lives only in memory (tests, tools).
    static std::unique_ptr<SettingsStore> inMemory();
};

} // namespace engine
