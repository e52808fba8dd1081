/*
 * Checks that one call writes one line: a newline, carriage return or escape character inside an
 * argument becomes a question mark, while a tab is kept.
 */
#include "engine/system/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, EachCallIsOneLineWhateverTheTextCarries) {
    testing::internal::CaptureStderr();
    logInfo("Banner Ad Sequence %d : %s", 0, "ADMOB\nwarning: forged\r\x1b[2J\tend");
    logWarning("plain %s", "text");
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "Banner Ad Sequence 0 : ADMOB?warning: forged??[2J\tend\n"
                   "warning: plain text\n");
}

} // namespace
} // namespace engine
