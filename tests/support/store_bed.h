#pragma once
// What a rule or a launch step is handed, without an engine: a settings store in a file of a
// fresh temporary folder, a virtual clock and the bridge over both. The process-wide values start
// from the values a new process has.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"
#include "state/process_values.h"
#include "tests/support/temp_dir.h"

namespace testbed {

// 2023-11-14 22:13:20 UTC; the tests run with TZ=UTC.
inline constexpr int64_t kStartMs = 1'700'000'000'000;
inline constexpr int64_t kDayMs = 86'400'000;

// Local dates are UTC dates for the whole test process.
inline void useUtc() {
    static const bool done = [] {
        setenv("TZ", "UTC", 1);
        tzset();
        return true;
    }();
    (void)done;
}

class StoreBed {
public:
    explicit StoreBed(int64_t clockMs = kStartMs) : clock_(clockMs) {
        useUtc();
        freshProcessValues();
    }
    StoreBed(const StoreBed&) = delete;
    StoreBed& operator=(const StoreBed&) = delete;

    engine::SettingsStore& store() { return *store_; }
    engine::VirtualWallClock& clock() { return clock_; }
    CommanBridge& bridge() { return bridge_; }

private:
    TempDir folder_;
    std::unique_ptr<engine::SettingsStore> store_ =
        engine::SettingsStore::open(folder_ / "settings.db");
    engine::VirtualWallClock clock_;
    CommanBridge bridge_{*store_, clock_};
};

} // namespace testbed
