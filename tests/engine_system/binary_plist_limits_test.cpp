// Binary property lists the reader refuses before the plist library sees them: the library
// recurses once per level of nesting and allocates per object, so a small hostile file could
// crash the game or hold it for minutes.
#include "engine/system/plist.h"
#include "engine/system/xml_plist_depth.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string bigEndian(uint64_t value, int width) {
    std::string bytes(static_cast<std::size_t>(width), '\0');
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
    return bytes;
}

// A binary property list of the given objects (marker and content each, references four bytes
// wide); object 0 is the top object.
std::string binaryPlist(const std::vector<std::string>& objects) {
    std::string bytes = "bplist00";
    std::string table;
    for (const auto& object : objects) {
        table += bigEndian(bytes.size(), 4);
        bytes += object;
    }
    const std::size_t tableAt = bytes.size();
    std::string trailer(6, '\0');
    trailer += {char{4}, char{4}}; // offset and reference sizes
    trailer += bigEndian(objects.size(), 8) + bigEndian(0, 8) + bigEndian(tableAt, 8);
    return bytes + table + trailer;
}

std::string reference(uint64_t object) {
    return bigEndian(object, 4);
}

// An array marker for `count` references (the long form from 15 on).
std::string arrayMarker(uint64_t count) {
    if (count < 15)
        return std::string(1, static_cast<char>(0xA0 | count));
    return "\xAF\x13" + bigEndian(count, 8);
}

// `depth` arrays, each holding the next, around an empty one: the innermost lies `depth` deep.
std::string nestedArrays(std::size_t depth) {
    std::vector<std::string> objects;
    for (std::size_t level = 0; level < depth; ++level)
        objects.push_back(arrayMarker(1) + reference(level + 1));
    objects.push_back(arrayMarker(0));
    return binaryPlist(objects);
}

// An array of `count` integers: count + 1 objects.
std::string flatArray(std::size_t count) {
    std::vector<std::string> objects;
    std::string top = arrayMarker(count);
    for (std::size_t i = 1; i <= count; ++i)
        top += reference(i);
    objects.push_back(top);
    objects.resize(count + 1, "\x10\x07");
    return binaryPlist(objects);
}

TEST(BinaryPlistLimits, NestingUpToTheReadersDepthLoadsDeeperIsRefused) {
    struct Case {
        std::size_t depth;
        bool loads;
    };
    const Case cases[] = {{1, true}, {256, true}, {257, false}, {60000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(engine::parsePlist(nestedArrays(c.depth)).has_value(), c.loads);
    }
}

// The file an attacker would ship: 100,000 nested arrays recursed the library 87,000 frames deep.
TEST(BinaryPlistLimits, HundredThousandNestedArraysAreRefused) {
    EXPECT_FALSE(engine::parsePlist(nestedArrays(100000)));
}

// Each level's array holds the next one twice, so the list read holds 2^(levels+1) - 1 objects
// although the file has only levels + 1.
std::vector<std::string> doublingArrays(uint64_t levels) {
    std::vector<std::string> objects;
    for (uint64_t level = 0; level < levels; ++level)
        objects.push_back(arrayMarker(2) + reference(level + 1) + reference(level + 1));
    objects.push_back("\x10\x01");
    return objects;
}

TEST(BinaryPlistLimits, SharedObjectsCountOnceForEveryReference) {
    const auto fifteen = engine::parsePlist(binaryPlist(doublingArrays(15))); // 65,535 objects
    ASSERT_TRUE(fifteen);
    EXPECT_EQ(fifteen->count(), 2u);
    EXPECT_FALSE(engine::parsePlist(binaryPlist(doublingArrays(16))));  // 131,071
    EXPECT_FALSE(engine::parsePlist(binaryPlist(doublingArrays(200)))); // 2^201 - 1
}

TEST(BinaryPlistLimits, AContainerThatHoldsItselfIsRefused) {
    auto objects = doublingArrays(3);
    objects.back() = arrayMarker(1) + reference(0); // the innermost holds the outermost
    EXPECT_FALSE(engine::parsePlist(binaryPlist(objects)));
}

TEST(BinaryPlistLimits, ADictionaryNestsThroughItsValues) {
    std::vector<std::string> objects;
    for (uint64_t level = 0; level < 300; ++level) {
        const uint64_t key = 300 + 1 + level;
        objects.push_back("\xD1" + reference(key) + reference(level + 1));
    }
    objects.push_back("\x10\x01");
    for (int key = 0; key < 300; ++key)
        objects.push_back("\x51k");
    EXPECT_FALSE(engine::parsePlist(binaryPlist(objects)));
}

TEST(BinaryPlistLimits, MoreThanTheObjectLimitIsRefused) {
    const auto atLimit = engine::parsePlist(flatArray(65535));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->count(), 65535u);
    EXPECT_FALSE(engine::parsePlist(flatArray(65536)));
}

