/*
 * Exercises what TimeHelper does when game time passes: new days and hours, flash sales, the
 * catch-up after time away and how far the player's coin stretches. The fixture replaces the game
 * behind TimeHelper with hooks that count calls or return values set by the test. A typical test
 * stores a save at one date with savedAt, moves the server date on, then calls onSeconds or
 * updateGameSinceLastTimeLoaded and reads the counters. Clock dates and dtick values are in
 * milliseconds, while the hooks for jobs and catch-up work in seconds.
 */
#include "support/SaveWorld.h"

#include <gtest/gtest.h>

#include <limits>

#include "helpers/Dispatcher.h"

namespace {

// 2024-03-05 23:59:50 UTC and the same moment of other days.
constexpr double kLateEvening = 1'709'683'190'000.0;

// The base fixture supplies the save world, the tick helper and the recorded notices; this one
// adds the hooks and the counters they write to. The hooks capture `this`, so they are only valid
// while the fixture lives.
class TimeHelperDaysTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        installHooks();
        SaveHelper::initNormal(false, {});
    }

    // Kept apart from SetUp because a test that resets TimeHelper has to install the hooks again.
    void installHooks() {
        TimeHelperHooks h;
        h.fDailyQuest = [this] { return fDailyQuest; };
        h.buildCheevoDaily = [this] { ++cQuestBuilt; };
        h.resetAds = [this] { ++cAdsReset; };
        h.resetDailyBuildings = [this] { ++cBuildingsReset; };
        h.fFlashSaleNew = [this] { return fSaleNew; };
        h.fFlashSaleEnd = [this] { return fSaleEnd; };
        h.openFlashSale = [this] { ++cSaleOpened; };
        h.coin = [this] { return coin; };
        h.jobs = [this](double secondsLastSave) {
            std::vector<JobEstimate> rg;
            // Each job is copied, so the cap applies to the answer and leaves the test's own list
            // alone. A job with 3600 seconds left asked about 500 seconds is reported with 500.
            for (auto job : jobs) {
                job.secondsLeft = std::min(job.secondsLeft, secondsLastSave);
                rg.push_back(job);
            }
            return rg;
        };
        h.advanceSinceSave = [this](double worked, double away) { advanced.push_back({worked, away}); };
        h.openReturnUpdates = [this](double dtick) { welcomeDtick = dtick; };
        h.showReturnUpdates = [this] { ++cWelcomeShown; };
        h.closeReturnUpdates = [this] { ++cWelcomeClosed; };
        TimeHelper::setHooks(h);
    }

    // A save dated `date`, stored, with game time moved to `now`.
    void savedAt(double date, double now) {
        // A save takes the server date of the moment it is made, so the clock has to stand at
        // `date` while saving and may move to `now` only afterwards.
        TimeHelper::setDateServer(date);
        SaveHelper::save();
        TimeHelper::setDateServer(now);
    }

    bool fDailyQuest = false, fSaleNew = false, fSaleEnd = false;
    int cQuestBuilt = 0, cAdsReset = 0, cBuildingsReset = 0, cSaleOpened = 0;
    int cWelcomeShown = 0, cWelcomeClosed = 0;
    // Negative until openReturnUpdates runs, which tells a call with 0 apart from no call.
    double welcomeDtick = -1;
    double coin = 0;
    std::vector<JobEstimate> jobs;
    std::vector<std::pair<double, double>> advanced;
};

TEST_F(TimeHelperDaysTest, WithoutGameTimeOnlyTheCallbackRuns) {
    // The reset takes away the game time the fixture's SetUp provided, and the hooks are put back
    // so that a wrongly started update would reach them.
    TimeHelper::resetForTests();
    installHooks();
    int cDone = 0;
    TimeHelper::onSeconds([&] { ++cDone; }, std::nullopt, true);
    EXPECT_EQ(cDone, 1);
    EXPECT_TRUE(notices->bottomTexts().empty());
}

TEST_F(TimeHelperDaysTest, MidnightIsHandledOnceByTheAutosave) {
    int cNewDay = 0;
    auto listening = Dispatcher::listen(hub::newDay, [&] { ++cNewDay; });
    // Midnight is 10 seconds after kLateEvening, so the 15 ticks cross it, and the 60 that follow
    // check that the same day is not announced again.
    savedAt(kLateEvening, kLateEvening);
    tick(15);  // the autosaves of the next seconds carry on past midnight
    EXPECT_EQ(cNewDay, 1);
    EXPECT_EQ(notices->bottomTexts(), std::vector<std::string>{"A New Day has arrived!"});
    EXPECT_EQ(cQuestBuilt, 1);
    EXPECT_EQ(cAdsReset, 1);
    EXPECT_EQ(cBuildingsReset, 1);
    EXPECT_FALSE(TimeHelper::fNewDaySinceStartup);
    tick(60);
    EXPECT_EQ(cNewDay, 1);
}

