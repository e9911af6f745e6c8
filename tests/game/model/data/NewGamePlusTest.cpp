/*
 * Checks how levels copy the building tables with larger numbers, when the next level can be
 * reached, and how selling the lowest levels divides the economy by 1000 for each one sold. Copies
 * take their values from the tables, so dividing has to come before copying; the loading tests and
 * reach() keep that order. The level counters, the player and the tables are shared, so the
 * fixture puts them back after a test, and tests without it change only the counters, which they
 * reset themselves. A sale runs in two steps: sell() leaves a question waiting, and confirm()
 * answers it.
 */
#include "data/NewGamePlus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "NewGamePlusFixture.h"
#include "app/LangH.h"
#include "data/KresourceConfined.h"
#include "data/building/AttrBMultiplierStatic.h"
#include "data/building/AttrBNewGamePlus.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBShipFaster.h"
#include "data/building/AttrCRes.h"
#include "data/building/Kbuildable.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"

namespace {

TEST(NewGamePlus, TintsCycleEveryFourteenLevelsFromUntinted) {
    struct Case {
        int ngp;
        std::uint32_t color;
    };
    for (const Case& c : {Case{0, 0xFFFFFF}, Case{1, 0xFFFF00}, Case{13, 0x0099CC}, Case{14, 0xFFFFFF}, Case{15, 0xFFFF00}}) {
        SCOPED_TRACE(c.ngp);
        EXPECT_EQ(NewGamePlus::getColorPlus(c.ngp), c.color);
    }
}

// A copy of a table value for a level: the copying rule of one kind of benefit or cost.
struct CopyCase {
    const char* kind;
    // Factor for one level, applied once per level: with 2600, a copy for level 2 is 2600 * 2600 =
    // 6,760,000 times the table value.
    double growth;
    std::function<double(double value, int level)> copy;
};

std::vector<CopyCase> copyCases() {
    return {
        {"resource cost", 2600,
         [](double value, int level) {
             AttrCRes cost(KresourceRefined::Coin, value);
             return std::static_pointer_cast<AttrCRes>(cost.makePlus(level))->value();
         }},
        {"click amount", 2600,
         [](double value, int level) {
             auto benefit = std::make_shared<AttrBMultiplierStaticBuild>(value);
             return std::static_pointer_cast<AttrBMultiplierStatic>(benefit->makeAttrBPlus(level))->value();
         }},
        {"inn coins", 2600,
         [](double value, int level) {
             auto benefit = std::make_shared<AttrBResConfine>(KresourceConfined::InnCoin, value);
             return std::static_pointer_cast<AttrBResConfine>(benefit->makeAttrBPlus(level))->value;
         }},
        {"wool", 2500,
         [](double value, int level) {
             // The same class as for inn coins but a smaller factor, so the growth depends on the
             // resource and not on the class alone.
             auto benefit = std::make_shared<AttrBResConfine>(KresourceConfined::Wool, value);
             return std::static_pointer_cast<AttrBResConfine>(benefit->makeAttrBPlus(level))->value;
         }},
        {"ship speed", 1000,
         [](double value, int level) {
             auto benefit = std::make_shared<AttrBShipFaster>(value);
             return std::static_pointer_cast<AttrBShipFaster>(benefit->makeAttrBPlus(level))->mps;
         }},
    };
}

TEST(NewGamePlus, CopiesAtTheHighestLevelStayFiniteWhenTheTablesAreDivided) {
    // At the highest level at least all but the ten open levels are sold, so the tables the copies
    // are made from are divided by 1000 for each of those.
    const int level = NewGamePlus::kLevelMax;
    const double divided = 5e6 / std::pow(1000.0, level - 10);
    for (const CopyCase& c : copyCases()) {
        SCOPED_TRACE(c.kind);
        const double copy = c.copy(divided, level);
        ASSERT_TRUE(std::isfinite(copy)) << copy;
        // Added up as logarithms because the plain power can leave the range of a double: 2600 to
        // the 91st is already above 1.8e308. The copy itself must therefore not build the whole
        // factor before applying it to the small value.
        const double expectedLog = std::log10(divided) + level * std::log10(c.growth);
        EXPECT_NEAR(std::log10(copy), expectedLog, 1e-9);
    }
}

TEST(NewGamePlus, CopiesGrowByTheKindsFactorPerLevel) {
    for (const CopyCase& c : copyCases()) {
        for (int level : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << c.kind << " level " << level);
            // Compares the ratio with 1, which makes the tolerance relative. At level 3 the copy
            // is about 7e11, where neighbouring doubles lie much further apart than 1e-12. Level 0
            // must return the value unchanged.
            EXPECT_NEAR(c.copy(40, level) / (40 * std::pow(c.growth, level)), 1, 1e-12);
        }
    }
}

