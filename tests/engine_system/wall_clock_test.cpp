/*
 * Checks the conversion of epoch milliseconds to a local calendar date, and the virtual and system
 * clocks. Dates depend on the process-wide TZ variable, so tests that compare them first fix the
 * zone through a scoped guard, which restores the earlier setting on exit.
 */
#include "engine/system/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::LocalDate;
using engine::localDateOf;

namespace {

// Sets TZ for one test and puts the old value back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string because the later setenv may invalidate the pointer getenv
            // returned.
            old_ = old;
        }
        set(zone);
    }
    ~ScopedTimeZone() {
        // An empty optional means TZ was unset, which differs from set but empty.
        if (old_) {
            set(old_->c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
    }
    void set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> old_;
};

} // namespace

TEST(WallClock, LocalDateFollowsTheTimeZone) {
    struct Case {
        // POSIX offsets are added to local time to reach UTC, so "<+14>-14" is 14 hours ahead:
        // 22:13:20 on the 14th becomes 12:13:20 on the 15th.
        const char* zone;
        // Negative values must round down: -1 is still 1969-12-31, not 1970-01-01.
        int64_t epochMs;
        LocalDate expected;
    };
    // 1700000000000 ms is 2023-11-14 22:13:20 UTC.
    const Case cases[] = {
        {"UTC0", 0, {70, 0, 1}},
        {"UTC0", -1, {69, 11, 31}},
        {"EST5", 0, {69, 11, 31}},
        {"UTC0", 1700000000000, {123, 10, 14}},
        {"<+14>-14", 1700000000000, {123, 10, 15}},
        {"<-10>10", 1700000000000, {123, 10, 14}},
        {"UTC0", 951782400000, {100, 1, 29}}, // 2000-02-29
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.epochMs));
        ScopedTimeZone zone(c.zone);
        const LocalDate date = localDateOf(c.epochMs);
        EXPECT_EQ(date.yearsSince1900, c.expected.yearsSince1900);
        EXPECT_EQ(date.month0, c.expected.month0);
        EXPECT_EQ(date.dayOfMonth, c.expected.dayOfMonth);
    }
}

TEST(WallClock, VirtualClockMovesOnlyWhenTold) {
    ScopedTimeZone zone("UTC0");
    engine::VirtualWallClock clock(1700000000000);
    EXPECT_EQ(clock.nowMs(), 1700000000000);
    // 7,200,000 ms takes 22:13:20 to 00:13:20 on the 15th.
    clock.advance(2 * 3600 * 1000); // past midnight UTC
    EXPECT_EQ(clock.nowMs(), 1700007200000);
    EXPECT_EQ(clock.localDate().dayOfMonth, 15);
    clock.set(0);
    EXPECT_EQ(clock.localDate().yearsSince1900, 70);
}

TEST(WallClock, SystemClockIsNearTheOperatingSystemClock) {
    const engine::SystemWallClock clock;
    // Read first and cut to whole seconds, so it should not exceed now.
    const int64_t before = static_cast<int64_t>(std::time(nullptr)) * 1000;
    const int64_t now = clock.nowMs();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 60'000); // a minute of slack for a slow machine, not a timing check
}
