// Launches across runs on one data folder: what a later launch keeps, rolls over and restores,
// depending on the wall clock it starts at and the process time zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "config_server.h"
#include "run_roulette.h"

namespace runner_test {
namespace {

// Launch offsets are written in this unit, in milliseconds like the --clock value they are added
// to; 5 * kHourMs moves a launch from 03:30 to 08:30 UTC.
constexpr int64_t kHourMs = 3'600'000;
// 2025-12-23 03:30 UTC: still 22 December five hours west of Greenwich.
constexpr int64_t kStartMs = 1'766'460'600'000;

// Sets TZ for the runs started while it exists (they inherit the environment).
class ScopedTimeZone {
public:
    // The old value has to be saved before setenv replaces it, because the destructor has nothing
    // else to restore from. An object of this type must exist before launchAt is called, since a
    // run takes the environment as it is when it starts.
    explicit ScopedTimeZone(const char* zone) {
        // getenv gives null for a variable that is not set, and a string must not be built from
        // null. The text is copied because the pointer may stop being valid once setenv changes
        // the variable.
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setenv("TZ", zone, 1);
    }
    // A TZ that was unset before is removed again rather than set to an empty string, which the C
    // library treats as a different setting.
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
    }
    // Copying is ruled out because each copy would restore TZ in its own destructor, and the later
    // one could undo a zone set in between.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty means TZ was not set at all, which differs from TZ set to an empty string.
    std::optional<std::string> previous_;
};

// Launches belong together when they are given the same TempDir: the store left there by one call
// is what the next one finds. The exit status is not checked here, so each caller has to do it
// before reading any dump.
RunResult launchAt(const TempDir& data, int64_t clockMs, const std::string& script,
                   std::vector<std::string> args = {}) {
    // The seed is fixed, so launches differ only in folder, clock, script and the caller's own
    // options. Those options, such as --settings, stay in front of the ones added here.
    args.insert(args.end(), {"--seed", "3", "--clock", std::to_string(clockMs)});
    return runRoulette(data.path(), script, args);
}

// Gives one key per recorded date. A date also has entries ending in _1, _2 and _3, and the suffix
// test leaves those out. A json object iterates in key order, so the result is sorted and can be
// compared with a literal list: 1251123 comes before 1251124.
std::vector<std::string> dateMarkers(const nlohmann::json& store) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.items())
        if (key.starts_with("Last_Date_") && key.ends_with("_0"))
            keys.push_back(key);
    return keys;
}

TEST(LaunchScript, SecondLaunchTheSameDayReseedsAndRollsNothing) {
    // A fixed zone keeps both launches on 23 December, at 03:30 and 08:30. In the machine's own
    // zone the five hours could cross midnight.
    ScopedTimeZone zone("UTC0");
    TempDir data;
    ASSERT_EQ(launchAt(data, kStartMs, "wait 0.1\n").exitStatus, 0);
    // The set lines plant what play could have left behind, each value chosen to show an unwanted
    // reset: a reseed would bring Balance back to 2000, a new date would clear the flag, and a
    // refill would turn the 2 into 7.
    const auto second = launchAt(data, kStartMs + 5 * kHourMs,
                                 "set Balance int 0\nset check_Which_Max_Amount bool true\n"
                                 "set avalableNoOfChanceToViewVideoForSpin int 2\n"
                                 "dump store\ndump globals\n");
    ASSERT_EQ(second.exitStatus, 0) << second.errorOutput;
    const auto store = second.first("store");
    EXPECT_EQ(store["Balance"], 0) << "no chips is no reason to reseed";
    EXPECT_EQ(store["check_Which_Max_Amount"], true);
    EXPECT_EQ(store["Start_Day"], 1);
    EXPECT_EQ(store["Prv_Day"], 1) << "the first launch did the day's refill";
    // The digits are the C calendar fields run together: 125 years since 1900, month 11 counted
    // from zero, day 23. A single marker shows that the second launch recorded no further date.
    EXPECT_EQ(dateMarkers(store), std::vector<std::string>{"Last_Date_1251123_0"});
    EXPECT_EQ(store["avalableNoOfChanceToViewVideoForSpin"], 2) << "refilled once per date";
    EXPECT_EQ(second.first("globals")["avalableNoOfChanceToViewVideoForSpin"], 2);
}

