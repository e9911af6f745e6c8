/*
 * Checks what each level of a daily stone pays, and when it pays. The lookup by level is tested
 * first: it builds three new benefits for levels 1 to 7, some of them sized by what the player has
 * at that moment. Collecting is then run on stones in the shared player's list; it grants those
 * benefits, then removes a found stone or resets a permanent one. A stone that is not in the list
 * or is hidden today is refused, so the collect tests set the day before they add one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/building/BenefitFixture.h"
#include "data/KgenStat.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBResSupply.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBTreasure.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/daily/DailyReward.h"
#include "data/daily/DictDailyReward.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"

namespace {

// Noon, so a whole day later is the next calendar day in any time zone within twelve hours of UTC.
constexpr double kRewardNoon = 1'709'640'000'000.0;

// The kinds are exact classes in the order of the rewards. The second list covers the stone
// rewards alone, so it may be shorter: level 5 has two entries and level 2 has none.
struct LevelCase {
    int level;
    std::vector<std::type_index> kinds;
    std::vector<const Kstone*> stones;  // the stone rewards' kinds, in order
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "Level" << c.level; }

class DictDailyRewardLevels : public BenefitTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(DictDailyRewardLevels, GiveTheirThreeRewards) {
    const LevelCase& c = GetParam();
    const DictDailyReward::RgAttrB rgattrB = DictDailyReward::getRgAttrb(c.level);
    ASSERT_EQ(rgattrB.size(), 3u);
    std::vector<std::type_index> kinds;
    std::vector<const Kstone*> stones;
    for (const auto& attrB : rgattrB) {
        // typeid of the dereferenced pointer gives the object's real class, so a subclass in place
        // of the expected benefit fails the comparison.
        kinds.emplace_back(typeid(*attrB));
        // Stone kinds are compared by address, since each kind is one shared object.
        if (auto* stone = dynamic_cast<const AttrBStone*>(attrB.get())) stones.push_back(&stone->kstone());
        EXPECT_FALSE(attrB->getStDescriptor().empty()) << "every reward is listed";
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(stones, c.stones);
    // The first set is still held here, so a new object cannot happen to reuse its address and the
    // pointers can be compared.
    EXPECT_NE(DictDailyReward::getRgAttrb(c.level).front(), rgattrB.front()) << "new benefits on every lookup";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictDailyRewardLevels,
    ::testing::Values(
        LevelCase{1, {typeid(AttrbShipExploreMax), typeid(AttrBStone), typeid(AttrBResSupply)}, {&KstoneOther::Gem}},
        LevelCase{2, {typeid(AttrBLevelupWorker), typeid(AttrBMultiplierBuild), typeid(AttrBResConfine)}, {}},
        LevelCase{3, {typeid(AttrBStone), typeid(AttrBMaps), typeid(AttrBGenStat)}, {&KstoneOther::Mine}},
        LevelCase{4, {typeid(AttrBStone), typeid(AttrBMultiplierXP), typeid(AttrBMultiplierMine)}, {&KstoneOther::Sheep}},
        LevelCase{5, {typeid(AttrBStone), typeid(AttrBTreasure), typeid(AttrBStone)}, {&KstoneOther::Gem, &KstoneTime::Rare}},
        LevelCase{6, {typeid(AttrBBlueprint), typeid(AttrBStone), typeid(AttrBMultiplierRefine)}, {&KstoneOther::Treasure}},
        LevelCase{7,
                  {typeid(AttrBStone), typeid(AttrBMultiplierShipSpeed), typeid(AttrBLevelUp)},
                  {&KstonePower::MajesticPower}}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

TEST_F(BenefitTest, DailyRewardLevelsOutsideOneToSevenHaveNoRewards) {
    // The lookup does not cut the level to the range as DailyReward's constructor does: 8 gives an
    // empty list, not level 7's rewards.
    for (int level : {-1, 0, 8, 100}) EXPECT_TRUE(DictDailyReward::getRgAttrb(level).empty()) << level;
}

// The first three numbers are what the player is given before the lookup, the last three the gains
// expected from it.
struct ShareCase {
    const char* name;
    double supply;
    double wool;
    double population;
    double supplyGain;
    double woolGain;
    double populationGain;
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class DictDailyRewardShares : public BenefitTest, public ::testing::WithParamInterface<ShareCase> {};

// A tenth of what the player has at the moment of the lookup: supply and wool rounded, population
// rounded up.
TEST_P(DictDailyRewardShares, FollowTheCurrentValues) {
    const ShareCase& c = GetParam();
    // Supply and population can only be added to here, so the difference to the present value is
    // added to land on the wanted one. Wool is set directly.
    KresourceSupply::Lumber.addValueSupply(c.supply - KresourceSupply::Lumber.valueMaxSupply());
    KresourceConfined::Wool.setValueCanHarvestTotal(c.wool);
    KgenStat::Population.addValueTotal(c.population - KgenStat::Population.getValueTotal());
    // The scaled reward is the third of levels 1, 2 and 3. The lookups must follow the changes
    // above, because the amounts are fixed when the benefits are built.
    auto supply = std::dynamic_pointer_cast<AttrBResSupply>(DictDailyReward::getRgAttrb(1)[2]);
    auto wool = std::dynamic_pointer_cast<AttrBResConfine>(DictDailyReward::getRgAttrb(2)[2]);
    auto population = std::dynamic_pointer_cast<AttrBGenStat>(DictDailyReward::getRgAttrb(3)[2]);
    ASSERT_TRUE(supply && wool && population);
    EXPECT_EQ(&supply->kresourceSupply, &KresourceSupply::Lumber);
    EXPECT_DOUBLE_EQ(supply->valueSupply, c.supplyGain);
    EXPECT_EQ(&wool->kresourceConfined, &KresourceConfined::Wool);
    EXPECT_DOUBLE_EQ(wool->value, c.woolGain);
    EXPECT_EQ(&population->kgenstat, &KgenStat::Population);
    EXPECT_DOUBLE_EQ(population->value(), c.populationGain);
}

// Small: 123.4 gives 123, 9.5 gives 10, and 0.7 people are raised to 1. HalvesRoundUp: 123.5 gives
// 124 and 8.5 gives 9, where rounding halves to even would give 8; 30 people give exactly 3.
// Large: 100.1 people give 101.
INSTANTIATE_TEST_SUITE_P(Cases, DictDailyRewardShares,
                         ::testing::Values(ShareCase{"Small", 1234, 95, 7, 123, 10, 1},
                                           ShareCase{"HalvesRoundUp", 1235, 85, 30, 124, 9, 3},
                                           ShareCase{"Large", 5e12, 2e9, 1001, 5e11, 2e8, 101}),
                         [](const auto& param) { return std::string(param.param.name); });

class DictDailyRewardCollect : public BenefitTest {
protected:
    // The day is fixed before any stone is added, because whether a stone shows depends on it.
    void SetUp() override {
        BenefitTest::SetUp();
        setDay(0);
    }
    void TearDown() override {
        TimeHelper::resetForTests();
        BenefitTest::TearDown();
    }
    static void setDay(double days) { TimeHelper::setDateServer(kRewardNoon + days * TimeHelper::dtickDay); }
    // Refers to the object in the player's list. Collecting a found stone takes it off that list,
    // so the reference must not be used afterwards; a permanent stone stays and can still be read.
    DailyReward& addStone(int level, bool fPermanent) {
        Player::inst().addDailyRewardLevel(level, fPermanent);
        return *Player::inst().rgdailyreward.back();
    }
    int stones(const Kstone& kstone) const { return Player::inst().getStoneValue(kstone); }
};

TEST_F(DictDailyRewardCollect, AFoundStoneIsUsedUpForItsLevelsRewards) {
    Player& player = Player::inst();
    DailyReward& stone = addStone(3, false);
    // Read before collecting, since the gain is a tenth of the population as it was then.
    const double population = KgenStat::Population.getValueTotal();
    // Has to exist before the collect to hear its event, whose value is the level paid.
    HubRecorder hub({std::string(hub::dailyCollect.name)});
    ASSERT_TRUE(DictDailyReward::collect(stone).fDone);
    EXPECT_TRUE(player.rgdailyreward.empty());
    ASSERT_EQ(hub.heard.size(), 1u);
    EXPECT_EQ(hub.heard[0].data.value, 3);
    EXPECT_EQ(stones(KstoneOther::Mine), 1);
    EXPECT_EQ(player.rgmap.size(), 1u);
    EXPECT_DOUBLE_EQ(KgenStat::Population.getValueTotal(), population + std::ceil(population / 10));
    // The notice about a reset belongs to permanent stones, so a found one is collected silently.
    EXPECT_TRUE(told->messages.empty());

    // Built directly and not added to the player, so the refusal comes from its absence in the
    // list, and level 7's stone is not paid.
    DailyReward notHeld(7);
    EXPECT_FALSE(DictDailyReward::collect(notHeld).fDone) << "only a stone the player holds";
    EXPECT_EQ(stones(KstonePower::MajesticPower), 0);
}

// The permanent stone comes back at level 1 the next calendar day; until then a second collect
// from a dialog still open pays nothing.
TEST_F(DictDailyRewardCollect, ThePermanentStonePaysOnceADayAcrossAMovedClock) {
    Player& player = Player::inst();
    DailyReward& stone = addStone(5, true);
    ASSERT_TRUE(DictDailyReward::collect(stone).fDone);
    // Level 5 pays two gems, one rare time stone and a silver treasure.
    EXPECT_EQ(stones(KstoneOther::Gem), 2);
    EXPECT_EQ(stones(KstoneTime::Rare), 1);
    ASSERT_EQ(player.rgtreasure.size(), 1u);
    EXPECT_EQ(&player.rgtreasure[0]->ktreasure, &Ktreasure::Silver);
    ASSERT_EQ(player.rgdailyreward.size(), 1u) << "the permanent stone stays";
    // The reset happens inside the collect, after the level 5 rewards were chosen.
    EXPECT_EQ(stone.levelCurrent(), 1);
    EXPECT_FALSE(stone.fShow());
    EXPECT_EQ(player.cDailyRewardShow(), 0);
    EXPECT_EQ(told->messages,
              std::vector<std::string>{"Since this was a permanent Daily Stone, it will be reset to Level 1 tomorrow"});

    // 0.4 of a day after noon is 21:36 UTC, still the day of the first collect, so the gems stay
    // at 2.
    setDay(0.4);
    EXPECT_FALSE(DictDailyReward::collect(stone).fDone);
    EXPECT_EQ(stones(KstoneOther::Gem), 2);

    setDay(1);
    EXPECT_TRUE(stone.fShow());
    ASSERT_TRUE(DictDailyReward::collect(stone).fDone);
    EXPECT_EQ(stones(KstoneOther::Gem), 3) << "the level-1 gem";
    // Already at level 1, the stone is reset again and so hides for another day.
    EXPECT_EQ(stone.levelCurrent(), 1);
}

TEST_F(DictDailyRewardCollect, APoweredUpStonePaysItsNewLevelTomorrow) {
    Player& player = Player::inst();
    DailyReward& stone = addStone(6, false);
    // Takes the stone from 6 to 7 and hides it, which is why the collect right after is refused.
    stone.levelup();
    EXPECT_FALSE(DictDailyReward::collect(stone).fDone) << "hidden for the rest of the day";
    setDay(1);
    // Taken before the collect because the benefit multiplies the present speed, here by 1.1.
    const double speed = player.percentShipFaster;
    ASSERT_TRUE(DictDailyReward::collect(stone).fDone);
    EXPECT_EQ(stones(KstonePower::MajesticPower), 1);
    EXPECT_NEAR(player.percentShipFaster, speed * 1.1, 1e-12);
    // Level 7's level-up leaves one bonus waiting for the player.
    EXPECT_EQ(player.rglevelbonus.size(), 1u);
    EXPECT_TRUE(player.rgdailyreward.empty());
}

}  // namespace
