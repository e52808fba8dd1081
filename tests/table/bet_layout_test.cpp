// The betting layout: what each spot covers, the hit test, and reading the level file.
#include "table/bet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "table/bet_spots_data.h"
#include "table_test_support.h"
#include "tests/support/case_names.h"

namespace {

namespace bs = game::bet_spots;
using table_tests::shippedLayout;

// Order and duplicates are lost here, so a test that cares about either has to look at the vector
// as well.
std::set<int> asSet(const std::vector<int>& ids) {
    return {ids.begin(), ids.end()};
}

// Both ends count when the step meets them: range(1, 34, 3) is 1, 4, 7 and so on to 34, twelve
// numbers. The step must be positive, or the loop does not end.
std::set<int> range(int first, int last, int step = 1) {
    std::set<int> out;
    for (int n = first; n <= last; n += step) {
        out.insert(n);
    }
    return out;
}

std::vector<int> integersUpTo(int last) {
    std::vector<int> out(static_cast<std::size_t>(last));
    std::iota(out.begin(), out.end(), 1);
    return out;
}

std::set<int> reds() {
    return {bs::redNumbers.begin(), bs::redNumbers.end()};
}

// Worked out as what reds() leaves of 1 to 36, so it does not lean on the layout's own answer for
// black.
std::set<int> blacks() {
    std::set<int> out;
    for (int n = 1; n <= 36; ++n) {
        if (!reds().contains(n)) {
            out.insert(n);
        }
    }
    return out;
}

struct CoverageCase {
    int spot;
    std::set<int> covered;
};

// GoogleTest finds this by argument type, and test_names::printed turns its text into the case's
// name: "spot 17" becomes spot_17. Two cases with the same text would clash, as names within a
// suite must differ.
void PrintTo(const CoverageCase& c, std::ostream* out) {
    *out << "spot " << c.spot;
}

class FixedCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(FixedCoverageTest, CoversExactlyTheSpotsNumbersOnce) {
    const std::vector<int> ids = shippedLayout().coverage(GetParam().spot);
    // The set comparison alone would accept {17, 17} for {17}; the size check after it catches the
    // repeated number.
    EXPECT_EQ(asSet(ids), GetParam().covered);
    EXPECT_EQ(ids.size(), GetParam().covered.size()) << "a number listed twice";
}

// The single numbers are sampled by both ends and one from the middle, while 37 to 50 are listed
// in full. Spots 49 and 50 cover their own ids, which lie outside 1 to 36 and so cannot be
// mistaken for a number there.
INSTANTIATE_TEST_SUITE_P(
    OutsideAndStraight, FixedCoverageTest,
    ::testing::Values(CoverageCase{17, {17}}, CoverageCase{1, {1}}, CoverageCase{36, {36}},
                      CoverageCase{37, range(1, 18)}, CoverageCase{38, range(2, 36, 2)},
                      CoverageCase{39, reds()}, CoverageCase{40, blacks()},
                      CoverageCase{41, range(1, 35, 2)}, CoverageCase{42, range(19, 36)},
                      CoverageCase{43, range(1, 34, 3)}, CoverageCase{44, range(2, 35, 3)},
                      CoverageCase{45, range(3, 36, 3)}, CoverageCase{46, range(25, 36)},
                      CoverageCase{47, range(13, 24)}, CoverageCase{48, range(1, 12)},
                      CoverageCase{49, {49}}, CoverageCase{50, {50}}),
    test_names::printed);

// Two sets of 18 whose union has 36 members cannot share one, so the sizes and the union together
// prove the split. The union being exactly 1 to 36 also shows that 49 and 50 are in neither.
TEST(BetLayoutTest, RedAndBlackSplitTheNumbersAndLeaveOutTheZeros) {
    const std::set<int> red = asSet(shippedLayout().coverage(39));
    const std::set<int> black = asSet(shippedLayout().coverage(40));
    EXPECT_EQ(red.size(), 18u);
    EXPECT_EQ(black.size(), 18u);
    std::set<int> both = red;
    both.insert(black.begin(), black.end());
    EXPECT_EQ(both, range(1, 36));
}

TEST(BetLayoutTest, NoSpotOutsideTheLayout) {
    // 0 and 190 are the direct neighbours of the valid range 1 to 189; 0 is also what findSpot
    // returns when nothing is hit.
    for (int spot : {-1, 0, 190, 1000}) {
        EXPECT_TRUE(shippedLayout().coverage(spot).empty()) << spot;
        EXPECT_TRUE(shippedLayout().highlightSet(spot).empty()) << spot;
        EXPECT_EQ(shippedLayout().insideSpotCount(spot), 0) << spot;
    }
}

struct MultiplierCase {
    std::size_t covered;
    int multiplier;
};

// Becomes the case's name, such as 5_numbers.
void PrintTo(const MultiplierCase& c, std::ostream* out) {
    *out << c.covered << " numbers";
}

class MultiplierTest : public ::testing::TestWithParam<MultiplierCase> {};

// The division drops the remainder: 36 / 5 gives 7 and 36 / 10 gives 3, the same as 36 / 12.
TEST_P(MultiplierTest, PaysThirtySixDividedByTheNumbersCovered) {
    EXPECT_EQ(BetLayout::multiplier(GetParam().covered), GetParam().multiplier);
}

// Zero numbers must give 0 instead of a division by zero, and 37 is the first count for which the
// quotient itself falls to 0.
INSTANTIATE_TEST_SUITE_P(Counts, MultiplierTest,
                         ::testing::Values(MultiplierCase{0, 0}, MultiplierCase{1, 36},
                                           MultiplierCase{2, 18}, MultiplierCase{3, 12},
                                           MultiplierCase{4, 9}, MultiplierCase{5, 7},
                                           MultiplierCase{6, 6}, MultiplierCase{10, 3},
                                           MultiplierCase{12, 3}, MultiplierCase{18, 2},
                                           MultiplierCase{37, 0}),
                         test_names::printed);

// ---- the level file ----

TEST(BetLayoutTest, ShippedLevelFileGivesEveryInsideSpotTheNumbersMeetingThere) {
    const BetLayout& layout = shippedLayout();
    // 51 to 189 are the spots whose numbers come from the level file; the ones below are fixed.
    for (int spot = 51; spot <= 189; ++spot) {
        const bs::Coverage expected = bs::insideCoverage(spot);
        ASSERT_EQ(layout.insideSpotCount(spot), static_cast<int>(expected.count)) << spot;
        const std::vector<int> ids = layout.coverage(spot);
        // Compares vectors, so the order of the numbers counts too. The expected ids sit in an
        // array of which the first `count` entries are in use.
        EXPECT_EQ(ids,
                  std::vector<int>(expected.ids.begin(), expected.ids.begin() + expected.count))
            << spot;
        // Highlight and coverage agree here because the shipped rows list no number twice; the
        // hand-made row 55 further down shows them differ.
        EXPECT_EQ(layout.highlightSet(spot), ids) << spot;
    }
    // These two are written out by hand and so do not depend on insideCoverage(). Spot 51 joins
    // both zeros with 1, 2 and 3, five numbers, which multiplier() pays at 7.
    EXPECT_EQ(asSet(layout.coverage(52)), range(1, 6)); // left edge between rows 1 and 2
    EXPECT_EQ(asSet(layout.coverage(51)), (std::set<int>{49, 50, 1, 2, 3}));
}

// For these spots the highlight is the spot's own id and not what it covers: 39 covers eighteen
// numbers but highlights as {39}.
TEST(BetLayoutTest, HighlightsAreTheSpotItselfUpToFifty) {
    for (int spot : {1, 17, 37, 39, 46, 48, 49, 50}) {
        EXPECT_EQ(shippedLayout().highlightSet(spot), std::vector<int>{spot});
    }
}

std::string plist(const std::string& level) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>)" +
           level + "</dict></plist>";
}