// With music off and sound on, coming back from the background gives the effects back and
// keeps the music silent; the host's "volumeOn" does the same.
TEST(LaunchScript, ReturningFromTheBackgroundFollowsEachAudioSwitch) {
    // No zone is fixed here, since both launches start at the same instant and so share a date in
    // every zone.
    TempDir data;
    ASSERT_EQ(launchAt(data, kStartMs, "wait 0.1\n").exitStatus, 0);
    // The first host dump follows the return from the background, the second follows volumeOff and
    // volumeOn, so hosts[0] and hosts[1] check the two ways back separately.
    const auto run = launchAt(data, kStartMs,
                              "set isMusicOn bool false\nset isSoundOn bool true\n"
                              "wait 0.1\nbackground\nforeground\ndump host\n"
                              "host call volumeOff\nhost call volumeOn\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto hosts = run.all("host");
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_EQ(hosts[0]["volumes"]["music"], 0.0);
    EXPECT_EQ(hosts[0]["volumes"]["effects"], 1.0);
    EXPECT_EQ(hosts[1]["volumes"]["music"], 0.0);
    EXPECT_EQ(hosts[1]["volumes"]["effects"], 1.0);
}

// A script that stops before any other command has launched nothing: the next run on the folder
// is still the first launch, whose seeding overwrites what its `set` lines wrote.
TEST(LaunchScript, ScriptFailingBeforeAnyCommandLeavesTheFirstLaunchToTheNextRun) {
    ScopedTimeZone zone("UTC0");
    TempDir data;
    // The second line is not a command the runner knows, so the script ends with status 2 after
    // its set line and before anything has started the game.
    const auto failed = launchAt(data, kStartMs, "set Balance int 5\nspin the wheel\n");
    EXPECT_EQ(failed.exitStatus, 2);
    const auto next = launchAt(data, kStartMs, "set Balance int 5\ndump store\n");
    ASSERT_EQ(next.exitStatus, 0) << next.errorOutput;
    // The seeded 2000 replaces the 5. Had the failed run counted as a launch, this one would have
    // kept the 5.
    EXPECT_EQ(next.first("store")["Balance"], 2000);
}

TEST(LaunchScript, LaunchOnTheNextDayMarksItAndClearsTheBigWinFlag) {
    ScopedTimeZone zone("UTC0");
    TempDir data;
    ASSERT_EQ(launchAt(data, kStartMs, "wait 0.1\n").exitStatus, 0);
    // Start_Day and Prv_Day are planted with values other than the expected 1, and the allowance
    // with 0, so no check can pass on something merely left over from the first launch.
    const auto next = launchAt(data, kStartMs + 24 * kHourMs,
                               "set check_Which_Max_Amount bool true\nset Start_Day int 0\n"
                               "set Prv_Day int 4\n"
                               "set avalableNoOfChanceToViewVideoForSpin int 0\ndump store\n");
    ASSERT_EQ(next.exitStatus, 0) << next.errorOutput;
    const auto store = next.first("store");
    EXPECT_EQ(store["check_Which_Max_Amount"], false);
    EXPECT_EQ(store["Start_Day"], 1);
    EXPECT_EQ(store["Prv_Day"], 1) << "set to 0 for the new date, then the day's refill is done";
    EXPECT_EQ(store["avalableNoOfChanceToViewVideoForSpin"], 7);
    // The new date is added beside the old one, whose marker stays in the store.
    EXPECT_EQ(dateMarkers(store),
              (std::vector<std::string>{"Last_Date_1251123_0", "Last_Date_1251124_0"}));
    // The parts of the date are stored separately too: day 24, month 12 counted from one although
    // the key holds 11, and year 125 counted from 1900.
    EXPECT_EQ(store["Last_Date_1251124_1"], 24);
    EXPECT_EQ(store["Last_Date_1251124_2"], 12);
    EXPECT_EQ(store["Last_Date_1251124_3"], 125);
}

struct TimeZoneCase {
    const char* name;
    const char* zone;
    const char* firstKey; // the date key of the first launch
    bool secondIsNewDay;  // two hours later
};

class LaunchTimeZoneTest : public ::testing::TestWithParam<TimeZoneCase> {};

// The flag planted before the second launch serves as the probe: it survives a launch on the same
// local date and is cleared on a new one. The count of date markers must agree with it.
TEST_P(LaunchTimeZoneTest, TheCalendarDateIsTheLocalOne) {
    const auto& c = GetParam();
    ScopedTimeZone zone(c.zone);
    TempDir data;
    const auto first = launchAt(data, kStartMs, "dump store\n");
    ASSERT_EQ(first.exitStatus, 0) << first.errorOutput;
    EXPECT_EQ(dateMarkers(first.first("store")), std::vector<std::string>{c.firstKey});
    const auto second = launchAt(data, kStartMs + 2 * kHourMs,
                                 "set check_Which_Max_Amount bool true\ndump store\n");
    ASSERT_EQ(second.exitStatus, 0) << second.errorOutput;
    EXPECT_EQ(second.first("store")["check_Which_Max_Amount"], !c.secondIsNewDay);
    EXPECT_EQ(dateMarkers(second.first("store")).size(), c.secondIsNewDay ? 2u : 1u);
}

// In a POSIX TZ string a positive offset lies west of Greenwich, hence XST5 and <+14>-14. Five
// hours west, the launches fall at 22:30 on the 22nd and 00:30 on the 23rd, so the date changes.
// Fourteen hours east they fall at 17:30 and 19:30 on the 23rd, so it does not.
INSTANTIATE_TEST_SUITE_P(
    Zones, LaunchTimeZoneTest,
    ::testing::Values(TimeZoneCase{"Greenwich", "UTC0", "Last_Date_1251123_0", false},
                      TimeZoneCase{"FiveHoursWest", "XST5", "Last_Date_1251122_0", true},
                      TimeZoneCase{"FourteenHoursEast", "<+14>-14", "Last_Date_1251123_0", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both waits were started at kStartMs: the reward wait with the allowance used up, the daily-spin
// wait with the spin taken. The launch that finds them comes `launchOffsetMs` later.
struct WaitCase {
    const char* name;
    // Measured from kStartMs in milliseconds; the spin wait runs out at one hour and the reward
    // wait at three.
    int64_t launchOffsetMs;
    bool rewardWaitEnded;
    bool spinWaitEnded;
};

class LaunchWaitTest : public ::testing::TestWithParam<WaitCase> {};

// The latest case starts at 06:30 UTC on the same date, so nothing seen here can come from a
// change of day.
TEST_P(LaunchWaitTest, EndsOnlyTheWaitsThatRanOut) {
    const auto& c = GetParam();
    ScopedTimeZone zone("UTC0");
    TempDir data;
    const std::string rewardDeadline = std::to_string(kStartMs + 3 * kHourMs);
    const std::string spinDeadline = std::to_string(kStartMs + kHourMs);
    // The first launch must be over before the waits are planted, because its seeding would
    // overwrite them.
    ASSERT_EQ(launchAt(data, kStartMs, "wait 0.1\n").exitStatus, 0);
    const auto next =
        launchAt(data, kStartMs + c.launchOffsetMs,
                 "set avalableNoOfChanceToViewVideo int 0\n"
                 "set nextRewardAdSeconds string 10800000\n"
                 "set nextRewardAdTime string " +
                     rewardDeadline +
                     "\nset isSpinEnable bool false\nset nextSpinSeconds string 3600000\n"
                     "set nextSpinTime string " +
                     spinDeadline + "\ndump store\ndump globals\n");
    ASSERT_EQ(next.exitStatus, 0) << next.errorOutput;
    const auto store = next.first("store");
    const auto globals = next.first("globals");

    // Times are kept in the store as strings, so an ended wait reads "0" and a running one keeps
    // its deadline digit for digit.
    EXPECT_EQ(store["nextRewardAdTime"], c.rewardWaitEnded ? "0" : rewardDeadline);
    EXPECT_EQ(store["nextRewardAdSeconds"], c.rewardWaitEnded ? "0" : "10800000");
    EXPECT_EQ(store["avalableNoOfChanceToViewVideo"], c.rewardWaitEnded ? 7 : 0);
    // The globals are checked beside the store because the running game has to see the refill as
    // well as save it.
    EXPECT_EQ(globals["avalableNoOfChanceToViewVideo"], c.rewardWaitEnded ? 7 : 0);

    EXPECT_EQ(store["nextSpinTime"], c.spinWaitEnded ? "0" : spinDeadline);
    EXPECT_EQ(store["isSpinEnable"], c.spinWaitEnded);
    EXPECT_EQ(globals["isSpinEnable"], c.spinWaitEnded);
    EXPECT_EQ(globals["isSpinTimerStart"], !c.spinWaitEnded) << "a running wait counts on";
}

// The cases sit one millisecond before each deadline and exactly on it, which pins the rule that a
// wait is over once the clock equals its deadline. The reward wait is the longer one, so it cannot
// end while the spin wait still runs.
INSTANTIATE_TEST_SUITE_P(
    Offsets, LaunchWaitTest,
    ::testing::Values(WaitCase{"BothRunning", kHourMs - 1, false, false},
                      WaitCase{"SpinEndsOnTheMillisecond", kHourMs, false, true},
                      WaitCase{"RewardStillRunning", 3 * kHourMs - 1, false, true},
                      WaitCase{"BothEnded", 3 * kHourMs, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A configuration server that always gives the same reply, and a settings file that points at it.
struct Served {
    // Declared before the server, so it is destroyed after it. The settings file lives in this
    // folder, so a launch using it must finish while this object exists.
    TempDir folder;
    std::unique_ptr<configserver::ConfigServer> server;
    std::string settingsFile;

    explicit Served(configserver::Reply reply) {
        std::string error;
        // The handler holds its own copy of the reply, because it is called after the constructor
        // and its parameter are gone.
        server = configserver::ConfigServer::start(
            0, [reply](const configserver::Request&) { return reply; }, error);
        EXPECT_TRUE(server) << error;
        settingsFile = (folder.path() / "settings.json").string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a launch reads it.
        std::ofstream(settingsFile) << R"({"adConfigUrl":")" << server->endpointUrl() << R"("})";
    }
};

TEST(LaunchScript, NextLaunchStartsFromTheStoredAdConfiguration) {
    ScopedTimeZone zone("UTC0");
    TempDir data;
    // The answer has no interval, so -1 is stored; the next start must not keep it.
    Served answering({200, R"({"ads":{"bannerAdSequence":[{"ad_name":"APPLOVIN"},
        {"ad_name":"UNITY"}],"rewardedAdSequence":[{"ad_name":"APPLOVIN"}]}})"});
    const auto first =
        launchAt(data, kStartMs, "host call failedToLoadBanner\nhttp wait\ndump globals\n",
                 {"--settings", answering.settingsFile});
    ASSERT_EQ(first.exitStatus, 0) << first.errorOutput;
    EXPECT_EQ(first.first("globals")["AD_SHOW_COUNTER"], -1);

    // A 500 brings no new configuration, so the sequences seen in the second launch can only come
    // from the store.
    Served failing({500, "{}"});
    const auto next =
        launchAt(data, kStartMs + kHourMs,
                 "host call failedToLoadBanner\nhttp wait\ndump globals\ndump store\n",
                 {"--settings", failing.settingsFile});
    ASSERT_EQ(next.exitStatus, 0) << next.errorOutput;
    const auto globals = next.first("globals");
    EXPECT_EQ(globals["bannerAdSequence"], nlohmann::json({"APPLOVIN", "UNITY"}));
    // The first answer named no interstitial list, and this sequence holds ADMOB alone.
    EXPECT_EQ(globals["intertialAdSequence"], nlohmann::json({"ADMOB"}));
    EXPECT_EQ(globals["rewardAdSequence"], nlohmann::json({"APPLOVIN"}));
    // The stored -1 is replaced by 35 in the globals and in the store alike.
    EXPECT_EQ(globals["AD_SHOW_COUNTER"], 35);
    EXPECT_EQ(next.first("store")["AD_SHOW_COUNTER"], 35);
    // The interval clock starts one interval back, so the first interstitial may show at once.
    EXPECT_EQ(globals["lastFullAdTime"], (kStartMs + kHourMs) / 1000 - 35);
}

} // namespace
} // namespace runner_test
