/*
 * Checks the property list reader and writer and the conversions of PlistValue. sampleLevel builds
 * one tree that goes out as XML and comes back equal; binary input comes from libplist or, laid
 * out byte by byte, from binaryEntry. Malformed input yields an empty result, and a scalar asked
 * for as another type is converted, held at the integer limits or replaced by the caller's
 * fallback.
 */
#include "engine/system/plist.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <limits>
#include <utility>

using engine::PlistArray;
using engine::PlistDictionary;
using engine::PlistValue;

namespace {

// Builds a fresh tree at each call, so a loaded value can be compared with an untouched second
// one. It holds nesting, an empty array, text with characters XML must escape, and 5000000000,
// which does not fit in 32 bits.
PlistValue sampleLevel() {
    PlistDictionary spot;
    spot["numbers"] = PlistValue(PlistArray{PlistValue(int64_t{1}), PlistValue(int64_t{2})});
    spot["label"] = PlistValue(std::string("split <1 & 2>"));
    PlistDictionary root;
    root["spot_7"] = PlistValue(std::move(spot));
    root["count"] = PlistValue(int64_t{189});
    root["negative"] = PlistValue(int64_t{-5});
    root["big"] = PlistValue(int64_t{5000000000});
    root["scale"] = PlistValue(1.25);
    root["enabled"] = PlistValue(true);
    root["empty"] = PlistValue(PlistArray{});
    return PlistValue(std::move(root));
}

} // namespace

TEST(Plist, XmlWriteThenLoadGivesTheSameValue) {
    TempDir dir;
    const auto file = dir / "LevelInfo.plist";
    ASSERT_TRUE(engine::writePlist(sampleLevel(), file));
    EXPECT_NE(readFile(file).find("<?xml"), std::string::npos);

    const auto loaded = engine::loadPlist(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, sampleLevel());
    EXPECT_EQ(loaded->count(), 7u);
    const PlistValue* spot = loaded->find("spot_7");
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->find("numbers")->count(), 2u);
    EXPECT_EQ(spot->find("label")->asString(), "split <1 & 2>");
    EXPECT_EQ(loaded->find("negative")->asInt(), -5);
    EXPECT_EQ(loaded->find("big")->asInt(), 5000000000);
}

TEST(Plist, LookupOnAbsentKeysAndNonContainers) {
    const PlistValue level = sampleLevel();
    EXPECT_EQ(level.find("spot_8"), nullptr);
    EXPECT_EQ(level.find("count")->find("anything"), nullptr);
    EXPECT_EQ(level.find("count")->count(), 0u);
    EXPECT_EQ(level.find("empty")->count(), 0u);
    EXPECT_EQ(PlistValue().count(), 0u);
}

TEST(Plist, BinaryPlistLoads) {
    // The dictionary takes ownership of the nodes set into it, so the one plist_free(root) below
    // releases all of them.
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "n", plist_new_uint(37));
    plist_dict_set_item(root, "s", plist_new_string("00"));
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    const std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    plist_free(root);

    const auto parsed = engine::parsePlist(binary);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->find("n")->asInt(), 37);
    EXPECT_EQ(parsed->find("s")->asString(), "00");
}

TEST(Plist, MalformedInputGivesNothing) {
    const std::string inputs[] = {
        "",
        "not a plist at all",
        "<?xml version=\"1.0\"?><plist><dict><key>a</key><integer>1</integer>",
        "<plist><dict><key>a</key></plist>",
        "bplist00\x01\x02\x03 truncated",
    };
    for (const auto& input : inputs) {
        EXPECT_FALSE(engine::parsePlist(input)) << input;
    }
    TempDir dir;
    EXPECT_FALSE(engine::loadPlist(dir / "absent.plist"));
}

// A binary property list of one dictionary entry, {key: value}, from the two objects' bytes.
std::string binaryEntry(const std::string& keyObject, const std::string& valueObject) {
    const std::string dictionary = "\xD1\x01\x02"; // one entry: key object 1, value object 2
    // Object offsets count from the start of the file, past the 8 bytes of the magic. With the key
    // 52 61 62 and the value 10 01, keyAt is 11, valueAt 14 and tableAt 16.
    const std::size_t keyAt = 8 + dictionary.size();
    const std::size_t valueAt = keyAt + keyObject.size();
    const std::size_t tableAt = valueAt + valueObject.size();
    std::string bytes = "bplist00" + dictionary + keyObject + valueObject;
    // The offset table has one byte per object, the dictionary being at 8. Single bytes limit the
    // whole layout to offsets below 256.
    bytes += {char{8}, static_cast<char>(keyAt), static_cast<char>(valueAt)};
    // Counts in the trailer are 8-byte big-endian numbers, so a small one goes in its last byte:
    // 15 for the object count, 31 for the table's offset. Bytes 16 to 23 stay zero and name object
    // 0, the dictionary, as the root.
    std::string trailer(32, '\0');
    trailer[6] = 1;  // offset size
    trailer[7] = 1;  // reference size
    trailer[15] = 3; // objects
    trailer[31] = static_cast<char>(tableAt);
    return bytes + trailer;
}

