/*
 * Puts daily stones and level bonuses through a clock the tests set and a random stream they seed.
 * A stone hides for the rest of the calendar day on which it was powered up or reset, so the tests
 * move the server date and ask it again. Random levels and bonus offers are checked by replay:
 * seeding and resetting the shared stream brings back the same values in the same order. Player,
 * clock and stream are shared state, so a test sets what it depends on before it draws or asks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/building/BenefitFixture.h"
#include "data/daily/AttrBDailyReward.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "helpers/Rndm.h"

namespace {

// 2024-03-05 12:00 UTC: noon, so a whole day later is the next calendar day in any time zone
// within twelve hours of UTC.
constexpr double kNoon = 1'709'640'000'000.0;

class DailyRewardTest : public BenefitTest {
protected:
    // The clock is shared, so a date set by one test would otherwise still hold in the next.
    void TearDown() override {
        TimeHelper::resetForTests();
        BenefitTest::TearDown();
    }
    // Both offsets count from noon and may be negative or fractional: setDay(1, -11.5) is 00:30
    // UTC on the next day.
    static void setDay(double days, double hours = 0) {
        TimeHelper::setDateServer(kNoon + days * TimeHelper::dtickDay + hours * TimeHelper::dtickHour);
    }
};

TEST_F(DailyRewardTest, PoweringUpWaitsForTheNextCalendarDayAcrossAMovedClock) {
    setDay(0);
    DailyReward stone(1);
    EXPECT_TRUE(stone.fShow()) << "a new stone shows at once";
    stone.levelup();
    EXPECT_EQ(stone.levelCurrent(), 2);
    EXPECT_FALSE(stone.fShow()) << "hidden for the rest of the day";
    // This is 23:30 UTC and the next step is 00:30, so one hour apart the answer changes. That
    // second moment is just 12.5 hours after the power-up, which rules out a 24-hour wait.
    setDay(0, 11.5);
    EXPECT_FALSE(stone.fShow()) << "still the same calendar day";
    setDay(1, -11.5);
    EXPECT_TRUE(stone.fShow()) << "past midnight, though less than a day has gone";
    stone.levelup();
    EXPECT_FALSE(stone.fShow());
    // Showing depends on the day being a different one, not a later one, so a clock set wrongly
    // ahead and then put right cannot lock the stone for long.
    setDay(-3);
    EXPECT_TRUE(stone.fShow()) << "a clock moved back lands on another day too";
}

TEST_F(DailyRewardTest, DaysSkippedAwayGiveOnePowerUpNotOnePerDay) {
    setDay(0);
    DailyReward stone(3);
    stone.levelup();
    setDay(5);
    EXPECT_TRUE(stone.fShow());
    EXPECT_EQ(stone.levelCurrent(), 4) << "days away add no levels by themselves";
    stone.levelup();
    EXPECT_EQ(stone.levelCurrent(), 5);
    EXPECT_FALSE(stone.fShow());
}

TEST_F(DailyRewardTest, LevelsStopAtSeven) {
    setDay(0);
    // The constructor cuts a level above the top down to 7 instead of refusing it.
    DailyReward capped(9);
    EXPECT_EQ(capped.levelCurrent(), 7);
    DailyReward six(6);
    EXPECT_TRUE(six.fCanLevel());
    six.levelup();
    EXPECT_EQ(six.levelCurrent(), 7);
    EXPECT_FALSE(six.fCanLevel()) << "only Collect is offered at 7";
    // On the new day the stone shows again. If it still shows after the refused call, that call
    // did not record the day.
    setDay(1);
    six.levelup();
    EXPECT_EQ(six.levelCurrent(), 7);
    EXPECT_TRUE(six.fShow()) << "a refused power-up does not use up the day";
    DailyReward artifact(4);
    artifact.addLevel(2);
    EXPECT_EQ(artifact.levelCurrent(), 6);
    EXPECT_TRUE(artifact.fShow()) << "levels from an artifact leave the day alone";
    // 6 + 5 would be 11, so addLevel has to apply the cap too.
    artifact.addLevel(5);
    EXPECT_EQ(artifact.levelCurrent(), 7);
}

TEST_F(DailyRewardTest, ThePermanentStoneResetsToOneUntilTomorrow) {
    setDay(0);
    DailyReward permanent(5, 0, true);
    // Works on the day like a power-up: the level drops from 5 to 1 and the stone hides until the
    // date changes.
    permanent.resetPermanent();
    EXPECT_EQ(permanent.levelCurrent(), 1);
    EXPECT_FALSE(permanent.fShow());
    setDay(1);
    EXPECT_TRUE(permanent.fShow());
}

TEST_F(DailyRewardTest, AFoundStoneGoesToThePlayerAtItsLevel) {
    setDay(0);
    Player& player = Player::inst();
    DailyReward found(4);
    EXPECT_EQ(found.getName(), "Daily Stone, Level 4");
    // This collect hands the stone over to the player's list, where it shows at once. Paying out a
    // held stone's rewards is the work of DictDailyReward::collect.
    found.collect();
    ASSERT_EQ(player.rgdailyreward.size(), 1u);
    EXPECT_EQ(player.rgdailyreward[0]->levelCurrent(), 4);
    EXPECT_FALSE(player.rgdailyreward[0]->fPermanent());
    EXPECT_EQ(player.cDailyRewardShow(), 1);
}

// Both ends of the range of draws are inclusive, and each draw inside must give the level.
struct RandomLevelBand {
    const char* name;
    double rLow;
    double rHigh;
    int level;
};

// googletest finds this by its name and prints it for a failing case in place of the struct's raw
// bytes.
void PrintTo(const RandomLevelBand& c, std::ostream* os) { *os << c.name; }

class DailyRewardRandomLevel : public ::testing::TestWithParam<RandomLevelBand> {};

// Each stone takes one value of the stream: pairing the values with the stones they made shows
// the level at the bands' edges, where 7 r^3 rounds half upward and never falls below 1.
TEST_P(DailyRewardRandomLevel, FollowsTheCubeOfItsDraw) {
    const RandomLevelBand& c = GetParam();
    constexpr int cdraw = 20000;
    Rndm::shared().setSeed(77);
    Rndm::shared().reset();
    std::vector<double> rs;
    for (int i = 0; i < cdraw; ++i) rs.push_back(Rndm::shared().random());
    // Rewinds the stream to its start, so the i-th stone built below takes the value kept in
    // rs[i].
    Rndm::shared().reset();
    int cchecked = 0;
    for (int i = 0; i < cdraw; ++i) {
        // Built before the band is checked, as a skipped stone must still use up its value.
        // Otherwise later stones would be paired with the wrong draws.
        const int level = DailyReward::buildRandomLevel().levelCurrent();
        if (rs[i] < c.rLow || rs[i] > c.rHigh) continue;
        EXPECT_EQ(level, c.level) << "r = " << rs[i];
        ++cchecked;
    }
    // Without this, a band that no draw falls into would pass with nothing compared.
    EXPECT_GT(cchecked, 0) << "the stream holds values in the band";
}

// The bands stop just short of the rounding edges. At r = 0.597, 7 r^3 is about 1.49 and gives 1;
// at 0.599 it is about 1.504 and gives 2. At 0.975 it is about 6.49 and gives 6; at 0.977 it is
// about 6.53 and gives 7. Around 0.5 it is below 1 and still gives 1.
INSTANTIATE_TEST_SUITE_P(Cases, DailyRewardRandomLevel,
                         ::testing::Values(RandomLevelBand{"AroundHalf", 0.49, 0.51, 1},
                                           RandomLevelBand{"BelowTheFirstStep", 0.58, 0.597, 1},
                                           RandomLevelBand{"AboveTheFirstStep", 0.599, 0.61, 2},
                                           RandomLevelBand{"BelowTheTop", 0.96, 0.975, 6},
                                           RandomLevelBand{"Top", 0.977, 1, 7}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DailyRewardTest, RandomLevelsFollowTheSeededStream) {
    // The stream decides the level: replaying it gives the same stones, and the shares of each
    // level follow the cube law (level 1 for r below about 0.598).
    auto draw = [](int c) {
        Rndm::shared().setSeed(4242);
        Rndm::shared().reset();
        std::vector<int> levels;
        for (int i = 0; i < c; ++i) levels.push_back(DailyReward::buildRandomLevel().levelCurrent());
        return levels;
    };
    const std::vector<int> levels = draw(20000);
    EXPECT_EQ(draw(20000), levels);
    // Indexed by the level itself, so slot 0 is spare.
    std::vector<int> c(8, 0);
    for (int level : levels) ++c[level];
    // Level 1 takes every r with 7 r^3 below 1.5, a share of about 0.598. Level 7 takes those from
    // 6.5 up, about 0.024, hence the tighter tolerance for it.
    const double cbrtHalfOver7 = std::cbrt(1.5 / 7);
    EXPECT_NEAR(c[1] / 20000.0, cbrtHalfOver7, 0.02);
    EXPECT_NEAR(c[7] / 20000.0, 1 - std::cbrt(6.5 / 7), 0.01);
    for (int level = 1; level <= 7; ++level) EXPECT_GT(c[level], 0) << level;
}

TEST_F(DailyRewardTest, TheBenefitGivesOnePermanentStoneAtMost) {
    setDay(0);
    Player& player = Player::inst();
    auto permanent = std::make_shared<AttrBDailyReward>(2, true);
    EXPECT_EQ(permanent->getStDescriptor(), "Permanent Daily Reward, Level 2");
    EXPECT_EQ(AttrBDailyReward(3).getStDescriptor(), "Daily Reward, Level 3");
    permanent->trigger();
    // The second trigger finds a permanent stone already held and adds none.
    permanent->trigger();
    ASSERT_EQ(player.rgdailyreward.size(), 1u);
    EXPECT_TRUE(player.rgdailyreward[0]->fPermanent());
    // Compared by pointer: asking for a stronger version gives back the same benefit.
    EXPECT_EQ(permanent->makeAttrBPlus(4), permanent);
}

TEST_F(DailyRewardTest, LevelBonusSeedsGiveTheSameOffersOnEveryRun) {
    LevelBonus ten(10);
    ten.generateSeed();
    // The seed is the level's cube, 10 * 10 * 10.
    EXPECT_EQ(ten.seed, 1000);
    auto offers = [](double seed) {
        Rndm::shared().setSeed(seed);
        Rndm::shared().reset();
        std::vector<double> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(Rndm::shared().random());
        return draws;
    };
    const std::vector<double> first = offers(*ten.seed);
    // Moves the shared stream elsewhere, so the equal offers below must come from the seed and not
    // from where the stream stood.
    Rndm::shared().setSeed(5);
    Rndm::shared().random();
    LevelBonus again(10);
    again.generateSeed();
    EXPECT_EQ(offers(*again.seed), first) << "a level's bonus offers the same on every run";

    setDay(0, 0.25);
    LevelBonus bonus(-1);
    ASSERT_TRUE(bonus.fNonLevelBonus());
    bonus.generateSeed();
    ASSERT_TRUE(bonus.seed);
    // Reads the date a second time, so the set clock must not have moved on since generateSeed.
    const std::uint64_t t = static_cast<std::uint64_t>(*TimeHelper::getDateNow());
    // The square of a date near 1.7e12 overflows 64 bits, but unsigned arithmetic wraps modulo
    // 2^64, which leaves the low 32 bits exact.
    EXPECT_EQ(*bonus.seed, static_cast<double>(static_cast<std::uint32_t>(t * t))) << "the square, modulo 2^32";
    const LevelBonus restored(-1, bonus.seed);
    EXPECT_EQ(offers(*restored.seed), offers(*bonus.seed)) << "the saved seed brings the same offers back";
}

TEST_F(DailyRewardTest, BonusesFirstShownAtDifferentTimesGetManySeeds) {
    // Squaring the date as a double would leave only a handful of 32-bit seeds.
    std::set<double> seeds;
    for (int second = 0; second < 200; ++second) {
        TimeHelper::setDateServer(kNoon + second * 1000.0 + 7);
        LevelBonus bonus(-1);
        bonus.generateSeed();
        seeds.insert(*bonus.seed);
    }
    // A set drops repeats, so the full 200 means that no two dates gave the same seed.
    EXPECT_EQ(seeds.size(), 200u);
}

}  // namespace
