// Jobs in child processes: answers in job order whatever the number of workers, and a failing
// or dying job reported as such.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tools/odds/worker_pool.h"

namespace {

// The padding makes the answers differ widely in length: job 0 returns one character, job 11
// returns 11003.
std::optional<std::string> square(std::size_t index, std::string&) {
    return std::to_string(index * index) + std::string(index * 1000, 'x');
}

TEST(OddsWorkerPool, AnswersComeBackInJobOrderWhateverTheWorkers) {
    std::string error;
    const auto one = odds::runInChildProcesses(12, 1, square, error);
    ASSERT_TRUE(one) << error;
    const auto four = odds::runInChildProcesses(12, 4, square, error);
    ASSERT_TRUE(four) << error;
    // With four workers jobs may finish out of order, so equality shows that answers are placed by
    // job index.
    EXPECT_EQ(*one, *four);
    EXPECT_EQ((*four)[3].substr(0, 1), "9");
    EXPECT_EQ((*four)[11].size(), std::string("121").size() + 11000) << "long answers arrive whole";
}

TEST(OddsWorkerPool, AFailingJobNamesItsError) {
    std::string error;
    const auto answers = odds::runInChildProcesses(
        6, 3,
        [](std::size_t index, std::string& jobError) -> std::optional<std::string> {
            // One failing job out of six is enough to lose the whole result; the pool puts the job
            // number before the job's own message.
            if (index == 4) {
                jobError = "the table did not open";
                return std::nullopt;
            }
            return "fine";
        },
        error);
    EXPECT_FALSE(answers);
    EXPECT_EQ(error, "job 4: the table did not open");
}

TEST(OddsWorkerPool, AJobWhoseProcessDiesIsNoAnswer) {
    std::string error;
    const auto answers = odds::runInChildProcesses(
        3, 2,
        [](std::size_t index, std::string&) -> std::optional<std::string> {
            if (index == 1) {
                // SIGKILL cannot be caught, so the child has no chance to report an error and the
                // parent must notice the death itself. In the test's own process this line would
                // end the test run.
                std::raise(SIGKILL);
            }
            return "fine";
        },
        error);
    EXPECT_FALSE(answers);
    EXPECT_EQ(error, "worker for job 1 died");
}

} // namespace
