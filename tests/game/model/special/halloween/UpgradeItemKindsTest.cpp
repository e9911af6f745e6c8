/*
 * Tests each kind of Halloween upgrade on its own against a small test event: ladder-priced
 * trainings, candy offers, the click training, Shield Break and monster unlocks. A test builds the
 * upgrade directly, binds it to a resource where the kind needs that, sets the stock and buys.
 * Results are read from the upgrade, the event's player, the monster or the candy stock, and a
 * listener counts the purchase signals. Candies and the ladder's monsters are shared between
 * tests, so tests compare differences, put things back or use a monster of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MonsterTestEvent.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "data/stones/Kstone.h"
#include "special/halloween/CostIncreaserLadder.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/UpgradeItemClickHalloween.h"
#include "special/halloween/UpgradeItemMonsterUnlock.h"
#include "special/halloween/UpgradeItemShieldBreak.h"
#include "special/halloween/UpgradeItemStone.h"
#include "support/ExpectClose.h"

namespace {

// A candy as the event makes it, kept for the run as the event's are: the player's stock holds on
// to its kinds.
Kstone& candyNamed(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Kstone>> candies;
    // operator[] adds an empty pointer for a new name, and the reference lets the code below fill
    // that same slot. Later calls with the name get the same candy.
    std::unique_ptr<Kstone>& candy = candies[name];
    if (!candy) {
        // The flag is raised just for this construction and lowered straight after, so that code
        // which runs later sees it off.
        Kspecialevent::fOverrideInit = true;
        candy = std::make_unique<Kstone>(name, name, "", 0);
        Kspecialevent::fOverrideInit = false;
    }
    return *candy;
}

// The ladder bound to the event's resources, as the event's data binds it.
class UpgradeItemKindsTest : public testing::Test {
protected:
    // Declaration order matters here. The resources reference is taken from event, so event comes
    // first; the listener uses cHubUpgrade through this, so it comes last and is destroyed first.
    MonsterTestEvent event;
    HalloweenResources& r = *event.resources;
    const CostIncreaserLadder& ladder = Kmonster::costLadder();
    int cHubUpgrade = 0;
    plat::ScopedListener hubListener = Dispatcher::listen(UpgradeItemMonster::hubUpgrade, [this] { ++cHubUpgrade; });

    static UpgradeCosts costsOf(Kresource& kresource, double value) {
        return {std::make_shared<AttrCRes>(kresource, value)};
    }
    // front() needs at least one cost, so this must not be called on an upgrade built with an
    // empty list.
    static double firstCost(const UpgradeItem& upgradeitem) { return upgradeitem.rgattrcRes().front()->value(); }
};

TEST_F(UpgradeItemKindsTest, TheMonsterTableGivesHunterTrainingItsLadderEveryFiveLevels) {
    UpgradeItemMonster hunterTraining("Hunter Training", {}, nullptr, nullptr, costsOf(r.kresourceBones, 300),
                                      std::make_unique<CostIncreaserMultHallow>(ladder, 3, 5));
    // Free levels need no stock. Sixty levels are twelve steps of five, more than the seven joins
    // that lead to eight resources, so the list is seen at its full length.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(hunterTraining.buyFree());
    std::vector<std::string> joined;
    for (const auto& cost : hunterTraining.rgattrcRes()) joined.push_back(cost->kresource.getName());
    EXPECT_EQ(joined, (std::vector<std::string>{"Bones", "Gauze", "Hands", "Claws", "Blood", "Rayguns", "Clicks",
                                                "Ectoplasm"}));
}

// One offer: its first price in Ectoplasm and the factor that each purchase puts on it.
struct CandyCase {
    const char* candy;
    double costStart;
    double factor;
};

TEST_F(UpgradeItemKindsTest, TheCandyShopSellsEachCandyAtItsPrice) {
    const CandyCase cases[] = {
        {"Pixie Sticks", 50, 200},           {"Candy Corn", 40, 180},           {"Free Cupcake", 100, 210},
        {"Jawbreaker", 500, 180},            {"Surprise Egg", 1'000'000, 240}, {"Moon Cookie", 1'000'000, 220},
    };
    for (const CandyCase& row : cases) {
        Kstone& candy = candyNamed(row.candy);
        UpgradeItemStone offer(candy);
        offer.bindToMonster(r.kresourcePlasma);
        EXPECT_EQ(offer.name(), std::string("Trick or Treat\n") + row.candy);
        EXPECT_EQ(&offer.rgattrcRes().front()->kresource, &r.kresourcePlasma);
        EXPECT_EQ(firstCost(offer), row.costStart) << row.candy;
        r.kresourcePlasma.setValue(row.costStart);
        // The candy stock carries over from test to test, so the check is for one more than before
        // and not for a fixed number.
        const int cHeld = Kspecialevent::getStoneValue(candy);
        ASSERT_TRUE(offer.buy()) << row.candy;
        EXPECT_EQ(r.kresourcePlasma.getValue(), 0);
        EXPECT_EQ(Kspecialevent::getStoneValue(candy), cHeld + 1) << "one " << row.candy << " bought";
        // Pixie Sticks go from 50 to 50 x 200 = 10,000. The comparison is a close one because the
        // new price is a product of doubles.
        EXPECT_CLOSE(firstCost(offer), row.costStart * row.factor);
    }
}

TEST_F(UpgradeItemKindsTest, PixieSticksCostFiftyThenTenThousandThenTwoMillionAndGiveOneEach) {
    Kstone& candy = candyNamed("Pixie Sticks");
    UpgradeItemStone offer(candy);
    offer.bindToMonster(r.kresourcePlasma);
    EXPECT_EQ(offer.rgattrb().front()->getStDescriptor(), "Gives 1 Pixie Sticks!");
    const int cHeld = Kspecialevent::getStoneValue(candy);
    const double prices[] = {50, 10'000, 2'000'000};
    for (double price : prices) {
        EXPECT_EQ(firstCost(offer), price);
        r.kresourcePlasma.setValue(price);
        ASSERT_TRUE(offer.buy());
    }
    EXPECT_EQ(Kspecialevent::getStoneValue(candy), cHeld + 3);
    // One signal per purchase, three in all.
    EXPECT_EQ(cHubUpgrade, 3);
}

TEST_F(UpgradeItemKindsTest, ALoadedCandyOfferGrowsItsCostButGivesNoCandy) {
    Kstone& candy = candyNamed("Pixie Sticks");
    UpgradeItemStone offer(candy);
    offer.bindToMonster(r.kresourcePlasma);
    const int cHeld = Kspecialevent::getStoneValue(candy);
    offer.load(SaveObject{{"level", 3}}, true);
    EXPECT_EQ(offer.level(), 3);
    // Three loaded levels put the factor of 200 on the price three times, 50 x 8,000,000 =
    // 400,000,000, while the stock below stays as it was.
    EXPECT_CLOSE(firstCost(offer), 50 * 200.0 * 200 * 200);
    EXPECT_EQ(Kspecialevent::getStoneValue(candy), cHeld);
}

TEST_F(UpgradeItemKindsTest, ACandyOfferIsListedWhileItsCandyIsNotHidden) {
    Kstone& candy = candyNamed("Moon Cookie");
    candy.hide();
    UpgradeItemStone offer(candy);
    EXPECT_FALSE(offer.fShow());
    // Besides checking the listing, this puts the shared Moon Cookie back for the tests that run
    // later.
    candy.unhide();
    EXPECT_TRUE(offer.fShow());
}

TEST_F(UpgradeItemKindsTest, SelfTrainingRaisesTheClickPowerBySixtyPercentRoundedUp) {
    event.player.setMultiplierBuilding(5);
    UpgradeItemClickHalloween selfTraining("Self Training", 1.6, [this] { return &event.player; },
                                           costsOf(r.kresourceBones, 300), ladder);
    EXPECT_EQ(selfTraining.rgattrb().front()->getStDescriptor(), "Click damage increases by 60%");
    EXPECT_EQ(selfTraining.getStCurrent(), "5");
    r.kresourceBones.setValue(300);
    ASSERT_TRUE(selfTraining.buy());
    // The product is 8 with nothing to round, so rounding up must not turn it into 9.
    EXPECT_EQ(event.player.multiplierBuildingTrue(), 8) << "5 x 1.6";
    EXPECT_EQ(selfTraining.getStCurrent(), "8");
    EXPECT_EQ(firstCost(selfTraining), 900);
    // The text depends on the factor: 1.6 is worded as an increase of 60%, while 2 is worded as a
    // multiple.
    EXPECT_EQ(UpgradeItemClickHalloween("Double", 2, [this] { return &event.player; }, {}, ladder)
                  .rgattrb()
                  .front()
                  ->getStDescriptor(),
              "Click damage increases by 2x");
}

// A monster of its own, so the ladder's monsters keep their armor for the other tests.
class ShieldBreakTest : public UpgradeItemKindsTest {
protected:
    std::unique_ptr<Kmonster> makeMonster(double armor) {
        // A copy of the Mummy's row, so the new id and armor do not touch the shared table.
        MonsterRow row = monster_table::rgrow[monster_table::Mummy];
        row.id = "shieldtest";
        row.valueArmor = armor;
        auto kmonster = std::make_unique<Kmonster>(row);
        kmonster->setKresource(event, r.kresourceBandage);
        return kmonster;
    }
};

TEST_F(ShieldBreakTest, HalvesTheArmorAtADoublingPriceUntilTheArmorIsOne) {
    // The monster is declared before its Shield Break and so outlives it, which the upgrade needs
    // because it reads and changes that monster's armor.
    const auto kmonster = makeMonster(400);
    UpgradeItemShieldBreak shieldBreak(*kmonster, 0.5, 400'000);
    shieldBreak.bindToMonster(*kmonster->kresource());
    EXPECT_EQ(shieldBreak.name(), "Shield Break");
    EXPECT_EQ(shieldBreak.rgattrb().front()->getStDescriptor(), "Decreases Monster armor by 50%");
    EXPECT_EQ(shieldBreak.getStCurrent(), "400");
    const double prices[] = {400'000, 800'000, 1'600'000};
    const double armors[] = {200, 100, 50};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(firstCost(shieldBreak), prices[i]);
        r.kresourceBandage.setValue(prices[i]);
        ASSERT_TRUE(shieldBreak.buy());
        EXPECT_EQ(kmonster->valueArmorTrue(), armors[i]);
    }
    EXPECT_EQ(r.kresourceBandage.getValue(), 0) << "paid in the monster's resource";
    EXPECT_EQ(shieldBreak.getStCurrent(), "50");
}

TEST_F(ShieldBreakTest, IsMaxedOnceTheShownArmorIsOneAndGoesOnceTheStoredArmorIsOne) {
    const auto kmonster = makeMonster(3);
    UpgradeItemShieldBreak shieldBreak(*kmonster);
    shieldBreak.bindToMonster(*kmonster->kresource());
    // Two armors are at work. fMax() looks at the armor after the event's factor, floor(1.5) = 1,
    // while fShow() looks at the monster's own 3, so the upgrade can be listed and yet not be
    // bought.
    event.armorFactor = 0.5;
    EXPECT_TRUE(shieldBreak.fMax()) << "the armor a tap must beat is floor(3 x 0.5) = 1";
    EXPECT_TRUE(shieldBreak.fShow()) << "the monster's own armor is still 3";
    EXPECT_FALSE(shieldBreak.buyFree());

    event.armorFactor = 1;
    ASSERT_TRUE(shieldBreak.buyFree());
    EXPECT_EQ(kmonster->valueArmorTrue(), 1) << "3 halved, rounded down";
    EXPECT_TRUE(shieldBreak.fMax());
    EXPECT_FALSE(shieldBreak.fShow());
}

TEST_F(UpgradeItemKindsTest, CursedWorldUnlocksTheMummiesAndOpensTheirFight) {
    std::vector<Kmonster*> opened;
    UpgradeItemMonsterUnlock cursedWorld(Kmonster::Mummy(), "Cursed World", "Discover Mummies",
                                         costsOf(r.kresourceBones, 70'000), ladder,
                                         [&opened](Kmonster& kmonster) { opened.push_back(&kmonster); });
    // The Mummy is shared with other tests, so its locked state is made sure of before anything is
    // bought.
    ASSERT_TRUE(Kmonster::Mummy().fLocked());
    EXPECT_TRUE(cursedWorld.fShow());
    // One Bone short: the monster must stay locked and the hook must not be called.
    r.kresourceBones.setValue(69'999);
    EXPECT_FALSE(cursedWorld.buy());
    EXPECT_TRUE(Kmonster::Mummy().fLocked());
    EXPECT_TRUE(opened.empty());

    r.kresourceBones.setValue(70'000);
    ASSERT_TRUE(cursedWorld.buy());
    EXPECT_FALSE(Kmonster::Mummy().fLocked());
    EXPECT_EQ(opened, std::vector<Kmonster*>{&Kmonster::Mummy()});
    // The refused attempt sent no signal, so the count is 1 after two calls to buy().
    EXPECT_EQ(cHubUpgrade, 1);
    EXPECT_FALSE(cursedWorld.fShow()) << "an unlocked monster's unlock is no longer listed";
    EXPECT_EQ(cursedWorld.rgattrb().front()->getStDescriptor(), "Discover Mummies");
}

TEST_F(UpgradeItemKindsTest, AnUnlockIsListedFromItsMonstersNewGameOnOrWhenForced) {
    // A hook that does nothing, because the constructor throws std::invalid_argument when given
    // none, as the last check shows.
    const auto noop = [](Kmonster&) {};
    UpgradeItemMonsterUnlock plague(Kmonster::Werewolf(), "Lycanthrope Plague", "Discover Werewolves",
                                    costsOf(r.kresourceBones, 1e9), ladder, noop);
    // The final true lists this unlock at once, although the event is still before the Werewolf's
    // new game.
    UpgradeItemMonsterUnlock forced(Kmonster::Werewolf(), "Lycanthrope Plague", "Discover Werewolves",
                                    costsOf(r.kresourceBones, 1e9), ladder, noop, true);
    EXPECT_FALSE(plague.fShow()) << "the Werewolf comes in new game 1";
    EXPECT_TRUE(forced.fShow());
    event.newGame = 1;
    EXPECT_TRUE(plague.fShow());
    EXPECT_THROW(UpgradeItemMonsterUnlock(Kmonster::Werewolf(), "Lycanthrope Plague", "Discover Werewolves", {}, ladder,
                                          nullptr),
                 std::invalid_argument);
}

}  // namespace
