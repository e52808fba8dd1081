// The phone's sink, built against a real liblog: each level reaches Android's log under the
// game's tag with its own priority, through the same log calls the game makes. (Off a phone,
// liblog prints its lines on standard error as "TAG P date pid tid text".)
#include "engine/android_log/android_log.h"

#include <android/log.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class AndroidLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink(writeToAndroidLog);
        setLogLevel(LogLevel::Debug);
    }
    void TearDown() override {
        setLogSink(nullptr);
        setLogLevel(LogLevel::Info);
    }
};

TEST_F(AndroidLogTest, EachLevelHasItsPriority) {
    EXPECT_EQ(androidLogPriority(LogLevel::Error), ANDROID_LOG_ERROR);
    EXPECT_EQ(androidLogPriority(LogLevel::Warning), ANDROID_LOG_WARN);
    EXPECT_EQ(androidLogPriority(LogLevel::Info), ANDROID_LOG_INFO);
    EXPECT_EQ(androidLogPriority(LogLevel::Debug), ANDROID_LOG_DEBUG);
}

TEST_F(AndroidLogTest, TheGamesLinesReachTheLogUnderItsTag) {
    testing::internal::CaptureStderr();
    logError("cannot open %s", "the store");
    logWarning("the banner height is %d", -1);
    logInfo("Video Chance : %d", 7);
    const std::string out = testing::internal::GetCapturedStderr();
    for (const char* expected : {"roulette E ", "cannot open the store", "roulette W ",
                                 "the banner height is -1", "roulette I ", "Video Chance : 7"}) {
        EXPECT_NE(out.find(expected), std::string::npos) << expected << " in:\n" << out;
    }
    EXPECT_EQ(out.find("error: "), std::string::npos) << "standard error's prefixes stay out";
}

TEST_F(AndroidLogTest, TheLevelStillDecidesWhatIsWritten) {
    setLogLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    logInfo("not shown");
    logWarning("shown");
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("not shown"), std::string::npos) << out;
    EXPECT_NE(out.find("shown"), std::string::npos) << out;
}

} // namespace
} // namespace engine
