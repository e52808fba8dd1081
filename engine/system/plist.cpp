/*
 * Reads XML or binary property lists into PlistValue trees, writes such trees as XML and converts
 * between scalar kinds. Loading goes from loadPlist(), which reads a bounded number of bytes, to
 * parsePlist(), which checks the raw bytes before the library parses them, and then to fromNode(),
 * which copies the library's tree recursively. Writing runs the other way: toNode() builds a
 * library tree, whose XML goes to a temporary file that is renamed over the target. Either
 * direction is all or nothing: one value that cannot be converted fails the whole list.
 */
#include "engine/system/plist.h"

#include "engine/system/binary_plist_keys.h"
#include "engine/system/log.h"
#include "engine/system/real_text.h"
#include "engine/system/xml_plist_depth.h"

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Deeper nesting than any real property list; stops runaway recursion on hostile input.
constexpr int kMaxDepth = 256;
// More objects than any of the game's files holds: the reader library allocates per object.
constexpr uint64_t kMaxBinaryObjects = 65536;
// Seconds from the Unix epoch to the property-list epoch (2001-01-01 00:00:00 UTC).
constexpr int64_t kPlistEpochOffset = 978307200;

// Frees a node together with its children, so a handle must hold only a root or a node not yet
// given to a parent.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistHandle = std::unique_ptr<void, PlistDeleter>;

// Drops leading blanks and then one plus sign, which std::from_chars does not accept: " +12"
// becomes "12".
std::string_view trimLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r')) {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

// NaN counts as no number, so callers get their fallback and truncatedToInt() is not handed one by
// parseInt().
std::optional<double> parseReal(std::string_view text) {
    text = trimLeft(text);
    double value = 0.0;
    const auto [end, error] = readReal(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || std::isnan(value)) {
        return std::nullopt;
    }
    return value;
}

// Toward zero, held at the ends of the range. (2^63 itself is out of range, and it is the
// double nearest to the largest integer.)
int64_t truncatedToInt(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (value >= kTwoTo63) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -kTwoTo63) {
        return std::numeric_limits<int64_t>::min();
    }
    // Only values from -2^63 up to just below 2^63 may get here, where the cast is defined; -1.9
    // becomes -1. NaN would pass both tests above, so callers rule it out first.
    return static_cast<int64_t>(value);
}

std::optional<int64_t> parseInt(std::string_view text) {
    const std::string_view trimmed = trimLeft(text);
    int64_t value = 0;
    const auto [end, error] =
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // from_chars stops at the first character it cannot use: for "1.5" it yields 1 and stops at
    // the dot, so wholeText is false and the text goes on to parseReal() and comes out as 1. An
    // integer too large for int64_t also goes that way and is held at the end of the range.
    const bool wholeText = end == trimmed.data() + trimmed.size();
    if (error == std::errc() && wholeText) {
        return value;
    }
    // "1.5", "2e3" and the like: through the real number.
    if (const auto real = parseReal(text)) {
        return truncatedToInt(*real);
    }
    return std::nullopt;
}

// Only the characters of a are lowered, so b must be given in lower case. The four-iterator
// std::equal also compares lengths, so a mere prefix does not match.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == y;
    });
}

// Gives a date as UTC text, dropping the microseconds: 0 seconds becomes "2001-01-01T00:00:00Z".
// From then on it is a plain string, and writePlist() writes it as one.
std::string dateText(plist_t node) {
    int32_t seconds = 0;
    int32_t micros = 0;
    plist_get_date_val(node, &seconds, &micros);
    // The offset is 64 bits wide, so the sum is too and cannot overflow the 32-bit seconds.
    const std::time_t unixSeconds = static_cast<std::time_t>(seconds + kPlistEpochOffset);
    std::tm fields{};
    gmtime_r(&unixSeconds, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &fields);
    return text;
}

