/*
 * Checks how the text of an ad configuration answer becomes values: timer text becomes an int,
 * JSON arrays become optional name lists, and a malformed entry gives no answer but a problem
 * text. The parser is called directly, so no server, store or ad service takes part.
 */
#include "ads/ad_config_answer.h"

#include <gtest/gtest.h>

namespace {

struct TimerCase {
    const char* text;
    int value;
};

class DecimalTimerValueTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(DecimalTimerValueTest, ReadsTheLeadingDecimalNumber) {
    EXPECT_EQ(decimalTimerValue(GetParam().text), GetParam().value);
}

// The two longest numbers lie outside int and are clamped to its limits. The lowest int is written
// as -2'147'483'647 - 1 because 2147483648 does not fit an int, so negating it would give a wider
// type.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalTimerValueTest,
                         ::testing::Values(TimerCase{"20", 20}, TimerCase{" 20", 20},
                                           TimerCase{"+7", 7}, TimerCase{"-1", -1},
                                           TimerCase{"20s", 20}, TimerCase{"", 0},
                                           TimerCase{"soon", 0}, TimerCase{"-", 0},
                                           TimerCase{"99999999999", 2'147'483'647},
                                           TimerCase{"-99999999999", -2'147'483'647 - 1}));

TEST(AdConfigAnswerTest, ArraysAbsentFromTheAnswerAreLeftAsTheyAre) {
    std::string problem;
    const auto answer =
        parseAdConfigAnswer(R"({"ads":{"adTimer":"5","bannerAdSequence":[]}})", problem);
    ASSERT_TRUE(answer) << problem;
    EXPECT_EQ(answer->adShowCounter, 5);
    ASSERT_TRUE(answer->bannerAdSequence);
    EXPECT_TRUE(answer->bannerAdSequence->empty());
    EXPECT_FALSE(answer->intertialAdSequence);
    EXPECT_FALSE(answer->rewardAdSequence);
}

TEST(AdConfigAnswerTest, ProblemNamesTheOffendingList) {
    std::string problem;
    EXPECT_FALSE(parseAdConfigAnswer(R"({"ads":{"rewardedAdSequence":[{"ad_name":1}]}})", problem));
    EXPECT_NE(problem.find("rewardedAdSequence"), std::string::npos) << problem;
    EXPECT_NE(problem.find("ad_name"), std::string::npos) << problem;
}

} // namespace
