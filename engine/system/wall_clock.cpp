#include "engine/system/wall_clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

// Whole seconds of an instant, rounded toward minus infinity so that instants before the epoch
// fall on the right day.
std::time_t floorSeconds(int64_t epochMs) {
    int64_t seconds = epochMs / 1000;
    if (epochMs % 1000 < 0) {
        --seconds;
    }
    return static_cast<std::time_t>(seconds);
}

} // namespace

LocalDate WallClock::localDate() const {
    return localDateOf(nowMs());
}

int64_t SystemWallClock::nowMs() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

LocalDate localDateOf(int64_t epochMs) {
    // localtime_r need not read TZ itself; read it once. A caller that changes TZ later calls
    // tzset() again.
    static std::once_flag timeZoneRead;
    std::call_once(timeZoneRead, [] { tzset(); });
    const std::time_t seconds = floorSeconds(epochMs);
    std::tm fields{};
    if (localtime_r(&seconds, &fields) == nullptr) {
        return LocalDate{};
    }
    return LocalDate{fields.tm_year, fields.tm_mon, fields.tm_mday};
}

} // namespace engine