TEST_F(TimeHelperDaysTest, AReturnOnALaterDayIsHandledEvenSoonAfterTheLastNewDay) {
    // 20 seconds after 23:59:50 it is 00:00:10 of the next day, which gives the first reset.
    savedAt(kLateEvening, kLateEvening + 20'000);
    TimeHelper::onSeconds();
    ASSERT_EQ(cAdsReset, 1);
    SaveHelper::save();
    // Back from the background a day later, well inside 23 hours of running time.
    const double dateSave = *SaveHelper::getDateSave();
    TimeHelper::setDateServer(kLateEvening + 20'000 + TimeHelper::dtickDay);
    // The date passed in is the one the new day is judged against, here the save made just after
    // the last midnight. The second reset shows that a recent new day does not hold back a real
    // change of date.
    TimeHelper::onSeconds({}, dateSave);
    EXPECT_EQ(cAdsReset, 2);
}

TEST_F(TimeHelperDaysTest, AnUncollectedDailyQuestStays) {
    // An open daily quest stops both the building of a new one and its event, while the other
    // daily resets still run.
    fDailyQuest = true;
    int cDaily = 0;
    auto listening = Dispatcher::listen(hub::dailyCheevo, [&] { ++cDaily; });
    savedAt(kNow - TimeHelper::dtickDay, kNow);
    TimeHelper::onSeconds();
    EXPECT_EQ(cQuestBuilt, 0);
    EXPECT_EQ(cDaily, 0);
    EXPECT_EQ(cAdsReset, 1);
}

TEST_F(TimeHelperDaysTest, DateComparisons) {
    const double day = TimeHelper::dtickDay;
    // Seven days later is the same weekday, so a comparison by weekday alone would wrongly call it
    // the same day.
    EXPECT_TRUE(TimeHelper::fDifferentDay(kNow, kNow + 7 * day));
    EXPECT_FALSE(TimeHelper::fDifferentDay(kNow, std::nullopt));
    // 9 seconds on it is 23:59:59, still the same day; 10 seconds on it is exactly midnight, which
    // already belongs to the next.
    EXPECT_FALSE(TimeHelper::fDifferentDay(kLateEvening, kLateEvening + 9'000));
    EXPECT_TRUE(TimeHelper::fDifferentDay(kLateEvening, kLateEvening + 10'000));
    EXPECT_TRUE(TimeHelper::fDifferentHour(kNow, kNow + TimeHelper::dtickHour));
    EXPECT_FALSE(TimeHelper::fDifferentHour(kNow, kNow + 60'000));
    EXPECT_TRUE(TimeHelper::fDifferentHour(kNow, kNow + day)) << "the same hour of another day";
    // A date no calendar holds (a broken save's) compares as no date at all.
    for (const double beyond : {1e300, -1e300, 1e22}) {
        EXPECT_FALSE(TimeHelper::fDifferentDay(kNow, beyond)) << beyond;
        EXPECT_FALSE(TimeHelper::fDifferentHour(beyond, kNow)) << beyond;
    }
}

TEST_F(TimeHelperDaysTest, FlashSaleStartsOrEndsAtANewHour) {
    int cStart = 0, cEnd = 0;
    auto a = Dispatcher::listen(hub::flashSaleStart, [&] { ++cStart; });
    auto b = Dispatcher::listen(hub::flashSaleEnd, [&] { ++cEnd; });
    fSaleNew = true;
    // One hour back is enough to reach a new hour, so the sale check does not have to wait for a
    // new day.
    savedAt(kNow - TimeHelper::dtickHour, kNow);
    TimeHelper::onSeconds();
    EXPECT_EQ(cStart, 1);
    EXPECT_EQ(cSaleOpened, 1);
    fSaleNew = false;
    fSaleEnd = true;
    // The test neither moves the clock nor saves between the two calls, so this one still finds a
    // new hour and now meets the end of the sale.
    TimeHelper::onSeconds();
    EXPECT_EQ(cEnd, 1);
    EXPECT_EQ(notices->bottomTexts(), std::vector<std::string>{"Flash Sale Ended!"});
}

TEST_F(TimeHelperDaysTest, ANewDayErrorIsReportedAndTheDayStillEnds) {
    TimeHelperHooks h = TimeHelper::hooks();
    h.resetAds = [this] {
        ++cAdsReset;
        // Only the first call throws. The count of 2 below therefore shows that the reset is run
        // again after the error, and the single building reset that the rest of the day's work is
        // then reached once.
        if (cAdsReset == 1) throw std::runtime_error("ads broke");
    };
    TimeHelper::setHooks(h);
    int cDone = 0;
    savedAt(kNow - TimeHelper::dtickDay, kNow);
    TimeHelper::onSeconds([&] { ++cDone; });
    ASSERT_EQ(notices->messages.size(), 1u);
    EXPECT_EQ(notices->messages[0], "Error updating game, if you see an issue contact the develpoer at " +
                                   AppConfig::current().supportAddress + " ads broke");
    EXPECT_EQ(cDone, 1);
    EXPECT_EQ(cAdsReset, 2);
    EXPECT_EQ(cBuildingsReset, 1);
    EXPECT_FALSE(TimeHelper::fNewDaySinceStartup);
}

TEST_F(TimeHelperDaysTest, TimeLeftNewDayStopsOneSecondShortOfMidnight) {
    TimeHelper::setDateServer(kLateEvening + 9'000);  // 23:59:59
    const auto timeleft = TimeHelper::getTimeLeftNewDay();
    ASSERT_TRUE(timeleft);
    EXPECT_TRUE(timeleft->fNone());
    TimeHelper::setDateServer(kNow);  // 10:20:30
    // From 10:20:30 midnight is 13:39:30 away; one second less leaves 13:39:29, which is 49,169
    // seconds.
    EXPECT_EQ(TimeHelper::getTimeLeftNewDay()->dtick(), (13 * 3600 + 39 * 60 + 29) * 1000.0);
}

// One row for getSecondsCoinLasts; each job is given as its seconds left and the coin it spends
// per second.
struct CoinCase {
    const char* name;
    double coin;
    std::vector<JobEstimate> jobs;
    double expected;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }
};

class TimeHelperCoin : public TimeHelperDaysTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(TimeHelperCoin, SecondsCoinLasts) {
    coin = GetParam().coin;
    jobs = GetParam().jobs;
    EXPECT_NEAR(TimeHelper::getSecondsCoinLasts(500), GetParam().expected, 1e-9);
}

// TwoPhases: for 10 seconds both jobs spend 3 + 2 = 5 a second, leaving 50 of the 100 coin; the
// first job alone then uses 3 a second for 50 / 3 seconds, so the coin lasts 26.67 seconds,
// written as 40 - 40 / 3. When the coin outlasts the spending the answer is the whole 500 seconds
// asked about, but with neither coin nor spending it is the largest double, so callers must not
// take it as a real duration.
INSTANTIATE_TEST_SUITE_P(Cases, TimeHelperCoin,
                         ::testing::Values(CoinCase{"TwoPhases", 100, {{40, 3}, {10, 2}}, 40 - 40.0 / 3},
                                           CoinCase{"NoCoinSpending", 0, {{10, 2}}, 0},
                                           CoinCase{"NoCoinNoSpending", 0, {{10, 0}},
                                                    std::numeric_limits<double>::max()},
                                           CoinCase{"CoinNoSpending", 5, {{10, 0}}, 500},
                                           CoinCase{"CoinOutlastsJobs", 1000, {{10, 2}}, 500}),
                         [](const ::testing::TestParamInfo<CoinCase>& param) { return std::string(param.param.name); });

TEST_F(TimeHelperDaysTest, CatchUpIsBoundedByCoin) {
    // 100 coin at 1 a second pays for 100 of the 3600 seconds away, so the pair below holds 100
    // seconds worked and 3600 away. The welcome window still gets the full time away, in
    // milliseconds.
    coin = 100;
    jobs = {{3600, 1}};
    savedAt(kNow - 3'600'000, kNow);
    EXPECT_TRUE(TimeHelper::updateGameSinceLastTimeLoaded());
    ASSERT_EQ(advanced.size(), 1u);
    EXPECT_EQ(advanced[0], (std::pair<double, double>{100, 3600}));
    EXPECT_EQ(welcomeDtick, 3'600'000);
    EXPECT_EQ(cWelcomeShown, 1);
    EXPECT_EQ(SaveHelper::getDateSave(), kNow) << "the catch-up ends with a save";
}

TEST_F(TimeHelperDaysTest, WelcomeBackNeedsMoreThanFiveMinutes) {
    // The counters are not cleared between the rounds: 300 seconds away closes the window without
    // showing it, and 301 then adds a showing but no second close.
    for (const auto& [away, shown, closed] : std::vector<std::tuple<double, int, int>>{{300, 0, 1}, {301, 1, 1}}) {
        savedAt(kNow - away * 1000, kNow);
        ASSERT_TRUE(TimeHelper::updateGameSinceLastTimeLoaded());
        EXPECT_EQ(cWelcomeShown, shown) << away;
        EXPECT_EQ(cWelcomeClosed, closed) << away;
    }
}

TEST_F(TimeHelperDaysTest, AFutureSaveDateMeansNoTimeAway) {
    // The save lies 50 seconds ahead of the clock; the difference must come out as 0, not as
    // negative time.
    savedAt(kNow + 50'000, kNow);
    ASSERT_TRUE(TimeHelper::updateGameSinceLastTimeLoaded());
    EXPECT_EQ(advanced.at(0), (std::pair<double, double>{0, 0}));
}

TEST_F(TimeHelperDaysTest, ARefusedSaveBlocksTheNextCatchUp) {
    savedAt(kNow - 1000 * 1000, kNow);
    // The lock refuses the save that ends the catch-up. Running it again from the old save date
    // would grant the same time twice, so fCanRun stays false, and new days are held back too,
    // until a save succeeds.
    SaveHelper::addSaveLock("reload");
    EXPECT_TRUE(TimeHelper::updateGameSinceLastTimeLoaded());
    EXPECT_FALSE(TimeHelper::fCanRun);
    EXPECT_FALSE(TimeHelper::updateGameSinceLastTimeLoaded());
    EXPECT_FALSE(TimeHelper::fNewDay(kNow - TimeHelper::dtickDay));
    EXPECT_EQ(advanced.size(), 1u);
    SaveHelper::removeSaveLock("reload");
    SaveHelper::save();
    EXPECT_TRUE(TimeHelper::fCanRun);
}

TEST_F(TimeHelperDaysTest, ATimeStoneCountsAsTimeAwayButTheSaveKeepsRealTime) {
    savedAt(kNow, kNow);
    // No time has passed on the clock, so the 7,200,000 ms given here make up the whole 7200
    // seconds away.
    ASSERT_TRUE(TimeHelper::updateGameSinceLastTimeLoaded(std::nullopt, 7'200'000));
    EXPECT_EQ(advanced.at(0).second, 7200);
    EXPECT_EQ(SaveHelper::getDateSave(), kNow);
}

TEST_F(TimeHelperDaysTest, LoadingASaveOfAnotherDayMarksTheNewDayAndCatchesUp) {
    SaveObject object = {{"General", SaveObject::object()},
                         {"Player", {{"fClearSteamXmas", true}}},
                         {"BuildPhase", SaveObject::object()},
                         {"date", SaveHelper::dateToText(kNow - TimeHelper::dtickDay)}};
    bool fMarked = false;
    TimeHelperHooks h = TimeHelper::hooks();
    // The flag is read inside a hook that runs during the load, which shows that the new day is
    // already marked by then and not just once loading has ended.
    h.addDtickWaited = [&](double) { fMarked = TimeHelper::fNewDaySinceStartup; };
    TimeHelper::setHooks(h);
    SaveHelper::load(object);
    EXPECT_TRUE(fMarked);
    EXPECT_EQ(advanced.at(0).second, 86400);
    EXPECT_EQ(SaveHelper::getDateSave(), kNow);
}

TEST_F(TimeHelperDaysTest, LoadingASaveOfAnEarlierHourAnnouncesTheSaleOnce) {
    fSaleNew = true;
    struct Case {
        double dtickBefore;
        int cOpened;
    } cases[] = {{TimeHelper::dtickDay, 1}, {TimeHelper::dtickHour, 1}, {0, 0}};
    for (const Case& c : cases) {
        // Cleared for each round because the expected counts are per load; the last row, saved at
        // the present moment, must open no sale.
        cSaleOpened = 0;
        TimeHelper::setDateServer(kNow);
        SaveHelper::load({{"General", SaveObject::object()},
                          {"Player", {{"fClearSteamXmas", true}}},
                          {"BuildPhase", SaveObject::object()},
                          {"date", SaveHelper::dateToText(kNow - c.dtickBefore)}});
        // The catch-up saved with today's date: the autosave's check has nothing new to tell.
        TimeHelper::onSeconds();
        EXPECT_EQ(cSaleOpened, c.cOpened) << c.dtickBefore;
    }
}

}  // namespace
