// The text conversions between the JVM's modified UTF-8, UTF-8 and UTF-16.
#include <gtest/gtest.h>

#include "platform/jni/modified_utf8.h"

namespace {

using platform::jni::decodeModifiedUtf8;
using platform::jni::utf8ToUtf16;

// An empty optional means the text must be refused, which keeps refusal apart from an empty
// result.
struct DecodeCase {
    const char* label;
    std::string modified;
    std::optional<std::string> utf8;
};

TEST(ModifiedUtf8, DecodesWellFormedTextAndRefusesTheRest) {
    // The pair D83C DFB2 gives 0x10000 + (0x3C << 10) + 0x3B2 = 0x1F3B2. Both overlong rows would
    // decode to 0x41, the letter A, if their length were not checked. Strings with a zero byte
    // need an explicit length, as a plain literal would end at the zero, and "a" stands in a
    // literal of its own where a hex escape before it would swallow it as a digit.
    const DecodeCase cases[] = {
        {"empty", "", ""},
        {"ASCII", "com.example", "com.example"},
        {"two bytes", "\xC3\xA9", "\xC3\xA9"},
        {"three bytes", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        // U+1F3B2 as the surrogates D83C DFB2, three bytes each.
        {"a surrogate pair", "\xED\xA0\xBC\xED\xBE\xB2", "\xF0\x9F\x8E\xB2"},
        {"a lone high surrogate", "a\xED\xA0\xBC", std::nullopt},
        {"a high surrogate before text",
         "\xED\xA0\xBC"
         "a",
         std::nullopt},
        {"a lone low surrogate", "\xED\xBE\xB2", std::nullopt},
        {"two high surrogates", "\xED\xA0\xBC\xED\xA0\xBC", std::nullopt},
        {"U+0000 in its two-byte form", std::string("a\xC0\x80", 3), std::nullopt},
        {"a raw zero byte", std::string("a\0b", 3), std::nullopt},
        {"an overlong two-byte form", "\xC1\x81", std::nullopt},
        {"an overlong three-byte form", "\xE0\x81\x81", std::nullopt},
        {"a four-byte form", "\xF0\x9F\x8E\xB2", std::nullopt},
        {"a stray continuation byte", "a\x80", std::nullopt},
        {"a cut-off unit", "\xE2\x82", std::nullopt},
        {"a lead byte without continuation",
         "\xC3"
         "a",
         std::nullopt},
    };
    for (const auto& c : cases) {
        // The trace lasts for one turn of the loop, so a failure names its own row.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(decodeModifiedUtf8(c.modified), c.utf8);
    }
}

struct EncodeCase {
    const char* label;
    std::string utf8;
    std::optional<std::u16string> units;
};

// The reverse of the decoder's rule: a four-byte sequence is accepted here and becomes two UTF-16
// units, while a surrogate encoded in three bytes is refused.
TEST(ModifiedUtf8, EncodesUtf8AsUtf16AndRefusesMalformedText) {
    // F4 8F BF BF is U+10FFFF, and F4 90 80 80 would be 0x110000, one past the end. C0 AF would
    // give 0x2F, which fits in one byte.
    const EncodeCase cases[] = {
        {"ASCII", "key-1", u"key-1"},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
        {"four bytes", "\xF0\x9F\x8E\xB2", u"\U0001F3B2"},
        {"the last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"beyond the last code point", "\xF4\x90\x80\x80", std::nullopt},
        {"an encoded surrogate", "\xED\xA0\xBC", std::nullopt},
        {"an overlong form", "\xC0\xAF", std::nullopt},
        {"a cut-off sequence", "\xF0\x9F\x8E", std::nullopt},
        {"a stray continuation byte", "\xBF", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.units);
    }
}

} // namespace
