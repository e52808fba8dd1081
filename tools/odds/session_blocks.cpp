/*
 * Splits a session's rounds into blocks, derives a seed for each and plays one block on its own
 * table. The counting functions and the seed are pure arithmetic; playBlock alone opens a table,
 * sorting each round into tallies by what came before it.
 */
#include "tools/odds/session_blocks.h"

#include <algorithm>

#include "tools/odds/table_session.h"

namespace odds {

namespace {

// Written out because std::hash may differ between libraries, which would change the seeds.
uint64_t fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

uint64_t splitmix64(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

// The second mixing scatters neighbouring block indexes into unrelated seeds; the upper half of
// the result is kept.
uint32_t blockSeed(uint32_t reportSeed, const Session& session, uint64_t block) {
    const uint64_t mixed = splitmix64(splitmix64(reportSeed ^ fnv1a(session.key())) + block);
    return static_cast<uint32_t>(mixed >> 32);
}

// Rounds up: 600 rounds at 250 a block give 849 / 250 = 3 blocks.
uint64_t blockCount(uint64_t rounds, uint64_t perBlock) {
    return perBlock == 0 ? 0 : (rounds + perBlock - 1) / perBlock;
}

// For 600 rounds at 250 a block, block 2 starts at 500 and gets 100; block 3 would start at 750
// and gets 0.
uint64_t roundsInBlock(uint64_t rounds, uint64_t block, uint64_t perBlock) {
    const uint64_t first = block * perBlock;
    if (first >= rounds) {
        return 0;
    }
    return std::min(perBlock, rounds - first);
}

std::optional<SessionTally> playBlock(const std::filesystem::path& assets, const Session& session,
                                      uint64_t rounds, uint32_t seed, std::string& error) {
    auto table = TableSession::open(SessionSetup{.assets = assets,
                                                 .table = session.table,
                                                 .seed = seed,
                                                 .maxAmountFlag = session.maxAmountFlag},
                                    error);
    if (!table) {
        return std::nullopt;
    }
    SessionTally tally;
    int previousPocket = -1;
    // Runs `rounds` + 1 times, round 0 being the first spin.
    for (uint64_t i = 0; i <= rounds; ++i) {
        const std::optional<RoundOutcome> round = table->playRound(session.wager->spots, error);
        if (!round) {
            error = session.key() + ", round " + std::to_string(i) + ": " + error;
            return std::nullopt;
        }
        Tally& into = i == 0 ? tally.firstSpins : tally.byPrevious[round->previousWon ? 1 : 0];
        into.add(*round);
        // The first spin's pocket opens the chain, so `rounds` rounds give as many pairs.
        if (i > 0) {
            tally.serial.add(previousPocket, round->unsteeredPocket);
        }
        previousPocket = round->unsteeredPocket;
    }
    return tally;
}

} // namespace odds
