// The log's levels, its sink and its listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/log.h"

namespace engine {
namespace {

struct Heard {
    LogLevel level;
    std::string line;
    bool operator==(const Heard&) const = default;
};

// intoSunk is a plain function with no access to the fixture, so this pointer tells it which
// vector to fill. It is null outside a running test.
std::vector<Heard>* sunk = nullptr;

// The text is copied because a string_view does not own the characters it shows.
void intoSunk(LogLevel level, std::string_view line) {
    sunk->push_back({level, std::string(line)});
}

class LogLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the sink is installed, so that no line can reach intoSunk while the pointer
        // is null.
        sunk = &lines;
        setLogSink(intoSunk);
    }
    void TearDown() override {
        // The sink goes first, before sunk is cleared. Sink, listener and level outlive the
        // fixture, so each is put back for the next test.
        setLogSink(nullptr);
        setLogListener({});
        setLogLevel(LogLevel::Info);
        sunk = nullptr;
    }
    void logOneOfEach() {
        logError("e %d", 1);
        logWarning("w %d", 2);
        logInfo("i %d", 3);
        logDebug("d %d", 4);
    }
    std::vector<Heard> lines;
};

TEST_F(LogLevelsTest, ALevelShowsItsLinesAndThoseAboveIt) {
    // shown is how many entries of all, counted from the front, should be written: at Warning it
    // is 2, so "e 1" and "w 2".
    const struct {
        LogLevel level;
        std::size_t shown;
    } cases[] = {
        {LogLevel::Error, 1}, {LogLevel::Warning, 2}, {LogLevel::Info, 3}, {LogLevel::Debug, 4}};
    const std::vector<Heard> all = {{LogLevel::Error, "e 1"},
                                    {LogLevel::Warning, "w 2"},
                                    {LogLevel::Info, "i 3"},
                                    {LogLevel::Debug, "d 4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(logLevelName(c.level));
        lines.clear();
        setLogLevel(c.level);
        logOneOfEach();
        EXPECT_EQ(lines, std::vector<Heard>(all.begin(), all.begin() + c.shown));
    }
}

TEST_F(LogLevelsTest, TheLevelsAreNamedAsTheCommandLinesTakeThem) {
    for (LogLevel level : {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug}) {
        EXPECT_EQ(parseLogLevel(logLevelName(level)), level);
    }
    // Near misses are refused, not guessed at: a short form, capitals and an empty text.
    EXPECT_EQ(parseLogLevel("warn"), std::nullopt);
    EXPECT_EQ(parseLogLevel("INFO"), std::nullopt);
    EXPECT_EQ(parseLogLevel(""), std::nullopt);
}

// A host that shows the game's log hears every line written, and what it logs itself while
// hearing one goes to the sink only, so that it cannot call itself without end.
TEST_F(LogLevelsTest, AListenerHearsEveryLineWrittenOnce) {
    std::vector<Heard> heard;
    setLogListener([&](LogLevel level, std::string_view line) {
        heard.push_back({level, std::string(line)});
        logWarning("the host could not show a line");
    });
    // At Warning the listener's own line is also written, so it does reach the sink, while "i 3"
    // and "d 4" are dropped.
    setLogLevel(LogLevel::Warning);
    logOneOfEach();
    EXPECT_EQ(heard, (std::vector<Heard>{{LogLevel::Error, "e 1"}, {LogLevel::Warning, "w 2"}}));
    EXPECT_EQ(lines.size(), 4u) << "two lines and the listener's own two";
    // The listener holds a reference to the local heard, and TearDown would remove it only after
    // heard is gone.
    setLogListener({});
    logError("after");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LogLevelsTest, StandardErrorMarksErrorsAndWarnings) {
    // Without a sink the lines go to standard error, where information and debug lines carry no
    // mark.
    setLogSink(nullptr);
    setLogLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    logOneOfEach();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: e 1\nwarning: w 2\ni 3\nd 4\n");
}

} // namespace
} // namespace engine
