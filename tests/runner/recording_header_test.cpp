// The directive lines of a recorded session: what makes a script a recording, what its header
// holds, the answers of the network kept in its body, and how the command line overrides it.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/recording_header.h"
#include "platform/headless/script_command.h"

namespace runner {
namespace {

// The result has three shapes: a header for a recording, an error with its line for a bad one, and
// neither for a plain script.
ReadRecording read(const std::string& script) {
    std::istringstream in(script);
    return readRecording(in);
}

// The first two scripts are plain, so they give no header. Comments and blank lines may stand
// before the recording directive, but another directive in its place, such as seed, does not make
// a recording.
TEST(RecordingHeader, AScriptIsARecordingOnlyWhenItsFirstDirectiveSaysSo) {
    EXPECT_FALSE(read("wait 1\ndump store\n").header);
    EXPECT_FALSE(read("# a comment\n#! seed 5\n").header) << "seed alone makes no recording";
    EXPECT_TRUE(read("# made by hand\n\n#! recording 1\n").header);
    // An unsupported version is reported as an error and not taken for a plain script, which would
    // run the commands without the seed and clock they were recorded with.
    const auto later = read("#! recording 2\n#! seed 5\n");
    EXPECT_FALSE(later.header);
    EXPECT_NE(later.error.find("version"), std::string::npos);
    EXPECT_EQ(later.errorLine, 1);
}

TEST(RecordingHeader, TheHeaderHoldsSeedClockWindowSettingsAndLaunchAnswers) {
    // The seed is the largest value 32 bits hold. The unknown directive is skipped without an
    // error, and the commands after the header do not disturb what was read.
    const auto read_ = read("#! recording 1\n"
                            "#! seed 4294967295\n"
                            "#! clock 1766476800000\n"
                            "#! window 320x480\n"
                            "#! settings {\"packageName\":\"com.example.other\"}\n"
                            "#! host return checkAPP false\n"
                            "#! host missing showExitPop\n"
                            "#! a-later-directive that this runner ignores\n"
                            "set Balance int 5\n"
                            "frames 3\n");
    ASSERT_TRUE(read_.header) << read_.error;
    const RecordingHeader& header = *read_.header;
    EXPECT_EQ(header.seed, 4294967295u);
    EXPECT_EQ(header.clockMs, 1766476800000);
    ASSERT_TRUE(header.window);
    EXPECT_EQ(header.window->width, 320);
    EXPECT_EQ(header.window->height, 480);
    EXPECT_EQ(header.settingsJson, "{\"packageName\":\"com.example.other\"}");
    ASSERT_EQ(header.hostAnswers.size(), 2u);
    EXPECT_EQ(header.hostAnswers[0].method, "checkAPP");
    // The value is optional, and comparing it with false passes only when it really holds false;
    // an empty one would fail here.
    EXPECT_EQ(header.hostAnswers[0].value, false);
    EXPECT_EQ(header.hostAnswers[1].method, "showExitPop");
    // This tests for emptiness, not for a false answer: "missing" names a method that gives no
    // value, which must stay distinct from "return ... false".
    EXPECT_FALSE(header.hostAnswers[1].value);
}

// Every script opens as a valid recording, so the error comes from the later line alone.
TEST(RecordingHeader, MalformedOrMisplacedDirectivesAreErrorsWithTheirLine) {
    struct Case {
        const char* script;
        int line;
    };
    // Seed 4294967296 is one more than 32 bits can hold, and a window with a zero side is refused.
    // The last case has a well-formed seed and fails only because a command came before it.
    const Case cases[] = {
        {"#! recording 1\n#! seed -1\n", 2},
        {"#! recording 1\n#! seed 4294967296\n", 2},
        {"#! recording 1\n#! clock soon\n", 2},
        {"#! recording 1\n#! window 0x100\n", 2},
        {"#! recording 1\n#! settings [1,2]\n", 2},
        {"#! recording 1\n#! host return isConnected maybe\n", 2},
        {"#! recording 1\n#! host call rewardAdClose\n", 2},
        {"#! recording 1\n#! http {\"status\":200}\n", 2},
        {"#! recording 1\n#! http not json\n", 2},
        {"#! recording 1\nframes 2\n# fine\n#! seed 3\n", 4},
    };
    for (const auto& c : cases) {
        const auto result = read(c.script);
        // A failed read gives no header at all, so the directives accepted before the bad line
        // cannot be used by mistake.
        EXPECT_FALSE(result.header) << c.script;
        EXPECT_FALSE(result.error.empty()) << c.script;
        EXPECT_EQ(result.errorLine, c.line) << c.script;
    }
}

// Unlike seed or clock, an http directive may follow commands. Both answers end up in one list in
// file order, although other commands stand between them. Status 0 comes with an error text in
// place of a body.
TEST(RecordingHeader, NetworkAnswersAreReadWhereverTheyAreInTheirOrder) {
    const auto result = read("#! recording 1\nframes 10\n"
                             "#! http {\"url\":\"http://127.0.0.1:1/a\",\"status\":200,\"body\":"
                             "\"{}\"}\nhttp wait\nframes 4\n"
                             "#! http {\"url\":\"http://127.0.0.1:1/b\",\"status\":0,\"error\":"
                             "\"refused\"}\nhttp wait\n");
    ASSERT_TRUE(result.header) << result.error;
    const auto& answers = result.header->httpAnswers;
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].url, "http://127.0.0.1:1/a");
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].body, "{}");
    EXPECT_EQ(answers[1].status, 0);
    EXPECT_EQ(answers[1].error, "refused");
}

