/*
 * Turns the bets on a table into a list of placements, and that list into compact text and back.
 * Encoding folds only neighbouring equal placements, so placing order survives the round trip.
 * Decoding is all or nothing: one bad group discards everything read before it, and the caller
 * gets an empty list.
 */
#include "table/rebet_layout.h"

#include <charconv>

#include "table/bet_layout.h"
#include "table/table_bets.h"

namespace {

// Takes a number and its delimiter `end` off the front of `text`; '\0' means no delimiter is
// expected. After a failure `text` may be partly consumed, so the caller has to give up. A number
// too large for long long fails too, while a minus sign is accepted and left to the caller's range
// check.
bool readNumber(std::string_view& text, char end, long long& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, out);
    if (ec != std::errc() || ptr == first) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(ptr - first));
    if (end == '\0') {
        return true;
    }
    if (text.empty() || text.front() != end) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

} // namespace

std::vector<Placement> placementsOf(const TableBets& bets) {
    std::vector<Placement> out;
    const auto& spots = bets.spotHistory();
    const auto& chips = bets.chipIndexHistory();
    // The two histories run in parallel, entry k of both describing one placement; the shorter one
    // sets the end.
    for (std::size_t k = 0; k < spots.size() && k < chips.size(); ++k) {
        out.push_back({static_cast<int>(spots[k]), static_cast<int>(chips[k])});
    }
    return out;
}

std::string encodeRebetLayout(const std::vector<Placement>& placements) {
    std::string out;
    // Chip 3 three times on spot 5, then chip 1 on spot 7, gives "5:3*3 7:1*1". `k` jumps over the
    // whole run, which is at least 1 long, so the loop moves on.
    for (std::size_t k = 0; k < placements.size();) {
        std::size_t run = 1;
        while (k + run < placements.size() && placements[k + run] == placements[k]) {
            ++run;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += std::to_string(placements[k].spot) + ':' + std::to_string(placements[k].chipIndex) +
               '*' + std::to_string(run);
        k += run;
    }
    return out;
}

std::vector<Placement> decodeRebetLayout(std::string_view text) {
    std::vector<Placement> out;
    while (!text.empty()) {
        long long spot = 0;
        long long chip = 0;
        long long count = 0;
        if (!readNumber(text, ':', spot) || !readNumber(text, '*', chip) ||
            !readNumber(text, '\0', count)) {
            return {};
        }
        // `count` is known to be at least 1 before it is cast to unsigned, and `out` never exceeds
        // the limit, so the subtraction cannot wrap. With 99,990 placements unfolded, a count of
        // 10 still fits and 11 is refused before anything is allocated.
        if (spot < BetLayout::kFirstSpot || spot > BetLayout::kLastSpot || chip < 1 || chip > 12 ||
            count < 1 ||
            static_cast<unsigned long long>(count) > kMostRebetPlacements - out.size()) {
            return {};
        }
        out.insert(out.end(), static_cast<std::size_t>(count),
                   {static_cast<int>(spot), static_cast<int>(chip)});
        if (!text.empty()) {
            // A space must be followed by another group, so "5:3*2 " with its trailing space is
            // malformed.
            if (text.front() != ' ' || text.size() == 1) {
                return {};
            }
            text.remove_prefix(1);
        }
    }
    return out;
}
