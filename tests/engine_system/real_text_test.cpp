/*
 * Checks engine::readReal, which reads a float or a double from a range of characters and returns
 * the end it reached and an error code, in the manner of std::from_chars. A table fixes the value,
 * length and error for each form of text; smaller tests cover not-a-number, the end of the range
 * and rounding to float, and random floats are written out and read back. With a standard library
 * that has its own reader, the table and many random texts go through both readers and the results
 * are compared.
 */
#include "engine/system/real_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// None of the table's readable texts has this value, so a reader that writes its result despite an
// error is caught.
constexpr double kUntouched = -7.0;

// An out-of-range number still counts as read, so "1e400" has length 5, while a text that is no
// number has length 0.
struct RealCase {
    const char* name;
    const char* text;
    double value; // kUntouched: the reader leaves the value as it was
    long length;  // characters read
    std::errc error;
};

// The forms the game meets (stored floats, property-list reals, banner heights, the shortest
// texts of floats) and the edges where the C library and the standard reader differ.
const RealCase kDoubleCases[] = {
    {"Integer", "189", 189.0, 3, std::errc()},
    {"Fraction", "1.25", 1.25, 4, std::errc()},
    {"Negative", "-0.5", -0.5, 4, std::errc()},
    {"NegativeZero", "-0", -0.0, 2, std::errc()},
    {"LeadingDot", ".5", 0.5, 2, std::errc()},
    {"TrailingDot", "5.", 5.0, 2, std::errc()},
    {"LeadingZeros", "00012", 12.0, 5, std::errc()},
    {"Exponent", "1.5e3", 1500.0, 5, std::errc()},
    {"ExponentStopsAtLetter", "1.5e3x", 1500.0, 5, std::errc()},
    {"BareExponentMark", "1e", 1.0, 1, std::errc()},
    {"SignedBareExponent", "1e+", 1.0, 1, std::errc()},
    {"ShortestFloatText", "1386.6666", 1386.6666, 9, std::errc()},
    {"TextAfterNumber", "640x1136", 640.0, 3, std::errc()},
    {"Infinity", "inf", std::numeric_limits<double>::infinity(), 3, std::errc()},
    {"LongInfinity", "-Infinity", -std::numeric_limits<double>::infinity(), 9, std::errc()},
    {"InfinityThenLetter", "infx", std::numeric_limits<double>::infinity(), 3, std::errc()},
    {"HexadecimalReadsItsZero", "0x10", 0.0, 1, std::errc()},
    {"NegativeHexadecimal", "-0x1p3", -0.0, 2, std::errc()},
    {"Subnormal", "4.9e-324", 4.9406564584124654e-324, 8, std::errc()},
    {"Overflow", "1e400", kUntouched, 5, std::errc::result_out_of_range},
    {"NegativeOverflow", "-1e400", kUntouched, 6, std::errc::result_out_of_range},
    {"UnderflowToZero", "1e-400", kUntouched, 6, std::errc::result_out_of_range},
    {"Plus", "+5", kUntouched, 0, std::errc::invalid_argument},
    {"LeadingBlank", " 5", kUntouched, 0, std::errc::invalid_argument},
    {"DotAlone", ".", kUntouched, 0, std::errc::invalid_argument},
    {"MinusAlone", "-", kUntouched, 0, std::errc::invalid_argument},
    {"Empty", "", kUntouched, 0, std::errc::invalid_argument},
    {"Word", "pixels", kUntouched, 0, std::errc::invalid_argument},
};

class RealTextDouble : public testing::TestWithParam<RealCase> {};

TEST_P(RealTextDouble, ReadsAsTheStandardReaderDoes) {
    const RealCase& c = GetParam();
    double value = kUntouched;
    const auto [end, error] = engine::readReal(c.text, c.text + std::strlen(c.text), value);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(end - c.text, c.length);
    // The bits are compared because -0.0 == 0.0 is true, which would let a lost sign pass.
    EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(c.value)) << value;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// a new row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Forms, RealTextDouble, testing::ValuesIn(kDoubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealText, NotANumberIsReadWithItsSign) {
    for (const char* text : {"nan", "nan(12)", "-NaN"}) {
        double value = 0.0;
        const auto [end, error] = engine::readReal(text, text + std::strlen(text), value);
        EXPECT_EQ(error, std::errc()) << text;
        // The whole text must be consumed, including the "(12)". Reading *end is valid because the
        // literals end in a null.
        EXPECT_EQ(*end, '\0') << text;
        EXPECT_TRUE(std::isnan(value)) << text;
        // A NaN equals nothing, itself included, so its sign has to be read from the sign bit.
        EXPECT_EQ(std::signbit(value), text[0] == '-') << text;
    }
}

TEST(RealText, OnlyTheGivenRangeIsRead) {
    const char text[] = "12345";
    double value = 0.0;
    // The range ends after two of the five digits, so the answer is 12 although more digits follow
    // in memory.
    const auto [end, error] = engine::readReal(text, text + 2, value);
    EXPECT_EQ(error, std::errc());
    EXPECT_EQ(end, text + 2);
    EXPECT_EQ(value, 12.0);
}

