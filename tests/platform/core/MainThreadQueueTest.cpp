#include "platform/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

TEST(MainThreadQueue, RunsPostedWorkOnDrainAndDefersWorkPostedWhileDraining) {
    auto& queue = plat::MainThreadQueue::instance();
    queue.drain();
    int ran = 0;
    std::thread worker([&] { queue.post([&] { ++ran; queue.post([&] { ran += 10; }); }); });
    worker.join();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, 11);
}

TEST(MainThreadQueue, AWaitEndsWhenWorkIsPostedOrWhenItsTimeIsUp) {
    auto& queue = plat::MainThreadQueue::instance();
    queue.drain();
    EXPECT_FALSE(queue.waitForPosted(0.01)) << "nothing was posted";
    queue.post([] {});
    EXPECT_TRUE(queue.waitForPosted(0)) << "work already waits";
    queue.drain();
    // Posted from another thread while the main thread waits: the wait ends long before its limit.
    std::thread worker([&] { queue.post([] {}); });
    EXPECT_TRUE(queue.waitForPosted(600));
    worker.join();
    EXPECT_EQ(queue.drain(), 1u);
}

// Work dropped at shutdown is never run, and what it held goes at once, not with the program's
// statics after the objects it refers to; a task that posts as it goes does not lock the queue.
TEST(MainThreadQueue, DiscardedWorkIsNotRunAndWhatItHeldGoesAtOnce) {
    auto& queue = plat::MainThreadQueue::instance();
    queue.drain();
    int ran = 0;
    auto held = std::make_shared<int>(0);
    struct PostsWhenDestroyed {
        ~PostsWhenDestroyed() { plat::MainThreadQueue::instance().post([] {}); }
    };
    queue.post([&ran, held] { ++ran; });
    queue.post([goes = std::make_shared<PostsWhenDestroyed>()] {});
    queue.discard();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(held.use_count(), 1) << "the task's copy went with it";
    EXPECT_EQ(queue.pending(), 1u) << "what was posted while dropping waits";
    queue.discard();
    EXPECT_EQ(queue.pending(), 0u);
}
