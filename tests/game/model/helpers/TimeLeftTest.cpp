/*
 * Tests the TimeLeft countdown: how a duration in milliseconds is split into days, hours, minutes
 * and seconds and turned into text, and how it runs down. A ticking countdown joins
 * TimerGlobalSeconds, loses one second per tick and reports through callbacks and events until it
 * completes and leaves the timer. The timer and the language table are static, so the fixture
 * resets the first and restores the second around each test.
 */
#include "helpers/TimeLeft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/LangH.h"

namespace {

class TimeLeftTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        // The table is copied before the time words are overwritten, and TearDown puts the copy
        // back for tests that use other words.
        saved = LangH::mpkey_st;
        LangH::mpkey_st["time.days.upper"] = "Days";
        LangH::mpkey_st["time.hours.upper"] = "Hours";
        LangH::mpkey_st["time.minutes.upper"] = "Minutes";
        LangH::mpkey_st["time.seconds.upper"] = "Seconds";
    }
    void TearDown() override {
        TimerGlobalSeconds::resetForTests();
        LangH::mpkey_st = saved;
    }
    // Advances by exactly one second, so each call gives one timer tick and takes 1000 ms off a
    // ticking countdown.
    static void tick() { TimerGlobalSeconds::advanceTime(1); }
    std::map<std::string, std::string, std::less<>> saved;
};

}  // namespace

TEST_F(TimeLeftTest, TextForms) {
    struct Case {
        double dtick;
        const char* full;
        const char* noSeconds;
        const char* tenMinutes;
        const char* shortForm;
        const char* reallyShort;
    };
    // The first row is one of each unit: 86,400 + 3600 + 60 + 1 seconds. The ten-minute form cuts
    // minutes down to a multiple of ten, so 59 gives 50 and 5 gives 0. The shortest form says "+1
    // Day" for any row of a day or more, even 150 days. Below one second, negative values
    // included, the long forms say "Instant" and the ten-minute form is empty.
    const Case cases[] = {
        {90061000, "1 Days 1 Hours 1 Minutes 1 Seconds ", "1 Days 1 Hours 1 Minutes ", "1 Days 1 Hours 0 Minutes ",
         "01:01:01:01", "+1 Day"},
        {3599999, "59 Minutes 59 Seconds ", "59 Minutes ", "50 Minutes ", "59:59", "59:59"},
        {30000, "30 Seconds ", "", "", "00:30", "00:30"},
        {3900000, "1 Hours 5 Minutes ", "1 Hours 5 Minutes ", "1 Hours 0 Minutes ", "01:05:00", "01:05:00"},
        {150 * 86400000.0, "150 Days ", "150 Days ", "150 Days ", "150:00:00:00", "+1 Day"},
        {1000, "1 Seconds ", "", "", "00:01", "00:01"},
        {999, "Instant", "Instant", "", "00:00", "00:00"},
        {-5000, "Instant", "Instant", "", "00:00", "00:00"},
    };
    for (const Case& c : cases) {
        TimeLeft t(c.dtick);
        EXPECT_EQ(t.getString(), c.full) << c.dtick;
        EXPECT_EQ(t.getString(false), c.noSeconds) << c.dtick;
        EXPECT_EQ(t.getStringTenMinutes(), c.tenMinutes) << c.dtick;
        EXPECT_EQ(t.getStringShort(), c.shortForm) << c.dtick;
        EXPECT_EQ(t.getStringReallyShort(), c.reallyShort) << c.dtick;
    }
}

TEST_F(TimeLeftTest, PartsAreCutNeverRounded) {
    // One millisecond short of an hour, where rounding would turn 59:59 into a full hour.
    TimeLeft t(3599999);
    EXPECT_EQ(t.days, 0);
    EXPECT_EQ(t.hours, 0);
    EXPECT_EQ(t.minutes, 59);
    EXPECT_EQ(t.seconds, 59);
    EXPECT_FALSE(TimeLeft(1000).fNone());
    EXPECT_TRUE(TimeLeft(999).fNone());
}

TEST_F(TimeLeftTest, AnEndlessCountdownIsAllDays) {
    // A job with no end in sight (its rate is 0) lasts forever: no part may come from a cast of it.
    TimeLeft t(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isinf(t.days));
    EXPECT_EQ(t.hours, 0);
    EXPECT_EQ(t.minutes, 0);
    EXPECT_EQ(t.seconds, 0);
    EXPECT_FALSE(t.fNone());
}