// One spot's row, under the key the loader looks up for it. With empty `entries` the row exists
// but lists nothing, which is a different case from a missing row.
std::string row(int spot, const std::string& entries) {
    return "<key>Sub_level_" + std::to_string(spot) + "</key><dict>" + entries + "</dict>";
}

// `value` is a complete plist element, so that a test can put a string where an integer belongs.
std::string entry(int key, const std::string& value) {
    return "<key>" + std::to_string(key) + "</key>" + value;
}

// Keys count from 1 whatever the first value is: integers(5, 2) gives key 1 the value 5 and key 2
// the value 6.
std::string integers(int first, int count) {
    std::string out;
    for (int j = 1; j <= count; ++j) {
        out += entry(j, "<integer>" + std::to_string(first + j - 1) + "</integer>");
    }
    return out;
}

// Writes over the level file an earlier call left in the same directory.
BetLayout layoutFrom(const std::string& text, TempDir& dir) {
    writeFile(dir / "LevelInfo.plist", text);
    return BetLayout::fromLevelFile(dir / "LevelInfo.plist");
}

TEST(BetLayoutTest, HandMadeRowsAreReadAsListed) {
    // Each row below breaks one expectation about the file, and the checks after it follow in the
    // order of the spots.
    TempDir dir;
    const BetLayout layout = layoutFrom(
        plist("<key>Main_level_1</key><dict>" + row(52, "") + // empty
              row(53, entry(1, "<string>x</string>") + entry(2, "<integer>7</integer>")) +
              row(54, integers(1, 12)) + // too long
              row(55, entry(1, "<integer>5</integer>") + entry(2, "<integer>5</integer>") +
                          entry(3, "<integer>6</integer>")) + // a duplicate
              row(56, entry(1, "<string>8</string>")) +       // a number kept as text
              row(57, entry(1, "<integer>9</integer>") + entry(3, "<integer>10</integer>")) +
              "<key>Sub_level_58</key><string>12</string>" + // no dictionary
              "</dict>"),
        dir);

    EXPECT_EQ(layout.insideSpotCount(51), 0); // missing
    EXPECT_TRUE(layout.coverage(51).empty());
    // A row without entries gives the same result as the missing row 51.
    EXPECT_EQ(layout.insideSpotCount(52), 0);
    EXPECT_TRUE(layout.coverage(52).empty());

    // The text "x" reads as 0 but keeps its place, so the count is 2 and the 7 stays second.
    EXPECT_EQ(layout.insideSpotCount(53), 2);
    EXPECT_EQ(layout.coverage(53), (std::vector<int>{0, 7})); // 0 can never win

    // A row holds at most ten numbers: of the twelve listed, 11 and 12 are dropped, and the
    // multiplier below is 36 / 10 = 3.
    EXPECT_EQ(layout.insideSpotCount(54), 10);
    const auto& numbers = layout.insideSpotNumbers(54);
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), integersUpTo(10));
    EXPECT_EQ(BetLayout::multiplier(layout.coverage(54).size()), 3);

    // The count and the highlight keep the repeated 5 as listed, while the coverage names it once;
    // the multiplier, taken from the coverage's size, would be 18 and not 12.
    EXPECT_EQ(layout.insideSpotCount(55), 3);
    EXPECT_EQ(layout.coverage(55), (std::vector<int>{5, 6}));
    EXPECT_EQ(layout.highlightSet(55), (std::vector<int>{5, 5, 6}));

    EXPECT_EQ(layout.coverage(56), std::vector<int>{8});

    // Keys are read "1".."n" with n the entry count: a gap reads as 0 and the key past n is not
    // read.
    EXPECT_EQ(layout.coverage(57), (std::vector<int>{9, 0}));

    // A string in place of the row's dictionary counts as no row, even though its text is a
    // number.
    EXPECT_EQ(layout.insideSpotCount(58), 0);
    EXPECT_EQ(layout.insideSpotCount(189), 0);
    // The fixed spots do not depend on the file.
    EXPECT_EQ(asSet(layout.coverage(39)), reds());
}