std::string takeString(char* text) {
    std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

// Builds the value in place; going through a temporary Storage trips a false
// maybe-uninitialized warning in GCC 12 at -O2.
template <typename T> PlistValue makeValue(T&& content) {
    PlistValue value;
    value.storage().emplace<std::decay_t<T>>(std::forward<T>(content));
    return value;
}

std::optional<PlistValue> fromNode(plist_t node, int depth);

std::optional<PlistValue> fromDictionary(plist_t node, int depth) {
    PlistDictionary dictionary;
    // The iterator is plain allocated memory without a handle, so each way out of the loop has to
    // free it.
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        // The key is a fresh copy this code must free; the item still belongs to the dictionary
        // and must not be freed.
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        if (item == nullptr) {
            std::free(key);
            break;
        }
        std::string name = takeString(key);
        auto value = fromNode(item, depth + 1);
        if (!value) {
            std::free(iter);
            return std::nullopt;
        }
        dictionary.insert_or_assign(std::move(name), std::move(*value));
    }
    std::free(iter);
    return makeValue(std::move(dictionary));
}

std::optional<PlistValue> fromArray(plist_t node, int depth) {
    PlistArray array;
    const uint32_t size = plist_array_get_size(node);
    array.reserve(size);
    // Walked with the library's iterator: looking elements up by index takes time in
    // proportion to the index.
    plist_array_iter iterator = nullptr;
    plist_array_new_iter(node, &iterator);
    for (uint32_t i = 0; i < size; ++i) {
        plist_t item = nullptr;
        plist_array_next_item(node, iterator, &item);
        auto value = fromNode(item, depth + 1);
        if (!value) {
            std::free(iterator);
            return std::nullopt;
        }
        array.push_back(std::move(*value));
    }
    std::free(iterator);
    return makeValue(std::move(array));
}

std::optional<PlistValue> fromScalar(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return PlistValue(value != 0);
    }
    case PLIST_UINT:
    case PLIST_UID: {
        uint64_t value = 0;
        if (plist_get_node_type(node) == PLIST_UINT) {
            plist_get_uint_val(node, &value);
        } else {
            plist_get_uid_val(node, &value);
        }
        return PlistValue(static_cast<int64_t>(value)); // negative integers come back as such
    }
    case PLIST_REAL: {
        double value = 0.0;
        plist_get_real_val(node, &value);
        return PlistValue(value);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        return PlistValue(std::string(text != nullptr ? text : "", length));
    }
    case PLIST_DATA: {
        // Raw data shares the string alternative, so isString() is true for it. Copying by length
        // keeps embedded NUL bytes.
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        return PlistValue(std::string(bytes != nullptr ? bytes : "", length));
    }
    case PLIST_DATE:
        return PlistValue(dateText(node));
    // A kind without a case here fails the whole list; it is not skipped.
    default:
        return std::nullopt;
    }
}

std::optional<PlistValue> fromNode(plist_t node, int depth) {
    // The root is at depth 0, so 256 is the last depth accepted. A null node, which is what a
    // failed parse leaves, also ends here.
    if (node == nullptr || depth > kMaxDepth) {
        return std::nullopt;
    }
    switch (plist_get_node_type(node)) {
    case PLIST_DICT:
        return fromDictionary(node, depth);
    case PLIST_ARRAY:
        return fromArray(node, depth);
    default:
        return fromScalar(node);
    }
}

PlistHandle toNode(const PlistValue& value, int depth);

PlistHandle toDictionary(const PlistDictionary& dictionary, int depth) {
    PlistHandle node(plist_new_dict());
    for (const auto& [key, member] : dictionary) {
        PlistHandle item = toNode(member, depth + 1);
        if (!item) {
            return nullptr;
        }
        // The parent takes over the item, so release() keeps the handle from freeing it a second
        // time.
        plist_dict_set_item(node.get(), key.c_str(), item.release());
    }
    return node;
}

PlistHandle toArray(const PlistArray& array, int depth) {
    PlistHandle node(plist_new_array());
    for (const auto& element : array) {
        PlistHandle item = toNode(element, depth + 1);
        if (!item) {
            return nullptr;
        }
        plist_array_append_item(node.get(), item.release());
    }
    return node;
}

