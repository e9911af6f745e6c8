/*
 * Checks the calendar of the seasonal events: the edges of each window, the moving date of Easter,
 * the device's midnight, the time left and the notice that a window has ended. fCovers() answers
 * for the date it is given, while init() works out which windows are active and tells
 * hub::timeSpecialEnd for one that has closed since the call before. The time left and the share
 * gone follow the server date in TimeHelper, which has to be set first. The zone and the static
 * calendar are shared by the whole process, so the fixture resets them around each test.
 */
#include "app/Ktimespecial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"

namespace {

// Milliseconds of a UTC date and time.
double utcAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = minute;
    date.tm_sec = second;
    // timegm() reads the fields as UTC, where mktime() would apply the zone a test has set. It
    // also carries days outside the month, which the Easter test relies on: 38 March becomes 7
    // April, and day -10 of April becomes 21 March.
    return static_cast<double>(timegm(&date)) * 1000;
}

// The event windows go by the device's zone: the tests pick theirs and give the old one back.
class KtimespecialEventWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before useZone() changes the variable, which may invalidate the
        // pointer.
        if (const char* zone = std::getenv("TZ")) _zoneBefore = zone;
        useZone("UTC");
        // Forgets the calendar of an earlier test, so that the first init() has no previous
        // windows to report as ended.
        Ktimespecial::resetForTests();
    }
    void TearDown() override {
        Ktimespecial::resetForTests();
        TimeHelper::resetForTests();
        if (_zoneBefore) setenv("TZ", _zoneBefore->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        // Changing the variable alone need not reach the C library's zone data; tzset() makes it
        // read TZ again.
        tzset();
    }

private:
    std::optional<std::string> _zoneBefore;
};

