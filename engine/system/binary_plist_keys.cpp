#include "engine/system/binary_plist_keys.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace engine {
namespace {

constexpr std::string_view kMagic = "bplist";
constexpr std::size_t kTrailerSize = 32;
constexpr unsigned kAsciiString = 0x5;
constexpr unsigned kUtf16String = 0x6;
constexpr unsigned kDictionary = 0xD;
constexpr unsigned kInteger = 0x1;

// The file's layout, as its trailer gives it.
class BinaryPlist {
public:
    explicit BinaryPlist(std::string_view bytes) : bytes_(bytes) {}

    bool readTrailer() {
        if (bytes_.size() < kMagic.size() + kTrailerSize ||
            bytes_.substr(0, kMagic.size()) != kMagic)
            return false;
        const std::size_t trailer = bytes_.size() - kTrailerSize;
        offsetSize_ = byteAt(trailer + 6);
        refSize_ = byteAt(trailer + 7);
        const auto count = number(trailer + 8, 8);
        const auto table = number(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || !count ||
            !table || *table >= trailer)
            return false;
        tableAt_ = static_cast<std::size_t>(*table);
        objectCount_ = std::min<uint64_t>(*count, (trailer - tableAt_) / offsetSize_);
        return true;
    }

    uint64_t objectCount() const { return objectCount_; }

    std::optional<std::size_t> objectAt(uint64_t index) const {
        if (index >= objectCount_)
            return std::nullopt;
        const auto offset =
            number(tableAt_ + static_cast<std::size_t>(index) * offsetSize_, offsetSize_);
        if (!offset || *offset >= bytes_.size())
            return std::nullopt;
        return static_cast<std::size_t>(*offset);
    }

    // The element count of the object at `at` and where its content begins.
    struct Extent {
        unsigned type;
        uint64_t count;
        std::size_t content;
    };
    std::optional<Extent> extentAt(std::size_t at) const {
        const unsigned marker = byteAt(at);
        Extent extent{marker >> 4, marker & 0x0Fu, at + 1};
        if (extent.count != 0x0F)
            return extent;
        const unsigned sizeMarker = byteAt(at + 1);
        if (at + 1 >= bytes_.size() || (sizeMarker >> 4) != kInteger || (sizeMarker & 0x0Fu) > 3)
            return std::nullopt;
        const std::size_t width = std::size_t{1} << (sizeMarker & 0x0Fu);
        const auto count = number(at + 2, width);
        if (!count)
            return std::nullopt;
        extent.count = *count;
        extent.content = at + 2 + width;
        return extent;
    }

    bool stringHoldsNul(std::size_t at) const {
        const auto extent = extentAt(at);
        if (!extent || (extent->type != kAsciiString && extent->type != kUtf16String))
            return false;
        const std::size_t unit = extent->type == kAsciiString ? 1 : 2;
        const std::size_t available =
            (bytes_.size() - std::min(bytes_.size(), extent->content)) / unit;
        const std::size_t length =
            static_cast<std::size_t>(std::min<uint64_t>(extent->count, available));
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t first = extent->content + i * unit;
            if (byteAt(first) == 0 && (unit == 1 || byteAt(first + 1) == 0))
                return true;
        }
        return false;
    }

    bool dictionaryHasKeyWithNul(std::size_t at) const {
        const auto extent = extentAt(at);
        if (!extent || extent->type != kDictionary)
            return false;
        const std::size_t available =
            (bytes_.size() - std::min(bytes_.size(), extent->content)) / refSize_;
        const std::size_t keys =
            static_cast<std::size_t>(std::min<uint64_t>(extent->count, available));
        for (std::size_t i = 0; i < keys; ++i) {
            const auto ref = number(extent->content + i * refSize_, refSize_);
            const auto key = ref ? objectAt(*ref) : std::nullopt;
            if (key && stringHoldsNul(*key))
                return true;
        }
        return false;
    }

private:
    unsigned byteAt(std::size_t at) const {
        return at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0u;
    }

    // A big-endian unsigned number of `width` bytes at `at`; nullopt past the end.
    std::optional<uint64_t> number(std::size_t at, std::size_t width) const {
        if (at > bytes_.size() || bytes_.size() - at < width)
            return std::nullopt;
        uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value = (value << 8) | byteAt(at + i);
        return value;
    }

    std::string_view bytes_;
    std::size_t offsetSize_ = 0;
    std::size_t refSize_ = 0;
    std::size_t tableAt_ = 0;
    uint64_t objectCount_ = 0;
};

} // namespace

bool binaryPlistHasKeyWithNul(std::string_view bytes) {
    BinaryPlist plist(bytes);
    if (!plist.readTrailer())
        return false;
    // Each object once, however many entries of the offset table point at it.
    std::unordered_set<std::size_t> seen;
    for (uint64_t index = 0; index < plist.objectCount(); ++index) {
        const auto at = plist.objectAt(index);
        if (at && seen.insert(*at).second && plist.dictionaryHasKeyWithNul(*at))
            return true;
    }
    return false;
}

} // namespace engine
