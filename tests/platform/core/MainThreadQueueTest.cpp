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