// Fails for an empty value and beyond the depth fromNode() accepts, so a tree is not written with
// deeper nesting than can be read back.
PlistHandle toNode(const PlistValue& value, int depth) {
    if (depth > kMaxDepth) {
        return nullptr;
    }
    const auto& storage = value.storage();
    if (const auto* b = std::get_if<bool>(&storage)) {
        return PlistHandle(plist_new_bool(*b ? 1 : 0));
    }
    if (const auto* i = std::get_if<int64_t>(&storage)) {
        return PlistHandle(plist_new_uint(static_cast<uint64_t>(*i)));
    }
    if (const auto* r = std::get_if<double>(&storage)) {
        return PlistHandle(plist_new_real(*r));
    }
    if (const auto* s = std::get_if<std::string>(&storage)) {
        return PlistHandle(plist_new_string(s->c_str()));
    }
    if (const auto* a = std::get_if<PlistArray>(&storage)) {
        return toArray(*a, depth);
    }
    if (const auto* d = std::get_if<PlistDictionary>(&storage)) {
        return toDictionary(*d, depth);
    }
    return nullptr; // an empty value has no property-list form
}

// std::to_chars gives the shortest text that reads back as the same double and ignores the locale:
// 0.5 gives "0.5" and 3.0 gives "3".
std::string numberText(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

bool PlistValue::isNumber() const {
    return std::holds_alternative<int64_t>(storage_) || std::holds_alternative<double>(storage_);
}

// The pointer leads into this value's own dictionary; it must not be used once that member is
// removed or the value is replaced or destroyed.
const PlistValue* PlistValue::find(const std::string& key) const {
    const auto* dictionary = std::get_if<PlistDictionary>(&storage_);
    if (dictionary == nullptr) {
        return nullptr;
    }
    const auto it = dictionary->find(key);
    return it == dictionary->end() ? nullptr : &it->second;
}

std::size_t PlistValue::count() const {
    if (const auto* dictionary = std::get_if<PlistDictionary>(&storage_)) {
        return dictionary->size();
    }
    if (const auto* array = std::get_if<PlistArray>(&storage_)) {
        return array->size();
    }
    return 0;
}

std::string PlistValue::asString(const std::string& fallback) const {
    if (const auto* s = std::get_if<std::string>(&storage_)) {
        return *s;
    }
    if (const auto* i = std::get_if<int64_t>(&storage_)) {
        return std::to_string(*i);
    }
    if (const auto* r = std::get_if<double>(&storage_)) {
        return numberText(*r);
    }
    if (const auto* b = std::get_if<bool>(&storage_)) {
        return *b ? "true" : "false";
    }
    return fallback;
}

int64_t PlistValue::asInt(int64_t fallback) const {
    if (const auto* i = std::get_if<int64_t>(&storage_)) {
        return *i;
    }
    if (const auto* r = std::get_if<double>(&storage_)) {
        if (std::isnan(*r)) {
            return fallback;
        }
        return truncatedToInt(*r);
    }
    if (const auto* b = std::get_if<bool>(&storage_)) {
        return *b ? 1 : 0;
    }
    if (const auto* s = std::get_if<std::string>(&storage_)) {
        return parseInt(*s).value_or(fallback);
    }
    return fallback;
}

double PlistValue::asReal(double fallback) const {
    if (const auto* r = std::get_if<double>(&storage_)) {
        return *r;
    }
    if (const auto* i = std::get_if<int64_t>(&storage_)) {
        return static_cast<double>(*i);
    }
    if (const auto* b = std::get_if<bool>(&storage_)) {
        return *b ? 1.0 : 0.0;
    }
    if (const auto* s = std::get_if<std::string>(&storage_)) {
        return parseReal(*s).value_or(fallback);
    }
    return fallback;
}

bool PlistValue::asBool(bool fallback) const {
    if (const auto* b = std::get_if<bool>(&storage_)) {
        return *b;
    }
    // isNumber() has ruled out the kinds for which asReal() would use its fallback, so a number is
    // false only when it is zero.
    if (isNumber()) {
        return asReal() != 0.0;
    }
    if (const auto* s = std::get_if<std::string>(&storage_)) {
        // Words are tried first, then a number: "Yes" is true, "0" is false and "0.5" is true.
        // Text that is neither gives the fallback.
        const std::string_view text = trimLeft(*s);
        if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes")) {
            return true;
        }
        if (equalsIgnoringCase(text, "false") || equalsIgnoringCase(text, "no")) {
            return false;
        }
        if (const auto real = parseReal(text)) {
            return *real != 0.0;
        }
    }
    return fallback;
}

