/*
 * Checks how dated periods are chosen and announced: fCovers answers for one date, init works out
 * the active list for a date, and listeners hear what began or ended since the working out before.
 * The table of periods, the active list and the forced holiday are static state, so tests reset
 * them before and after. The first tests add short periods of their own, the yearly ones use the
 * built-in holidays, and the last group forces a holiday on against the date and follows its
 * countdown through timer, save and load.
 */
#include "app/Ktimespecial.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

// Milliseconds of a UTC date and time.
double at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so at(2026, 6, 15) stores year 126, month
    // 5 and hour 12.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = minute;
    date.tm_sec = second;
    // timegm reads the fields as UTC, so the results do not depend on the time zone of the
    // machine. It gives whole seconds, hence the factor of 1000.
    return static_cast<double>(timegm(&date)) * 1000;
}

// Periods of a test lie in mid-June, when no holiday runs.
const double kJ = at(2026, 6, 15);

class KtimespecialTest : public testing::Test {
protected:
    void SetUp() override { Ktimespecial::resetForTests(); }
    void TearDown() override { Ktimespecial::resetForTests(); }
};

TEST_F(KtimespecialTest, ActivePeriodsShortestFirstAndAnnouncedAfterTheFirstWorkingOut) {
    // Measured from kJ, the season covers 0 to 100 and the holiday 40 to 50 inside it, while the
    // next period starts exactly where the season ends.
    Ktimespecial season("season", kJ, kJ + 100);
    Ktimespecial holiday("holiday", kJ + 40, kJ + 50);
    Ktimespecial next("next", kJ + 100, kJ + 200);
    std::vector<std::string> heard;
    auto a = Dispatcher::listen(hub::timeSpecial, {.ktimespecial = &season},
                                [&] { heard.push_back("season began"); });
    auto b = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &holiday},
                                [&] { heard.push_back("holiday ended"); });
    auto c = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &season},
                                [&] { heard.push_back("season ended"); });
    auto d = Dispatcher::listen(hub::timeSpecial, {.ktimespecial = &next},
                                [&] { heard.push_back("next began"); });

    // At 45 both periods run, and the holiday of 10 milliseconds comes ahead of the season of 100.
    // The first working out after a reset only fills the list, so nothing is heard.
    Ktimespecial::init(kJ + 45);
    EXPECT_EQ(Ktimespecial::rgActive(), (std::vector<Ktimespecial*>{&holiday, &season}));
    EXPECT_TRUE(heard.empty());
    // At 60 the holiday is past its end at 50. The season was active before and still is, so it is
    // not announced again.
    Ktimespecial::init(kJ + 60);
    EXPECT_EQ(heard, std::vector<std::string>{"holiday ended"});
    // The end date belongs to the next period.
    Ktimespecial::init(kJ + 100);
    EXPECT_EQ(Ktimespecial::rgActive(), std::vector<Ktimespecial*>{&next});
    // Within one init the beginnings are announced before the endings: "next began" comes ahead of
    // "season ended".
    EXPECT_EQ(heard, (std::vector<std::string>{"holiday ended", "next began", "season ended"}));
}

TEST_F(KtimespecialTest, RowLeavesTheTableWithItsOwner) {
    // The size is compared with a starting value, so the test does not depend on how many rows the
    // table already holds.
    const auto before = Ktimespecial::rg().size();
    {
        Ktimespecial brief("brief", kJ, kJ + 10);
        // Working the periods out while the row exists puts it on the active list too. That list
        // holds plain pointers, so the row must leave both lists when it is destroyed.
        Ktimespecial::init(kJ + 5);
        EXPECT_EQ(Ktimespecial::rg().size(), before + 1);
    }
    EXPECT_EQ(Ktimespecial::rg().size(), before);
    EXPECT_TRUE(Ktimespecial::rgActive().empty());
}

}  // namespace