// Covers three ways to fail: no file at all, a file that is not a plist, and a well-formed plist
// that lacks Main_level_1. The result in each case is a usable layout whose fixed spots still
// work, as the check on 17 shows.
TEST(BetLayoutTest, UnreadableLevelFilesLeaveTheInsideSpotsEmpty) {
    TempDir dir;
    const BetLayout missing = BetLayout::fromLevelFile(dir / "absent.plist");
    const BetLayout garbage = layoutFrom("not a plist <", dir);
    TempDir other;
    const BetLayout noLevel = layoutFrom(
        plist("<key>Main_level_2</key><dict>" + row(51, integers(1, 2)) + "</dict>"), other);
    for (const BetLayout* layout : {&missing, &garbage, &noLevel}) {
        for (int spot = 51; spot <= 189; ++spot) {
            ASSERT_EQ(layout->insideSpotCount(spot), 0) << spot;
        }
        EXPECT_EQ(layout->coverage(17), std::vector<int>{17});
    }
}

// ---- the hit test ----

engine::Rect box(float left, float bottom, float width, float height) {
    // Names the order of the four numbers: left and bottom edge first, then the size, with y
    // growing upwards.
    return {left, bottom, width, height};
}

// `spot` is the expected result, 0 for a box that touches nothing. `what` names the case, so it
// has to differ from the others even after caseName() has replaced its punctuation.
struct HitCase {
    const char* what;
    engine::Rect box;
    int spot;
};

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.what;
}

