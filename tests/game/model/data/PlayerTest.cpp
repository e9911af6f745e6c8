/*
 * Drives the one shared Player through the rules of a game: starting values, stones and gems,
 * timed offers, multipliers, distances and the reset that divides values by powers of 1000. A test
 * sets fields or calls methods on Player::inst(), moves time with tick() for play or
 * updateSinceSave() for time away, then reads the player back. Effects outside the player are seen
 * through told, which counts offers and explanations, and through HubRecorder, which keeps the
 * named events in the order heard. Player, Kfont::style and Kspecialevent::current outlive a test,
 * so some tests put back by hand what they changed.
 */
#include "PlayerFixture.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "data/Kfont.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/stones/KstonePower.h"
#include "helpers/TimeLeft.h"

namespace {

// Milliseconds of a UTC date; the tests run the calendar in UTC.
double dateUtc(int year, int month, int day, int hour, int minute) {
    // The empty braces zero the seconds and the daylight saving flag too. tm counts years from
    // 1900 and months from 0, so March 2024 is stored as 124 and 2. timegm reads the fields as UTC
    // whatever TZ says, where mktime would use the local zone.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return static_cast<double>(timegm(&tm)) * 1000;
}

// A ship whose speed is whatever the test passes in, because getMps is overridden and the Knarr
// type no longer decides it. The constructor calls finishBuild, so the ship counts as built from
// the start.
class MovingShip : public Building {
public:
    explicit MovingShip(double mps) : Building(*Kbuildable::fromName("Knarr"), 0, false), _mps(mps) { finishBuild(); }
    double getMps() const override { return _mps; }

private:
    double _mps;
};

}  // namespace

TEST_F(PlayerTest, ANewGameStartsFromTheTableValues) {
    Player& player = Player::inst();
    player.init();
    EXPECT_EQ(player.multiplierBuildingTrue(), 2);
    EXPECT_EQ(player.multiplierMiningTrue(), 2);
    EXPECT_EQ(player.multiplierRefiningTrue(), 1);
    EXPECT_EQ(player.meterNearestCity, 3000);
    EXPECT_EQ(player.meterNearestShip, 500000);
    EXPECT_EQ(player.meterNearestMine, 0);
    EXPECT_EQ(player.timeExploreMax->dtick(), 172'800'000);
    ASSERT_EQ(player.rgcity.size(), 1U);
    EXPECT_EQ(player.rgcity[0]->metersAway(), 500);
    EXPECT_EQ(player.rgcity[0]->rgkresource().front(), &KresourceSupply::Lumber);
    EXPECT_EQ(player.kresourceBrickworks, &Kresource::Stone);
}

// 1e300 fits the double a stone count is kept in but not an int, and C++ leaves such a conversion
// undefined, so the read has to clamp before it converts.
TEST_F(PlayerTest, AStoneCountBeyondAnIntegerReadsAsTheLargestOne) {
    Player& player = Player::inst();
    player.addStone(KstoneOther::Sheep, 1e300, false);
    EXPECT_EQ(player.getStoneValue(KstoneOther::Sheep), std::numeric_limits<int>::max());
}

// The Mine and Sheep stones turn into one gem each: 2990 + 10 + 5 = 3005, which is cut to 3000
// with the other 5 booked as used. Reset stones are carried over as they are. The address check
// matters because references to the player taken before clear must stay valid after it.
TEST_F(PlayerTest, ClearWorksInPlaceAndConvertsStonesToCappedGems) {
    Player& player = Player::inst();
    Player* before = &player;
    player.addStone(KstoneOther::Mine, 10, false);
    player.addStone(KstoneOther::Sheep, 5, false);
    player.addStone(KstoneOther::Reset, 2, false);
    player.addStone(KstoneOther::Gem, 2990, false);
    player.setMultiplierBuilding(40);
    Kability::IronFind.unlock();

    player.clear(true, 0);

    EXPECT_EQ(&Player::inst(), before);
    EXPECT_EQ(player.cGem(), 3000);
    EXPECT_EQ(player.getStoneValue(KstoneOther::Reset), 2);
    EXPECT_EQ(player.getStoneValue(KstoneOther::Mine), 0);
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem), 5) << "gems above the cap count as used";
    EXPECT_EQ(player.multiplierBuildingTrue(), 2);
    EXPECT_FALSE(Kability::IronFind.fUnlocked());
}