TEST(KtimespecialYearly, EarthDayRunsFromThe21stToThe29thOfAprilInEveryYear) {
    struct Case {
        double date;
        bool fActive;
    };
    // The last day counts in full: 23:59:59 on the 29th is covered and midnight of the 30th is
    // not.
    const Case cases[] = {
        {at(2026, 4, 20, 23, 59, 59), false}, {at(2026, 4, 21, 0, 0, 0), true},  {at(2027, 4, 25, 12, 0, 0), true},
        {at(2026, 4, 29, 23, 59, 59), true},  {at(2026, 4, 30, 0, 0, 0), false}, {at(2024, 12, 28, 12, 0, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Ktimespecial::EarthDay.fCovers(c.date), c.fActive) << c.date;
}

// Each holiday from its first to its last day, in any year; New Year's over the turn of the year.
TEST(KtimespecialYearly, EveryHolidayRunsOnItsOwnDaysEachYear) {
    struct Case {
        const Ktimespecial* holiday;
        int monthBegin, dayBegin, monthEnd, dayEnd;
    };
    const Case cases[] = {
        {&Ktimespecial::NewYear, 12, 29, 1, 5},      {&Ktimespecial::ChineseNewYear, 1, 24, 1, 31},
        {&Ktimespecial::Valentines, 2, 13, 2, 15},   {&Ktimespecial::Mardi_Gras, 2, 9, 2, 13},
        {&Ktimespecial::St_Patrick, 3, 16, 3, 18},   {&Ktimespecial::Easter, 3, 31, 4, 14},
        {&Ktimespecial::EarthDay, 4, 21, 4, 29},     {&Ktimespecial::Halloween, 10, 24, 10, 31},
        {&Ktimespecial::Thanksgiving, 11, 17, 11, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holiday->stid());
        // For New Year's the two edges of one year belong to different runs: 5 January 2026 closes
        // the run begun in 2025, and 29 December 2026 opens the next. 2028 is a leap year, so its
        // days after February lie one day further into the year.
        for (int year : {2026, 2028}) {
            EXPECT_TRUE(c.holiday->fCovers(at(year, c.monthBegin, c.dayBegin, 0, 0, 0)));
            EXPECT_TRUE(c.holiday->fCovers(at(year, c.monthEnd, c.dayEnd, 23, 59, 59)));
            // One second before midnight of the first day is 23:59:59 of the day before; one
            // second after the last day's 23:59:59 is midnight of the next.
            EXPECT_FALSE(c.holiday->fCovers(at(year, c.monthBegin, c.dayBegin, 0, 0, 0) - 1000)) << "the day before";
            EXPECT_FALSE(c.holiday->fCovers(at(year, c.monthEnd, c.dayEnd, 23, 59, 59) + 1000)) << "the day after";
        }
    }
    // This day falls in the run begun on 29 December 2026, although its month and day are smaller
    // than those of the start.
    EXPECT_TRUE(Ktimespecial::NewYear.fCovers(at(2027, 1, 1)));
    EXPECT_FALSE(Ktimespecial::NewYear.fCovers(at(2027, 6, 15)));
    // Mid-June: no holiday at all.
    Ktimespecial::resetForTests();
    Ktimespecial::init(at(2026, 6, 15));
    EXPECT_TRUE(Ktimespecial::rgActive().empty());
    // The 13th of February is both Valentine's Day and Mardi Gras: the shorter first.
    Ktimespecial::init(at(2026, 2, 13));
    // Valentine's runs for three days, the 13th to the 15th, and Mardi Gras for five, the 9th to
    // the 13th.
    EXPECT_EQ(Ktimespecial::rgActive(), (std::vector<Ktimespecial*>{&Ktimespecial::Valentines, &Ktimespecial::Mardi_Gras}));
    // No fixture cleans up here, so without this reset the February list would stay for the next
    // test.
    Ktimespecial::resetForTests();
}

namespace {

class KtimespecialOverrideTest : public testing::Test {
protected:
    void SetUp() override {
        Ktimespecial::resetForTests();
        TimerGlobalSeconds::resetForTests();
        TimeHelper::resetForTests();
        TimeHelper::setDateServer(kJune);
        // Working out mid-June here uses up the silent first round and leaves nothing active, so a
        // holiday forced on later is announced.
        Ktimespecial::init(kJune);
    }
    void TearDown() override {
        Ktimespecial::resetForTests();
        TimerGlobalSeconds::resetForTests();
        TimeHelper::resetForTests();
    }
    static std::vector<std::string> activeIds() {
        std::vector<std::string> ids;
        for (const Ktimespecial* row : Ktimespecial::rgActive()) ids.push_back(row->stid());
        return ids;
    }
    static inline const double kJune = at(2026, 6, 15);
};

}  // namespace

// A trip forces its holiday on as the only period, through a new day's working out, across a save
// and a load, and down the time spent away; when its day is over the date rules again.
TEST_F(KtimespecialOverrideTest, AForcedHolidayLastsItsDayAcrossASaveAndTheTimeAway) {
    std::vector<std::string> heard;
    auto began = Dispatcher::listen(hub::timeSpecial, {.ktimespecial = &Ktimespecial::Valentines},
                                    [&] { heard.push_back("began"); });
    Ktimespecial::setTimeSpecialOverride(Ktimespecial::Valentines);
    Ktimespecial::setTimeSpecial(Ktimespecial::Valentines);
    EXPECT_EQ(heard, std::vector<std::string>{"began"});
    EXPECT_TRUE(Ktimespecial::fHasOverride());
    EXPECT_EQ(activeIds(), std::vector<std::string>{"valentines"});
    // A new day works the periods out again: the trip keeps its holiday.
    Ktimespecial::init(at(2026, 4, 25));
    EXPECT_EQ(activeIds(), std::vector<std::string>{"valentines"}) << "Earth Day waits for the trip's end";

    // The time away is given in seconds and the time left is kept in milliseconds: 3600 seconds
    // take off 3,600,000.
    Ktimespecial::updateSinceSave(3600);
    const SaveObject section = Ktimespecial::getObjectSave();
    ASSERT_TRUE(section.contains("RedButton"));
    EXPECT_EQ(section["RedButton"]["ktimespecial"], "valentines");
    EXPECT_NEAR(section["RedButton"]["timeleft"].get<double>(), Ktimespecial::dtickOverride - 3600000, 1);

    // The next start: the date first, then the save.
    Ktimespecial::resetForTests();
    Ktimespecial::init(kJune);
    // Loading alone restores the forced holiday with its remaining time and makes it active;
    // setTimeSpecial is not called again.
    Ktimespecial::loadFromObject(section);
    EXPECT_EQ(activeIds(), std::vector<std::string>{"valentines"});
    EXPECT_NEAR(Ktimespecial::dtickOverrideLeft(), Ktimespecial::dtickOverride - 3600000, 1);

    auto ended = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &Ktimespecial::Valentines},
                                    [&] { heard.push_back("ended"); });
    // With the 3600 seconds already used, this makes 86,390 of the day's 86,400 seconds. The next
    // ten bring the rest to zero, which ends the holiday and takes its record out of the save.
    Ktimespecial::updateSinceSave(23 * 3600 - 10);
    EXPECT_TRUE(Ktimespecial::fHasOverride()) << "ten seconds are left";
    Ktimespecial::updateSinceSave(10);
    EXPECT_FALSE(Ktimespecial::fHasOverride());
    EXPECT_TRUE(activeIds().empty()) << "mid-June again";
    EXPECT_EQ(heard.back(), "ended");
    EXPECT_FALSE(Ktimespecial::getObjectSave().contains("RedButton"));
}

