#pragma once
#include <cstdint>

namespace engine {

// The last instant a clock may be moved or set to: 9999-12-31T23:59:59.999Z. Anything later is
// refused, so that the clock's arithmetic stays far from overflow.
inline constexpr int64_t kLatestWallClockMs = 253402300799999;

// A calendar date in the process time zone (TZ), in the fields the game formats keys with.
struct LocalDate {
    int yearsSince1900 = 0;
    int month0 = 0;     // 0-11
    int dayOfMonth = 1; // 1-31
};

// Wall-clock time in milliseconds since the Unix epoch, and the local calendar date.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t nowMs() const = 0;
    // Date of nowMs() in the process time zone.
    LocalDate localDate() const;
};

// The operating system's clock.
class SystemWallClock final : public WallClock {
public:
    int64_t nowMs() const override;
};

// A clock that moves only when told to: the scripted runner advances it with game time.
class VirtualWallClock final : public WallClock {
public:
    explicit VirtualWallClock(int64_t startMs) : now_(startMs) {}
    int64_t nowMs() const override { return now_; }
    void set(int64_t ms) { now_ = ms; }
    void advance(int64_t ms) { now_ += ms; }

private:
    int64_t now_;
};

// Local date of an arbitrary instant (ms since the epoch) in the process time zone.
LocalDate localDateOf(int64_t epochMs);

} // namespace engine