TEST_F(KtimespecialEventWindowsTest, EachWindowRunsFromItsFirstMidnightUpToItsLast) {
    struct Case {
        const Ktimespecial* period;
        double date;
        bool fInside;
    };
    // The rows sit mostly on the edges: the last second before a midnight and the midnight itself,
    // with the closing midnight already outside. Krampus runs over the new year, so 2 January 2027
    // belongs to the window that opened in December 2026, while Winter has closed by then.
    const Case cases[] = {
        {&Ktimespecial::Krampus, utcAt(2026, 11, 30, 23, 59, 59), false},
        {&Ktimespecial::Krampus, utcAt(2026, 12, 1), true},
        {&Ktimespecial::Krampus, utcAt(2026, 12, 31, 23, 59, 59), true},
        {&Ktimespecial::Krampus, utcAt(2027, 1, 2, 23, 59, 59), true},
        {&Ktimespecial::Krampus, utcAt(2027, 1, 3), false},
        {&Ktimespecial::Krampus, utcAt(2027, 6, 1), false},
        {&Ktimespecial::Winter, utcAt(2026, 12, 1), true},
        {&Ktimespecial::Winter, utcAt(2026, 12, 27, 23, 59, 59), true},
        {&Ktimespecial::Winter, utcAt(2026, 12, 28), false},
        {&Ktimespecial::Winter, utcAt(2027, 1, 1), false},
        {&Ktimespecial::ChristmasEvent, utcAt(2026, 11, 7, 23, 59, 59), false},
        {&Ktimespecial::ChristmasEvent, utcAt(2026, 11, 8), true},
        {&Ktimespecial::ChristmasEvent, utcAt(2026, 12, 23, 23, 59, 59), true},
        {&Ktimespecial::ChristmasEvent, utcAt(2026, 12, 24), false},
        {&Ktimespecial::HalloweenEvent, utcAt(2026, 9, 30, 23, 59, 59), false},
        {&Ktimespecial::HalloweenEvent, utcAt(2026, 10, 1), true},
        {&Ktimespecial::HalloweenEvent, utcAt(2026, 10, 31, 23), true},
        {&Ktimespecial::HalloweenEvent, utcAt(2026, 11, 8), false},
        // Easter 2026 is on 5 April: from 22 March up to 13 April.
        {&Ktimespecial::EasterEvent, utcAt(2026, 3, 21, 23, 59, 59), false},
        {&Ktimespecial::EasterEvent, utcAt(2026, 3, 22), true},
        {&Ktimespecial::EasterEvent, utcAt(2026, 4, 12, 23, 59, 59), true},
        {&Ktimespecial::EasterEvent, utcAt(2026, 4, 13), false},
        {&Ktimespecial::EasterEvent, utcAt(2026, 5, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period->stid() + " at " + std::to_string(c.date));
        EXPECT_EQ(c.period->fCovers(c.date), c.fInside);
    }
}

TEST_F(KtimespecialEventWindowsTest, EasterSundayFollowsTheGregorianComputus) {
    struct Case {
        int year, month, day;
    };
    // The earliest and the latest Easter possible among them, and the years around now.
    for (const Case& c : {Case{1818, 3, 22}, Case{1943, 4, 25}, Case{2008, 3, 23}, Case{2019, 4, 21}, Case{2024, 3, 31},
                          Case{2025, 4, 20}, Case{2026, 4, 5}, Case{2027, 3, 28}, Case{2038, 4, 25}, Case{2285, 3, 22}}) {
        SCOPED_TRACE(c.year);
        const Ktimespecial::MonthDay easter = Ktimespecial::easterSunday(c.year);
        EXPECT_EQ(easter.month, c.month);
        EXPECT_EQ(easter.day, c.day);
        // The window spans its Easter, across a month's end where it falls there.
        EXPECT_TRUE(Ktimespecial::EasterEvent.fCovers(utcAt(c.year, c.month, c.day, 12)));
        // The window opens 14 days before Easter and closes at the start of the 8th day after it.
        // For 5 April 2026 that is 22 March up to 13 April, so 15 days before is outside, late on
        // the 7th day after is inside, and the next midnight is outside.
        EXPECT_FALSE(Ktimespecial::EasterEvent.fCovers(utcAt(c.year, c.month, c.day - 15, 12)));
        EXPECT_TRUE(Ktimespecial::EasterEvent.fCovers(utcAt(c.year, c.month, c.day + 7, 23)));
        EXPECT_FALSE(Ktimespecial::EasterEvent.fCovers(utcAt(c.year, c.month, c.day + 8, 0)));
    }
}

TEST_F(KtimespecialEventWindowsTest, AWindowOpensAtTheLocalMidnightOfTheDevicesZone) {
    // Five hours behind UTC, with no summer time.
    useZone("EST5");
    // In a POSIX zone string the number is what must be added to local time to get UTC, so
    // midnight in this zone is 05:00 UTC. One second earlier it is still 7 November there.
    EXPECT_FALSE(Ktimespecial::ChristmasEvent.fCovers(utcAt(2026, 11, 8, 4, 59, 59)));
    EXPECT_TRUE(Ktimespecial::ChristmasEvent.fCovers(utcAt(2026, 11, 8, 5)));
    EXPECT_TRUE(Ktimespecial::ChristmasEvent.fCovers(utcAt(2026, 12, 24, 4, 59, 59)));
    EXPECT_FALSE(Ktimespecial::ChristmasEvent.fCovers(utcAt(2026, 12, 24, 5)));
}

TEST_F(KtimespecialEventWindowsTest, TheGameTimeGivesTheActiveWindowsTheirTimeLeftAndShareGone) {
    const double now = utcAt(2026, 12, 20, 12);
    TimeHelper::setDateServer(now);
    Ktimespecial::init(now);
    EXPECT_TRUE(Ktimespecial::fHas(Ktimespecial::ChristmasEvent));
    EXPECT_TRUE(Ktimespecial::fHas(Ktimespecial::Winter));
    EXPECT_TRUE(Ktimespecial::fHas(Ktimespecial::Krampus));
    EXPECT_FALSE(Ktimespecial::fHas(Ktimespecial::EasterEvent));
    // rgActive() leaves this event out although fHas() says it is active, so searching that list
    // is no substitute for fHas().
    for (const Ktimespecial* window : Ktimespecial::rgActive()) EXPECT_NE(window, &Ktimespecial::ChristmasEvent);

    // From noon on 20 December to midnight on the 24th is three and a half days, or 302,400,000
    // ms.
    EXPECT_DOUBLE_EQ(Ktimespecial::ChristmasEvent.getTimeLeftEnd()->dtick(), utcAt(2026, 12, 24) - now);
    // The result is the share already gone, from 0 to 1: 42.5 of the window's 46 days, about
    // 0.924.
    EXPECT_NEAR(Ktimespecial::ChristmasEvent.getPercentUntilEnd(),
                (now - utcAt(2026, 11, 8)) / (utcAt(2026, 12, 24) - utcAt(2026, 11, 8)), 1e-12);
    // Krampus began the year before the date it is asked at.
    TimeHelper::setDateServer(utcAt(2027, 1, 2, 12));
    // Noon on 2 January to the closing midnight of 3 January. Only the server date was moved,
    // without another init(), so the time left is worked out from that date.
    EXPECT_DOUBLE_EQ(Ktimespecial::Krampus.getTimeLeftEnd()->dtick(), 12 * 3'600'000.0);
    // Outside its window an event still gives a countdown that can be read, one with nothing left,
    // and a share of 0.
    EXPECT_TRUE(Ktimespecial::EasterEvent.getTimeLeftEnd()->fNone());
    EXPECT_EQ(Ktimespecial::EasterEvent.getPercentUntilEnd(), 0);
}

TEST_F(KtimespecialEventWindowsTest, AWindowThatClosesIsToldOnceWithTheCalendarWorkedOutWhole) {
    std::vector<bool> rgfActiveWhenTold;
    auto ended = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &Ktimespecial::HalloweenEvent},
                                    [&rgfActiveWhenTold](const EventData&) {
                                        // Notes what fHas() answers during the notice itself,
                                        // which shows whether the new calendar was already in
                                        // place when listeners were told.
                                        rgfActiveWhenTold.push_back(Ktimespecial::fHas(Ktimespecial::HalloweenEvent));
                                    });
    // The first calendar tells nothing; a day inside the window neither.
    Ktimespecial::init(utcAt(2026, 11, 6, 12));
    Ktimespecial::init(utcAt(2026, 11, 7, 12));
    EXPECT_TRUE(rgfActiveWhenTold.empty());
    // The step past its end tells it, closed.
    Ktimespecial::init(utcAt(2026, 11, 9, 12));
    // One entry, and false: the notice came once, after the set of active windows had been
    // replaced, so a listener can rely on fHas() while it is being told.
    EXPECT_EQ(rgfActiveWhenTold, std::vector<bool>{false});
    // The new listener adds to the same list, so a repeated notice would raise its size to 2.
    ended = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &Ktimespecial::HalloweenEvent},
                               [&rgfActiveWhenTold](const EventData&) { rgfActiveWhenTold.push_back(true); });
    Ktimespecial::init(utcAt(2026, 11, 10, 12));
    EXPECT_EQ(rgfActiveWhenTold.size(), 1u) << "an end is told once";
}

}  // namespace
