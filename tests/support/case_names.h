#pragma once
// Names for the cases of parameterised suites, so that ctest lists and a failure names each case
// by what it is rather than by its bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test_names {

// `text` as a GoogleTest name: letters and digits kept, the signs spelt "minus" and "plus",
// every other run of characters one underscore; "empty" when nothing is left.
inline std::string caseName(std::string_view text) {
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) != 0) {
            name += static_cast<char>(c);
            continue;
        }
        if (c == '-' || c == '+') {
            if (!name.empty() && name.back() != '_')
                name += '_';
            name += c == '-' ? "minus" : "plus";
            continue;
        }
        if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

// A suite's name generator from what describes a case in words.
template <class Describe> auto describedBy(Describe describe) {
    return [describe](const auto& info) { return caseName(describe(info.param)); };
}

// A suite's name generator from the way GoogleTest prints a case (its PrintTo).
inline constexpr auto printed = [](const auto& info) {
    return caseName(testing::PrintToString(info.param));
};

} // namespace test_names
