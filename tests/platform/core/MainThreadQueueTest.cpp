#include "platform/core/MainThreadQueue.h"

#include <gtest/gtest.h>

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
