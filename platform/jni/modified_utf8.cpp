/*
 * Converts text in both directions between standard UTF-8 and the forms the JVM uses. Each
 * direction reads one unit or code point at a time through a reader that checks the bytes and
 * moves the position on only when it succeeds. The first malformed sequence ends the conversion
 * with nullopt, so no partial text is returned. Empty input gives an empty string, not nullopt.
 */
#include "platform/jni/modified_utf8.h"

#include <cstdint>

namespace platform::jni {
namespace {

// Continuation bytes have the form 10xxxxxx, so the top two bits decide.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// One UTF-16 unit of modified UTF-8 (one to three bytes) at `at`, which moves past it.
// Only the shortest form of each unit is accepted, and U+0000 is refused in both of its forms.
std::optional<char32_t> readUnit(std::string_view bytes, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const std::size_t left = bytes.size() - at;
    const unsigned char lead = byte(0);
    if (lead >= 0x01 && lead <= 0x7F) {
        at += 1;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0 && left >= 2 && isContinuation(byte(1))) {
        // The lead byte gives five bits and the next one six: C3 A9 becomes (3 << 6) | 0x29 =
        // 0xE9.
        const char32_t unit = (char32_t{lead & 0x1Fu} << 6) | (byte(1) & 0x3Fu);
        if (unit < 0x80) {
            return std::nullopt; // overlong, or the two-byte U+0000
        }
        at += 2;
        return unit;
    }
    if ((lead & 0xF0) == 0xE0 && left >= 3 && isContinuation(byte(1)) && isContinuation(byte(2))) {
        const char32_t unit =
            (char32_t{lead & 0x0Fu} << 12) | (char32_t{byte(1) & 0x3Fu} << 6) | (byte(2) & 0x3Fu);
        // Values below 0x800 fit in two bytes, so a three-byte form such as E0 81 81 for U+0041 is
        // refused.
        if (unit < 0x800) {
            return std::nullopt;
        }
        at += 3;
        return unit;
    }
    return std::nullopt; // a raw zero byte, a stray continuation, a four-byte form, a cut-off unit
}

// Expects a valid code point: the caller has already joined surrogate pairs and refused lone
// surrogates, so neither is checked here.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One code point of standard UTF-8 at `at`, which moves past it; nullopt when malformed.
std::optional<char32_t> readCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // smallest is the lowest code that needs this length; the check after the loop uses it to
        // refuse overlong forms.
        length = 2, code = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // This must come before the loop, which would otherwise read past the end of a cut-off
    // sequence.
    if (left < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return std::nullopt;
        }
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // Surrogates are refused because they are not code points: ED A0 80 decodes to 0xD800 and
    // fails here.
    if (code < smallest || code > 0x10FFFF || isHighSurrogate(code) || isLowSurrogate(code)) {
        return std::nullopt;
    }
    at += length;
    return code;
}

} // namespace

std::optional<std::string> decodeModifiedUtf8(std::string_view bytes) {
    std::string out;
    // The output is never longer than the input: a surrogate pair shrinks from six bytes to four
    // and other units keep their length.
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto unit = readUnit(bytes, at);
        if (!unit || isLowSurrogate(*unit)) {
            return std::nullopt;
        }
        if (!isHighSurrogate(*unit)) {
            appendUtf8(out, *unit);
            continue;
        }
        // The second half must follow at once. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        const auto low = at < bytes.size() ? readUnit(bytes, at) : std::nullopt;
        if (!low || !isLowSurrogate(*low)) {
            return std::nullopt;
        }
        appendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
    }
    return out;
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto code = readCodePoint(text, at);
        if (!code) {
            return std::nullopt;
        }
        if (*code < 0x10000) {
            out += static_cast<char16_t>(*code);
        } else {
            // The offset has twenty bits, ten for each surrogate: U+1F600 gives 0xF600, split into
            // 0x3D and 0x200, hence D83D DE00.
            const char32_t offset = *code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

} // namespace platform::jni
