// Amounts as the player reads them: every group of three digits apart, a stored value's sign kept.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "state/amount_text.h"

namespace {

// The value is a long long so that one table type can hold amounts above 32 bits as well as
// negative ones.
struct Case {
    long long value;
    const char* shown;
};

TEST(AmountTextTest, GroupsEveryThreeDigitsFromTheRight) {
    const Case cases[] = {{0, "0"},
                          {7, "7"},
                          {999, "999"},
                          {1000, "1,000"},
                          {99999, "99,999"},
                          {123456, "123,456"},
                          {1000000, "1,000,000"},
                          {2147483647, "2,147,483,647"},
                          {4294967296LL, "4,294,967,296"}};
    for (const Case& c : cases) {
        // No value in this table is negative, so the cast keeps it exactly. The last one, 2 to the
        // power of 32, would show as 0 if cut to 32 bits.
        EXPECT_EQ(amountText(static_cast<uint64_t>(c.value)), c.shown) << c.value;
    }
}

// The lowest int has no positive counterpart in an int, so its sign cannot simply be flipped there
// before grouping.
TEST(AmountTextTest, AStoredValueKeepsItsSignEvenAtTheLowestInt) {
    const Case cases[] = {{0, "0"},
                          {1500, "1,500"},
                          {-5, "-5"},
                          {-1234, "-1,234"},
                          {INT_MAX, "2,147,483,647"},
                          {INT_MIN, "-2,147,483,648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(storedAmountText(static_cast<int>(c.value)), c.shown) << c.value;
    }
}

} // namespace