TEST(Plist, BinaryKeyHoldingNulIsMalformed) {
    using namespace std::string_literals;
    // Object bytes: a marker (type and length), then the content.
    const std::string one = "\x10\x01"s;
    // The marker is a literal of its own because a hex escape would go on to swallow the letters a
    // and b as digits.
    const std::string ab = "\x52"s + "ab";
    const std::string nulInAscii = "\x53"s + "a\0b"s;
    // Two UTF-16 big-endian units, a and NUL; the s suffix keeps the zero bytes that a plain
    // literal would end at.
    const std::string nulInUtf16 = "\x62"s + "\0a\0\0"s;
    // 0x5F says that the length follows as an integer object: 10 03 is three.
    const std::string nulInLongForm = "\x5F\x10\x03"s + "a\0b"s;

    const auto plain = engine::parsePlist(binaryEntry(ab, one));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->find("ab")->asInt(), 1);
    // A value may hold a NUL (the text is read up to it), a key may not: the reader library
    // would abort on it.
    const auto nulInValue = engine::parsePlist(binaryEntry(ab, nulInAscii));
    ASSERT_TRUE(nulInValue);
    EXPECT_EQ(nulInValue->find("ab")->asString(), "a");
    for (const auto& key : {nulInAscii, nulInUtf16, nulInLongForm}) {
        EXPECT_FALSE(engine::parsePlist(binaryEntry(key, one)));
    }
}

TEST(Plist, ValueWithoutPlistFormIsNotWritten) {
    TempDir dir;
    PlistDictionary root;
    root["hole"] = PlistValue();
    EXPECT_FALSE(engine::writePlist(PlistValue(std::move(root)), dir / "out.plist"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.plist"));
}

TEST(Plist, ScalarConversions) {
    struct Case {
        PlistValue value;
        int64_t asInt;
        double asReal;
        bool asBool;
        std::string asString;
    };
    // The fallback of -1 differs from a real zero: int 0 gives 0, while YES gives -1 as a number
    // yet true as a bool. Fractions are cut, 2.5 to 2.
    const Case cases[] = {
        {PlistValue(std::string("12")), 12, 12.0, true, "12"},
        {PlistValue(std::string("1.5")), 1, 1.5, true, "1.5"},
        {PlistValue(std::string("YES")), -1, -1.0, true, "YES"},
        {PlistValue(std::string("word")), -1, -1.0, false, "word"},
        {PlistValue(int64_t{0}), 0, 0.0, false, "0"},
        {PlistValue(2.5), 2, 2.5, true, "2.5"},
        {PlistValue(true), 1, 1.0, true, "true"},
        {PlistValue(PlistArray{}), -1, -1.0, false, "fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asInt(-1), c.asInt);
        EXPECT_EQ(c.value.asReal(-1.0), c.asReal);
        EXPECT_EQ(c.value.asBool(false), c.asBool);
        EXPECT_EQ(c.value.asString("fallback"), c.asString);
    }
}

// Converting a double outside the int64 range is undefined in C++, so such values have to be
// clamped first. 9007199254740993 is 2^53 + 1, which a double cannot hold; the literal itself has
// already become 9007199254740992.
TEST(Plist, RealsBeyondTheIntegerRangeHoldAtItsEnds) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    const std::pair<PlistValue, int64_t> cases[] = {
        {PlistValue(9223372036854775807.0), kMost}, // the double nearest to the largest: 2^63
        {PlistValue(1e300), kMost},
        {PlistValue(-9223372036854775808.0), kLeast},
        {PlistValue(-1e300), kLeast},
        {PlistValue(std::string("1e19")), kMost},
        {PlistValue(std::string("-2.5e30")), kLeast},
        {PlistValue(9007199254740993.0), 9007199254740992},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.asInt(), expected) << value.asString();
    }
}
