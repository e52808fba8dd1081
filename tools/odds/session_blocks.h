#pragma once
// A session's rounds are played in blocks of a fixed size, each on a freshly opened table seeded
// from the report's seed, the session and the block's index: a block's figures depend on nothing
// else, so they are the same whichever worker plays it and in whatever order.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "tools/odds/tally.h"
#include "tools/odds/wagers.h"

namespace odds {

// Small enough to spread a session over every worker, large enough that launching the game for
// each block costs little.
inline constexpr uint64_t kRoundsPerBlock = 250;

uint32_t blockSeed(uint32_t reportSeed, const Session& session, uint64_t block);

// The blocks of `perBlock` rounds that `rounds` rounds take, the last one possibly short.
uint64_t blockCount(uint64_t rounds, uint64_t perBlock = kRoundsPerBlock);
uint64_t roundsInBlock(uint64_t rounds, uint64_t block, uint64_t perBlock = kRoundsPerBlock);

// Opens the table, plays its first spin (counted apart: the wheel starts at rest), then
// `rounds` rounds of the session's wager.
std::optional<SessionTally> playBlock(const std::filesystem::path& assets, const Session& session,
                                      uint64_t rounds, uint32_t seed, std::string& error);

} // namespace odds
