/*
 * Runs the Halloween event's upgrade catalogue inside a live event and checks what is listed, what
 * it costs, what a purchase changes and what survives resets and saving. A typical test looks an
 * upgrade up by its displayed name, puts the price in stock, buys through UpgradeCommands and
 * reads the outcome from the upgrade, the player, a monster or the stored record. The monsters
 * come from static accessors such as Kmonster::Mummy(), so they are not tied to one run of the
 * event. Tests that reload copy the record first, then discard the row, store the copy and start
 * the event again, in that order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HalloweenWorld.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/UpgradeCommands.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "special/halloween/UpgradeItemMonsterUnlock.h"

namespace {

using Costs = std::vector<std::pair<std::string, double>>;

// Gives the raw amounts in the upgrade's own order, zero and negative ones included. A fresh
// Cannibal reads Skulls 1, Brains -1, Bat Wings -2, where the last two are not asked for yet.
// Order matters, because the tests compare whole vectors.
Costs costsOf(const UpgradeItem& upgradeitem) {
    Costs costs;
    for (const auto& cost : upgradeitem.rgattrcRes()) costs.emplace_back(cost->kresource.getName(), cost->value());
    return costs;
}

// What a purchase asks now: the costs of a positive amount only.
Costs priceOf(const UpgradeItem& upgradeitem) {
    Costs costs;
    // Zero counts as not asked. After one purchase Cannibal's Brains have moved from -1 to 0 and
    // still stay out of the price; after the second they stand at 1 and appear.
    for (const auto& [name, amount] : costsOf(upgradeitem))
        if (amount > 0) costs.emplace_back(name, amount);
    return costs;
}

// The accessors go through data() on each call, so after the event is started again they reach the
// new run's objects. A reference taken before a restart should be looked up again and not reused.
class UpgradeCatalogueTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        // A game in play, which the purchases are saved into.
        startFreshEvent();
    }

    UpgradeCatalogueHalloween& catalogue() { return *data().upgrades; }
    UpgradeItemMonster& general(const std::string& name) { return find(data().rgupgradeitem, name); }
    UpgradeItemMonster& special(const std::string& name) { return find(data().rgupgradeitemSpecial, name); }
    // Returns the first upgrade of that name and throws when there is none, so a misspelt name
    // fails at the lookup. The list owns the object, so the reference is good only while the list
    // keeps it.
    static UpgradeItemMonster& find(const std::vector<std::unique_ptr<UpgradeItemMonster>>& rg, const std::string& name) {
        for (const auto& upgradeitem : rg)
            if (upgradeitem->name() == name) return *upgradeitem;
        throw std::logic_error("no upgrade " + name);
    }
    // Matches the displayed name, which can differ from the field's name: "Gauze" is
    // kresourceBandage.
    Kresource& resource(const std::string& name) {
        for (Kresource* kresource : data().resources.rg())
            if (kresource->getName() == name) return *kresource;
        throw std::logic_error("no resource " + name);
    }
    // Gives exactly the price of the next purchase and buys it.
    CommandResult<UpgradePurchase> buyWithPrice(UpgradeItemMonster& upgradeitem) {
        // The price has to be read before buying, because the purchase raises it. Starting from an
        // empty stock, nothing is left over afterwards, which the training test relies on.
        for (const auto& [name, amount] : priceOf(upgradeitem)) resource(name).harvestValue(amount);
        return UpgradeCommands::buy(upgradeitem, data());
    }
    // Gives nullptr for a monster without a Shield Break, such as the Skeleton, so the result may
    // be dereferenced directly only for a monster known to carry one.
    static UpgradeItemMonster* shieldBreakOf(const Kmonster& kmonster) {
        for (UpgradeItemMonster* upgradeitem : kmonster.rgupgradeitem())
            if (upgradeitem->name() == "Shield Break") return upgradeitem;
        return nullptr;
    }
    // Both at() calls throw when their key is absent, so a record that was never written fails the
    // test here. The result is a copy, which stays usable after the row is discarded or the
    // progress reset.
    SaveObject storedRecord() const { return storedSave().at("Special_Event").at(row().stidSave()); }
};

TEST_F(UpgradeCatalogueTest, TheCatalogueListsTheTrainingsThenTheUnlocksInLadderOrderAndTheSixSpecials) {
    std::vector<std::string> names;
    // Comparing whole vectors fixes the number and the order as well as the names: two trainings
    // and eleven unlocks make the thirteen entries that the save test counts too.
    for (const auto& upgradeitem : data().rgupgradeitem) names.push_back(upgradeitem->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Hunter Training", "Self Training", "Cursed World", "Zombie Outbreak",
                                               "R'lyeh Awakens", "Lycanthrope Plague", "1,000 Years Passes",
                                               "Vampiric Spell", "Darkness Overcomes", "Detecting a Signal",
                                               "Ghastly Visions", "The Creator Approaches", "The End Times"}));
    names.clear();
    for (const auto& upgradeitem : data().rgupgradeitemSpecial) names.push_back(upgradeitem->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Cannibal", "Company Perks", "Scholar", "Anatomist", "Tech Guru",
                                               "Archaeologist"}));
    for (const auto& upgradeitem : data().rgupgradeitemSpecial) EXPECT_TRUE(catalogue().fSpecialUpgrade(*upgradeitem));
    EXPECT_FALSE(catalogue().fSpecialUpgrade(general("Hunter Training")));
}

TEST_F(UpgradeCatalogueTest, EachUnlockNamesItsMonsterItsTextAndItsStartingPrice) {
    // kmonster is a reference so that the check below can compare addresses: the unlock must point
    // at that very monster, not at an equal copy.
    struct Case {
        const char* name;
        Kmonster& kmonster;
        const char* description;
        Costs costs;
    };
    const Case cases[] = {
        {"Cursed World", Kmonster::Mummy(), "Discover Mummies", {{"Bones", 70'000}}},
        {"Zombie Outbreak", Kmonster::Zombie(), "Discover Zombies", {{"Bones", 15e6}, {"Gauze", 15e6}}},
        {"Lycanthrope Plague", Kmonster::Werewolf(), "Discover Werewolves",
         {{"Bones", 1e9}, {"Gauze", 1e9}, {"Hands", 1e9}, {"Cthulhu Head", 1}}},
        {"Darkness Overcomes", Kmonster::ShadowCthulhu(), "Shadow Cthulhu Appears",
         {{"Skulls", 1}, {"Ankhs", 1}, {"Hands", 1e12}, {"Claws", 1e12}, {"Blood", 1e12}}},
        {"The End Times", Kmonster::CthulhuForever(), "Cthulhu Forever...",
         {{"Bones", 6.6666666666666664e16}, {"Gauze", 6.6666666666666664e16}, {"Hands", 6.6666666666666664e16},
          {"Claws", 6.6666666666666664e16}, {"Blood", 6.6666666666666664e16}, {"Rayguns", 6.6666666666666664e16},
          {"Clicks", 6.6666666666666664e16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast to a reference throws std::bad_cast if the entry is of another kind, which ends
        // the test before any unlock member is read.
        auto& unlock = dynamic_cast<UpgradeItemMonsterUnlock&>(general(c.name));
        EXPECT_EQ(&unlock.kmonster(), &c.kmonster);
        // ASSERT and not EXPECT, because the next line indexes the list and must not run when it
        // is empty.
        ASSERT_EQ(unlock.rgattrb().size(), 1u);
        EXPECT_EQ(unlock.rgattrb()[0]->getStDescriptor(), c.description);
        EXPECT_EQ(costsOf(unlock), c.costs);
    }
}

TEST_F(UpgradeCatalogueTest, AnUnlockIsOnOfferOnlyWhileItsMonsterIsLockedAndDueInThisNewGame) {
    EXPECT_TRUE(general("Cursed World").fShow());
    EXPECT_FALSE(general("Lycanthrope Plague").fShow()) << "the Werewolf comes in new game 1";
    // Setting the counter directly changes the new game and nothing else; addNewGame would also
    // reset the general upgrades.
    hplayer().iNewGame = 1;
    EXPECT_TRUE(general("Lycanthrope Plague").fShow());
    const CommandResult<UpgradePurchase> bought = buyWithPrice(general("Cursed World"));
    ASSERT_TRUE(bought.fDone) << bought.refusal;
    EXPECT_EQ(bought.changed.kmonsterUnlocked, &Kmonster::Mummy());
    EXPECT_FALSE(Kmonster::Mummy().fLocked());
    EXPECT_FALSE(general("Cursed World").fShow());

    // With this many Bones in stock, the refusal is put down to the unlocked monster and not to
    // the price. The unchanged amount then shows that the refused call took nothing.
    data().resources.kresourceBones.harvestValue(1e12);
    const CommandResult<UpgradePurchase> again = UpgradeCommands::buy(general("Cursed World"), data());
    EXPECT_FALSE(again.fDone) << "an unlocked monster is not bought twice";
    EXPECT_EQ(data().resources.kresourceBones.getValue(), 1e12);
}

TEST_F(UpgradeCatalogueTest, BuyingAnUnlockOpensTheMonstersFightThroughTheHook) {
    std::vector<Kmonster*> opened;
    catalogue().setGotoMonster([&](Kmonster& kmonster) { opened.push_back(&kmonster); });
    ASSERT_TRUE(buyWithPrice(general("Cursed World")).fDone);
    EXPECT_EQ(opened, std::vector<Kmonster*>{&Kmonster::Mummy()});
    // The hook holds a reference to the local vector, so it is emptied before that vector goes out
    // of scope. Left in place, a later unlock through this catalogue would write to a dead object.
    catalogue().setGotoMonster({});
}

TEST_F(UpgradeCatalogueTest, TheTrainingsRaiseFighterAndClickDamageBySixtyPercentRoundedUp) {
    UpgradeItemMonster& hunter = general("Hunter Training");
    UpgradeItemMonster& self = general("Self Training");
    EXPECT_EQ(hunter.rgattrb()[0]->getStDescriptor(), "Fighter damage increases by 60%");
    EXPECT_EQ(self.rgattrb()[0]->getStDescriptor(), "Click damage increases by 60%");
    EXPECT_EQ(hunter.getStCurrent(), "2");
    EXPECT_EQ(self.getStCurrent(), "2");
    // Every level multiplies by 1.6 and rounds up at once: 2 gives 3.2, so 4; 4 gives 6.4, so 7; 7
    // gives 11.2, so 12. Rounding only at the end would give 8.192 and therefore 9.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(buyWithPrice(hunter).fDone);
        ASSERT_TRUE(buyWithPrice(self).fDone);
    }
    EXPECT_EQ(hplayer().cHunterDamage, 12) << "2, 4, 7, 12";
    EXPECT_EQ(hunter.getStCurrent(), "12");
    EXPECT_EQ(hplayer().multiplierBuildingTrue(), 12);
    // Each purchase triples the price, so the starting 300 Bones go to 900, 2,700 and 8,100.
    EXPECT_EQ(priceOf(hunter), (Costs{{"Bones", 8'100}}));
    EXPECT_EQ(data().resources.kresourceBones.getValue(), 0) << "each purchase took its price";
}

TEST_F(UpgradeCatalogueTest, AMissingCostRefusesThePurchaseAndChangesNothing) {
    UpgradeItemMonster& hunter = general("Hunter Training");
    // One Bone short of the 300 asked. The checks below cover level, stock, damage and the
    // purchase counter, because a purchase that stopped halfway would show in one of them.
    data().resources.kresourceBones.harvestValue(299);
    const CommandResult<UpgradePurchase> refused = UpgradeCommands::buy(hunter, data());
    EXPECT_FALSE(refused.fDone);
    EXPECT_FALSE(refused.refusal.empty());
    EXPECT_EQ(hunter.level(), 0);
    EXPECT_EQ(data().resources.kresourceBones.getValue(), 299);
    EXPECT_EQ(hplayer().cHunterDamage, 2);
    EXPECT_EQ(hplayer().cUpgradeComplete, 0);
}

// Each row: the purchases before, then what the next one asks.
TEST_F(UpgradeCatalogueTest, SpecialUpgradesBringInTheirLaterResourcesOnePurchaseAtATime) {
    // Each amount grows by one per purchase, and a later resource starts below zero so that it
    // joins after a set number of them. Cannibal starts at 1, -1, -2; three purchases bring that
    // to 4, 2, 1, and all three are asked.
    struct Case {
        const char* name;
        int cBefore;
        Costs price;
    };
    const Case cases[] = {
        {"Cannibal", 0, {{"Skulls", 1}}},
        {"Cannibal", 1, {{"Skulls", 2}}},
        {"Cannibal", 2, {{"Skulls", 3}, {"Brains", 1}}},
        {"Cannibal", 3, {{"Skulls", 4}, {"Brains", 2}, {"Bat Wings", 1}}},
        {"Company Perks", 5, {{"Ankhs", 6}, {"Bat Wings", 4}}},
        {"Company Perks", 6, {{"Ankhs", 7}, {"Bat Wings", 5}, {"Games", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.cBefore));
        UpgradeItemMonster& upgradeitem = special(c.name);
        // Several rows share the same upgrade, so each row goes back to level 0 first. Otherwise
        // the purchases of earlier rows would add to cBefore and the price would be too high.
        upgradeitem.reset();
        for (int i = 0; i < c.cBefore; ++i) ASSERT_TRUE(buyWithPrice(upgradeitem).fDone);
        EXPECT_EQ(priceOf(upgradeitem), c.price);
    }
}

TEST_F(UpgradeCatalogueTest, SpecialUpgradesShowTheirFactorsAndStopAtTheirLimits) {
    UpgradeItemMonster& cannibal = special("Cannibal");
    UpgradeItemMonster& anatomist = special("Anatomist");
    UpgradeItemMonster& guru = special("Tech Guru");
    EXPECT_EQ(cannibal.getStCurrent(), "1x");
    ASSERT_TRUE(buyWithPrice(cannibal).fDone);
    EXPECT_EQ(cannibal.getStCurrent(), "2x");
    EXPECT_EQ(hplayer().percentClickBoostPermanent, 2);

    EXPECT_EQ(anatomist.getStCurrent(), "1 in 250,000");
    // One level takes a tenth off the number, from 1 in 250,000 to 1 in 225,000, and does so for
    // the Skeleton and the Mummy alike.
    ASSERT_TRUE(buyWithPrice(anatomist).fDone);
    EXPECT_EQ(Kmonster::Skeleton().oneinRareRes(), 225'000);
    EXPECT_EQ(Kmonster::Mummy().oneinRareRes(), 225'000) << "every monster's odds improve";
    // Setting the odds by hand reaches the limit without a long run of purchases. It also shows
    // that fMax() looks at the odds themselves, since the upgrade has been bought just once.
    Kmonster::Skeleton().setOneinRareRes(25'000);
    EXPECT_TRUE(anatomist.fMax());

    // Each level keeps 80% of what the one before left: 0.8, then 0.8 x 0.8 = 0.64.
    ASSERT_TRUE(buyWithPrice(guru).fDone);
    EXPECT_EQ(guru.getStCurrent(), "80%");
    ASSERT_TRUE(buyWithPrice(guru).fDone);
    EXPECT_EQ(guru.getStCurrent(), "64%");
    hplayer().setPercentArmorDecreasePerm(0.03);
    EXPECT_TRUE(guru.fMax());
    // Silver is put in stock before the attempt so that the refusal comes from the limit and not
    // from an empty purse.
    data().resources.kresourceSilver.harvestValue(1e6);
    EXPECT_FALSE(UpgradeCommands::buy(guru, data()).fDone) << "a maxed upgrade is refused";

    // The size is read before the purchase, so the check is about the one entry that is added,
    // whatever the list held already.
    const std::size_t cPending = hplayer().rglevelbonusSpecial.size();
    ASSERT_TRUE(buyWithPrice(special("Archaeologist")).fDone);
    EXPECT_EQ(hplayer().rglevelbonusSpecial.size(), cPending + 1);
}

TEST_F(UpgradeCatalogueTest, EveryArmoredLadderMonsterHasItsShieldBreakInItsOwnResource) {
    struct Case {
        Kmonster& kmonster;
        const char* resource;
        double cost;
    };
    // Cthulhu and CthulhuForever both ask for Tentacles, at 5e8 and 2.5e26, so the price has to be
    // checked along with the resource.
    const Case cases[] = {
        {Kmonster::Mummy(), "Gauze", 400'000},        {Kmonster::Zombie(), "Hands", 10e6},
        {Kmonster::Cthulhu(), "Tentacles", 500e6},    {Kmonster::Werewolf(), "Claws", 200e6},
        {Kmonster::Vampire(), "Blood", 6e10},         {Kmonster::Alien(), "Rayguns", 5e13},
        {Kmonster::Orvid(), "Clicks", 5e15},          {Kmonster::CthulhuForever(), "Tentacles", 2.5e26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmonster.name());
        const UpgradeItemMonster* shieldBreak = shieldBreakOf(c.kmonster);
        ASSERT_NE(shieldBreak, nullptr);
        EXPECT_EQ(c.kmonster.rgupgradeitem().front(), shieldBreak) << "listed before the mini games' upgrades";
        EXPECT_EQ(costsOf(*shieldBreak), (Costs{{c.resource, c.cost}}));
    }
    EXPECT_EQ(shieldBreakOf(Kmonster::Skeleton()), nullptr) << "armor 1 has nothing to break";
    EXPECT_EQ(shieldBreakOf(Kmonster::Ghost()), nullptr);
}

TEST_F(UpgradeCatalogueTest, AShieldBreakHalvesTheArmorAndDoublesItsPrice) {
    UpgradeItemMonster& shieldBreak = *shieldBreakOf(Kmonster::Mummy());
    // The Mummy's armor starts at 100, so one level leaves 50, and the price goes from 400,000 to
    // 800,000 Gauze.
    ASSERT_TRUE(buyWithPrice(shieldBreak).fDone);
    EXPECT_EQ(Kmonster::Mummy().valueArmorTrue(), 50);
    EXPECT_EQ(shieldBreak.getStCurrent(), "50");
    EXPECT_EQ(priceOf(shieldBreak), (Costs{{"Gauze", 800'000}}));
}

TEST_F(UpgradeCatalogueTest, TheEventStartedAgainGivesEachMonsterOneShieldBreak) {
    row().discard();
    startEvent();
    int cShieldBreak = 0;
    // The entries are counted by hand because shieldBreakOf() stops at the first match and could
    // not reveal a second one left from the earlier run. Each comparison adds 1 when true and 0
    // when false.
    for (UpgradeItemMonster* upgradeitem : Kmonster::Mummy().rgupgradeitem())
        cShieldBreak += upgradeitem->name() == "Shield Break";
    EXPECT_EQ(cShieldBreak, 1);
    // Compares addresses, so a Shield Break still tied to an earlier run's resource fails even
    // though that resource has the same name.
    EXPECT_EQ(&shieldBreakOf(Kmonster::Mummy())->rgattrcRes()[0]->kresource, &data().resources.kresourceBandage)
        << "paid in this run's Gauze";
}

TEST_F(UpgradeCatalogueTest, AShieldBreakOutlivesResetsAndComesBackWithItsLevelsFromTheRecord) {
    ASSERT_TRUE(buyWithPrice(*shieldBreakOf(Kmonster::Mummy())).fDone);
    // Copied while the level is 1. The full reset below takes the level back to 0, and this copy
    // is what brings it back after the restart.
    const SaveObject record = storedRecord();
    data().resetProgress(true);
    ASSERT_NE(shieldBreakOf(Kmonster::Mummy()), nullptr) << "a full reset keeps the Mummy's Shield Break";
    EXPECT_EQ(shieldBreakOf(Kmonster::Mummy())->level(), 0);
    EXPECT_EQ(Kmonster::Mummy().valueArmorTrue(), 100);

    row().discard();
    storeRecord(record);
    startEvent();
    // Looked up again, because a pointer from before the restart could belong to the earlier run's
    // Shield Break.
    const UpgradeItemMonster* shieldBreak = shieldBreakOf(Kmonster::Mummy());
    ASSERT_NE(shieldBreak, nullptr);
    EXPECT_EQ(shieldBreak->level(), 1);
    EXPECT_EQ(Kmonster::Mummy().valueArmorTrue(), 50) << "the level bought halves the armor again";
    EXPECT_EQ(priceOf(*shieldBreak), (Costs{{"Gauze", 800'000}}));
}

TEST_F(UpgradeCatalogueTest, WorldPricesMultiplyOrdinaryCostsRaiseRareOnesAndKeepCthulhuHeads) {
    // The new world makes ordinary amounts ten million times larger: 70,000 Bones become 7e11 and
    // 1e12 Hands become 1e19. Skulls and Ankhs go from 1 to 2, and the Cthulhu Head stays at 1.
    data().updateValuesWorldLoop();
    EXPECT_EQ(costsOf(general("Cursed World")), (Costs{{"Bones", 7e11}}));
    EXPECT_EQ(costsOf(general("Darkness Overcomes")),
              (Costs{{"Skulls", 2}, {"Ankhs", 2}, {"Hands", 1e19}, {"Claws", 1e19}, {"Blood", 1e19}}));
    EXPECT_EQ(costsOf(general("Lycanthrope Plague")),
              (Costs{{"Bones", 1e16}, {"Gauze", 1e16}, {"Hands", 1e16}, {"Cthulhu Head", 1}}));
    EXPECT_EQ(costsOf(general("Hunter Training")), (Costs{{"Bones", 3e9}}));
    // costsOf() and not priceOf(), so that the amounts of -1 and -2 are compared as well;
    // priceOf() would drop them and hide a change.
    EXPECT_EQ(costsOf(special("Cannibal")), (Costs{{"Skulls", 1}, {"Brains", -1}, {"Bat Wings", -2}}))
        << "special prices have no world";
}

TEST_F(UpgradeCatalogueTest, ANewGameResetsTheGeneralUpgradesAndAFullResetTheSpecialOnesToo) {
    ASSERT_TRUE(buyWithPrice(general("Hunter Training")).fDone);
    ASSERT_TRUE(buyWithPrice(special("Cannibal")).fDone);
    // The three calls reach further one by one. addNewGame() clears the general levels,
    // addNewWorld() moves the general prices to the world's level, and resetProgress(true) clears
    // the special levels and brings Hunter Training back to 300 Bones.
    data().addNewGame();
    EXPECT_EQ(general("Hunter Training").level(), 0);
    EXPECT_EQ(costsOf(general("Hunter Training")), (Costs{{"Bones", 300}}));
    EXPECT_EQ(special("Cannibal").level(), 1) << "kept across new games";
    data().addNewWorld();
    EXPECT_EQ(costsOf(general("Hunter Training")), (Costs{{"Bones", 3e9}})) << "the new world's price";
    EXPECT_EQ(special("Cannibal").level(), 1);
    data().resetProgress(true);
    EXPECT_EQ(special("Cannibal").level(), 0);
    EXPECT_EQ(costsOf(general("Hunter Training")), (Costs{{"Bones", 300}}));
}

// Each row: the upgrade, whether the pending "Free Cupcake" may give it.
TEST_F(UpgradeCatalogueTest, TheFreeCupcakeGivesAnyUpgradeButUnlocksSpecialsAndMaxedOnes) {
    // The flag is raised once for all the checks below. Asking fFreeUpgrade() does not spend it,
    // so several upgrades in a row can get a yes.
    hplayer().setNextUpgradeFree(true);
    UpgradeItemMonster& guru = special("Tech Guru");
    const std::vector<std::pair<UpgradeItemMonster*, bool>> cases = {
        {&general("Hunter Training"), true},
        {&general("Cursed World"), false},
        {&special("Cannibal"), false},
        {shieldBreakOf(Kmonster::Mummy()), true},
        {Kmonster::Skeleton().rgupgradeitem().front(), true},
    };
    for (const auto& [upgradeitem, fFree] : cases)
        EXPECT_EQ(catalogue().fFreeUpgrade(*upgradeitem, hplayer()), fFree) << upgradeitem->name();
    // These three are built alike except for their names, so the differing answers come from the
    // name: the whip and the kids are left out, the angels are not.
    UpgradeItemMonster whip("Krampus Whip", {}, nullptr, nullptr, {}, std::make_unique<CostIncreaser>());
    UpgradeItemMonster kids("Recruit Kids", {}, nullptr, nullptr, {}, std::make_unique<CostIncreaser>());
    UpgradeItemMonster angels("Recruit Angels", {}, nullptr, nullptr, {}, std::make_unique<CostIncreaser>());
    EXPECT_FALSE(catalogue().fFreeUpgrade(whip, hplayer()));
    EXPECT_FALSE(catalogue().fFreeUpgrade(kids, hplayer()));
    EXPECT_TRUE(catalogue().fFreeUpgrade(angels, hplayer()));
    hplayer().setPercentArmorDecreasePerm(0.01);
    EXPECT_FALSE(catalogue().fFreeUpgrade(guru, hplayer()));
    hplayer().setNextUpgradeFree(false);
    // Hunter Training got a yes above while the flag was up, so the same question now shows that
    // no upgrade is free without a pending gift.
    EXPECT_FALSE(catalogue().fFreeUpgrade(general("Hunter Training"), hplayer()));
}

TEST_F(UpgradeCatalogueTest, AFreeUpgradeTakesNothingIsSpentAndTheNextOneIsPaid) {
    UpgradeItemMonster& hunter = general("Hunter Training");
    hplayer().setNextUpgradeFree(true);
    // Bought directly, because buyWithPrice() would put the price in stock and the purchase could
    // then succeed by being paid.
    const CommandResult<UpgradePurchase> free = UpgradeCommands::buy(hunter, data());
    ASSERT_TRUE(free.fDone) << free.refusal;
    EXPECT_TRUE(free.changed.fFree);
    EXPECT_EQ(hunter.level(), 1);
    EXPECT_EQ(hplayer().cHunterDamage, 4);
    EXPECT_EQ(priceOf(hunter), (Costs{{"Bones", 900}})) << "the price grows as after a purchase";
    EXPECT_FALSE(hplayer().fNextUpgradeFree());
    EXPECT_EQ(hplayer().cUpgradeComplete, 0) << "a gift is no purchase for the achievements";
    // The stock is empty and the gift is used up, so the 900 Bones now asked cannot be paid.
    EXPECT_FALSE(UpgradeCommands::buy(hunter, data()).fDone) << "the next one is paid";
}

TEST_F(UpgradeCatalogueTest, APurchaseIsSavedAtOnceAndLoadsBackWithItsPrice) {
    ASSERT_TRUE(buyWithPrice(general("Hunter Training")).fDone);
    ASSERT_TRUE(buyWithPrice(general("Hunter Training")).fDone);
    ASSERT_TRUE(buyWithPrice(special("Cannibal")).fDone);
    // No line here asks for a save. The record is read straight after the purchases, so it can
    // hold them only if buying writes it.
    const SaveObject record = storedRecord();
    EXPECT_EQ(record.at("rgupgradeitem").at(0), (SaveObject{{"level", 2}, {"name", "Hunter Training"}}));
    EXPECT_EQ(record.at("rgupgradeitem").size(), 13u) << "every general upgrade";
    EXPECT_EQ(record.at("rgupgradeitemSpecial").at(0).at("level"), 1);

    row().discard();
    storeRecord(record);
    startEvent();
    EXPECT_EQ(general("Hunter Training").level(), 2);
    // Two levels have tripled the price twice, 300 x 3 x 3 = 2,700, although the record's entry
    // holds just the level and the name.
    EXPECT_EQ(priceOf(general("Hunter Training")), (Costs{{"Bones", 2'700}}));
    // The damage went from 2 to 4 to 7 before the save. If loading applied the two levels again on
    // top of the stored 7, it would go on to 12 and 20.
    EXPECT_EQ(hplayer().cHunterDamage, 7) << "the damage comes from the record, not from a replay";
    EXPECT_EQ(special("Cannibal").level(), 1);
    EXPECT_EQ(hplayer().percentClickBoostPermanent, 2);
}

TEST_F(UpgradeCatalogueTest, ABrokenUpgradeListRefusesTheWholeRecord) {
    struct Case {
        const char* key;
        SaveObject value;
    };
    // Three kinds of bad value: something that is not a list, a level below zero and a level far
    // too high.
    const Case cases[] = {
        {"rgupgradeitem", "three"},
        {"rgupgradeitem", SaveObject::array({SaveObject{{"level", -1}}})},
        {"rgupgradeitemSpecial", SaveObject::array({SaveObject{{"level", 1e9}}})},
    };
    for (const Case& c : cases) {
        // Every pass starts from the player's own record and replaces one key, so faults do not
        // pile up and the answer is about that key alone.
        SaveObject record = hplayer().getObjectSave();
        record[c.key] = c.value;
        const std::string why = SpecialPlayerHalloween::checkObject(record);
        // The reason returned must name the key at fault. An empty answer fails too, since find()
        // then gives npos.
        EXPECT_NE(why.find(c.key), std::string::npos) << why;
    }
}

}  // namespace
