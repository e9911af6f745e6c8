/*
 * Checks how long a listener stays attached: until its subscription is destroyed or reset, even
 * when that happens inside another listener's call or after the notifier itself is gone.
 */
#include "helpers/Notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

TEST(Notifier, SubscriptionEndsWithItsOwner) {
    Notifier notifier;
    int calls = 0;
    {
        auto sub = notifier.listen([&] { ++calls; });
        notifier.notify();
    }
    notifier.notify();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(notifier.cListener(), 0u);
}

TEST(Notifier, ListenerMayDropAnotherOrOutliveTheNotifier) {
    auto notifier = std::make_unique<Notifier>();
    int calls = 0;
    std::optional<Notifier::Subscription> second;
    auto first = notifier->listen([&] {
        ++calls;
        // Runs while notify() is still under way; the second listener must then be skipped in this
        // same round, or calls would reach 101.
        second.reset();
    });
    second = notifier->listen([&] { calls += 100; });
    notifier->notify();
    EXPECT_EQ(calls, 1);
    notifier.reset();
    first.reset();  // must not touch the gone notifier
    SUCCEED();
}