class FindSpotTest : public ::testing::TestWithParam<HitCase> {};

// The box at 340 with width 10 reaches x 350 and so touches both 17, which ends at 346, and the
// line spot 132, which starts at 348; 17 wins as the lower id. Shared edges count as touching: a
// box starting at 346 still hits 17, one starting at 346.5 hits nothing. A box over the whole
// table gives 1 for the same reason.
TEST_P(FindSpotTest, TakesTheLowestSpotTheBoxTouches) {
    EXPECT_EQ(shippedLayout().findSpot(GetParam().box), GetParam().spot) << GetParam().what;
}

// 17's rectangle spans x 294..346, y 715..757; the line between 17 and 18 (spot 132) x 348..352,
// y 728..758; the crossing of the first vertical and second horizontal line (spot 65) x 288..291,
// y 1022..1024.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FindSpotTest,
    ::testing::Values(HitCase{"over 17 and the line to 18", box(340, 735, 10, 10), 17},
                      HitCase{"on the line only", box(348, 735, 3, 3), 132},
                      HitCase{"sharing 17's right edge", box(346, 720, 1, 1), 17},
                      HitCase{"in the gap right of 17", box(346.5f, 720, 1, 1), 0},
                      HitCase{"sharing the line's left edge", box(347, 700, 1, 30), 132},
                      HitCase{"on a crossing", box(289, 1023, 1, 0.5f), 65},
                      HitCase{"on a horizontal line", box(250, 1023.5f, 4, 0.5f), 152},
                      HitCase{"on the zero cell", box(260, 1100, 10, 10), 49},
                      HitCase{"on the double zero", box(360, 1100, 10, 10), 50},
                      HitCase{"on black", box(160, 600, 10, 10), 40},
                      HitCase{"on the first dozen", box(480, 900, 10, 10), 48},
                      HitCase{"on a column box", box(370, 300, 5, 5), 45},
                      HitCase{"below the layout", box(300, 100, 10, 10), 0},
                      HitCase{"on the wheel", box(320, 1400, 10, 10), 0},
                      HitCase{"the whole table", box(0, 0, 640, 1136), 1}),
    test_names::printed);

// The precomputed test against the plain reading of every spot's rectangle, box by box.
TEST(BetLayoutTest, FindSpotAgreesWithTestingEveryRectangleInOrder) {
    // Scans upwards and returns at the first overlap, which makes the lowest id win, as findSpot()
    // must. It uses the engine's own intersects(), so shared edges are judged by that function.
    const auto plainFind = [](const engine::Rect& probe) {
        for (int spot = 1; spot <= 189; ++spot) {
            const bs::SpotRect r = bs::hitRect(spot);
            const engine::Rect rect(float(r.left), float(r.bottom), float(r.width),
                                    float(r.height));
            if (rect.intersects(probe)) {
                return spot;
            }
        }
        return 0;
    };
    // The probe measures 9.6 by 12 and moves by 2.5, so neighbouring probes overlap and the grid
    // leaves no gaps. That makes 184 by 372 positions, 68448 in all, and 2.5 is exact in a float,
    // so the steps gather no rounding error. The first disagreement ends the test and prints its
    // position.
    for (float x = 100; x < 560; x += 2.5f) {
        for (float y = 250; y < 1180; y += 2.5f) {
            const engine::Rect probe(x, y, 9.6f, 12.0f);
            ASSERT_EQ(shippedLayout().findSpot(probe), plainFind(probe)) << x << "," << y;
        }
    }
}

} // namespace
