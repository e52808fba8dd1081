// The command line of the configuration server program.
#include "server_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using configserver::parseServerOptions;
using namespace std::chrono_literals;

// "--hang-up" stands alone while the other options take the argument that follows them.
TEST(ConfigServerOptionsTest, ReadsEveryOption) {
    std::string error;
    const auto options =
        parseServerOptions({"--config", "ads.json", "--port", "8080", "--port-file", "port",
                            "--status", "503", "--delay-ms", "1500", "--hang-up"},
                           error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->configFile, "ads.json");
    EXPECT_EQ(options->port, 8080);
    EXPECT_EQ(options->portFile, "port");
    EXPECT_EQ(options->status, 503);
    EXPECT_EQ(options->delay, 1500ms);
    EXPECT_TRUE(options->hangUp);
}

TEST(ConfigServerOptionsTest, AnswersAtOnceWith200ByDefault) {
    std::string error;
    // Just the two required options, in the opposite order to the test above, so their order does
    // not matter. Port 0 is accepted and is the low end of its range.
    const auto options = parseServerOptions({"--port", "0", "--config", "ads.json"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 0);
    EXPECT_TRUE(options->portFile.empty());
    EXPECT_EQ(options->status, 200);
    EXPECT_EQ(options->delay, 0ms);
    EXPECT_FALSE(options->hangUp);
}

// The highest accepted value of each number. The refused lines below go one step further: 65536,
// 600 and 60001.
TEST(ConfigServerOptionsTest, TakesTheLimitsOfEachRange) {
    std::string error;
    const auto options = parseServerOptions(
        {"--config", "a", "--port", "65535", "--status", "599", "--delay-ms", "60000"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 65535);
    EXPECT_EQ(options->status, 599);
    EXPECT_EQ(options->delay, 60000ms);
}

struct BadLine {
    const char* name;
    std::vector<std::string> arguments;
    // A fragment the error must contain, mostly the option at fault, so that the user can tell
    // what to correct.
    const char* errorHas;
};

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

// The parse has to fail and also name the cause; a refusal with an empty or unrelated message does
// not pass.
TEST_P(BadLineTest, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(parseServerOptions(GetParam().arguments, error));
    EXPECT_NE(error.find(GetParam().errorHas), std::string::npos) << error;
}

// Besides the range limits, "80x" shows that the whole text must be a number, and not just its
// start. In the last case "yes" is refused as an argument of its own, because "--hang-up" does not
// consume it. The names become part of the test names, so GoogleTest needs them unique and free of
// spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    ::testing::Values(
        BadLine{"empty", {}, "required"}, BadLine{"noPort", {"--config", "a"}, "required"},
        BadLine{"noConfig", {"--port", "0"}, "required"},
        BadLine{"portTooLarge", {"--config", "a", "--port", "65536"}, "--port"},
        BadLine{"portNegative", {"--config", "a", "--port", "-1"}, "--port"},
        BadLine{"portNotANumber", {"--config", "a", "--port", "80x"}, "--port"},
        BadLine{"statusBelow200", {"--config", "a", "--port", "0", "--status", "199"}, "--status"},
        BadLine{"statusAbove599", {"--config", "a", "--port", "0", "--status", "600"}, "--status"},
        BadLine{
            "delayTooLong", {"--config", "a", "--port", "0", "--delay-ms", "60001"}, "--delay-ms"},
        BadLine{
            "delayNegative", {"--config", "a", "--port", "0", "--delay-ms", "-5"}, "--delay-ms"},
        BadLine{"valueMissing", {"--config", "a", "--port"}, "needs a value"},
        BadLine{"unknownOption", {"--config", "a", "--port", "0", "--verbose"}, "--verbose"},
        BadLine{"hangUpTakesNoValue", {"--config", "a", "--port", "0", "--hang-up", "yes"}, "yes"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
