/*
 * Covers the one-second timer shared by the whole game. Listeners register through
 * addEventListener and stay on for as long as the returned handle lives; advanceTime adds up frame
 * times and calls the listeners in registration order once a full second has gathered. The tests
 * drive advanceTime directly in place of a frame loop and check pausing, late frames, failing
 * listeners and changes to the list during a tick. The timer is static state, so the fixture
 * resets it before and after each test.
 */
#include "helpers/TimerGlobalSeconds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "helpers/ErrorEdge.h"

namespace {

class TimerGlobalSecondsTest : public testing::Test {
protected:
    void SetUp() override { TimerGlobalSeconds::resetForTests(); }
    void TearDown() override { TimerGlobalSeconds::resetForTests(); }

    // Simulates frames at 60 per second, so 60 frames make about one tick.
    static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) TimerGlobalSeconds::advanceTime(1.0 / 60);
    }
};

}  // namespace

TEST_F(TimerGlobalSecondsTest, PauseAndStartBeforeAnyRegistrationCreateNoTimer) {
    TimerGlobalSeconds::pause();
    TimerGlobalSeconds::start();
    EXPECT_FALSE(TimerGlobalSeconds::exists());
}

TEST_F(TimerGlobalSecondsTest, TicksOncePerSecondInRegistrationOrder) {
    std::string order;
    auto a = TimerGlobalSeconds::addEventListener([&] { order += 'a'; });
    auto b = TimerGlobalSeconds::addEventListener([&] { order += 'b'; });
    // 59 frames stay under a second, 61 go just past the first and 241 just past the fourth, which
    // gives four pairs in the end.
    runFrames(59);
    EXPECT_EQ(order, "");
    runFrames(2);
    EXPECT_EQ(order, "ab");
    runFrames(60 * 3);
    EXPECT_EQ(order, "abababab");
}

// One second listener failing is told; the listeners after it still hear the tick, every second.
TEST_F(TimerGlobalSecondsTest, AFailingListenerKeepsNoOtherFromTicking) {
    std::string order;
    auto a = TimerGlobalSeconds::addEventListener([&] {
        order += 'a';
        throw std::runtime_error("City does not have coin for resource");
    });
    auto b = TimerGlobalSeconds::addEventListener([&] { order += 'b'; });
    EXPECT_NO_THROW(runFrames(60 * 2 + 1));
    EXPECT_EQ(order, "abab");
    // Clears the error state so that this deliberate failure does not carry over into other tests.
    ErrorEdge::resetForTests();
}

TEST_F(TimerGlobalSecondsTest, ReRegisteringThroughOneHandleKeepsOneRegistration) {
    int calls = 0;
    plat::ScopedListener sub = TimerGlobalSeconds::addEventListener([&] { ++calls; });
    // The new listener is registered before the assignment releases the old one, so for a moment
    // both exist; only the new one may be left at the next tick.
    sub = TimerGlobalSeconds::addEventListener([&] { ++calls; });
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(calls, 1);
    sub.reset();
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerGlobalSecondsTest, PausedTimerStandsStillAndLateTicksAreNotMadeUp) {
    int calls = 0;
    auto sub = TimerGlobalSeconds::addEventListener([&] { ++calls; });
    TimerGlobalSeconds::pause();
    TimerGlobalSeconds::advanceTime(10);
    EXPECT_EQ(calls, 0);
    TimerGlobalSeconds::start();
    // The 10 paused seconds are not counted. A late frame of 5.5 seconds gives one tick instead of
    // five and keeps only the half second, so the next 0.5 completes another.
    TimerGlobalSeconds::advanceTime(5.5);
    EXPECT_EQ(calls, 1);
    TimerGlobalSeconds::advanceTime(0.5);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerGlobalSecondsTest, ListenersMayRemoveOthersDuringATick) {
    std::string order;
    // Declared before the first listener because that listener's lambda refers to it; by the time
    // the tick would reach b, its handle has been reset.
    plat::ScopedListener b;
    auto a = TimerGlobalSeconds::addEventListener([&] { order += 'a'; b.reset(); });
    b = TimerGlobalSeconds::addEventListener([&] { order += 'b'; });
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(order, "a");
}

TEST_F(TimerGlobalSecondsTest, AListenerAddedDuringATickFirstRunsAtTheNext) {
    std::string order;
    plat::ScopedListener late;
    auto a = TimerGlobalSeconds::addEventListener([&] {
        order += 'a';
        // Registers once, in the middle of the first tick. The new listener must wait for the
        // second tick, where it runs last.
        if (!late.isActive()) late = TimerGlobalSeconds::addEventListener([&] { order += 'l'; });
    });
    auto b = TimerGlobalSeconds::addEventListener([&] { order += 'b'; });
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(order, "ab");
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(order, "ababl");
}

TEST_F(TimerGlobalSecondsTest, HandlesOutliveAFreshTimer) {
    int calls = 0;
    auto sub = TimerGlobalSeconds::addEventListener([&] { ++calls; });
    // Drops the timer while its handle is still held, so the handle has to notice that its
    // registration is gone.
    TimerGlobalSeconds::resetForTests();
    EXPECT_FALSE(sub.isActive());
    auto again = TimerGlobalSeconds::addEventListener([&] { calls += 10; });
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(calls, 10);
    sub.reset();  // must leave the new timer's listeners alone
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(calls, 20);
}

TEST_F(TimerGlobalSecondsTest, FrameTimesFromARunningClockTickOnEverySixtiethFrame) {
    // The frame loop hands over differences of a clock summed frame by frame, which fall short
    // of a whole second by rounding.
    int cticks = 0;
    auto listening = TimerGlobalSeconds::addEventListener([&] { ++cticks; });
    double now = 0;
    // Runs two minutes of frames. The subtraction loses a few low bits as `now` grows, so without
    // some tolerance a tick would slip to a later frame; the check on each frame catches the first
    // slip.
    for (int frame = 1; frame <= 60 * 120; ++frame) {
        const double before = now;
        now += 1.0 / 60;
        TimerGlobalSeconds::advanceTime(now - before);
        ASSERT_EQ(cticks, frame / 60) << "frame " << frame;
    }
}
