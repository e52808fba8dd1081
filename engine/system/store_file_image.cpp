#include "engine/system/store_file_image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDatabaseHeaderSize = 100;
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr uint32_t kLogMagicLittleEndianSums = 0x377f0682;
constexpr uint32_t kLogMagicBigEndianSums = 0x377f0683;

// The whole file; `unreadable` is set when it exists but could not be read.
std::string readWhole(const fs::path& file, bool& found, bool& unreadable) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        // A file that cannot even be looked at (a folder that cannot be entered) is not absent.
        const bool absent = !error || error == std::errc::no_such_file_or_directory ||
                            error == std::errc::not_a_directory;
        unreadable = unreadable || !absent;
        found = found || !absent;
        return {};
    }
    found = true;
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    unreadable = unreadable || !in.is_open() || in.bad();
    return bytes;
}

uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the unsigned cast a byte of 0x80 or more could sign-extend and overwrite the
        // higher bytes. Callers make sure four bytes exist at `at`.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void putBigEndian32(std::string& bytes, std::size_t at, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + 3 - i] = static_cast<char>(value & 0xff);
        value >>= 8;
    }
}

uint32_t littleEndian32(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

bool validPageSize(uint32_t size) {
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, but 1000 & 999 is
    // 992. The lower bound also keeps out 0.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The log's running checksum over 8-byte steps, read in the byte order the log's magic names.
struct LogChecksum {
    uint32_t first = 0;
    uint32_t second = 0;
    bool bigEndianWords = true;

    void add(const std::string& bytes, std::size_t at, std::size_t length) {
        for (std::size_t i = at; i + 8 <= at + length; i += 8) {
            const uint32_t a = bigEndianWords ? bigEndian32(bytes, i) : littleEndian32(bytes, i);
            const uint32_t b =
                bigEndianWords ? bigEndian32(bytes, i + 4) : littleEndian32(bytes, i + 4);
            first += a + second;
            // Uses the `first` just updated, so order matters: from zero, words 1, 2 give (1, 2),
            // then 3, 4 give (6, 12). Overflow wraps as the format expects.
            second += b + first;
        }
    }
    bool matches(const std::string& bytes, std::size_t at) const {
        // The stored sums are big-endian whichever word order the magic selects.
        return bigEndian32(bytes, at) == first && bigEndian32(bytes, at + 4) == second;
    }
};

struct CommittedLog {
    uint32_t pageSize = 0;
    uint32_t pagesAfter = 0; // the database's size in pages after the last commit
    std::map<uint32_t, std::string> pages;
    bool cutShort = false;
    int commitsCutOff = 0; // commits of this log at or past a frame whose checksum failed
};

// Commit frames of this log's generation (its salt) from `at` on: transactions that were
// committed whole but lie beyond damage, where no reader can reach them.
int commitFramesFrom(const std::string& log, std::size_t at, uint32_t pageSize) {
    int commits = 0;
    for (; at + kFrameHeaderSize + pageSize <= log.size(); at += kFrameHeaderSize + pageSize) {
        if (log.compare(at + 8, 8, log, 16, 8) == 0 && bigEndian32(log, at + 4) != 0) {
            ++commits;
        }
    }
    return commits;
}

// The pages of every transaction the log holds whole; a frame whose salt or checksum does not
// follow on ends the log, as it does for SQLite's own recovery.
CommittedLog readCommittedLog(const std::string& log) {
    CommittedLog out;
    if (log.size() < kLogHeaderSize) {
        return out;
    }
    const uint32_t magic = bigEndian32(log, 0);
    const uint32_t pageSize = bigEndian32(log, 8);
    if ((magic != kLogMagicLittleEndianSums && magic != kLogMagicBigEndianSums) ||
        !validPageSize(pageSize)) {
        return out;
    }
    LogChecksum sum;
    sum.bigEndianWords = (magic & 1) != 0;
    sum.add(log, 0, 24);
    if (!sum.matches(log, 24)) {
        return out;
    }
    out.pageSize = pageSize;
    std::map<uint32_t, std::string> pending;
    std::size_t at = kLogHeaderSize;
    for (; at + kFrameHeaderSize + pageSize <= log.size(); at += kFrameHeaderSize + pageSize) {
        if (log.compare(at + 8, 8, log, 16, 8) != 0) {
            break; // another generation's salt: an old frame past the end of this log
        }
        sum.add(log, at, 8);
        sum.add(log, at + kFrameHeaderSize, pageSize);
        if (!sum.matches(log, at + 16)) {
            out.commitsCutOff = commitFramesFrom(log, at, pageSize);
            break;
        }
        const uint32_t page = bigEndian32(log, at);
        pending[page] = log.substr(at + kFrameHeaderSize, pageSize);
        const uint32_t pagesAfterCommit = bigEndian32(log, at + 4);
        if (pagesAfterCommit != 0) {
            for (auto& [number, bytes] : pending) {
                out.pages[number] = std::move(bytes);
            }
            pending.clear();
            out.pagesAfter = pagesAfterCommit;
        }
    }
    out.cutShort = !pending.empty() || at < log.size();
    return out;
}

} // namespace

uint32_t imagePageSize(const std::string& image) {
    if (image.size() < kDatabaseHeaderSize || image.compare(0, 16, "SQLite format 3\0", 16) != 0) {
        return 0;
    }
    const auto stored = static_cast<uint32_t>((static_cast<unsigned char>(image[16]) << 8) |
                                              static_cast<unsigned char>(image[17]));
    // 65536 does not fit the two-byte field, so the format stores it as 1.
    const uint32_t size = stored == 1 ? 65536 : stored;
    return validPageSize(size) ? size : 0;
}

void settleImageHeader(std::string& image) {
    const uint32_t pageSize = imagePageSize(image);
    if (pageSize == 0) {
        return;
    }
    image[18] = 1; // read and written without a log from here on
    image[19] = 1;
    // The division drops a partial last page: 10000 bytes of 4096-byte pages count as 2.
    putBigEndian32(image, 28, static_cast<uint32_t>(image.size() / pageSize));
    // SQLite trusts the page count only when this field equals the change counter at offset 24.
    std::memcpy(image.data() + 92, image.data() + 24, 4); // says the page count is current
}

namespace {

// The base's bytes when the log's pages may be laid over them; empty (with the reason) when not.
std::string usableBase(const fs::path& base, const CommittedLog& log, std::string& refused) {
    bool found = false;
    bool unreadable = false;
    std::string bytes = readWhole(base, found, unreadable);
    if (!found || unreadable || bytes.empty()) {
        refused = "there is no readable good copy to lay it over";
    } else if (imagePageSize(bytes) != log.pageSize) {
        refused = "the good copy's page size is not the log's";
    } else {
        return bytes;
    }
    return {};
}

} // namespace

StoreFileImage readStoreFileImage(const fs::path& file, const fs::path& base) {
    StoreFileImage out;
    out.bytes = readWhole(file, out.fileFound, out.unreadable);
    fs::path logFile = file;
    logFile += "-wal";
    const CommittedLog log = readCommittedLog(readWhole(logFile, out.fileFound, out.unreadable));
    out.logCutShort = log.cutShort;
    out.logCommitsCutOff = log.commitsCutOff;
    if (out.bytes.empty() && log.pagesAfter != 0 && !base.empty()) {
        out.bytes = usableBase(base, log, out.baseRefused);
        out.onBase = !out.bytes.empty();
    }
    const uint32_t filePageSize = imagePageSize(out.bytes);
    const bool logFits = log.pagesAfter != 0 && (filePageSize == 0 || filePageSize == log.pageSize);
    if (logFits) {
        out.bytes.resize(static_cast<std::size_t>(log.pagesAfter) * log.pageSize, '\0');
        for (const auto& [number, bytes] : log.pages) {
            if (number >= 1 && number <= log.pagesAfter) {
                out.bytes.replace(static_cast<std::size_t>(number - 1) * log.pageSize, log.pageSize,
                                  bytes);
                ++out.pagesFromLog;
            }
        }
    }
    out.pageSize = filePageSize != 0 ? filePageSize : log.pageSize;
    settleImageHeader(out.bytes);
    return out;
}

} // namespace engine