// Five days are 5 * 86'400'000 = 432'000'000 ms. The wait starts one second short, so the first
// tick lands exactly on the limit and the second passes it. The three further ticks show that
// fSeenStarterPack stops a repeated offer.
TEST_F(PlayerTest, StarterPackWaitsForMoreThanFiveDaysOfTotalTime) {
    Player& player = Player::inst();
    player.dtickWaited = 432'000'000 - 1000;
    tick();
    EXPECT_EQ(player.dtickTotal(), 432'000'000);
    EXPECT_FALSE(player.fSeenStarterPack) << "exactly five days is not more than five days";
    tick();
    EXPECT_TRUE(player.fSeenStarterPack);
    EXPECT_EQ(told->cStarterPackOffers, 1);
    tick(3);
    EXPECT_EQ(told->cStarterPackOffers, 1);
}

TEST_F(PlayerTest, TheStarterPackOfferRunsOutWhileAway) {
    // The countdown the offer's dialog starts.
    Player& player = Player::inst();
    // TimeLeft counts in milliseconds while updateSinceSave takes seconds, so 172'799 leaves one
    // second of the two days and the next call uses it up. The pointer becoming null is how the
    // player shows that no offer is running.
    player.timeleftStarterPack = std::make_unique<TimeLeft>(172'800'000, true);
    player.initStarterPackTimer();
    HubRecorder hub({"starterpack"});
    player.updateSinceSave(172'799);
    EXPECT_NE(player.timeleftStarterPack, nullptr);
    player.updateSinceSave(1);
    EXPECT_EQ(player.timeleftStarterPack, nullptr) << "the two-day offer ran out while away";
    EXPECT_EQ(hub.heard.size(), 1U);
}

TEST_F(PlayerTest, StarterPackDuringAnEventIsUsedUp) {
    // The offer's dialog itself shows nothing during an event.
    Kspecialevent::current = &Kspecialevent::Halloween;
    // Well past the five days, so the first tick makes the offer. It is told once and marked as
    // seen although an event is on, and the tick after the event does not bring it back.
    Player::inst().dtickWaited = 500'000'000;
    tick();
    // The current event is a static that would otherwise reach the second tick and the tests that
    // follow.
    Kspecialevent::current = nullptr;
    EXPECT_TRUE(Player::inst().fSeenStarterPack);
    EXPECT_EQ(told->cStarterPackOffers, 1);
    tick();
    EXPECT_EQ(told->cStarterPackOffers, 1);
}

TEST_F(PlayerTest, FreeGemComesBackOnTheNextCalendarDayNotAfterHours) {
    const char* tzOld = std::getenv("TZ");
    // The value is copied into a string because the setenv call below may overwrite or free the
    // text getenv points to. The pointer itself is used afterwards only to tell whether TZ was
    // set.
    std::string tzSaved = tzOld ? tzOld : "";
    setenv("TZ", "UTC", 1);
    tzset();

    Player& player = Player::inst();
    HubRecorder hub({"free_gem"});
    player.collectFreeGem();
    EXPECT_EQ(player.cGem(), 0) << "without game time a gem cannot be dated";

    // From here on the player has a date. The tick that follows is what makes the gem ready and
    // announces it, and it also moves the clock to 23:59:01.
    TimeHelper::setDateServer(dateUtc(2024, 3, 10, 23, 59));
    tick();
    ASSERT_TRUE(player.fFreeGemReady());
    ASSERT_EQ(hub.heard.size(), 1U);
    EXPECT_TRUE(hub.heard[0].data.fShow);

    player.collectFreeGem();
    player.collectFreeGem();
    EXPECT_EQ(player.cGem(), 1) << "a second collect on the same day gives nothing";
    EXPECT_FALSE(player.fFreeGemReady());
    EXPECT_EQ(told->messages.size(), 1U);

    // One minute after collecting, the gem is back, since only the calendar day counts. The first
    // 30 seconds stay within the day and the second 30 cross midnight.
    tick(30);  // 23:59:31
    EXPECT_FALSE(player.fFreeGemReady());
    tick(30);  // 00:00:01 of the next day
    EXPECT_TRUE(player.fFreeGemReady());

    // An unset TZ has to be removed again, not set to an empty text, because the two can select
    // different zones. tzset then makes the C library read the variable anew.
    if (tzOld) setenv("TZ", tzSaved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

// resetAds fills the count once and then leaves it alone until fNewDaySinceStartup is set, so
// calling it again on the same day cannot give back watched ads. With the mask collected, the new
// day's count is 4 instead of 2.
TEST_F(PlayerTest, RewardedAdsAreSetOncePerDay) {
    Player& player = Player::inst();
    player.resetAds();
    EXPECT_EQ(player.cAdsCanWatch, 2);
    player.cAdsCanWatch = 1;
    player.resetAds();
    EXPECT_EQ(player.cAdsCanWatch, 1) << "the same day keeps what watching left";
    KartifactPower::Theater_Mask.setCollected();
    TimeHelper::fNewDaySinceStartup = true;
    player.resetAds();
    EXPECT_EQ(player.cAdsCanWatch, 4);
}

// The stone's factor is applied on reading and never stored: with RarePower building reads 2 * 5 =
// 10 while the True getter still returns 2. Storing the product would leave the lasting value
// raised once the stone ends. The cases run on one player without a reset, so each stone replaces
// the one before it and factors must not pile up.
TEST_F(PlayerTest, PowerStoneMultipliesTapsButNotTheLastingValues) {
    Player& player = Player::inst();
    struct Case {
        const KstonePower* kstone;
        double building, mining, refining;
    };
    const Case cases[] = {
        {nullptr, 2, 2, 1},
        {&KstonePower::CommonPower, 6, 6, 3},
        {&KstonePower::RarePower, 10, 10, 5},
        {&KstonePower::MajesticPower, 20, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kstone ? c.kstone->multiplier : 1);
        // The case without a stone goes through the same call that ends a power, which must be
        // harmless when none is running.
        if (c.kstone) player.setKstonePower(*c.kstone);
        else player.onPowerComplete();
        EXPECT_EQ(player.multiplierBuilding(), c.building);
        EXPECT_EQ(player.multiplierMining(), c.mining);
        EXPECT_EQ(player.multiplierRefining(), c.refining);
        EXPECT_EQ(player.multiplierBuildingTrue(), 2);
        EXPECT_EQ(player.multiplierMiningTrue(), 2);
        EXPECT_EQ(player.multiplierRefiningTrue(), 1);
        EXPECT_EQ(Kmultipliercat::Building.functionValue(), 2) << "the category reads the lasting value";
    }
}

// Pausing stops the countdown but not the effect. The 40 paused seconds exceed the stone's 30 and
// cost nothing; after unpausing, 29 seconds leave one, and the last tick ends the stone, drops its
// timer and returns the factor to 1.
TEST_F(PlayerTest, PowerStoneEndsWithItsCountdownAndStillCountsWhilePaused) {
    Player& player = Player::inst();
    player.setKstonePower(KstonePower::CommonPower);  // 30 seconds
    player.pausePowerStoneTimer();
    EXPECT_TRUE(player.fPowerStonePaused());
    EXPECT_EQ(player.multiplierKstone(), 3);
    tick(40);
    EXPECT_TRUE(player.fHasPowerStone()) << "a paused countdown does not run";
    player.unpausePowerStoneTimer();
    tick(29);
    EXPECT_TRUE(player.fHasPowerStone());
    tick();
    EXPECT_FALSE(player.fHasPowerStone());
    EXPECT_EQ(player.timeleftPower(), nullptr);
    EXPECT_EQ(player.multiplierKstone(), 1);
}

// At 10 + 25 = 35 seconds the first stone's 30 are over, but the second has run only 25 of its 60.
// Its countdown must therefore replace the first one, whose end would otherwise clear the wrong
// stone. Another 35 seconds complete the 60.
TEST_F(PlayerTest, SecondPowerStoneIsNotCutShortByTheFirstCountdown) {
    Player& player = Player::inst();
    player.setKstonePower(KstonePower::CommonPower);  // 30 s
    tick(10);
    player.setKstonePower(KstonePower::RarePower);  // 60 s
    tick(25);
    ASSERT_TRUE(player.fHasPowerStone()) << "the first stone's countdown would have run out here";
    EXPECT_EQ(player.multiplierKstone(), 5);
    tick(35);
    EXPECT_FALSE(player.fHasPowerStone());
}

TEST_F(PlayerTest, PowerStoneLosesTheTimeAway) {
    Player& player = Player::inst();
    player.setKstonePower(KstonePower::RarePower);
    // Time away is taken off the countdown without a tick: 30 of the 60 seconds go first, and 31
    // more exceed what is left.
    player.updateSinceSave(30);
    EXPECT_TRUE(player.fHasPowerStone());
    player.updateSinceSave(31);
    EXPECT_FALSE(player.fHasPowerStone());
}

TEST_F(PlayerTest, MultiplierSettersAnnounceAndAddersDoNot) {
    Player& player = Player::inst();
    HubRecorder hub({"Building", "Mining", "Refining"});
    player.addMultiplierMine(3);
    EXPECT_EQ(player.multiplierMiningTrue(), 5);
    EXPECT_TRUE(hub.heard.empty());
    // The value is already 5 after the adder (2 + 3), yet the setter still announces it, so
    // listeners hear about a call and not only about a change.
    player.setMultiplierMining(5);
    player.setMultiplierBuilding(7);
    player.setMultiplierRefining(0.5);
    ASSERT_EQ(hub.heard.size(), 3U);
    EXPECT_EQ(hub.heard[0].name, "Mining");
    EXPECT_EQ(hub.heard[0].data.value, 5);
    EXPECT_EQ(hub.heard[1].name, "Building");
    EXPECT_EQ(hub.heard[2].name, "Refining");
    // The smallest of the three multipliers, here refining's 0.5 against 5 and 7.
    EXPECT_EQ(player.getMultiplierMin(), 0.5);
}

// divideValues(1 / num) has to undo divideValues(num), for example 4e9 / 1e6 = 4000 and back to
// 4e9 at level 2. Since 1 / 1000 has no exact binary form, the results are compared with
// EXPECT_DOUBLE_EQ. A stored value left out of the division would come back too large by num, and
// one rounded on the way could not be restored.
TEST_F(PlayerTest, DivisionAndMultiplicationBySoldLevelsRestoreTheValues) {
    Player& player = Player::inst();
    player.init();
    player.setMultiplierBuilding(4e9);
    player.setMultiplierMining(2.5e6);
    player.setMultiplierRefining(7e3);
    player.setCoinSellGoodsTotal(1.5e12);
    player.meterNearestCity = 3'000'000;
    player.meterNearestShip = 5e8;
    player.cmpsShipFaster = 2000;
    player.meterNearestMine = 234;
    player.percentShipFaster = 1.2;
    player.setMultiplierXPNew(1.5);

    for (int cLevel : {1, 2, 3}) {
        SCOPED_TRACE(cLevel);
        const double num = std::pow(1000.0, cLevel);
        player.divideValues(num);
        EXPECT_DOUBLE_EQ(player.multiplierBuildingTrue(), 4e9 / num);
        EXPECT_DOUBLE_EQ(player.rgcity[0]->metersAway(), 500 / num);
        player.divideValues(1 / num);
        EXPECT_DOUBLE_EQ(player.multiplierBuildingTrue(), 4e9);
        EXPECT_DOUBLE_EQ(player.multiplierMiningTrue(), 2.5e6);
        EXPECT_DOUBLE_EQ(player.multiplierRefiningTrue(), 7e3);
        EXPECT_DOUBLE_EQ(player.coinSellGoodsTotal(), 1.5e12);
        EXPECT_DOUBLE_EQ(player.meterNearestShip, 5e8);
        EXPECT_DOUBLE_EQ(player.cmpsShipFaster, 2000);
        EXPECT_DOUBLE_EQ(player.rgcity[0]->metersAway(), 500);
    }
    EXPECT_EQ(player.meterNearestMine, 234) << "not divided";
    EXPECT_EQ(player.percentShipFaster, 1.2);
    EXPECT_EQ(player.multiplierXPNew(), 1.5);
}

// The first division gives 3'000'000 / 1000 = 3000, above the limit. The second would give 3, less
// than the 4 metres the ship covers in a second, so the distance is raised to 4.
TEST_F(PlayerTest, DividedNextCityStaysAtLeastOneSecondOfTheFastestShip) {
    Player& player = Player::inst();
    MovingShip ship(4);
    player.rgship.push_back(&ship);
    player.meterNearestCity = 3'000'000;
    player.divideValues(1000);
    EXPECT_EQ(player.meterNearestCity, 3000);
    player.divideValues(1000);
    EXPECT_EQ(player.meterNearestCity, 4) << "3 m would be nearer than the ship's one second";
    // rgship holds plain pointers and the ship lives on this test's stack, so it must leave the
    // list before the test returns.
    player.rgship.clear();
}

// The divisor is 1000 to the power set with setCDivisor: 2 gives 1'000'000 and 0 gives 1. Each
// setter also passes its value on to Kfont::style, which is shared, so setting all three back both
// checks the way down and leaves plain formatting for later tests.
TEST_F(PlayerTest, DivisorFollowsTheExponentAndReachesTheNumberFormatter) {
    Player& player = Player::inst();
    player.setCDivisor(2);
    player.setINGPSold(2);
    player.setFDivideNGP(true);
    EXPECT_EQ(player.getDivisorNGP(), 1'000'000);
    EXPECT_EQ(Kfont::style.divisorNGP, 1'000'000);
    EXPECT_EQ(Kfont::style.iNGPSold, 2);
    EXPECT_TRUE(Kfont::style.fDivideNGP);
    player.setCDivisor(0);
    player.setINGPSold(0);
    player.setFDivideNGP(false);
    EXPECT_EQ(Kfont::style.divisorNGP, 1);
}

TEST_F(PlayerTest, XpKeptOverAResetFollowsTheLevelSystem) {
    Player& player = Player::inst();
    Kresource::Experience.setValue(12345);
    EXPECT_EQ(player.getXPReset(), 12345);
    player.fNewLevelSystem = false;
    player.cHighestNGP = 2;
    player.setCDivisor(1);
    // Under the old level system the XP on hand, 12345, no longer matters and the result is
    // computed: 2600 * 2600 = 6'760'000, divided by 1000 and multiplied by 10000 gives 67'600'000.
    EXPECT_DOUBLE_EQ(player.getXPReset(), 2600.0 * 2600.0 / 1000 * 10000);
}

// A removal larger than the stock is refused whole: no change of count and no event. Removing 0
// succeeds and is announced with value 0, but only for a kind that has an entry in the map.
TEST_F(PlayerTest, StonesCannotGoNegativeAndReportTheirUse) {
    Player& player = Player::inst();
    player.addStone(KstoneOther::Gem, 2, false);
    HubRecorder hub({"stone_used"});
    int cChange = 0;
    plat::ScopedListener sub(player.events(), "stone_change", [&cChange](plat::Event&) { ++cChange; });

    EXPECT_FALSE(player.removeStone(KstoneOther::Gem, 3));
    EXPECT_EQ(player.cGem(), 2);
    EXPECT_EQ(cChange, 0);
    EXPECT_TRUE(hub.heard.empty());

    EXPECT_TRUE(player.removeStone(KstoneOther::Gem, 0));
    ASSERT_EQ(hub.heard.size(), 1U);
    EXPECT_EQ(hub.heard[0].data.value, 0);
    EXPECT_TRUE(player.removeStone(KstoneOther::Gem, 2));
    EXPECT_EQ(hub.heard.back().data.value, 2);
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem), 2);
    EXPECT_FALSE(player.removeStone(KstoneOther::Mine, 0)) << "a kind never held has no entry";

    // Counts are kept as doubles, so a fraction can be held. Reading drops it, and 2.9 counts as 2
    // stones.
    player.mpkstone_value[&KstoneOther::Sheep] = 2.9;
    EXPECT_EQ(player.getStoneValue(KstoneOther::Sheep), 2);
}

// With false as the third argument addStone explains nothing and leaves the first-time flag set,
// so the tutorial still comes with the first stone gained in play. The second such stone finds the
// flag cleared. A fourth argument of false puts the explanation in the queue.
TEST_F(PlayerTest, FirstStoneTutorialShowsOnceAndNotWhileLoading) {
    Player& player = Player::inst();
    player.addStone(KstoneOther::Gem, 1, false);
    EXPECT_TRUE(told->stonesExplained.empty());
    EXPECT_TRUE(player.fFirstGemStone()) << "loading keeps the flag";
    player.addStone(KstoneOther::Gem, 1);
    player.addStone(KstoneOther::Gem, 1);
    ASSERT_EQ(told->stonesExplained.size(), 1U);
    EXPECT_EQ(told->stonesExplained[0], &KstoneOther::Gem);
    EXPECT_FALSE(player.fFirstGemStone());
    player.addStone(KstoneOther::Sheep, 1, true, false);
    EXPECT_EQ(told->stonesQueued.size(), 1U);
}

TEST_F(PlayerTest, FoundMinesAndCitiesPushTheNextOneFurther) {
    Player& player = Player::inst();
    // The test owns the mines and the player is only given references, so they are all removed
    // again before this vector goes away.
    std::vector<std::unique_ptr<Building>> mines;
    std::vector<double> meters;
    for (int i = 0; i < 5; ++i) {
        mines.push_back(std::make_unique<Building>(*Kbuildable::fromName("Farm"), 0, false));
        player.addMine(*mines.back());
        meters.push_back(player.meterNearestMine);
    }
    // Each find moves the next mine about 4 percent further, in whole metres: 200 * 1.04 = 208,
    // then 216.32 is kept as 216.
    EXPECT_EQ(meters, (std::vector<double>{200, 208, 216, 225, 234}));
    for (auto& mine : mines) player.removeMine(*mine);
    EXPECT_EQ(player.cMineDeplete(), 5);
    EXPECT_TRUE(player.rgmine.empty());

    player.addCity(std::make_unique<City>(Kcity::Basic, 10));
    EXPECT_EQ(player.meterNearestCity, 21000);
    player.addCity(std::make_unique<City>(Kcity::Basic, 10));
    // Seven times the 21000 before it. Unlike mines, cities are handed over in a unique_ptr, so
    // the player owns them.
    EXPECT_EQ(player.meterNearestCity, 147000);
    const std::string basic = "Basic";
    EXPECT_EQ(player.getCountKcity(&basic), 2);
}

TEST_F(PlayerTest, OnlyOnePermanentDailyStone) {
    Player& player = Player::inst();
    player.addDailyRewardLevel(1, true);
    // Refused because level 1 is already permanent. Level 2 is not permanent and still gets in,
    // which gives the list 1,2.
    player.addDailyRewardLevel(3, true);
    player.addDailyRewardLevel(2);
    EXPECT_EQ(player.getStringDailyRewardLevels(), "1,2");
    EXPECT_TRUE(player.fHasDailyRewardPermanent());
    EXPECT_EQ(told->cDailyStoneExplained, 1) << "explained for the permanent stone received, not for the refused one";
    // Entry 0 is the permanent level 1 reward. The flag follows the rewards held, so it clears
    // with it.
    player.removeDailyReward(*player.rgdailyreward[0]);
    EXPECT_FALSE(player.fHasDailyRewardPermanent());
}

TEST_F(PlayerTest, BlueprintsAndWorkerLevelupsRefuseWhatIsNotThere) {
    Player& player = Player::inst();
    EXPECT_FALSE(player.removeBlueprint());
    player.addBlueprint();
    EXPECT_TRUE(player.removeBlueprint());
    EXPECT_EQ(player.cBlueprintUsed(), 1);
    player.addLevelupWork(2);
    // A request for more than is held takes nothing, not even the 2 there are; the next removal of
    // 2 would fail otherwise.
    EXPECT_FALSE(player.removeLevelupWork(3));
    EXPECT_TRUE(player.removeLevelupWork(2));
    EXPECT_EQ(player.cLevelupWork(), 0);
}

TEST_F(PlayerTest, UsedCodesMatchWholeEntriesOnly) {
    Player& player = Player::inst();
    player.addCodeUsed("GEMS10");
    player.addCodeUsed("SPRING");
    EXPECT_TRUE(player.fHasCode("GEMS10"));
    EXPECT_TRUE(player.fHasCode("SPRING"));
    // GEMS1 is the start and MS10 the end of a stored code. A plain text search through the stored
    // codes would accept both.
    EXPECT_FALSE(player.fHasCode("GEMS1"));
    EXPECT_FALSE(player.fHasCode("MS10"));
}
