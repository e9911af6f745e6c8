/*
 * Drives countdowns by hand through a fake one-second timer and checks their texts, their parts,
 * the order of their callbacks and whether they are on the timer. The fixture installs the ticker
 * and the unit names in static state before a TimeLeft is built, and puts both back afterwards. A
 * tick() reaches only the countdowns that have joined, so the tests read its effect from dtick(),
 * the listener list and the recorded events.
 */
#include "helpers/TimeLeft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/LangH.h"

namespace {

// A hand-driven stand-in for the shared one-second timer.
class FakeTicker : public SecondTicker {
public:
    std::vector<SecondListener*> listeners;
    int cadd = 0;
    void addListener(SecondListener& l) override {
        // Counts joins apart from the list, because a countdown that left and joined again would
        // leave the list looking the same.
        ++cadd;
        listeners.push_back(&l);
    }
    void removeListener(SecondListener& l) override { std::erase(listeners, &l); }
    void tick() {
        // A countdown may leave the timer from inside onSecond(), which would upset a loop over
        // the live list. The look-up below skips one that was removed earlier in the same tick.
        auto snapshot = listeners;
        for (SecondListener* l : snapshot)
            if (std::find(listeners.begin(), listeners.end(), l) != listeners.end()) l->onSecond();
    }
    bool fHas(const TimeLeft& t) const {
        return std::find(listeners.begin(), listeners.end(), &t) != listeners.end();
    }
};

class TimeLeftTest : public testing::Test {
protected:
    void SetUp() override {
        TimeLeft::setTicker(&ticker);
        saved = LangH::mpkey_st;
        LangH::mpkey_st["time.days.upper"] = "Days";
        LangH::mpkey_st["time.hours.upper"] = "Hours";
        LangH::mpkey_st["time.minutes.upper"] = "Minutes";
        LangH::mpkey_st["time.seconds.upper"] = "Seconds";
    }
    void TearDown() override {
        // The ticker dies with the fixture, so the static pointer to it is dropped first.
        // Countdowns local to a test body have already been destroyed by now.
        TimeLeft::setTicker(nullptr);
        LangH::mpkey_st = saved;
    }
    FakeTicker ticker;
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
    // 90061000 ms is one day, one hour, one minute and one second. Units at zero are left out of
    // the long text, except that the ten-minute form keeps "0 Minutes" after a larger unit and
    // cuts 59 minutes to 50. Below a minute the text without seconds is empty, while below a
    // second it is "Instant". The shortest form says "+1 Day" for 150 days as well.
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
    // One millisecond short of an hour: rounding would show 1 hour, cutting gives 59 minutes and
    // 59 seconds.
    TimeLeft t(3599999);
    EXPECT_EQ(t.days, 0);
    EXPECT_EQ(t.hours, 0);
    EXPECT_EQ(t.minutes, 59);
    EXPECT_EQ(t.seconds, 59);
    EXPECT_FALSE(TimeLeft(1000).fNone());
    EXPECT_TRUE(TimeLeft(999).fNone());
}

TEST_F(TimeLeftTest, TicksDownThenFinishesBeforeComplete) {
    std::vector<std::string> events;
    TimeLeft t(2000, true, [&] { events.push_back("second"); }, [&] { events.push_back("finish"); });
    auto onChange = t.change.listen([&] { events.push_back("change"); });
    auto onComplete = t.complete.listen([&] { events.push_back("complete"); });
    ticker.tick();
    EXPECT_EQ(t.dtick(), 1000);
    EXPECT_TRUE(ticker.fHas(t));
    ticker.tick();
    EXPECT_FALSE(ticker.fHas(t));
    // A tick tells change before the per-second callback. The tick that reaches zero goes on to
    // the finish callback and tells complete last, when the countdown is already finished.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "second", "change", "second", "finish", "complete"}));
    // The countdown has left the timer, so this tick must not take it to -1000.
    ticker.tick();
    EXPECT_EQ(t.dtick(), 0);
}

TEST_F(TimeLeftTest, JoiningTwiceIsOnceAndSetDtickFalseStopsCompletion) {
    TimeLeft t(5000, true);
    // The countdown is already on the timer; a second entry would make it lose two seconds on each
    // tick.
    t.setDtick(3000, true);
    EXPECT_EQ(ticker.cadd, 1);
    int ccomplete = 0;
    auto sub = t.complete.listen([&] { ++ccomplete; });
    // Passing false turns completion off but does not take the countdown off the timer, so it runs
    // from 1000 through 0 to -1000.
    t.setDtick(1000, false);
    EXPECT_TRUE(ticker.fHas(t));
    ticker.tick();
    ticker.tick();
    EXPECT_EQ(ccomplete, 0);
    EXPECT_TRUE(ticker.fHas(t));
    EXPECT_EQ(t.dtick(), -1000);
}

TEST_F(TimeLeftTest, PauseOnlyActsOnTickingCountdowns) {
    TimeLeft still(5000);
    // Pausing a countdown that is not ticking leaves fPaused false, so the unpause() after it
    // cannot put it on the timer.
    still.pause();
    EXPECT_FALSE(still.fPaused);
    still.unpause();
    EXPECT_TRUE(ticker.listeners.empty());

    TimeLeft ticking(5000, true);
    ticking.pause();
    EXPECT_TRUE(ticking.fPaused);
    EXPECT_FALSE(ticker.fHas(ticking));
    ticker.tick();
    EXPECT_EQ(ticking.dtick(), 5000);
    ticking.unpause();
    EXPECT_FALSE(ticking.fPaused);
    ticker.tick();
    EXPECT_EQ(ticking.dtick(), 4000);
}

TEST_F(TimeLeftTest, RemoveSecondsCompletesOnlyTickingCountdownsAndSkipsFinish) {
    int cfinish = 0;
    TimeLeft ticking(10000, true, {}, [&] { ++cfinish; });
    int ccomplete = 0;
    double dtickSeen = -1;
    auto sub = ticking.complete.listen([&] {
        ++ccomplete;
        // Starts at -1 and is filled inside complete, so 0 shows that the parts were brought up to
        // date before the listeners were told.
        dtickSeen = ticking.seconds;
    });
    // 10000 less 9500 leaves 500 ms, and less than a whole second counts as done.
    ticking.removeSeconds(9.5);
    EXPECT_EQ(ccomplete, 1);
    EXPECT_EQ(cfinish, 0);
    EXPECT_EQ(dtickSeen, 0);
    EXPECT_FALSE(ticker.fHas(ticking));

    TimeLeft still(10000);
    auto subStill = still.complete.listen([&] { ++ccomplete; });
    // Takes more than is left. A countdown that is off the timer ends up with nothing left but
    // tells no completion, so the shared count stays at 1.
    still.removeSeconds(20);
    EXPECT_EQ(ccomplete, 1);
    EXPECT_TRUE(still.fNone());
}

TEST_F(TimeLeftTest, DroppedCountdownLeavesTheTimer) {
    {
        TimeLeft t(5000, true);
        EXPECT_EQ(ticker.listeners.size(), 1u);
    }
    EXPECT_TRUE(ticker.listeners.empty());
    TimeLeft t(5000, true);
    t.destroy();
    EXPECT_TRUE(ticker.listeners.empty());
}
