#pragma once
// The game's helper: typed access to the settings store, the wall-clock countdowns and the host
// calls the screens need. The game's session holds the one over the running engine's store and
// clock and hands it to the screens; a rule or a launch step is handed a bridge, so its test
// builds one over a store and a clock of its own and needs no engine.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "state/countdowns.h"

namespace engine {
class SettingsStore;
class WallClock;
} // namespace engine

class CommanBridge {
public:
    // A bridge over `store` alone: its store accessors never reach the engine (its time is the
    // running engine's clock).
    explicit CommanBridge(engine::SettingsStore& store) : store_(&store) {}
    // A bridge over `store` and `clock`: nothing it does reaches the engine.
    CommanBridge(engine::SettingsStore& store, const engine::WallClock& clock)
        : store_(&store), clock_(&clock) {}

    // The store this bridge reads and writes.
    engine::SettingsStore& store() const;
    // The clock its time and its waits are measured by.
    const engine::WallClock& clock() const;

    // Settings store. Every set is followed by a flush; an absent key reads as 0, false, 0.0, "".
    void SetIntUserDefault(std::string_view key, int value);
    void SetBoolUserDefault(std::string_view key, bool value);
    void SetFloatUserDefault(std::string_view key, float value);
    void SetStringUserDefault(std::string_view key, std::string_view value);
    int GetIntUserDefault(std::string_view key) const;
    bool GetBoolUserDefault(std::string_view key) const;
    float GetFloatUserDefault(std::string_view key) const;
    std::string GetStringUserDefault(std::string_view key) const;
    void setBoolValue(const char* key, bool value);
    bool getBoolValue(const char* key) const;

    // Chip amounts ("Balance", "Career_bat", "Career_money_won", "Last_win", "Biggets_win"):
    // kept as 64-bit integers (an older store's 32-bit ones read as they are), clamped to
    // 0 ... kMaxStoredAmount rather than cut to their low bits; a stored negative amount reads
    // as 0. AddToAmountUserDefault adds without passing the most.
    static constexpr int64_t kMaxStoredAmount = std::numeric_limits<int64_t>::max();
    void SetAmountUserDefault(std::string_view key, int64_t amount);
    int64_t GetAmountUserDefault(std::string_view key) const;
    int64_t AddToAmountUserDefault(std::string_view key, int64_t added);

    // The waits this bridge's timers keep (the session's bridge keeps the run's).
    Countdowns& countdowns() { return countdowns_; }
    const Countdowns& countdowns() const { return countdowns_; }

    // Wall clock, ms since the epoch.
    int64_t getCurrentTime() const;
    // HH:MM:SS of a duration in ms; hours are not reduced modulo 24.
    std::string getSecondsToHoures(int64_t ms) const;

    // Reward-video wait.
    void startRewardAdTimer(int hours);
    void resumeRewardAdTimer();
    void reduceRewardAdTimerHours(int hours);
    void stopRewardAdTimer();

    // Daily-spin wait.
    void startSpinTimer(int hours);
    void pauseSpinTimer();
    void resumeSpinTimer();
    void addSpinTimerHours(int hours);
    void stopSpinTimer();

    // A wait never ends later than its full length from now: when the device clock was set
    // back, a deadline further ahead than the stored length becomes now + length and is stored.
    // Only a recorded wait (both values non-zero) is touched.
    void keepRewardAdTimerWithinItsLength();
    void keepSpinTimerWithinItsLength();

    // Host activity.
    bool isInternetConnected();
    void showNetworkErrorMessage();
    void showExitDialog();

private:
    engine::SettingsStore* store_;
    const engine::WallClock* clock_ = nullptr; // null: the running engine's
    Countdowns countdowns_;
};