class NewGamePlusAdvance : public NewGamePlusFixture {
protected:
    // Reads the first cost as it stands now, so a test that compares before and after has to call
    // this before dividing. The level picks a build phase; the copy for a higher game level is
    // reached by name, such as "Farm+". An unknown name throws with that name in the message.
    static double firstCost(const char* name, int level = 0) {
        const Kbuildable* kind = Kbuildable::fromName(name);
        if (!kind) throw std::runtime_error(std::string("no kind ") + name);
        return kind->getBuildPhaseAt(level)->getRgAttrCRes().front()->value();
    }
};

struct AdvanceCase {
    const char* name;
    int level, sold, highest;
    bool fAdvanced;
    int levelAfter, highestAfter;
    // Kept apart from fAdvanced because a refusal at the highest level neither marks the game as
    // stuck nor sends a message, while a full window does both.
    bool fStuck, fTold;
};

// An advance needs the current level to be less than ten above the number sold: 9 - 0 and 11 - 2
// give 9 and pass, 10 - 0 and 12 - 2 give 10 and are refused. The last case has its window open,
// since only one level is unsold below it, and is stopped by kLevelMax alone.
TEST_F(NewGamePlusAdvance, AdvancesWithinTheOpenWindowAndIsRefusedBeyondIt) {
    constexpr int max = NewGamePlus::kLevelMax;
    for (const AdvanceCase& c : {
             AdvanceCase{"first advance", 0, 0, 0, true, 1, 1, false, false},
             AdvanceCase{"the tenth open level above the lowest", 9, 0, 9, true, 10, 10, false, false},
             AdvanceCase{"below the highest reached", 5, 0, 8, true, 6, 8, false, false},
             AdvanceCase{"window full with nothing sold", 10, 0, 10, false, 10, 10, true, true},
             AdvanceCase{"window full after a sale", 12, 2, 12, false, 12, 12, true, true},
             AdvanceCase{"a sale opened the window", 11, 2, 11, true, 12, 12, false, false},
             AdvanceCase{"the highest level a save holds", max, max - 1, max, false, max, max, false, false},
         }) {
        SCOPED_TRACE(c.name);
        Player& player = Player::inst();
        told->messages.clear();
        NewGamePlus::initNewGamePlus(0);
        // Straight to the level: its copies play no part in the window.
        NewGamePlus::iNewGamePlus = c.level;
        player.setINGPSold(c.sold);
        player.cHighestNGP = c.highest;
        player.fNewGameStuck = false;

        EXPECT_EQ(NewGamePlus::addNewGamePlus(), c.fAdvanced);
        EXPECT_EQ(NewGamePlus::iNewGamePlus, c.levelAfter);
        EXPECT_EQ(player.cHighestNGP, c.highestAfter);
        EXPECT_EQ(player.iNGPSold(), c.sold) << "an advance sells nothing";
        EXPECT_EQ(player.fNewGameStuck, c.fStuck);
        EXPECT_EQ(told->messages,
                  c.fTold ? std::vector<std::string>{LS("ngp.window_full")} : std::vector<std::string>{});
    }
}