TEST(PlistFile, LargerThanTheLimitIsNotRead) {
    TempDir dir;
    const std::string body = "<plist><dict><key>a</key><string>";
    const std::string end = "</string></dict></plist>";
    const auto atLimit = dir / "at-limit.plist";
    writeFile(atLimit,
              body + std::string(engine::kMaxPlistFileBytes - body.size() - end.size(), 'x') + end);
    const auto loaded = engine::loadPlist(atLimit);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->find("a")->asString().size(),
              engine::kMaxPlistFileBytes - body.size() - end.size());

    const auto overLimit = dir / "over-limit.plist";
    writeFile(overLimit, readFile(atLimit) + "\n");
    EXPECT_FALSE(engine::loadPlist(overLimit));
}

// A copy of the level file replaced by a link to an endless device is refused, not read until
// the memory runs out.
TEST(PlistFile, EndlessFileIsNotRead) {
    TempDir dir;
    const auto link = dir / "LevelInfo.plist";
    std::filesystem::create_symlink("/dev/zero", link);
    EXPECT_FALSE(engine::loadPlist(link));
}

} // namespace

namespace {

// `depth` arrays in an XML property list, each holding the next, around an empty one.
std::string nestedXmlArrays(std::size_t depth) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC "
                       "\"-//Apple//DTD PLIST 1.0//EN\" \"about:blank\">\n<plist version=\"1.0\">";
    for (std::size_t level = 0; level < depth; ++level)
        text += "<array>";
    text += "<array/>";
    for (std::size_t level = 0; level < depth; ++level)
        text += "</array>";
    return text + "</plist>\n";
}

} // namespace

// The text form has the bound the binary one has; 200,000 levels (1.4 MB) ran the stack out.
TEST(XmlPlistLimits, NestingUpToTheReadersDepthLoadsDeeperIsRefused) {
    struct Case {
        std::size_t depth;
        bool loads;
    };
    const Case cases[] = {{1, true}, {256, true}, {257, false}, {200000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(engine::parsePlist(nestedXmlArrays(c.depth)).has_value(), c.loads);
    }
}

// What is not an element does not nest: comments, character data, self-closed elements,
// declarations, quoted attribute values holding '>'.
TEST(XmlPlistLimits, OnlyOpenElementsCountAsNesting) {
    std::string text = "<?xml version=\"1.0\"?><!DOCTYPE plist><plist version=\"1.0\"><array>";
    for (int i = 0; i < 1000; ++i)
        text += "<!-- <array> --><true/><string>a&lt;b</string>";
    text += "</array></plist>";
    const auto value = engine::parsePlist(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->count(), 2000u);

    const std::string other = "<a b=\"<c> >\"><![CDATA[<d><d><d>]]><e/><f></f></a>";
    EXPECT_FALSE(engine::xmlNestingExceeds(other, 2));
    EXPECT_TRUE(engine::xmlNestingExceeds(other, 1));
    EXPECT_TRUE(engine::xmlNestingExceeds("<a><b><c>", 2));
}
