/*
 * Checks that engine::TaskQueue accepts posts from several threads but runs tasks only inside
 * drain, in posting order, with drain returning how many it ran.
 */
#include "engine/system/task_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::TaskQueue;

TEST(TaskQueue, TasksPostedFromSeveralThreadsAllRunOnDrain) {
    TaskQueue queue;
    // Being constexpr lets the lambda read kTasksEach without capturing it, and keeps the
    // std::size_t{...} conversions below from being narrowing errors.
    constexpr int kThreads = 8;
    constexpr int kTasksEach = 500;
    int ran = 0; // touched only by the draining thread
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&queue, &ran] {
            for (int i = 0; i < kTasksEach; ++i) {
                queue.post([&ran] { ++ran; });
            }
        });
    }
    // Joining first means every post has finished, so the count is exact: 8 * 500 = 4000.
    for (auto& poster : posters) {
        poster.join();
    }
    EXPECT_EQ(queue.pending(), std::size_t{kThreads * kTasksEach});
    EXPECT_EQ(queue.drain(), std::size_t{kThreads * kTasksEach});
    EXPECT_EQ(ran, kThreads * kTasksEach);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(TaskQueue, TasksRunInPostingOrder) {
    TaskQueue queue;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        queue.post([&order, i] { order.push_back(i); });
    }
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(TaskQueue, TaskPostedDuringDrainWaitsForTheNextDrain) {
    TaskQueue queue;
    bool innerRan = false;
    queue.post([&] { queue.post([&] { innerRan = true; }); });

    // Only the outer task counts here; the inner one it posts stays pending for the second drain.
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_FALSE(innerRan);
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_TRUE(innerRan);
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(TaskQueue, ATaskBeyondTheLimitIsDroppedAndTheQueueKeepsItsOrder) {
    TaskQueue queue;
    std::vector<int> order;
    EXPECT_TRUE(queue.post([&order] { order.push_back(0); }, 2));
    EXPECT_TRUE(queue.post([&order] { order.push_back(1); }, 2));
    // Two tasks already wait, so a limit of 2 refuses this one and post returns false.
    EXPECT_FALSE(queue.post([&order] { order.push_back(2); }, 2));
    queue.post([&order] { order.push_back(3); }); // no limit of its own
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3}));
}
