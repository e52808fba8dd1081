// What the game logs at each --log-level: a key's release is a debug line, the skipped ad
// request an info line, and a level the game does not know is refused.
#include <gtest/gtest.h>

#include <string>

#include "screen_scripts.h"

namespace runner_test {
namespace {

constexpr const char* kKeysAtTheTable = "open table 1\nkey up\nkey right\nkey u\n";

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(LogLevelScript, EachLevelWritesItsLinesAndThoseAboveIt) {
    const struct {
        const char* level; // empty: the default
        int keyLines;
        int endpointLines;
    } cases[] = {{"", 0, 1}, {"info", 0, 1}, {"debug", 3, 1}, {"warning", 0, 0}, {"error", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SeededData data;
        std::vector<std::string> args;
        if (*c.level != '\0') {
            args = {"--log-level", c.level};
        }
        const RunResult run = data.run(kKeysAtTheTable, args);
        ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
        EXPECT_EQ(countOf(run.errorOutput, "Key with keycode"), c.keyLines) << run.errorOutput;
        EXPECT_EQ(countOf(run.errorOutput, "no endpoint is set"), c.endpointLines)
            << run.errorOutput;
    }
}

TEST(LogLevelScript, AnUnknownLevelIsRefused) {
    const RunResult run = runRouletteWith({"--log-level", "loud"}, "quit\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.errorOutput,
              "roulette: --log-level takes error, warning, info or debug; see roulette --help\n");
}

} // namespace
} // namespace runner_test