TEST_F(NewGamePlusAdvance, EachLevelReachedHasItsCopiesAndAMoveDownDropsThem) {
    ASSERT_TRUE(NewGamePlus::addNewGamePlus());
    ASSERT_TRUE(NewGamePlus::addNewGamePlus());
    EXPECT_NE(Kbuildable::fromName("Farm+"), nullptr);
    EXPECT_NE(Kbuildable::fromName("Farm++"), nullptr);
    EXPECT_EQ(Kbuildable::fromName("Farm+++"), nullptr);
    EXPECT_EQ(Player::inst().cHighestNGP, 2);

    NewGamePlus::initNewGamePlus(1);
    EXPECT_NE(Kbuildable::fromName("Farm+"), nullptr);
    EXPECT_EQ(Kbuildable::fromName("Farm++"), nullptr);
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 1);
    EXPECT_EQ(Player::inst().cHighestNGP, 2) << "the highest level reached stays";

    // A jump from 1 to 4 must make the copies of the levels in between as well, not just those of
    // the level it lands on.
    NewGamePlus::initNewGamePlus(4);
    for (const char* name : {"Farm++", "Farm+++", "Farm++++"}) EXPECT_NE(Kbuildable::fromName(name), nullptr) << name;
}

// The message comes only on the step from level 2 to 3 with nothing sold. After a sale, or on a
// later step, the benefit still advances the level but stays silent.
TEST_F(NewGamePlusAdvance, TheMysteriumTellsOnceTheFirstCityCanBeSold) {
    struct Case {
        int level, sold;
        bool fTold;
    };
    const std::string sellOpen = LS("ngp.sell_open");
    for (const Case& c : {Case{1, 0, false}, Case{2, 0, true}, Case{2, 1, false}, Case{3, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "from level " << c.level << ", sold " << c.sold);
        told->messages.clear();
        NewGamePlus::initNewGamePlus(0);
        NewGamePlus::initNewGamePlus(c.level);
        Player::inst().setINGPSold(c.sold);
        std::make_shared<AttrBNewGamePlus>()->trigger();
        EXPECT_EQ(NewGamePlus::iNewGamePlus, c.level + 1);
        EXPECT_EQ(told->messages, c.fTold ? std::vector<std::string>{sellOpen} : std::vector<std::string>{});
    }
}

// A stone needs a target above 1 and above the highest level reached. From 0 to 3 passes two such
// levels yet gives one stone and one event; from 2 to 3 gives none when 5 was reached before.
TEST_F(NewGamePlusAdvance, ReachingALevelGivesAResetStoneOnlyOnTheFirstArrivalAboveOne) {
    struct Case {
        int from, highest, to;
        int cStones;
    };
    for (const Case& c : {Case{0, 0, 1, 0}, Case{1, 1, 2, 1}, Case{0, 0, 3, 1}, Case{2, 5, 3, 0}, Case{4, 4, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << ", highest " << c.highest);
        Player& player = Player::inst();
        NewGamePlus::initNewGamePlus(c.from);
        // Set after the move to the starting level, because that move can itself raise the highest
        // level and give a stone. The recorder is created last for the same reason, so it hears
        // only the move under test.
        player.cHighestNGP = c.highest;
        player.mpkstone_value.clear();
        HubRecorder hub({"NGP"});
        NewGamePlus::initNewGamePlus(c.to);
        EXPECT_EQ(player.getStoneValue(KstoneOther::Reset), c.cStones);
        EXPECT_EQ(hub.heard.size(), 1u);
    }
}

TEST_F(NewGamePlusAdvance, FullCitiesOfTheLevelsBelowTheCurrentOneAreVisible) {
    NewGamePlus::initNewGamePlus(3);
    for (int i = 0; i <= 3; ++i) {
        Kbuildable* kind = Kbuilding::WholeCity->getKbuildablePlus(i);
        ASSERT_NE(kind, nullptr);
        // At level 3 the full cities of levels 0, 1 and 2 must show whatever their own setting,
        // while the one of level 3 keeps its original setting.
        EXPECT_EQ(kind->fHidden(), i == 3 && kind->fHiddenOriginal()) << "level " << i;
    }
}

TEST_F(NewGamePlusAdvance, CopiesMadeAfterTheTablesAreDividedCarryTheDividedFormulaValue) {
    const double base = firstCost("Farm");
    Player& player = Player::inst();
    // Without this flag the division calls do nothing. The number of divided levels is recorded on
    // the player in a separate step below, and the copies come last so that they start from the
    // divided tables.
    player.setFDivideNGP(true);
    // As a load does: the tables divided for the two sold levels, then the levels copied.
    NewGamePlus::divideOnLoad(2);
    player.setCDivisor(2);
    NewGamePlus::initNewGamePlus(5);
    EXPECT_NEAR(firstCost("Farm") / (base / 1e6), 1, 1e-12);
    for (int level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        const std::string name = "Farm" + NewGamePlus::getStPlus(level);
        EXPECT_NEAR(firstCost(name.c_str()) / (base * std::pow(2600.0, level) / 1e6), 1, 1e-9);
    }
}

TEST_F(NewGamePlusAdvance, EveryCostStaysFiniteAtTheHighestLevelOfALoadedSave) {
    Player& player = Player::inst();
    player.setFDivideNGP(true);
    NewGamePlus::divideOnLoad(NewGamePlus::kLevelMax - 10);
    player.setCDivisor(NewGamePlus::kLevelMax - 10);
    NewGamePlus::initNewGamePlus(NewGamePlus::kLevelMax);
    // Covers the first kinds and their copies alike. The check for above 0 guards the other end of
    // the range, where repeated division could shrink a cost until it is stored as 0.
    for (const Kbuildable* kind : Kbuildable::rg())
        for (const auto& phase : kind->getRgbuildPhase())
            for (const AttrCRes* cost : phase->getRgAttrCRes())
                ASSERT_TRUE(std::isfinite(cost->value()) && cost->value() > 0) << kind->getName() << " " << cost->value();
}

// A new game starts with division off, so divideFull must leave even the count of divided levels
// at 0. The values are compared exactly because nothing may have touched them.
TEST_F(NewGamePlusAdvance, DivisionDoesNothingWhileItIsOff) {
    const double base = firstCost("Farm");
    KresourceRefined::Coin.setValue(5000);
    NewGamePlus::divideFull(3);
    NewGamePlus::multiplyOnLoad(1e6, false);
    EXPECT_EQ(firstCost("Farm"), base);
    EXPECT_EQ(KresourceRefined::Coin.getValue(), 5000);
    EXPECT_EQ(Player::inst().cDivisor(), 0);
}

// Three levels divide by 1e9: 5e9 coins become 5, and a multiplier of 8e6 becomes 8e-3.
TEST_F(NewGamePlusAdvance, DividingAndMultiplyingBackRestoresTheRunningValues) {
    Player& player = Player::inst();
    player.setFDivideNGP(true);
    player.cHighestNGP = 6;  // two levels skipped by a progress reset
    KresourceRefined::Coin.setValue(5e9);
    player.meterNearestShip = 4e9;
    player.setMultiplierBuilding(8e6);
    NewGamePlus::divideFull(3);
    EXPECT_EQ(player.cDivisor(), 3);
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), 5, 1e-9);
    EXPECT_NEAR(player.meterNearestShip, 4, 1e-9);
    EXPECT_NEAR(player.multiplierBuildingTrue(), 8e-3, 1e-15);
    // A progress reset brings the tables and the running values back up to the skipped levels'
    // division.
    const double base = firstCost("Farm") * 1e9;
    NewGamePlus::divideOnLoad(player.iNGPSkip());
    // Takes the difference between 3 divided and 2 skipped levels, so the running values rise by
    // one level: 5 coins become 5000 and 4 meters become 4000. The tables end up divided by 1e6 in
    // total.
    NewGamePlus::adjustValuesProgress(player.cDivisor() - player.iNGPSkip());
    EXPECT_EQ(player.cDivisor(), 2);
    EXPECT_NEAR(firstCost("Farm") / (base / 1e6), 1, 1e-12);
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), 5e3, 1e-6);
    EXPECT_NEAR(player.meterNearestShip, 4e3, 1e-6);
}

