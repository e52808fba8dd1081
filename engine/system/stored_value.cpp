/*
 * Converts a stored value to bool, integer, float or string, whatever type it holds. Each public
 * function visits the variant with one overload per held type, so a value asked for as its own
 * type comes back unchanged. Text goes through lenient parsers that read a leading value, ignore
 * what follows and fall back to zero instead of reporting failure. The functions share no state,
 * and the 32-bit integer read is the 64-bit one clamped.
 */
#include "engine/system/stored_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/system/real_text.h"

namespace engine {
namespace {

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r')) {
        text.remove_prefix(1);
    }
    return text;
}

// std::from_chars takes a leading minus but not a plus, so "+5" would read as 0 without this step.
std::string_view skipPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

int32_t clampedTo32Bits(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Leading decimal integer, clamped to 64 bits; 0 when the text does not start with one.
int64_t intFromText(std::string_view text) {
    text = skipPlus(skipBlanks(text));
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves `value` untouched, so the sign character picks the limit. This
    // error needs digits to have matched, so `text` is not empty here.
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<int64_t>::min()
                                   : std::numeric_limits<int64_t>::max();
    }
    if (error != std::errc()) {
        return 0;
    }
    return value;
}

// Leading decimal number; 0 when the text does not start with one.
float floatFromText(std::string_view text) {
    text = skipPlus(skipBlanks(text));
    float value = 0.0f;
    const auto [end, error] = readReal(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || std::isnan(value)) {
        return 0.0f;
    }
    return value;
}

bool boolFromText(std::string_view text) {
    text = skipBlanks(text);
    // A case-sensitive prefix test: "true" and "true1" pass, while "True" goes on to the number
    // parser.
    if (text.substr(0, 4) == "true") {
        return true;
    }
    return floatFromText(text) != 0.0f; // a number other than zero, like a stored float
}

int64_t intFromFloat(float value) {
    // 2^63 is exact as a float but the largest int64_t is not, so the upper test is >=. -2^63
    // itself fits, hence the strict < below. Casting a float outside the range, or NaN, is
    // undefined behaviour, so these checks must come before the cast.
    constexpr float kTwoTo63 = 9223372036854775808.0f;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kTwoTo63) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -kTwoTo63) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value); // truncates toward zero, like reading "1.5" as 1
}

std::string floatText(float value) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives "0.1".
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

} // namespace

bool storedAsBool(const StoredValue& value) {
    struct Visitor {
        bool operator()(bool v) const { return v; }
        bool operator()(int64_t v) const { return v != 0; }
        bool operator()(float v) const { return v != 0.0f; }
        bool operator()(const std::string& v) const { return boolFromText(v); }
    };
    return std::visit(Visitor{}, value);
}

int32_t storedAsInt(const StoredValue& value) {
    // Going through 64 bits makes large values saturate instead of wrap: 3000000000 reads as
    // 2147483647.
    return clampedTo32Bits(storedAsInt64(value));
}

int64_t storedAsInt64(const StoredValue& value) {
    struct Visitor {
        int64_t operator()(bool v) const { return v ? 1 : 0; }
        int64_t operator()(int64_t v) const { return v; }
        int64_t operator()(float v) const { return intFromFloat(v); }
        int64_t operator()(const std::string& v) const { return intFromText(v); }
    };
    return std::visit(Visitor{}, value);
}

float storedAsFloat(const StoredValue& value) {
    struct Visitor {
        float operator()(bool v) const { return v ? 1.0f : 0.0f; }
        // Rounds beyond 24 significant bits: 16777217 becomes 16777216.
        float operator()(int64_t v) const { return static_cast<float>(v); }
        float operator()(float v) const { return v; }
        float operator()(const std::string& v) const { return floatFromText(v); }
    };
    return std::visit(Visitor{}, value);
}

std::string storedAsString(const StoredValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return floatText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace engine
