#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDictionary = std::map<std::string, PlistValue>;

// A property-list value: dictionary, array, string, integer, real, boolean.
class PlistValue {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, PlistArray,
                                 PlistDictionary>;

    PlistValue() = default;
    PlistValue(Storage storage) : storage_(std::move(storage)) {}

    bool isDictionary() const { return std::holds_alternative<PlistDictionary>(storage_); }
    bool isArray() const { return std::holds_alternative<PlistArray>(storage_); }
    bool isString() const { return std::holds_alternative<std::string>(storage_); }
    bool isNumber() const;

    // Member of a dictionary; nullptr when this is no dictionary or the key is absent.
    const PlistValue* find(const std::string& key) const;
    // Element count of a dictionary or array; 0 otherwise.
    std::size_t count() const;

    // Conversions with a fallback: numbers convert between each other, and a string holding a
    // number converts to it (plists written by hand often keep numbers as strings).
    std::string asString(const std::string& fallback = {}) const;
    int64_t asInt(int64_t fallback = 0) const;
    double asReal(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;

    bool operator==(const PlistValue& other) const = default;

    const Storage& storage() const { return storage_; }
    Storage& storage() { return storage_; }

private:
    Storage storage_;
};

// The largest property-list file read; the game's own are a few kilobytes.
inline constexpr std::size_t kMaxPlistFileBytes = 4 * 1024 * 1024;

// Loads an XML or binary plist file; nullopt (with a warning) when missing, malformed or larger
// than kMaxPlistFileBytes.
std::optional<PlistValue> loadPlist(const std::filesystem::path& file);
// Parses plist text or bytes; nullopt when malformed, and for a binary list of more than 65,536
// objects or with containers nested more than 256 deep, binary or XML.
std::optional<PlistValue> parsePlist(const std::string& bytes);
// Writes `value` as an XML plist; false (with a warning) on failure.
bool writePlist(const PlistValue& value, const std::filesystem::path& file);

} // namespace engine
