/*
 * Adds up settled rounds and turns the sums into a line of text and back. Rounds enter through
 * Tally::add and spin pairs through SerialTally::add; the merge functions then sum whole tallies
 * field by field, so the order of merging does not change the result. serialize and
 * parseSessionTally share one fixed layout with no field names in it: the two byPrevious tallies,
 * firstSpins, then the serial counts. A change to that order or to a field has to be made on both
 * sides.
 */
#include "tools/odds/tally.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "table/wheel_pockets_data.h"

namespace odds {

namespace {

// Six scalar counts and 38 pockets make 44 numbers per tally; the serial part adds 38 + 1444 =
// 1482, so a full line holds 3 * 44 + 1482 = 1614.
constexpr std::size_t kNumbersPerTally = 6 + kPockets;
constexpr std::size_t kSerialNumbers = kPockets + kPockets * kPockets;

bool isPocket(int pocket) {
    return pocket >= 0 && pocket < kPockets;
}

int wheelPosition(int pocket) {
    const auto& order = game::wheel_pockets::wheelOrder;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (order[k] == pocket) {
            return static_cast<int>(k);
        }
    }
    // A pocket missing from the order gets the same position as the wheel's first one, so
    // SerialTally::add checks the range before it asks for a distance.
    return 0;
}

void appendNumbers(const Tally& tally, std::vector<uint64_t>& out) {
    // tallyFrom reads these six back by index, so their order must match there.
    for (uint64_t value : {tally.rounds, tally.wins, tally.steered, tally.stakeUnits,
                           tally.payoutUnits, tally.payoutUnitsSquared}) {
        out.push_back(value);
    }
    out.insert(out.end(), tally.unsteeredPockets.begin(), tally.unsteeredPockets.end());
}

Tally tallyFrom(const uint64_t* numbers) {
    Tally tally;
    tally.rounds = numbers[0];
    tally.wins = numbers[1];
    tally.steered = numbers[2];
    tally.stakeUnits = numbers[3];
    tally.payoutUnits = numbers[4];
    tally.payoutUnitsSquared = numbers[5];
    for (int pocket = 0; pocket < kPockets; ++pocket) {
        tally.unsteeredPockets[static_cast<std::size_t>(pocket)] = numbers[6 + pocket];
    }
    return tally;
}

} // namespace

void Tally::add(const RoundOutcome& round) {
    ++rounds;
    wins += round.won ? 1 : 0;
    steered += round.steered ? 1 : 0;
    stakeUnits += round.stakeUnits;
    payoutUnits += round.payoutUnits;
    // Squared round by round, since the total cannot give it back: payouts of 36 and 0 add 1296,
    // as 18 and 18 add only 648.
    payoutUnitsSquared += round.payoutUnits * round.payoutUnits;
    // A pocket out of range still counts as a round but lands in no pocket count.
    if (round.unsteeredPocket >= 0 && round.unsteeredPocket < kPockets) {
        ++unsteeredPockets[static_cast<std::size_t>(round.unsteeredPocket)];
    }
}

void Tally::merge(const Tally& other) {
    rounds += other.rounds;
    wins += other.wins;
    steered += other.steered;
    stakeUnits += other.stakeUnits;
    payoutUnits += other.payoutUnits;
    payoutUnitsSquared += other.payoutUnitsSquared;
    for (std::size_t pocket = 0; pocket < unsteeredPockets.size(); ++pocket) {
        unsteeredPockets[pocket] += other.unsteeredPockets[pocket];
    }
}

int wheelDistance(int from, int to) {
    // Adding kPockets keeps the difference from going negative: from position 36 to position 2 is
    // (2 - 36 + 38) % 38 = 4 steps.
    return (wheelPosition(to) - wheelPosition(from) + kPockets) % kPockets;
}

void SerialTally::add(int previousPocket, int nextPocket) {
    // A pair with either pocket out of range is dropped from both tables, so their totals stay
    // equal.
    if (!isPocket(previousPocket) || !isPocket(nextPocket)) {
        return;
    }
    ++distances[static_cast<std::size_t>(wheelDistance(previousPocket, nextPocket))];
    // One row per previous pocket: 5 after 37 is counted at 37 * 38 + 5 = 1411.
    ++followers[static_cast<std::size_t>(previousPocket * kPockets + nextPocket)];
}

void SerialTally::merge(const SerialTally& other) {
    for (std::size_t i = 0; i < distances.size(); ++i) {
        distances[i] += other.distances[i];
    }
    for (std::size_t i = 0; i < followers.size(); ++i) {
        followers[i] += other.followers[i];
    }
}

Tally SessionTally::all() const {
    // firstSpins stays out of the sum.
    Tally sum = byPrevious[0];
    sum.merge(byPrevious[1]);
    return sum;
}

void SessionTally::merge(const SessionTally& other) {
    byPrevious[0].merge(other.byPrevious[0]);
    byPrevious[1].merge(other.byPrevious[1]);
    firstSpins.merge(other.firstSpins);
    serial.merge(other.serial);
}

std::string serialize(const SessionTally& tally) {
    std::vector<uint64_t> numbers;
    appendNumbers(tally.byPrevious[0], numbers);
    appendNumbers(tally.byPrevious[1], numbers);
    appendNumbers(tally.firstSpins, numbers);
    numbers.insert(numbers.end(), tally.serial.distances.begin(), tally.serial.distances.end());
    numbers.insert(numbers.end(), tally.serial.followers.begin(), tally.serial.followers.end());
    std::ostringstream out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out << (i == 0 ? "" : " ") << numbers[i];
    }
    return out.str();
}

std::optional<SessionTally> parseSessionTally(const std::string& text) {
    std::istringstream in(text);
    std::vector<uint64_t> numbers;
    uint64_t value = 0;
    while (in >> value) {
        numbers.push_back(value);
    }
    // The loop also stops at text that is not a number; only reaching the end of the input tells
    // the two apart. The exact count makes the fixed offsets below valid.
    if (!in.eof() || numbers.size() != 3 * kNumbersPerTally + kSerialNumbers) {
        return std::nullopt;
    }
    SessionTally tally;
    tally.byPrevious[0] = tallyFrom(numbers.data());
    tally.byPrevious[1] = tallyFrom(numbers.data() + kNumbersPerTally);
    tally.firstSpins = tallyFrom(numbers.data() + 2 * kNumbersPerTally);
    const auto serial = numbers.begin() + static_cast<std::ptrdiff_t>(3 * kNumbersPerTally);
    std::copy(serial, serial + kPockets, tally.serial.distances.begin());
    std::copy(serial + kPockets, numbers.end(), tally.serial.followers.begin());
    return tally;
}

} // namespace odds
