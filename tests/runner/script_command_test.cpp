/*
 * Feeds single script lines to `parseScriptLine`, with no game running, and checks what comes
 * back. A line ends in one of three ways: a command, an error text, or neither when there is
 * nothing to run. The command holds one of several types, and `std::get` throws if the parser
 * chose another type than the test names. As each line is parsed alone, the limits tested here are
 * those a line can break by itself; a clock pushed too far by several lines is found only when
 * they run.
 */
#include "platform/headless/script_command.h"

#include <gtest/gtest.h>

#include <utility>

namespace runner {
namespace {

// A missing command alone does not mean failure: callers have to look at `error` to tell a skipped
// line from a bad one. The `\r` covers scripts saved with Windows line ends.
TEST(ScriptCommand, BlankLinesAndCommentsAreSkipped) {
    for (const char* line : {"", "   ", "# a comment", "  # indented comment", "\t\r"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

TEST(ScriptCommand, LinesThatCannotRunSayWhy) {
    // The table mixes unknown words, missing and surplus arguments, and values of the wrong kind
    // or range: a drag needs at least one move, `frames` takes whole numbers, and `clock` needs a
    // leading `=` or `+`.
    for (const char* line : {"jump 1 2",      "wait",
                             "wait -1",       "wait soon",
                             "frames 1.5",    "tap 10",
                             "tap a b",       "drag 0 0 10 10 0",
                             "key home",      "clock 100",
                             "clock +-5",     "host return m maybe",
                             "host call",     "http go",
                             "set K int",     "set K long 5",
                             "set K int 1 2", "dump everything",
                             "screenshot",    "quit now",
                             "global x"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
    }
}

// Every key the game hears has a name; a name is the key it names, case and all.
TEST(ScriptCommand, KeyNamesAreTheGamesKeys) {
    // `back` and `escape` are two names for the same key, so the mapping cannot be turned round
    // into one name per key.
    const std::pair<const char*, engine::Key> cases[] = {
        {"key back", engine::Key::Back},   {"key escape", engine::Key::Back},
        {"key up", engine::Key::Up},       {"key down", engine::Key::Down},
        {"key left", engine::Key::Left},   {"key right", engine::Key::Right},
        {"key 1", engine::Key::Digit1},    {"key 5", engine::Key::Digit5},
        {"key enter", engine::Key::Enter}, {"key space", engine::Key::Space},
        {"key tab", engine::Key::Tab},     {"key u", engine::Key::U},
        {"key c", engine::Key::C},         {"key d", engine::Key::D}};
    for (const auto& [line, key] : cases) {
        const auto parsed = parseScriptLine(line);
        // Must stop the test on failure, since the next line dereferences the command.
        ASSERT_TRUE(parsed.command) << line << ": " << parsed.error;
        EXPECT_EQ(std::get<KeyCommand>(*parsed.command).key, key) << line;
    }
    // Digits end at 5, letter case counts, and a line names exactly one key.
    for (const char* line : {"key 6", "key 0", "key Enter", "key U", "key", "key up down"}) {
        EXPECT_FALSE(parseScriptLine(line).command) << line;
    }
    // The message lists the whole vocabulary in order, so adding or renaming a key means changing
    // this text too.
    EXPECT_EQ(parseScriptLine("key f1").error,
              "unknown key: f1; keys are back escape up down left right 1 2 3 4 5 enter space tab "
              "u c d");
}

// Time that cannot be stepped or counted is refused rather than rounded into nothing.
TEST(ScriptCommand, TimeBeyondTheRunnersRangeIsRefused) {
    // The limit for `wait` is 31536000 seconds, or 365 days, and the one for `frames` is 60 times
    // that, 1892160000. The clock ends with the year 9999, so 253402300800000, the first
    // millisecond of the year 10000, is refused.
    for (const char* line :
         {"wait 1e308", "wait 1.6e17", "wait 31536000.1", "frames 9223372036854775807",
          "frames 1892160001", "clock +9223372036854775807", "clock =9223372036854775807",
          "clock =253402300800000"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
    }
    // The largest accepted values, right below the refused ones above, so a limit moved either way
    // fails one of the two loops.
    for (const char* line :
         {"wait 31536000", "frames 1892160000", "clock =253402300799999", "clock +253402300799999"})
        EXPECT_TRUE(parseScriptLine(line).command) << line;
}

TEST(ScriptCommand, CoordinatesBeyondTheRangeOfViewPointsAreRefused) {
    // Points are stored as floats, whose largest finite value is about 3.403e38. 1e39 and -3.5e38
    // fit a double but not a float, and 1e400 fits neither; without the check they could become
    // infinite.
    for (const char* line : {"tap 1e39 0", "down 0 -3.5e38", "drag 0 0 1e308 0 5", "up 1e400 0"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_EQ(parsed.error, "coordinates must be numbers") << line;
    }
    const auto edge = parseScriptLine("tap 3.4e38 -3.4e38").command;
    ASSERT_TRUE(edge);
    EXPECT_FLOAT_EQ(std::get<TapCommand>(*edge).point.x, 3.4e38f);
}

TEST(ScriptCommand, ParsesArgumentsOfEachShape) {
    auto wait = parseScriptLine("wait 1.5").command;
    ASSERT_TRUE(wait);
    EXPECT_DOUBLE_EQ(std::get<WaitCommand>(*wait).seconds, 1.5);

    // The order is start point, end point, then the number of moves between them.
    auto drag = parseScriptLine("drag 10 20 110 220 4").command;
    ASSERT_TRUE(drag);
    const auto& d = std::get<DragCommand>(*drag);
    EXPECT_EQ(d.from, engine::Vec2(10, 20));
    EXPECT_EQ(d.to, engine::Vec2(110, 220));
    EXPECT_EQ(d.moves, 4);

    auto clock = parseScriptLine("clock =1700000000000").command;
    ASSERT_TRUE(clock);
    EXPECT_TRUE(std::get<ClockCommand>(*clock).absolute);
    // A present-day time in milliseconds does not fit 32 bits, so this also guards the width of
    // the field.
    EXPECT_EQ(std::get<ClockCommand>(*clock).ms, 1700000000000LL);

    auto call = parseScriptLine("host call resetviewscale 120").command;
    ASSERT_TRUE(call);
    EXPECT_EQ(std::get<HostCallCommand>(*call).name, "resetviewscale");
    // The argument stays text, even when it looks like a number.
    EXPECT_EQ(std::get<HostCallCommand>(*call).argument, "120");
    // With nothing after the name the argument is absent, which differs from an empty string.
    EXPECT_FALSE(
        std::get<HostCallCommand>(*parseScriptLine("host call rewardAdClose").command).argument);
}

TEST(ScriptCommand, StringValuesRunToTheEndOfTheLine) {
    // The blanks between `string` and the value are dropped, but the double space inside it is
    // kept, giving `AD MOB  x`.
    auto set = parseScriptLine("set bannerAdSequence_1 string  AD MOB  x").command;
    ASSERT_TRUE(set);
    EXPECT_EQ(std::get<SetCommand>(*set).key, "bannerAdSequence_1");
    EXPECT_EQ(std::get<SetCommand>(*set).value, "AD MOB  x");

    // An empty string is a valid value, whereas `set K int` with nothing after it is an error.
    auto empty = parseScriptLine("set name string").command;
    ASSERT_TRUE(empty);
    EXPECT_EQ(std::get<SetCommand>(*empty).value, "");

    auto echo = parseScriptLine("echo hello   world").command;
    ASSERT_TRUE(echo);
    EXPECT_EQ(std::get<EchoCommand>(*echo).text, "hello   world");
}

} // namespace
} // namespace runner

namespace runner {
namespace {

TEST(ScriptCommand, ResizeTakesTheSurfacesPixels) {
    const auto parsed = parseScriptLine("resize 1080x1200");
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(std::get<ResizeCommand>(*parsed.command).pixels, (engine::Size{1080, 1200}));
    // `0x100` is read as zero wide by 100 high, not as a hexadecimal number, and a zero side is
    // refused. Sides are whole and positive, 16385 is already too large, and the size must be one
    // word without blanks.
    for (const char* line : {"resize", "resize 1080", "resize 0x100", "resize 16385x10",
                             "resize 10x-1", "resize 1.5x2", "resize 10 x 10"}) {
        EXPECT_FALSE(parseScriptLine(line).command) << line;
    }
}

} // namespace
} // namespace runner
