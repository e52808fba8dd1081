/*
 * Turns a round into one line of text and back. A bar separates the head from the spots and the
 * spots from each other; blanks separate the integers within a part. Decoding splits in the same
 * order, checks each part before it converts it, and returns either the whole round or nothing.
 */
#include "table/staked_round.h"

#include <sstream>

#include "table/table_bets.h"

namespace {

constexpr int kMostNumbersOnASpot = 18; // an even-money box

// Empty parts are kept, so a trailing bar yields an empty spot, which spotOf() then refuses for
// having too few fields.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

// Reads every whitespace-separated field as a decimal integer; nothing when one is not.
std::optional<std::vector<int64_t>> integersOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<int64_t> out;
    int64_t value = 0;
    while (in >> value) {
        out.push_back(value);
    }
    // Stopping before the end of the text means a field was no integer, like the x in "12 x".
    if (!in.eof()) {
        return std::nullopt;
    }
    return out;
}

std::optional<StakedSpot> spotOf(const std::vector<int64_t>& fields) {
    // A spot id, a stake and 1 to 18 numbers make 3 to 20 fields. The size is checked first
    // because the fields are indexed below.
    if (fields.size() < 3 || fields.size() > 2 + kMostNumbersOnASpot) {
        return std::nullopt;
    }
    // The stake is tested while still signed; a negative one would turn into a huge amount in the
    // cast to uint64_t.
    if (fields[0] < BetLayout::kFirstSpot || fields[0] > BetLayout::kLastSpot || fields[1] <= 0) {
        return std::nullopt;
    }
    StakedSpot spot{static_cast<int>(fields[0]), static_cast<uint64_t>(fields[1]), {}};
    for (std::size_t i = 2; i < fields.size(); ++i) {
        spot.numbers.push_back(static_cast<int>(fields[i]));
    }
    return spot;
}

} // namespace

std::vector<StakedSpot> stakedSpotsOf(const TableBets& bets) {
    std::vector<StakedSpot> spots;
    for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
        if (!bets.spotChips(spot).empty()) {
            spots.push_back({spot, bets.spotStake(spot), bets.spotNumbers(spot)});
        }
    }
    return spots;
}

std::string encodeStakedRound(const StakedRound& round) {
    std::ostringstream out;
    // A bet of 500 on table 1 with result 7, all on spot 12 covering number 12, becomes "1 500
    // 7|12 500 12".
    out << round.table << ' ' << round.bet << ' ' << round.pocket;
    for (const StakedSpot& spot : round.spots) {
        out << '|' << spot.spot << ' ' << spot.stake;
        for (int number : spot.numbers) {
            out << ' ' << number;
        }
    }
    return out.str();
}

std::optional<StakedRound> decodeStakedRound(std::string_view text) {
    const std::vector<std::string> parts = splitAt(text, '|');
    // One part means a head without spots, and a round without chips has nothing to settle.
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const auto head = integersOf(parts[0]);
    if (!head || head->size() != 3 || (*head)[1] < 0 || (*head)[2] < 0 || (*head)[2] > 37) {
        return std::nullopt;
    }
    StakedRound round{static_cast<int>((*head)[0]),
                      static_cast<uint64_t>((*head)[1]),
                      static_cast<int>((*head)[2]),
                      {}};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto fields = integersOf(parts[i]);
        const auto spot = fields ? spotOf(*fields) : std::nullopt;
        // One unreadable spot rejects the whole round, so that it is never paid with some of its
        // bets left out.
        if (!spot) {
            return std::nullopt;
        }
        round.spots.push_back(*spot);
    }
    return round;
}
