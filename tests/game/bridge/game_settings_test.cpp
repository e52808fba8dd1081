/*
 * Checks how the game's settings are read from JSON, either from a text or from a file. Keys that
 * are present replace built-in defaults and the others keep them. Text that is no JSON object, or
 * that holds a value of the wrong kind, gives no settings at all but a reason in the error string.
 * That reason names the source and the problem but must not repeat the file's content, which may
 * hold keys.
 */
#include "bridge/game_settings.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include <filesystem>
#include <fstream>

namespace {

TEST(GameSettingsTest, DefaultsHaveNoAdEndpoint) {
    const GameSettings defaults;
    // With nothing configured there is no address to ask for ads, while the package and host class
    // names must have usable values.
    EXPECT_TRUE(defaults.adConfigUrl.empty());
    EXPECT_FALSE(defaults.packageName.empty());
    EXPECT_FALSE(defaults.hostMainClass.empty());
}

TEST(GameSettingsTest, ReadsEveryKeyOverTheDefaults) {
    std::string error;
    // Each value differs from its default, so a key that is not read would show. The extra
    // futureKey has to be passed over without an error, which lets a newer file work with this
    // reader.
    const auto settings = parseGameSettings(R"({
        "adConfigUrl": "http://127.0.0.1:8080/advertisement/ads/list",
        "packageName": "org.example.game",
        "socialPageUrl": "https://example.org/social",
        "privacyPageUrl": "https://example.org/privacy",
        "hostMainClass": "org/example/Main",
        "hostAdClass": "org/example/Ads",
        "hostNativeClass": "org/example/Native",
        "adSdkKey": "k",
        "startAppId": "123456789",
        "futureKey": 5
    })",
                                            "test", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->adConfigUrl, "http://127.0.0.1:8080/advertisement/ads/list");
    EXPECT_EQ(settings->packageName, "org.example.game");
    EXPECT_EQ(settings->socialPageUrl, "https://example.org/social");
    EXPECT_EQ(settings->privacyPageUrl, "https://example.org/privacy");
    EXPECT_EQ(settings->hostMainClass, "org/example/Main");
    EXPECT_EQ(settings->hostAdClass, "org/example/Ads");
    EXPECT_EQ(settings->hostNativeClass, "org/example/Native");
    EXPECT_EQ(settings->adSdkKey, "k");
    EXPECT_EQ(settings->startAppId, "123456789");
}

TEST(GameSettingsTest, MissingKeysKeepTheirDefaults) {
    std::string error;
    const auto settings = parseGameSettings(R"({"packageName":"p"})", "test", error);
    ASSERT_TRUE(settings);
    // Compared with a fresh GameSettings, not with a literal, so the test still holds when a
    // default changes.
    EXPECT_EQ(settings->hostMainClass, GameSettings{}.hostMainClass);
    EXPECT_TRUE(settings->adConfigUrl.empty());
}

// The problem text does double duty: it must occur in the error message, and it also supplies the
// name of the test case, so two rows should not share one.
struct BadSettings {
    const char* text;
    const char* problem;
};

class BadSettingsTest : public ::testing::TestWithParam<BadSettings> {};

TEST_P(BadSettingsTest, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(parseGameSettings(GetParam().text, "settings file s.json", error));
    // The label passed in as the source has to come back in the message, so a reader can tell
    // which file was refused.
    EXPECT_NE(error.find("settings file s.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// The rows go from the outside in: broken syntax, a root that is no object, a value of the wrong
// type, then texts whose address scheme is not accepted. From the third row on, the error has to
// name the key concerned.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsTest,
    ::testing::Values(BadSettings{"{", "not valid JSON"}, BadSettings{"[]", "JSON object"},
                      BadSettings{R"({"packageName": 5})", "packageName"},
                      BadSettings{R"({"adConfigUrl": "ftp://x/y"})", "adConfigUrl"},
                      BadSettings{R"x({"privacyPageUrl": "javascript:alert(1)"})x",
                                  "privacyPageUrl"}),
    test_names::describedBy([](const BadSettings& c) { return c.problem; }));

// Two ways a value could leak into a message: a syntax error after the key was already read, where
// a JSON parser may quote nearby text, and a wrong type, where the value itself might be printed.
TEST(GameSettingsTest, ErrorsNeverQuoteTheFile) {
    std::string error;
    EXPECT_FALSE(parseGameSettings(R"({"adSdkKey": "secret-key-123", oops})", "s", error));
    EXPECT_EQ(error.find("secret-key-123"), std::string::npos) << error;
    EXPECT_FALSE(parseGameSettings(R"({"adSdkKey": ["secret-key-123"]})", "s", error));
    EXPECT_EQ(error.find("secret-key-123"), std::string::npos) << error;
}

TEST(GameSettingsTest, LoadsAFileAndNamesAMissingOne) {
    const auto file = std::filesystem::temp_directory_path() / "roulette-settings-test.json";
    { std::ofstream(file) << R"({"packageName":"from.file"})"; }
    std::string error;
    const auto settings = loadGameSettings(file, error);
    // Removed before the asserts so that a failure leaves nothing in the temp folder. The same
    // path then serves as the missing file, whose full name the error has to contain.
    std::filesystem::remove(file);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->packageName, "from.file");
    EXPECT_FALSE(loadGameSettings(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos);
}

} // namespace