namespace {

// The library reads anything that is not a binary list as XML. Its elements nest as the
// binary list's objects do, inside the <plist> element and around each value's own element.
bool xmlNestedTooDeep(const std::string& bytes) {
    constexpr std::string_view kBinaryMagic = "bplist00";
    // Binary lists are left to binaryPlistExceedsLimits(). For XML, the root value has depth 0, so
    // one at the allowed depth 256 is the 257th nested element, and the enclosing <plist> makes
    // 258, which is kMaxDepth + 2.
    return std::string_view(bytes).substr(0, kBinaryMagic.size()) != kBinaryMagic &&
           xmlNestingExceeds(bytes, kMaxDepth + 2);
}

} // namespace

std::optional<PlistValue> parsePlist(const std::string& bytes) {
    // These tests look at the raw bytes because the library builds its whole tree before
    // fromNode() can check the depth. The size test also keeps the cast to uint32_t below from
    // cutting off the length.
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max() ||
        binaryPlistExceedsLimits(bytes, {.maxDepth = kMaxDepth, .maxObjects = kMaxBinaryObjects}) ||
        binaryPlistHasKeyWithNul(bytes) || xmlNestedTooDeep(bytes)) {
        return std::nullopt;
    }
    plist_t root = nullptr;
    // The result code is not needed: root stays null when parsing fails, and fromNode() turns that
    // into nullopt.
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    const PlistHandle handle(root);
    return fromNode(root, 0);
}

namespace {

// Up to `limit` bytes of the stream: a file without an end (a device, a pipe) is read only until
// it is known to be too large.
std::string readAtMost(std::istream& in, std::size_t limit) {
    std::string bytes;
    char chunk[64 * 1024];
    while (bytes.size() < limit && in) {
        // The last chunk is cut to fit: with a limit of 4,194,305, 64 full chunks are followed by
        // a read of one byte.
        const std::size_t wanted = std::min(sizeof chunk, limit - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(wanted));
        // A read that meets the end of the file puts the stream in a failed state, which ends the
        // loop, but gcount() still tells how many bytes arrived.
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

} // namespace

std::optional<PlistValue> loadPlist(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logWarning("cannot read property list %s", file.c_str());
        return std::nullopt;
    }
    // One byte beyond the limit is enough to tell a file of exactly the allowed size from a larger
    // one.
    const auto bytes = readAtMost(in, kMaxPlistFileBytes + 1);
    if (bytes.size() > kMaxPlistFileBytes) {
        logWarning("property list %s is larger than %zu bytes; not read", file.c_str(),
                   kMaxPlistFileBytes);
        return std::nullopt;
    }
    auto value = parsePlist(bytes);
    if (!value) {
        logWarning("malformed property list %s", file.c_str());
    }
    return value;
}

bool writePlist(const PlistValue& value, const fs::path& file) {
    // The tree is built before the disk is touched, so a value that cannot be converted leaves an
    // existing file as it was.
    const PlistHandle root = toNode(value, 0);
    if (!root) {
        logWarning("cannot write property list %s: value has no property-list form", file.c_str());
        return false;
    }
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    const std::string text(xml != nullptr ? xml : "", length);
    plist_to_xml_free(xml);

    // Written beside the target and renamed over it, so a reader never sees half a file.
    fs::path temporary = file;
    // Added to the full name, so "a.plist" gives "a.plist.tmp" in the same folder; the rename then
    // stays within one directory.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a full disk shows up in the test below and not after the
        // rename.
        out.close();
        if (!out) {
            logWarning("cannot write property list %s", file.c_str());
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) {
        // The message is logged before the clean-up because remove() overwrites error.
        logWarning("cannot write property list %s: %s", file.c_str(), error.message().c_str());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace engine
