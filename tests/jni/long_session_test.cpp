// An hour at the table through the library: the game's memory stays where the first minute put
// it. Measured as the bytes the process's allocator holds for live blocks (the sanitizers' own
// count under them), sampled every ten seconds of play; the JVM's heap is apart from it.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "host_script.h"
#include "library_game.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (GCC installs no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace jnitest {
namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kFramesPerHour = 60 * kFramesPerMinute;
constexpr int kSampleEvery = 600;
// What the hour may add to the first minute's peak: a few pieces of the allocator's bookkeeping
// and the JVM's late compilations, not a record of every frame.
constexpr double kAllowedGrowthMb = 4.0;

std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The process's resident peak so far, JVM and all: for the log, not for the check.
double peakResidentMb() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

TEST(LongSession, AnHourAtTheTableKeepsTheFirstMinutesPeak) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    game.tap(322, 178); // PLAY: the first table
    game.frames(60);
    ASSERT_EQ(game.dump("screen")["name"], "Phase_1");
    game.dump("host"); // the runner's reading of the log, once, as a test does it
    host::keepCalls(false);

    std::size_t firstMinutePeak = 0;
    std::size_t hourPeak = 0;
    double firstMinuteResident = 0;
    for (int frame = 1; frame <= kFramesPerHour; ++frame) {
        game.frames(1);
        if (frame % kSampleEvery == 0) {
            const std::size_t live = liveHeapBytes();
            hourPeak = std::max(hourPeak, live);
            if (frame <= kFramesPerMinute) {
                firstMinutePeak = hourPeak;
                firstMinuteResident = peakResidentMb();
            }
        }
    }
    host::keepCalls(true);
    std::printf("live heap peak: first minute %.2f MB, the hour %.2f MB; resident peak: first "
                "minute %.1f MB, the hour %.1f MB\n",
                megabytes(firstMinutePeak), megabytes(hourPeak), firstMinuteResident,
                peakResidentMb());
    EXPECT_LE(megabytes(hourPeak) - megabytes(firstMinutePeak), kAllowedGrowthMb);
    EXPECT_EQ(game.dump("screen")["name"], "Phase_1");
}

} // namespace
} // namespace jnitest