// The round is the displayed level divided by 50, rounded down: 49 + 50 = 99 gives 1 and 50 + 50 =
// 100 gives 2. In these cases the offer shows once the level itself is 50 or more; the counter
// alone does not bring it up.
TEST(NewGamePlus, TheNewNewRoundIsOfferedFromEachFiftiethDisplayedLevel) {
    struct Case {
        int level, counter;
        int round;
        bool fShow;
    };
    for (const Case& c : {Case{49, 0, 0, false}, Case{50, 0, 1, true}, Case{0, 50, 1, false}, Case{49, 50, 1, false},
                          Case{50, 50, 2, true}, Case{120, 0, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", counter " << c.counter);
        NewGamePlus::iNewGamePlus = c.level;
        NewGamePlus::iNewNewGamePlus = c.counter;
        EXPECT_EQ(NewGamePlus::getINewNew(), c.round);
        EXPECT_EQ(NewGamePlus::fShowNewNew(), c.fShow);
        EXPECT_EQ(NewGamePlus::iNewGamePlusDisplay(), c.level + c.counter);
    }
    // No fixture resets these shared counters here, so leaving them set would start later tests at
    // the wrong level.
    NewGamePlus::iNewGamePlus = 0;
    NewGamePlus::iNewNewGamePlus = 0;
}

// A sale of the levels from the lowest enabled through the highest sold.
struct SaleCase {
    const char* name;
    // Levels count from 0, so the number sold is also the lowest level still enabled. The sale
    // includes highestSold: with 8 sold and 10 as the highest, it takes levels 8, 9 and 10.
    int level, sold, highestSold;
    bool fStuck;
    // Equals 1.1 to the power of the levels sold, rounded to two decimals: three levels give
    // 1.331, so 1.33, and eight give 2.1436, so 2.14.
    double factor;
    int days;
    bool fArtifactReset;
    // Differs from the starting level only where the game was stuck: the sale opens the window and
    // the waiting advance then happens, from 10 to 11.
    int levelAfter;
};

class NewGamePlusSale : public NewGamePlusAdvance {
protected:
    // Starts at the level with the levels below sold and the tables divided for them.
    void reach(int level, int sold) {
        Player& player = Player::inst();
        player.setFDivideNGP(true);
        NewGamePlus::divideFull(sold);
        player.setINGPSold(sold);
        NewGamePlus::initNewGamePlus(level);
    }
    // Answers Yes to the question the sale asked.
    void confirm() {
        ASSERT_EQ(told->questions.size(), 1u);
        // The answer is moved out and its question removed before the call, so the queue may
        // change while the sale runs.
        auto yes = std::move(told->questions.front().first);
        told->questions.pop_front();
        yes();
    }
};

TEST_F(NewGamePlusSale, ASaleRewardsTheLevelsSoldAndDividesByThemOnce) {
    for (const SaleCase& c : {
             SaleCase{"the first level with the window full", 10, 0, 0, true, 1.1, 1, false, 11},
             SaleCase{"eight levels", 10, 0, 7, false, 2.14, 8, false, 10},
             SaleCase{"just after level ten was sold", 15, 11, 11, false, 1.1, 1, true, 15},
             SaleCase{"up to level ten", 14, 8, 10, false, 1.33, 3, true, 14},
         }) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Player& player = Player::inst();
        reach(c.level, c.sold);
        player.fNewGameStuck = c.fStuck;
        const double dtickExplore = player.timeExploreMax->dtick();
        // Read after reach(), so the division for levels sold earlier is already in it and the
        // check below sees only this sale's factor. cDivisor, by contrast, counts the levels sold
        // since the start.
        const double base = firstCost("Farm");
        bool fCalledBack = false;

        NewGamePlus::sell(c.highestSold, [&fCalledBack](bool fSuccess) { fCalledBack = fSuccess; });
        const int cSold = c.highestSold - c.sold + 1;
        ASSERT_EQ(told->questions.size(), 1u);
        const std::string& question = told->questions.front().text;
        EXPECT_EQ(question.rfind(LS("ngp.sell_rewards", cSold) + "\n\n", 0), 0u) << question;
        EXPECT_EQ(question.find("Resets all your Artifact Powers!") != std::string::npos, c.fArtifactReset);
        EXPECT_FALSE(fCalledBack) << "nothing happens before the answer";
        confirm();

        EXPECT_TRUE(fCalledBack);
        EXPECT_NEAR(player.percentShipFaster, c.factor, 1e-12);
        EXPECT_NEAR(player.timeExploreMax->dtick() - dtickExplore, c.days * 86'400'000.0, 1e-3);
        EXPECT_EQ(player.iNGPSold(), c.highestSold + 1);
        EXPECT_EQ(player.cDivisor(), c.highestSold + 1);
        EXPECT_NEAR(firstCost("Farm") / (base / std::pow(1000.0, cSold)), 1, 1e-12);
        EXPECT_EQ(NewGamePlus::iNewGamePlus, c.levelAfter);
        EXPECT_FALSE(player.fNewGameStuck);
    }
}

