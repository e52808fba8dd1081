// Tallies add rounds up, merge, and cross the pipe from a worker unchanged.
#include <gtest/gtest.h>

#include "tools/odds/tally.h"

namespace {

// A round with a stake of 2 that counts as won when it pays anything. Both pockets are the same
// even for a steered round, which is enough for adding up.
odds::RoundOutcome round(uint64_t payout, bool steered, int pocket) {
    return {.stakeUnits = 2,
            .payoutUnits = payout,
            .previousWon = false,
            .won = payout > 0,
            .steered = steered,
            .unsteeredPocket = pocket,
            .resultPocket = pocket};
}

TEST(OddsTally, RoundsAddUp) {
    odds::Tally tally;
    tally.add(round(36, true, 17));
    tally.add(round(0, false, 37));
    tally.add(round(18, false, 17));
    EXPECT_EQ(tally.rounds, 3u);
    EXPECT_EQ(tally.wins, 2u);
    EXPECT_EQ(tally.steered, 1u);
    EXPECT_EQ(tally.stakeUnits, 6u);
    EXPECT_EQ(tally.payoutUnits, 54u);
    // 1296 + 324 = 1620; the variance of the payout is worked out from this sum.
    EXPECT_EQ(tally.payoutUnitsSquared, 36u * 36 + 18 * 18);
    // The steered round counts here too: the pocket the ball would have reached is recorded for
    // every round.
    EXPECT_EQ(tally.unsteeredPockets[17], 2u);
    EXPECT_EQ(tally.unsteeredPockets[37], 1u);
}

TEST(OddsTally, ASessionTallyCrossesThePipeUnchanged) {
    odds::SessionTally tally;
    tally.byPrevious[0].add(round(36, true, 17));
    // The test picks the slot itself; the round's own previousWon stays false.
    tally.byPrevious[1].add(round(0, false, 0));
    tally.firstSpins.add(round(0, false, 29));
    const auto back = odds::parseSessionTally(odds::serialize(tally));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, tally);

    odds::SessionTally twice = tally;
    twice.merge(tally);
    // Two merged tallies with one round in each slot give 4, not 6, because all() leaves out
    // firstSpins.
    EXPECT_EQ(twice.all().rounds, 4u);
    EXPECT_EQ(twice.firstSpins.unsteeredPockets[29], 2u);
}

// Consecutive spins counted by how far round the wheel's order the pocket moved (clockwise, in
// pockets) and by which pocket followed which.
TEST(OddsTally, PairsOfSpinsCountTheirDistanceAndTheirFollower) {
    EXPECT_EQ(odds::wheelDistance(0, 0), 0);
    EXPECT_EQ(odds::wheelDistance(0, 28), 1);  // 28 is next to 0 on the wheel
    EXPECT_EQ(odds::wheelDistance(28, 0), 37); // and 0 one short of a turn on from 28
    EXPECT_EQ(odds::wheelDistance(2, 0), 1);   // the order wraps round: ..., 14, 2, 0
    odds::SerialTally serial;
    serial.add(0, 28);
    serial.add(0, 28);
    serial.add(28, 0);
    serial.add(-1, 5); // no spin before
    EXPECT_EQ(serial.distances[1], 2u);
    EXPECT_EQ(serial.distances[37], 1u);
    EXPECT_EQ(serial.followers[0 * 38 + 28], 2u);
    EXPECT_EQ(serial.followers[28 * 38 + 0], 1u);

    odds::SessionTally tally;
    tally.serial = serial;
    const auto back = odds::parseSessionTally(odds::serialize(tally));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->serial, serial);
}

TEST(OddsTally, ALineThatIsNoTallyIsRefused) {
    const std::string good = odds::serialize(odds::SessionTally{});
    EXPECT_TRUE(odds::parseSessionTally(good));
    EXPECT_FALSE(odds::parseSessionTally(""));
    EXPECT_FALSE(odds::parseSessionTally(good + " 1")) << "one number too many";
    // An empty tally starts with a single 0 and a separator, so cutting two characters removes one
    // whole number.
    EXPECT_FALSE(odds::parseSessionTally(good.substr(2))) << "one number short";
    EXPECT_FALSE(odds::parseSessionTally("x" + good));
}

} // namespace
