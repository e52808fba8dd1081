/*
 * Checks that a RandomSource is fixed by its seed and that its outputs respect their bounds.
 * drawFrom takes three kinds of draws in turn and Draws compares them exactly, floats included, so
 * a single differing draw makes two sources unequal.
 */
#include "engine/system/random_source.h"

#include <gtest/gtest.h>

#include <vector>

using engine::RandomSource;

namespace {

struct Draws {
    std::vector<uint32_t> raw;
    std::vector<int> ints;
    std::vector<float> units;
    bool operator==(const Draws&) const = default;
};

Draws drawFrom(RandomSource& source) {
    Draws draws;
    for (int i = 0; i < 100; ++i) {
        draws.raw.push_back(source.next32());
        draws.ints.push_back(source.uniformInt(0, 36));
        draws.units.push_back(source.unitFloat());
    }
    return draws;
}

} // namespace

TEST(RandomSource, SameSeedGivesTheSameDraws) {
    RandomSource a(12345);
    RandomSource b(12345);
    EXPECT_EQ(drawFrom(a), drawFrom(b));
    RandomSource c(12346);
    EXPECT_NE(drawFrom(c), drawFrom(b));
}

// After ten extra next32 calls on a, both its integer draw and its shared engine still match those
// of b.
TEST(RandomSource, SourcesAreIndependentStreams) {
    // Draws from the 32-bit source do not shift the shared engine.
    RandomSource a(7);
    RandomSource b(7);
    for (int i = 0; i < 10; ++i) {
        a.next32();
    }
    EXPECT_EQ(a.uniformInt(1, 1000000), b.uniformInt(1, 1000000));
    EXPECT_EQ(a.sharedEngine()(), b.sharedEngine()());
}

TEST(RandomSource, DrawsStayInRange) {
    RandomSource source(99);
    for (int i = 0; i < 10000; ++i) {
        const int value = source.uniformInt(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        const float unit = source.unitFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    EXPECT_EQ(source.uniformInt(5, 5), 5);
    // Bounds given in reverse are accepted: 10 and 1 still give a value from 1 to 10.
    const int swapped = source.uniformInt(10, 1);
    EXPECT_GE(swapped, 1);
    EXPECT_LE(swapped, 10);
}