// Its countdown runs on the one-second timer while the game runs.
TEST_F(KtimespecialOverrideTest, TheForcedDayEndsWithItsLastSecond) {
    // The second argument is the time in milliseconds: one second on the timer leaves 1000 and the
    // holiday stays, the next leaves none and it ends.
    Ktimespecial::setTimeSpecialOverride(Ktimespecial::Halloween, 2000);
    Ktimespecial::setTimeSpecial(Ktimespecial::Halloween);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_TRUE(Ktimespecial::fHas(Ktimespecial::Halloween));
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_FALSE(Ktimespecial::fHasOverride());
    EXPECT_FALSE(Ktimespecial::fHas(Ktimespecial::Halloween));
    // A second trip later counts down again on the same timer.
    Ktimespecial::setTimeSpecialOverride(Ktimespecial::Easter, 1000);
    Ktimespecial::setTimeSpecial(Ktimespecial::Easter);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_FALSE(Ktimespecial::fHas(Ktimespecial::Easter));
}

// A broken record forces nothing on; one asking more than a day is held to a day.
TEST_F(KtimespecialOverrideTest, ABrokenForcedRecordForcesNoHoliday) {
    // In turn: an unknown id, a time given as text, a negative time, no id, a section that is no
    // object, and no section.
    const SaveObject records[] = {
        SaveObject::parse(R"({"RedButton": {"ktimespecial": "no_such_day", "timeleft": 5000}})"),
        SaveObject::parse(R"({"RedButton": {"ktimespecial": "easter", "timeleft": "5000"}})"),
        SaveObject::parse(R"({"RedButton": {"ktimespecial": "easter", "timeleft": -5}})"),
        SaveObject::parse(R"({"RedButton": {"timeleft": 5000}})"),
        SaveObject::parse(R"({"RedButton": "easter"})"),
        SaveObject::parse(R"({})"),
    };
    for (const SaveObject& record : records) {
        SCOPED_TRACE(record.dump());
        // A holiday is forced on before each load, which shows that a record that cannot be used
        // also drops the one in force.
        Ktimespecial::setTimeSpecialOverride(Ktimespecial::Halloween);
        Ktimespecial::setTimeSpecial(Ktimespecial::Halloween);
        Ktimespecial::loadFromObject(record);
        EXPECT_FALSE(Ktimespecial::fHasOverride());
        EXPECT_TRUE(activeIds().empty()) << "the date rules";
    }
    // 1e300 is a valid number, so the record is taken and only its time is cut to dtickOverride.
    Ktimespecial::loadFromObject(SaveObject::parse(R"({"RedButton": {"ktimespecial": "easter", "timeleft": 1e300}})"));
    EXPECT_EQ(activeIds(), std::vector<std::string>{"easter"});
    EXPECT_DOUBLE_EQ(Ktimespecial::dtickOverrideLeft(), Ktimespecial::dtickOverride);
}