TEST_F(TimeLeftTest, TicksDownThenFinishesBeforeComplete) {
    std::vector<std::string> events;
    // One shared list records both callbacks and both events, so it also proves their order: the
    // change event precedes the second callback in each tick, and the finish callback precedes the
    // complete event.
    TimeLeft t(2000, true, [&] { events.push_back("second"); }, [&] { events.push_back("finish"); });
    plat::ScopedListener onChange(t.events(), plat::events::kChange, [&](plat::Event&) { events.push_back("change"); });
    plat::ScopedListener onComplete(t.events(), plat::events::kComplete,
                                    [&](plat::Event&) { events.push_back("complete"); });
    tick();
    EXPECT_EQ(t.dtick(), 1000);
    EXPECT_TRUE(t.fListening());
    tick();
    EXPECT_FALSE(t.fListening());
    EXPECT_EQ(events, (std::vector<std::string>{"change", "second", "change", "second", "finish", "complete"}));
    // The finished countdown has left the timer, so a further tick must not take it below zero.
    tick();
    EXPECT_EQ(t.dtick(), 0);
}

TEST_F(TimeLeftTest, JoiningTwiceIsOnceAndSetDtickFalseStopsCompletion) {
    TimeLeft t(5000, true);
    // Asks to tick again while already ticking; a second registration would take two seconds off
    // per tick.
    t.setDtick(3000, true);
    tick();
    EXPECT_EQ(t.dtick(), 2000) << "one second off per tick, however often it joined";
    t.setDtick(3000, true);
    int ccomplete = 0;
    plat::ScopedListener sub(t.events(), plat::events::kComplete, [&](plat::Event&) { ++ccomplete; });
    // Passing false leaves the countdown on the timer but takes away its ending, so two ticks
    // carry it from 1000 through 0 to -1000 without a complete event.
    t.setDtick(1000, false);
    EXPECT_TRUE(t.fListening());
    tick();
    tick();
    EXPECT_EQ(ccomplete, 0);
    EXPECT_TRUE(t.fListening());
    EXPECT_EQ(t.dtick(), -1000);
}

TEST_F(TimeLeftTest, PauseOnlyActsOnTickingCountdowns) {
    TimeLeft still(5000);
    still.pause();
    EXPECT_FALSE(still.fPaused);
    // Unpausing must not start a countdown that was never ticking.
    still.unpause();
    EXPECT_FALSE(still.fListening());

    TimeLeft ticking(5000, true);
    ticking.pause();
    EXPECT_TRUE(ticking.fPaused);
    EXPECT_FALSE(ticking.fListening());
    tick();
    EXPECT_EQ(ticking.dtick(), 5000);
    ticking.unpause();
    EXPECT_FALSE(ticking.fPaused);
    tick();
    EXPECT_EQ(ticking.dtick(), 4000);
}

TEST_F(TimeLeftTest, RemoveSecondsCompletesOnlyTickingCountdownsAndSkipsFinish) {
    int cfinish = 0;
    TimeLeft ticking(10000, true, {}, [&] { ++cfinish; });
    int ccomplete = 0;
    double dtickSeen = -1;
    plat::ScopedListener sub(ticking.events(), plat::events::kComplete, [&](plat::Event&) {
        ++ccomplete;
        // Reads the seconds part from inside the handler, which shows that the parts are already
        // updated when the complete event fires.
        dtickSeen = ticking.seconds;
    });
    // 10,000 - 9500 leaves 500 ms, which is under one second and so counts as done.
    ticking.removeSeconds(9.5);
    EXPECT_EQ(ccomplete, 1);
    EXPECT_EQ(cfinish, 0);
    EXPECT_EQ(dtickSeen, 0);
    EXPECT_FALSE(ticking.fListening());

    TimeLeft still(10000);
    plat::ScopedListener subStill(still.events(), plat::events::kComplete, [&](plat::Event&) { ++ccomplete; });
    // Taking off more than is left empties the countdown, but as it never ticked no complete event
    // is raised.
    still.removeSeconds(20);
    EXPECT_EQ(ccomplete, 1);
    EXPECT_TRUE(still.fNone());
}

TEST_F(TimeLeftTest, DroppedCountdownLeavesTheTimer) {
    int cchange = 0;
    {
        // The countdown dies at the end of this block while still ticking, so its destructor has
        // to take it off the timer; a registration left behind would call into a dead object.
        TimeLeft t(5000, true);
        plat::ScopedListener sub(t.events(), plat::events::kChange, [&](plat::Event&) { ++cchange; });
        tick();
    }
    tick();
    EXPECT_EQ(cchange, 1) << "a destroyed countdown never ticks again";
    TimeLeft t(5000, true);
    t.destroy();
    EXPECT_FALSE(t.fListening());
}
