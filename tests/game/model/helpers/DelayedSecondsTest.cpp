/*
 * Checks calls that are delayed by a number of game seconds. DelayedSeconds::call returns a handle
 * that owns the pending call: ending the handle cancels it, and TimerGlobalSeconds fires it when
 * enough ticks have passed. Both are static, so the fixture resets them before and after every
 * test.
 */
#include "helpers/DelayedSeconds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "helpers/TimerGlobalSeconds.h"

namespace {

class DelayedSecondsTest : public testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        DelayedSeconds::resetForTests();
        TimerGlobalSeconds::resetForTests();
    }
    // Advances one second at a time, so each second is a tick of its own and the order of calls
    // can be checked between them.
    static void tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) TimerGlobalSeconds::advanceTime(1);
    }
};

TEST_F(DelayedSecondsTest, CallsComeAtTheirTickInTheOrderTheyWereMade) {
    std::string order;
    // The handles are kept in variables because a dropped one would cancel its call at once.
    auto a = DelayedSeconds::call(2, [&] { order += 'a'; });
    auto b = DelayedSeconds::call(1, [&] { order += 'b'; });
    auto c = DelayedSeconds::call(0, [&] { order += 'c'; });  // 0 or less: the next tick
    auto d = DelayedSeconds::call(-3, [&] { order += 'd'; });
    EXPECT_EQ(DelayedSeconds::cPending(), 4U);
    tick();
    EXPECT_EQ(order, "bcd");
    EXPECT_FALSE(b.isActive());
    EXPECT_TRUE(a.isActive());
    tick();
    EXPECT_EQ(order, "bcda");
    tick(3);
    EXPECT_EQ(order, "bcda");
    EXPECT_EQ(DelayedSeconds::cPending(), 0U);
}

TEST_F(DelayedSecondsTest, ACallMadeByACallWaitsForTheTicksThatFollow) {
    std::vector<int> fired;
    plat::ScopedListener inner;
    auto outer = DelayedSeconds::call(1, [&] {
        fired.push_back(1);
        // The inner handle lives outside the callback; as a local it would end with the callback
        // and cancel the new call. The new call must also not fire in the tick that created it,
        // although its delay is 1.
        inner = DelayedSeconds::call(1, [&] { fired.push_back(2); });
    });
    tick();
    EXPECT_EQ(fired, std::vector<int>{1});
    tick();
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(DelayedSecondsTest, CallsWaitWhileTheTimerIsPaused) {
    int calls = 0;
    auto call = DelayedSeconds::call(1, [&] { ++calls; });
    TimerGlobalSeconds::pause();
    // Time passed during a pause is lost, not saved up: the call still needs a full tick after
    // start().
    TimerGlobalSeconds::advanceTime(10);
    EXPECT_EQ(calls, 0);
    TimerGlobalSeconds::start();
    tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedSecondsTest, AnEndedHandleCancelsItsCall) {
    int calls = 0;
    auto kept = DelayedSeconds::call(1, [&] { calls += 1; });
    auto cancelled = DelayedSeconds::call(1, [&] { calls += 100; });
    { auto dropped = DelayedSeconds::call(1, [&] { calls += 1000; }); }
    cancelled.reset();
    // Of three calls one was reset and one went out of scope, so a single call is left. The
    // different addends would tell which one fired wrongly.
    EXPECT_EQ(DelayedSeconds::cPending(), 1U);
    tick(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedSecondsTest, ACallWhoseOwnerIsGoneNeverFires) {
    // The call reaches into its owner, as the resources' delayed refills do; with the owner gone
    // it would touch freed memory if it still fired.
    struct Owner {
        explicit Owner(int& firedOut) : fired(&firedOut) {
            delayed = DelayedSeconds::call(1, [this] { ++*fired; });
        }
        int* fired;
        plat::ScopedListener delayed;
    };
    int fired = 0;
    auto owner = std::make_unique<Owner>(fired);
    // Destroying the owner ends its handle, and with it the call that captured this.
    owner.reset();
    tick(3);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(DelayedSeconds::cPending(), 0U);
}

TEST_F(DelayedSecondsTest, AHandleMayOutliveEveryPendingCall) {
    int calls = 0;
    auto handle = DelayedSeconds::call(5, [&] { ++calls; });
    resetAll();  // a fresh start drops what was pending
    tick(6);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.isActive());
    // Ending a handle whose call has already been dropped must do nothing.
    handle.reset();
}

}  // namespace
