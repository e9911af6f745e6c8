/*
 * Checks how Ktimespecial keeps its table of dated periods, works out which of them cover a given
 * time, and announces beginnings and ends through Dispatcher. The fixture tests use small plain
 * numbers as dates, and each init call moves the time on, so the order of those calls matters.
 */
#include "app/model/Ktimespecial.h"

#include <gtest/gtest.h>

#include <ctime>

#include "helpers/Dispatcher.h"

namespace {

// The table state is static. Resetting on both sides makes the first init in a test count as the
// first working out.
class KtimespecialTest : public testing::Test {
protected:
    void SetUp() override { Ktimespecial::resetForTests(); }
    void TearDown() override { Ktimespecial::resetForTests(); }
};

TEST_F(KtimespecialTest, ActivePeriodsShortestFirstAndAnnouncedAfterTheFirstWorkingOut) {
    Ktimespecial season("season", 0, 100);
    Ktimespecial holiday("holiday", 40, 50);
    Ktimespecial next("next", 100, 200);
    std::vector<std::string> heard;
    auto a = Dispatcher::listen(hub::timeSpecial, {.ktimespecial = &season},
                                [&] { heard.push_back("season began"); });
    auto b = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &holiday},
                                [&] { heard.push_back("holiday ended"); });
    auto c = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &season},
                                [&] { heard.push_back("season ended"); });
    auto d = Dispatcher::listen(hub::timeSpecial, {.ktimespecial = &next},
                                [&] { heard.push_back("next began"); });

    // At 45 both periods run. The holiday lasts 10 and the season 100, so the holiday comes first.
    Ktimespecial::init(45);
    EXPECT_EQ(Ktimespecial::rgActive(), (std::vector<Ktimespecial*>{&holiday, &season}));
    EXPECT_TRUE(heard.empty());
    // The holiday ended at 50. The season is still running and is not announced again.
    Ktimespecial::init(60);
    EXPECT_EQ(heard, std::vector<std::string>{"holiday ended"});
    // The end date belongs to the next period.
    Ktimespecial::init(100);
    EXPECT_EQ(Ktimespecial::rgActive(), std::vector<Ktimespecial*>{&next});
    // Both happen at 100, and beginnings are announced before ends.
    EXPECT_EQ(heard, (std::vector<std::string>{"holiday ended", "next began", "season ended"}));
}

TEST_F(KtimespecialTest, RowLeavesTheTableWithItsOwner) {
    // Periods such as EarthDay may already be in the table, so the test compares sizes instead of
    // expecting 1.
    const auto before = Ktimespecial::rg().size();
    {
        Ktimespecial brief("brief", 0, 10);
        Ktimespecial::init(5);
        EXPECT_EQ(Ktimespecial::rg().size(), before + 1);
    }
    // The table holds plain pointers, so a period that stayed listed after its scope would dangle.
    EXPECT_EQ(Ktimespecial::rg().size(), before);
    EXPECT_TRUE(Ktimespecial::rgActive().empty());
}

}  // namespace

TEST(KtimespecialYearly, EarthDayRunsFromThe21stToThe29thOfAprilInEveryYear) {
    // Milliseconds of a UTC date and time.
    const auto at = [](int year, int month, int day, int hour, int minute, int second) {
        // tm counts years from 1900 and months from 0, so April 2026 is 126 and 3.
        std::tm date{};
        date.tm_year = year - 1900;
        date.tm_mon = month - 1;
        date.tm_mday = day;
        date.tm_hour = hour;
        date.tm_min = minute;
        date.tm_sec = second;
        return static_cast<double>(timegm(&date)) * 1000;
    };
    struct Case {
        double date;
        bool fActive;
    };
    // The end is exclusive: the last second of the 29th counts, midnight of the 30th does not.
    const Case cases[] = {
        {at(2026, 4, 20, 23, 59, 59), false}, {at(2026, 4, 21, 0, 0, 0), true},  {at(2027, 4, 25, 12, 0, 0), true},
        {at(2026, 4, 29, 23, 59, 59), true},  {at(2026, 4, 30, 0, 0, 0), false}, {at(2024, 12, 28, 12, 0, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Ktimespecial::EarthDay.fCovers(c.date), c.fActive) << c.date;
}