// A round trip through the line writers and the reader, so a change to the form on one side fails
// here.
TEST(RecordingHeader, WrittenLinesReadBackAsWrittenAndAreCommentsToTheRunner) {
    // The body holds newlines, quotes, a backslash and a tab. The writer must escape them, since a
    // raw newline would split the directive in two.
    RecordedHttpAnswer answer{"http://127.0.0.1:8/list", 200,
                              "{\n  \"ads\": \"quoted \\\" and\ttabbed\"\n}", ""};
    // The writers return their line without a line break, so the caller has to add one after each.
    const std::string script =
        recordingLine() + "\n" + seedLine(77) + "\n" + clockLine(12345) + "\n" +
        windowLine({640, 1136}) + "\n" + settingsLine("{\"adConfigUrl\":\"\"}") + "\n" +
        hostAnswerLine({"isConnected", false}) + "\n" + hostAnswerLine({"checkAPP", std::nullopt}) +
        "\n" + httpAnswerLine(answer) + "\n";
    const auto result = read(script);
    ASSERT_TRUE(result.header) << result.error;
    EXPECT_EQ(result.header->seed, 77u);
    EXPECT_EQ(result.header->clockMs, 12345);
    EXPECT_EQ(result.header->settingsJson, "{\"adConfigUrl\":\"\"}");
    ASSERT_EQ(result.header->hostAnswers.size(), 2u);
    EXPECT_EQ(result.header->hostAnswers[0].value, false);
    EXPECT_FALSE(result.header->hostAnswers[1].value);
    ASSERT_EQ(result.header->httpAnswers.size(), 1u);
    EXPECT_EQ(result.header->httpAnswers[0].body, answer.body);
    // The same text goes to the script parser line by line. A directive must give neither a
    // command nor an error there, so that the header can stay in the script while it runs.
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

// Header values fill in only what the command line left out.
TEST(RecordingHeader, TheCommandLineWinsOverTheHeader) {
    RecordingHeader header;
    header.seed = 9;
    header.clockMs = 1000;
    header.window = engine::Size(320, 480);

    // Default options stand for an empty command line, so every value has to come from the header.
    const LaunchOptions fromHeader = withRecordingHeader(LaunchOptions{}, header);
    EXPECT_EQ(fromHeader.seed, 9u);
    EXPECT_EQ(fromHeader.clockMs, 1000);
    EXPECT_EQ(fromHeader.window.width, 320);

    // The options are parsed from arguments and not set by hand, so they also carry the marks of
    // what was given.
    auto parsed = parseLaunchOptions({"--seed", "3", "--clock", "5", "--window", "640x960"}, "");
    ASSERT_TRUE(parsed.options);
    const LaunchOptions given = withRecordingHeader(*parsed.options, header);
    EXPECT_EQ(given.seed, 3u);
    EXPECT_EQ(given.clockMs, 5);
    EXPECT_EQ(given.window.height, 960);
}

TEST(RecordingHeader, RecordTakesAFileAndTheOptionsSayWhatTheCommandLineGave) {
    auto parsed = parseLaunchOptions({"--record", "session.txt", "--data", "d"}, "");
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->recordFile, "session.txt");
    // The window and data folder need such marks because a default value looks the same as one the
    // user typed.
    EXPECT_TRUE(parsed.options->dataDirGiven);
    EXPECT_FALSE(parsed.options->windowGiven);
    // A missing file name and an empty one are both refused, and then no options are returned.
    EXPECT_FALSE(parseLaunchOptions({"--record"}, "").options);
    EXPECT_FALSE(parseLaunchOptions({"--record", ""}, "").options);
}

} // namespace
} // namespace runner