// Floats are rounded once, from the text, not through a double.
TEST(RealText, FloatsRoundFromTheText) {
    struct FloatCase {
        const char* text;
        float value;
        std::errc error;
    };
    // The limits are decided by rounding: 3.4028235e38 rounds down to the largest float, while
    // 3.4028236e38 lies past the halfway point above it and is out of range. 7e-46 is just under
    // half the smallest float, so it would round to zero. In the last row a double would drop the
    // final digit, land exactly on the halfway point and then round to 1.0.
    const FloatCase cases[] = {
        {"0.1", 0.1f, std::errc()},
        {"1386.6666", 1386.6666f, std::errc()},
        {"3.4028235e38", std::numeric_limits<float>::max(), std::errc()},
        {"1e-45", std::numeric_limits<float>::denorm_min(), std::errc()},
        {"1e-38", 1e-38f, std::errc()},
        {"3.4028236e38", -7.0f, std::errc::result_out_of_range},
        {"1e39", -7.0f, std::errc::result_out_of_range},
        {"7e-46", -7.0f, std::errc::result_out_of_range},
        // 1.00000005960464477539 lies halfway between two floats; one more digit decides.
        {"1.000000059604644775390626", std::nextafter(1.0f, 2.0f), std::errc()},
    };
    for (const auto& c : cases) {
        float value = -7.0f;
        const auto [end, error] = engine::readReal(c.text, c.text + std::strlen(c.text), value);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(*end, '\0') << c.text;
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(c.value)) << c.text;
    }
}

// Every float's shortest text reads back as the same float, and, read as a double, as the
// double that text names: the globals dump's numbers.
TEST(RealText, ShortestTextsReadBack) {
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 random(20260103);
    for (int i = 0; i < 20000; ++i) {
        // The random bits are taken as a float, which spreads the cases over all exponents,
        // subnormals included.
        const float original = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isfinite(original)) {
            continue;
        }
        char text[32];
        // to_chars writes no terminating null, so end must be passed along with text everywhere
        // below.
        const auto end = std::to_chars(text, text + sizeof text, original).ptr;
        float back = 0.0f;
        ASSERT_EQ(engine::readReal(text, end, back).ptr, end) << std::string(text, end);
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(original))
            << std::string(text, end);
        double wide = 0.0;
        ASSERT_EQ(engine::readReal(text, end, wide).ptr, end);
        // wide is narrowed before comparing because it is usually not equal to the float: 0.1 read
        // as a double differs from 0.1f.
        EXPECT_EQ(static_cast<float>(wide), original) << std::string(text, end);
    }
}

#if defined(__GLIBCXX__) && defined(__cpp_lib_to_chars)
// Where the standard library has a reader of its own, both agree to the bit on every form:
// shortest, fixed and scientific texts of random values and their cut-off prefixes.
std::vector<std::string> textsOf(double value) {
    std::vector<std::string> texts;
    // The longest text is the largest double in fixed form: a sign, 309 digits, the point and 3
    // decimals, 314 characters in all.
    char text[400];
    for (auto format : {std::chars_format::general, std::chars_format::scientific}) {
        texts.emplace_back(text, std::to_chars(text, text + sizeof text, value, format).ptr);
    }
    texts.emplace_back(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr);
    // A copy, not a reference: the push_back calls below may move the vector's strings.
    const std::string whole = texts.front();
    // An eight-character text such as "-1.5e+10" is cut after 1, 4 and 7 characters, giving "-",
    // "-1.5" and "-1.5e+1".
    for (std::size_t cut = 1; cut < whole.size(); cut += 3) {
        texts.push_back(whole.substr(0, cut));
    }
    return texts;
}

template <class Real> void expectSameAsStandard(const std::string& text) {
    // Both start from the same value, so when both readers fail and leave it alone the bytes still
    // match, and a reader that writes alone is noticed.
    Real ours = Real(-7), theirs = Real(-7);
    const char* first = text.data();
    const char* last = first + text.size();
    const auto a = engine::readReal(first, last, ours);
    const auto b = std::from_chars(first, last, theirs);
    EXPECT_EQ(a.ec, b.ec) << text;
    EXPECT_EQ(a.ptr, b.ptr) << text;
    // Two NaNs may differ in their bits, so for them only the error and the end have to agree.
    if (!std::isnan(theirs)) {
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0) << text;
    }
}

TEST(RealText, AgreesWithTheStandardReader) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 5000; ++i) {
        const double value = std::bit_cast<double>(random());
        for (const auto& text : textsOf(value)) {
            expectSameAsStandard<double>(text);
            // Many of these doubles lie outside a float's range, so this also compares the
            // out-of-range answers.
            expectSameAsStandard<float>(text);
        }
    }
    for (const auto& c : kDoubleCases) {
        expectSameAsStandard<double>(c.text);
        expectSameAsStandard<float>(c.text);
    }
}
#endif

} // namespace
