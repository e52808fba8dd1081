#include "engine/system/binary_plist_keys.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kMagic = "bplist";
constexpr std::size_t kTrailerSize = 32;
constexpr unsigned kAsciiString = 0x5;
constexpr unsigned kUtf16String = 0x6;
constexpr unsigned kArray = 0xA;
constexpr unsigned kOrderedSet = 0xB;
constexpr unsigned kSet = 0xC;
constexpr unsigned kDictionary = 0xD;
constexpr unsigned kInteger = 0x1;

bool isContainer(unsigned type) {
    return type == kArray || type == kOrderedSet || type == kSet || type == kDictionary;
}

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
        topObject_ = number(trailer + 16, 8).value_or(0);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || !count ||
            !table || *table >= trailer)
            return false;
        tableAt_ = static_cast<std::size_t>(*table);
        objectCount_ = std::min<uint64_t>(*count, (trailer - tableAt_) / offsetSize_);
        return true;
    }

    uint64_t objectCount() const { return objectCount_; }
    uint64_t topObject() const { return topObject_; }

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

    // The references a container holds (a dictionary's keys, then its values); nullopt for an
    // object that is no container or cannot be read.
    struct References {
        std::size_t content;
        std::size_t count;
    };
    std::optional<References> referencesOf(uint64_t index) const {
        const auto at = objectAt(index);
        const auto extent = at ? extentAt(*at) : std::nullopt;
        if (!extent || !isContainer(extent->type))
            return std::nullopt;
        const uint64_t declared = extent->type == kDictionary ? extent->count * 2 : extent->count;
        const std::size_t available =
            (bytes_.size() - std::min(bytes_.size(), extent->content)) / refSize_;
        return References{extent->content,
                          static_cast<std::size_t>(std::min<uint64_t>(declared, available))};
    }

    std::optional<uint64_t> reference(const References& refs, std::size_t i) const {
        return number(refs.content + i * refSize_, refSize_);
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
    uint64_t topObject_ = 0;
};

// Walks the containers below the top object depth first, without recursion, remembering for
// each container walked how deep its contents go and how many objects they come to once every
// shared object is copied where it is referenced (as the library reads them), so that an object
// many containers share is walked once. The walk never holds more than `maxDepth` containers
// open.
class NestingWalk {
public:
    NestingWalk(const BinaryPlist& plist, const BinaryPlistLimits& limits)
        : plist_(plist), maxDepth_(limits.maxDepth), maxObjects_(limits.maxObjects),
          state_(plist.objectCount(), kUnseen), height_(plist.objectCount(), 0),
          size_(plist.objectCount(), 1) {}

    // True when some object lies deeper than the limit, the read list would hold more objects
    // than the limit, or a container holds itself.
    bool exceeded() {
        if (plist_.topObject() >= plist_.objectCount())
            return false;
        if (enter(plist_.topObject()))
            return true;
        while (!open_.empty()) {
            if (step())
                return true;
        }
        return false;
    }

private:
    enum State : uint8_t { kUnseen, kOpen, kDone };
    struct Frame {
        uint64_t object;
        BinaryPlist::References refs;
        std::size_t next = 0;
        std::size_t height = 0; // how many levels of objects lie below this one
        uint64_t size = 1;      // this object and every object below it, shared ones copied
    };

    // Opens a container at the next level, or settles an object that holds nothing. True when
    // this goes past the limit.
    bool enter(uint64_t index) {
        if (open_.size() > maxDepth_)
            return true;
        const auto refs = plist_.referencesOf(index);
        if (!refs) {
            state_[index] = kDone;
            return !open_.empty() && addChild(open_.back(), 0, 1);
        }
        state_[index] = kOpen;
        open_.push_back(Frame{index, *refs});
        return false;
    }

    bool step() {
        Frame& frame = open_.back();
        if (frame.next == frame.refs.count) {
            state_[frame.object] = kDone;
            height_[frame.object] = frame.height;
            size_[frame.object] = frame.size;
            const std::size_t height = frame.height;
            const uint64_t size = frame.size;
            open_.pop_back();
            return !open_.empty() && addChild(open_.back(), height, size);
        }
        const auto child = plist_.reference(frame.refs, frame.next++);
        if (!child || *child >= plist_.objectCount())
            return false;
        switch (state_[*child]) {
        case kOpen:
            return true;
        case kDone:
            return open_.size() + height_[*child] > maxDepth_ ||
                   addChild(frame, height_[*child], size_[*child]);
        default:
            return enter(*child);
        }
    }

    // Counts a settled child into its container; true when the container grows past the limit.
    bool addChild(Frame& parent, std::size_t height, uint64_t size) {
        parent.height = std::max(parent.height, height + 1);
        parent.size += size; // both are at most the limit, so this cannot overflow
        return parent.size > maxObjects_;
    }

    const BinaryPlist& plist_;
    std::size_t maxDepth_;
    uint64_t maxObjects_;
    std::vector<uint8_t> state_;
    std::vector<std::size_t> height_;
    std::vector<uint64_t> size_;
    std::vector<Frame> open_;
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

bool binaryPlistExceedsLimits(std::string_view bytes, const BinaryPlistLimits& limits) {
    BinaryPlist plist(bytes);
    if (!plist.readTrailer())
        return false;
    if (plist.objectCount() > limits.maxObjects)
        return true;
    return NestingWalk(plist, limits).exceeded();
}

} // namespace engine