// Selling one level divides distances by 1000, and finds closer than 1,000,000 meters are used up.
// The city at 999,999 goes and the player holds one gem, while the one at 1,000,001 stays at
// 1000.001. The near mine pays its 999,000 iron before the division, so that iron shrinks with the
// rest.
TEST_F(NewGamePlusSale, NearFindsAndTheSoldLevelsBuildingsGoButAltarsAndLaterLevelsStay) {
    reach(4, 0);
    Player& player = Player::inst();
    player.rgcity.clear();
    player.addCity(std::make_unique<City>(Kcity::Basic, 999'999));
    player.addCity(std::make_unique<City>(Kcity::Basic, 1'000'001));
    // Mines and buildings enter the player's lists when constructed, and those lists hold plain
    // pointers to these locals.
    Mine near(Kmine::IronMine, 999'000);
    Mine far(Kmine::GoldMine, 2'000'000);
    Building farm(*Kbuildable::fromName("Farm"));
    Building altar(*Kbuilding::Altar);
    Building farmPlus(*Kbuildable::fromName("Farm+"));
    const double ironBefore = Kresource::Iron.getValue();

    NewGamePlus::sell(0, {});
    confirm();

    ASSERT_EQ(player.rgcity.size(), 1u);
    EXPECT_NEAR(player.rgcity.front()->metersAway(), 1000.001, 1e-9);
    EXPECT_EQ(player.cGem(), 1);
    EXPECT_EQ(player.rgmine, std::vector<Workable*>{&far});
    EXPECT_NEAR(Kresource::Iron.getValue(), (ironBefore + 999'000) / 1000, 1e-9) << "harvested, then divided";
    EXPECT_NEAR(far.getResourcesTotal(), 2000, 1e-9);
    EXPECT_EQ(player.rgbuilding, (std::vector<Building*>{&altar, &farmPlus}));
}

TEST_F(NewGamePlusSale, AFirstSaleInAGameWithoutDivisionTurnsItOn) {
    Player& player = Player::inst();
    // reach() is not used here because it would turn division on. Selling through level 1 covers
    // levels 0 and 1, so the values shrink by 1e6.
    NewGamePlus::initNewGamePlus(4);
    ASSERT_FALSE(player.fDivideNGP());
    const double base = firstCost("Farm");
    KresourceRefined::Coin.setValue(5000);
    NewGamePlus::sell(1, {});
    confirm();
    EXPECT_TRUE(player.fDivideNGP());
    EXPECT_EQ(player.cDivisor(), 2);
    EXPECT_NEAR(firstCost("Farm") / (base / 1e6), 1, 1e-12);
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), 5000 / 1e6, 1e-15);
}

TEST_F(NewGamePlusSale, ADeclinedOrOutOfRangeSaleChangesNothing) {
    reach(5, 1);
    Player& player = Player::inst();
    const double base = firstCost("Farm");
    bool fCalledBack = false;
    // Level 0 is already sold, 5 is the current level and 9 lies above it, so none of them may
    // even raise a question.
    for (int level : {0, 5, 9}) NewGamePlus::sell(level, [&fCalledBack](bool) { fCalledBack = true; });
    EXPECT_TRUE(told->questions.empty()) << "only enabled levels below the current one are offered";
    NewGamePlus::sell(2, [&fCalledBack](bool) { fCalledBack = true; });
    told->questions.clear();  // closed with No
    EXPECT_FALSE(fCalledBack);
    EXPECT_EQ(player.iNGPSold(), 1);
    EXPECT_EQ(player.cDivisor(), 1);
    EXPECT_EQ(firstCost("Farm"), base);
    EXPECT_EQ(player.percentShipFaster, 1);
}

}  // namespace
