// The windows the runner tests lay the game out on, named for the test's own name.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace runner_test {

struct Window {
    const char* name;
    const char* size; // as --window takes it
};

// The design window, a tall phone, a tablet and a phone on its side (the whole design between
// bands): the shapes every screen is looked at on.
inline auto phoneAndTabletWindows() {
    return ::testing::Values(Window{"design", "640x1136"}, Window{"tall_phone", "1080x2340"},
                             Window{"tablet", "1536x2048"}, Window{"landscape", "2340x1080"});
}

inline std::string windowTestName(const ::testing::TestParamInfo<Window>& info) {
    return info.param.name;
}

} // namespace runner_test
