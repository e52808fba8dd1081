/*
 * Tests a wall clock that can be moved by hand and the reading of the setting that starts the
 * program offline. The clock takes its real time from a function whose result the test sets, so
 * elapsed time is exact without sleeping. The setting cases write a text to a temporary file and
 * compare the boolean read back.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "platform/desktop/adjustable_wall_clock.h"
#include "platform/desktop/run_desktop.h"
#include "tests/support/case_names.h"

namespace desktop {
namespace {

int64_t g_realMs = 0;
int64_t fakeRealMs() {
    return g_realMs;
}

TEST(AdjustableWallClock, FollowsRealTimeFromItsStartAndMovesWhenTold) {
    g_realMs = 5'000;
    // Real time 5'000 is the base here: 1'500 ms later the clock must show its start plus 1'500.
    AdjustableWallClock clock(1'766'476'800'000, fakeRealMs);
    EXPECT_EQ(clock.nowMs(), 1'766'476'800'000);
    g_realMs += 1'500;
    EXPECT_EQ(clock.nowMs(), 1'766'476'801'500);
    clock.advance(3'600'000); // `clock +3600000`
    EXPECT_EQ(clock.nowMs(), 1'766'480'401'500);
    clock.set(1'000); // `clock =1000`
    EXPECT_EQ(clock.nowMs(), 1'000);
    g_realMs += 250;
    // Setting the clock does not stop it: 1'000 plus the 250 ms that passed since.
    EXPECT_EQ(clock.nowMs(), 1'250);
}

struct OfflineCase {
    const char* fileText; // nullptr: no file
    bool offline;
};

class ReadOfflineSettingTest : public testing::TestWithParam<OfflineCase> {};

TEST_P(ReadOfflineSettingTest, OnlyATrueBooleanStartsOffline) {
    TempDir dir;
    const auto file = dir / "settings.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    if (GetParam().fileText != nullptr)
        std::ofstream(file) << GetParam().fileText;
    EXPECT_EQ(readOfflineSetting(file), GetParam().offline);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOfflineSettingTest,
    testing::Values(OfflineCase{R"({"desktopOffline": true, "packageName": "x"})", true},
                    OfflineCase{R"({"desktopOffline": false})", false},
                    OfflineCase{R"({"desktopOffline": "true"})", false},
                    OfflineCase{R"({"packageName": "x"})", false}, OfflineCase{R"([true])", false},
                    OfflineCase{"{not json", false}, OfflineCase{nullptr, false}),
    test_names::describedBy([](const OfflineCase& c) {
        return c.fileText != nullptr ? c.fileText : "no file";
    }));

TEST(ReadOfflineSetting, NoSettingsFileMeansOnline) {
    EXPECT_FALSE(readOfflineSetting({}));
}

} // namespace
} // namespace desktop
