/*
 * Checks that one holder at a time can have a data folder, and that a path which cannot be a
 * folder is refused for a different reason. Both tests call DataFolderLock::take and read back the
 * kind of refusal and the message, which has to contain the folder's path.
 */
#include "engine/system/data_folder_lock.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using engine::DataFolderLock;

TEST(DataFolderLock, OneGameAtATimeOnAFolder) {
    TempDir dir;
    const auto folder = dir / "data";
    DataFolderLock::Refusal refusal{};
    std::string why;
    auto first = DataFolderLock::take(folder, refusal, why);
    ASSERT_TRUE(first) << why;
    EXPECT_EQ(refusal, DataFolderLock::Refusal::None);
    // Another process: flock locks belong to the open file, so this one would be refused too.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DataFolderLock::Refusal second{};
        std::string secondWhy;
        const bool refused = !DataFolderLock::take(folder, second, secondWhy) &&
                             second == DataFolderLock::Refusal::HeldByAnother &&
                             secondWhy.find(folder.string()) != std::string::npos;
        // The child answers through its exit status, because a failed EXPECT in it would never
        // reach the parent's results. _exit also skips the exit handlers and destructors inherited
        // from the parent.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    first.reset();
    EXPECT_TRUE(DataFolderLock::take(folder, refusal, why)); // free again once the game ends
}

TEST(DataFolderLock, AFolderThatCannotHoldTheGameIsRefused) {
    TempDir dir;
    writeFile(dir / "a file", "x");
    // The first path is an ordinary file; the second would need a folder made beneath that file.
    for (const auto& folder : {dir / "a file", dir / "a file" / "below"}) {
        SCOPED_TRACE(folder.string());
        DataFolderLock::Refusal refusal{};
        std::string why;
        EXPECT_FALSE(DataFolderLock::take(folder, refusal, why));
        EXPECT_EQ(refusal, DataFolderLock::Refusal::Unusable);
        EXPECT_NE(why.find(folder.string()), std::string::npos) << why;
    }
}
