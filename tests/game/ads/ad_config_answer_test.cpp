/*
 * Checks the parsing of a configuration answer without a server or a store: timer text, absent
 * against empty lists, the cut of long lists and the text that explains a rejected answer. Each
 * parse returns an answer that may be missing and takes a problem string, which the assertions
 * print when they fail.
 */
#include "ads/ad_config_answer.h"

#include <gtest/gtest.h>

#include "ads/ad_sequences.h"
#include "tests/support/case_names.h"

namespace {

struct TimerCase {
    const char* text;
    int value;
};

class DecimalTimerValueTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(DecimalTimerValueTest, ReadsTheLeadingDecimalNumber) {
    EXPECT_EQ(decimalTimerValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalTimerValueTest,
                         ::testing::Values(TimerCase{"20", 20}, TimerCase{" 20", 20},
                                           TimerCase{"+7", 7}, TimerCase{"-1", -1},
                                           TimerCase{"20s", 20}, TimerCase{"", 0},
                                           TimerCase{"soon", 0}, TimerCase{"-", 0},
                                           TimerCase{"99999999999", 2'147'483'647},
                                           TimerCase{"-99999999999", -2'147'483'647 - 1}),
                         test_names::describedBy([](const TimerCase& c) {
                             // Turns " 20" into "text space 20"; with a bare blank it would differ
                             // from "text 20" by one space.
                             const std::string text = c.text;
                             return "text " + (text.starts_with(' ') ? "space" + text : text);
                         }));

TEST(AdConfigAnswerTest, ArraysAbsentFromTheAnswerAreLeftAsTheyAre) {
    std::string problem;
    const auto answer =
        parseAdConfigAnswer(R"({"ads":{"adTimer":"5","bannerAdSequence":[]}})", problem);
    ASSERT_TRUE(answer) << problem;
    EXPECT_EQ(answer->adShowCounter, 5);
    ASSERT_TRUE(answer->bannerAdSequence);
    EXPECT_TRUE(answer->bannerAdSequence->empty());
    // An absent list tests false while an empty one is present with no entries, so a caller can
    // keep the first and clear the second.
    EXPECT_FALSE(answer->intertialAdSequence);
    EXPECT_FALSE(answer->rewardAdSequence);
}

TEST(AdConfigAnswerTest, ListsAreCutToWhatAListMayHold) {
    // Exactly full, one over and far over: the first must pass uncut, the others must end at the
    // same size.
    for (const std::size_t entries :
         {kMaxAdSequenceEntries, kMaxAdSequenceEntries + 1, kMaxAdSequenceEntries * 3}) {
        std::string list;
        for (std::size_t i = 0; i < entries; ++i) {
            list +=
                std::string(i == 0 ? "" : ",") + R"({"ad_name":"N)" + std::to_string(i) + R"("})";
        }
        std::string problem;
        const auto answer = parseAdConfigAnswer(
            R"({"ads":{"adTimer":"9","intertialAdSequence":[)" + list + "]}}", problem);
        ASSERT_TRUE(answer) << entries << ": " << problem;
        EXPECT_EQ(answer->adShowCounter, 9);
        ASSERT_TRUE(answer->intertialAdSequence);
        ASSERT_EQ(answer->intertialAdSequence->size(), kMaxAdSequenceEntries) << entries;
        // Names count from N0, so the 64th is N63, which shows that the front of the list is kept.
        // The literal has to change together with kMaxAdSequenceEntries.
        EXPECT_EQ(answer->intertialAdSequence->back(), "N63");
    }
}

TEST(AdConfigAnswerTest, ProblemNamesTheOffendingList) {
    std::string problem;
    EXPECT_FALSE(parseAdConfigAnswer(R"({"ads":{"rewardedAdSequence":[{"ad_name":1}]}})", problem));
    EXPECT_NE(problem.find("rewardedAdSequence"), std::string::npos) << problem;
    EXPECT_NE(problem.find("ad_name"), std::string::npos) << problem;
}

} // namespace
