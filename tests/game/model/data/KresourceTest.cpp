/*
 * Takes the amount a resource holds through gains, costs, overflow, worker pay, time away, save
 * records, resets and division, and checks the totals and side effects along with the amount. The
 * resources are static objects shared by the tests, so most tests that run several cases in one
 * body call newGame() to drop what the last case left. Side effects are read from the lists
 * gathered on the way, such as notices() and the told lists, and those keep growing until cleared.
 */
#include "EconomyFixture.h"

#include <cmath>
#include <limits>

#include "app/LangH.h"
#include "helpers/Rndm.h"

namespace {

class KresourceTest : public EconomyTest {};

// Each op returns a double so that one table fits them: the bool of subtractValueFull becomes 1 or
// 0, and the setValue cases return a fixed 0. Results are compared exactly, so not-a-number input
// has to come back as 0; a not-a-number result would equal nothing, itself included.
TEST_F(KresourceTest, AmountOperations) {
    struct Case {
        const char* name;
        double start;
        std::function<double(Kresource&)> op;
        // A cost returns the change that took place: 150 from a stock of 100 gives -100. A direct
        // change returns what was asked: -9 on a stock of 5 gives -9, although the amount stops at
        // 0.
        double expectedResult;
        double expectedValue;
        double expectedUsed;
        double expectedHarvested;
    };
    const std::vector<Case> cases{
        {"subtract more than held takes what is there", 100, [](Kresource& k) { return k.subtractValue(150); }, -100,
         0, 100, 0},
        {"subtract counts a negative cost by its size", 100, [](Kresource& k) { return k.subtractValue(-30); }, -30,
         70, 30, 0},
        {"subtract not a number", 100, [](Kresource& k) { return k.subtractValue(std::nan("")); }, 0, 100, 0, 0},
        {"subtract full refuses more than held", 100,
         [](Kresource& k) { return k.subtractValueFull(150) ? 1.0 : 0.0; }, 0, 100, 0, 0},
        {"subtract full of everything", 100, [](Kresource& k) { return k.subtractValueFull(100) ? 1.0 : 0.0; }, 1, 0,
         100, 0},
        {"harvest", 5, [](Kresource& k) { return k.harvestValue(7); }, 7, 12, 0, 7},
        {"harvest of nothing", 5, [](Kresource& k) { return k.harvestValue(0); }, 0, 5, 0, 0},
        {"harvest of a negative amount", 5, [](Kresource& k) { return k.harvestValue(-3); }, -3, 5, 0, 0},
        {"direct change clamps at 0 and counts nothing", 5, [](Kresource& k) { return k.addValueDirect(-9); }, -9,
         0, 0, 0},
        {"direct change of not a number", 5, [](Kresource& k) { return k.addValueDirect(std::nan("")); }, 0, 5, 0,
         0},
        {"set to not a number", 5, [](Kresource& k) { k.setValue(std::nan("")); return 0.0; }, 0, 0, 0, 0},
        {"set negative", 5, [](Kresource& k) { k.setValue(-4); return 0.0; }, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        Kresource& stone = Kresource::Stone;
        stone.setValue(c.start);
        // A reset keeps the total used, so only what this case adds is compared.
        const double usedBefore = stone.getValueTotalUsed();
        EXPECT_EQ(c.op(stone), c.expectedResult);
        EXPECT_EQ(stone.getValue(), c.expectedValue);
        EXPECT_EQ(stone.getValueTotalUsed() - usedBefore, c.expectedUsed);
        EXPECT_EQ(stone.getValueTotalHarvested(), c.expectedHarvested);
    }
}

// A cost raises the event too, but with 0 as its value. The empty harvest comes first, so its
// silence is checked before other events fill the list.
TEST_F(KresourceTest, EveryChangeRaisesChangeAndAHarvestCarriesItsAmount) {
    std::vector<double> valueAdd;
    plat::ScopedListener sub(Kresource::Stone.events(), "change",
                             [&](const plat::Event& e) { valueAdd.push_back(eventData(e).value); });
    Kresource::Stone.harvestValue(0);
    EXPECT_TRUE(valueAdd.empty()) << "a harvest of nothing raises nothing";
    Kresource::Stone.harvestValue(4);
    Kresource::Stone.subtractValue(1);
    EXPECT_EQ(valueAdd, (std::vector<double>{4, 0}));
}

// Paying exactly what is held counts as paid in full, and reaching 0 sets off the notice. The
// count stays 1 because notices() still holds that first one.
TEST_F(KresourceTest, RunningOutOfCoinIsAnnouncedOutsideEvents) {
    coin().setValue(100);
    EXPECT_TRUE(coin().subtractValueFull(100));
    EXPECT_EQ(notices(), std::vector<std::string>{LS("resource.out_of_coin")});
    Kresource::Stone.setValue(1);
    Kresource::Stone.subtractValue(1);
    EXPECT_EQ(notices().size(), 1U) << "only Coin announces";
}

// Two kinds of broken amount are told apart. Infinity plus 1 is still infinity and leaves saving
// open. Infinity minus infinity is not a number, and the harvest that meets it locks saving and
// tells the player.
TEST_F(KresourceTest, AHarvestThatLeavesNotANumberLocksSaving) {
    const double inf = std::numeric_limits<double>::infinity();
    Kresource::Stone.setValue(inf);
    Kresource::Stone.harvestValue(1);
    EXPECT_FALSE(SaveHelper::fSaveLocked()) << "an overflow to infinity is saved as the largest number";
    Kresource::Stone.addValueDirect(-inf);
    ASSERT_TRUE(std::isnan(Kresource::Stone.getValue()));
    Kresource::Stone.harvestValue(1);
    EXPECT_EQ(SaveHelper::rgSaveLock(), std::vector<std::string>{"error_overflow"});
    ASSERT_EQ(told->messages.size(), 1U);
    EXPECT_EQ(told->messages[0].rfind("Your " + Kresource::Stone.getNameDisplay() + " has overflowed", 0), 0U);
    SaveHelper::removeSaveLock("error_overflow");
    EXPECT_TRUE(SaveHelper::fSaveLocked()) << "the overflow lock stays for the run";
}

// One coin pays for worker 0 only. A removal shifts the later workers down while the pass moves on
// by index, so a single worker leaves per tick and the count runs 3, 2, 1, 0. Each one that leaves
// frees its place in the population.
TEST_F(KresourceTest, UnpaidPlainWorkersLeaveSilentlyOnePassAtATime) {
    fund(1, 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Kresource::Stone.addWorker(true));
    coin().setValue(1);
    tick();
    // Worker 0 is paid; worker 1 is cut out and worker 2 slides into its place, missing this pass.
    EXPECT_EQ(Kresource::Stone.getCWorker(), 2U);
    EXPECT_EQ(Kresource::Stone.getValue(), 2);
    tick();
    EXPECT_EQ(Kresource::Stone.getCWorker(), 1U);
    tick();
    EXPECT_EQ(Kresource::Stone.getCWorker(), 0U);
    EXPECT_EQ(population().getValueUsed(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{LS("resource.out_of_coin")}) << "no removal notice";
}

// The ticked run is the reference, and a new game with the same start is then caught up in one
// call. Stone, coin and experience must match exactly, so a change to what a tick pays or yields
// has to be matched in updateSinceSave.
TEST_F(KresourceTest, OfflineCatchUpOfAPlainResourceMatchesTheTicks) {
    for (int seconds : {1, 7, 3600}) {
        SCOPED_TRACE(seconds);
        // A failed ASSERT_TRUE leaves only this lambda, not the test. The large stock of coin
        // keeps workers from leaving unpaid in either run.
        auto run = [&](bool fOnline) {
            newGame();
            fund(1e9, 10);
            ASSERT_TRUE(Kresource::Stone.addWorker());
            ASSERT_TRUE(Kresource::Stone.addWorker());
            if (fOnline) {
                tick(seconds);
            } else {
                Kresource::Stone.updateSinceSave(seconds, seconds);
            }
        };
        run(true);
        const double stone = Kresource::Stone.getValue();
        const double coinLeft = coin().getValue();
        const double xp = Kresource::Experience.getValue();
        run(false);
        EXPECT_EQ(Kresource::Stone.getValue(), stone);
        EXPECT_EQ(coin().getValue(), coinLeft);
        EXPECT_EQ(Kresource::Experience.getValue(), xp);
        EXPECT_EQ(Kresource::Stone.valuePrev(), 0);
    }
}

TEST_F(KresourceTest, OfflineCatchUpAddsAWelcomeBackRowOnlyWhenTheAmountChanged) {
    fund(1000, 10);
    ASSERT_TRUE(Kresource::Stone.addWorker());
    Kresource::Coal.updateSinceSave(100, 100);
    Kresource::Stone.updateSinceSave(100, 100);
    EXPECT_EQ(told->returnRows, std::vector<const Workable*>{&Kresource::Stone});
}

// Held 200, harvested 250 and used 50 all differ, so swapped keys would show. The text is compared
// whole, which also fixes the key order and the number format: amounts have a decimal point, the
// worker count has none. The workers' key ends in a space.
TEST_F(KresourceTest, RecordRoundTrips) {
    fund(1000, 10);
    Kresource::Stone.harvestValue(250);
    Kresource::Stone.subtractValue(50);
    ASSERT_TRUE(Kresource::Stone.addWorker());
    ASSERT_TRUE(Kresource::Stone.addWorker());
    const SaveObject record = Kresource::Stone.getObjectSave();
    EXPECT_EQ(record.dump(),
              R"({"value":200.0,"valueTotalHarvested":250.0,"valueTotalUsed":50.0,"fMystery":false,"Miner ":2})");

    newGame();
    // A new game has no population, and loading takes only as many workers as the population
    // holds, so it must be raised before the load.
    population().addValueTotal(10);
    ASSERT_TRUE(Kresource::Stone.loadFromSection(record));
    EXPECT_EQ(Kresource::Stone.getValue(), 200);
    EXPECT_EQ(Kresource::Stone.getValueTotalHarvested(), 250);
    EXPECT_EQ(Kresource::Stone.getValueTotalUsed(), 50);
    EXPECT_FALSE(Kresource::Stone.fMystery());
    EXPECT_EQ(Kresource::Stone.getCWorker(), 2U);
    EXPECT_EQ(population().getValueUsed(), 2);
    EXPECT_EQ(Kresource::Stone.valueAtSave(), 200);
}

TEST_F(KresourceTest, RecordLoadRules) {
    population().addValueTotal(3);
    ASSERT_TRUE(Kresource::Stone.loadFromSection(SaveObject::parse(R"({"valueTotalUsed":null,"Miner ":5})")));
    EXPECT_EQ(Kresource::Stone.getValue(), Kresource::valueMissing) << "a missing amount is the largest number";
    EXPECT_EQ(Kresource::Stone.getValueTotalUsed(), Kresource::valueMissing);
    EXPECT_EQ(Kresource::Stone.getCWorker(), 3U) << "only as many workers as the population holds";
    EXPECT_FALSE(Kresource::Stone.fMystery()) << "a missing flag reads false";

    ASSERT_TRUE(KresourceRefined::Paper.loadFromSection(SaveObject::parse(R"({"value":3,"fHidden":true})")));
    EXPECT_FALSE(KresourceRefined::Paper.fHidden()) << "an amount above 0 shows the resource";
    // The load before this one left Paper shown, so the hidden state can only come from this
    // record: the flag counts when the amount is not above 0.
    ASSERT_TRUE(KresourceRefined::Paper.loadFromSection(SaveObject::parse(R"({"value":-3,"fHidden":true})")));
    EXPECT_TRUE(KresourceRefined::Paper.fHidden());
    EXPECT_EQ(KresourceRefined::Paper.getValue(), 0) << "a negative amount loads as 0";
}

// Each record carries one fault: the wrong outer shape, a value of the wrong type, or a worker
// count that is negative, fractional or 1e9. Such a count refuses the record, whereas 5 workers
// for a population of 3 are merely cut down.
TEST_F(KresourceTest, UnsoundRecordsAreRefusedWithALoadError) {
    const std::vector<const char*> records{
        R"([1,2])",
        R"({"value":"12"})",
        R"({"valueTotalHarvested":true})",
        R"({"fMystery":1})",
        R"({"Miner ":-1})",
        R"({"Miner ":2.5})",
        R"({"Miner ":"2"})",
        R"({"Miner ":1e9})",
    };
    for (const char* text : records) {
        SCOPED_TRACE(text);
        newGame();
        population().addValueTotal(10);
        Kresource::Stone.setValue(42);
        EXPECT_FALSE(Kresource::Stone.loadFromSection(SaveObject::parse(text)));
        EXPECT_EQ(Kresource::Stone.getValue(), 42) << "nothing of a refused record is taken";
        EXPECT_EQ(Kresource::Stone.getCWorker(), 0U);
        EXPECT_EQ(std::ranges::count(SaveHelper::rgSaveLock(), "loaderror2"), 1);
        EXPECT_TRUE(SaveHelper::fSaveLocked());
    }
}

// Lumber is saved as 7 and set to 9 before loading, so a 9 at the end shows it was left alone. A
// missing section does not make loadSections fail.
TEST_F(KresourceTest, SectionsRoundTripAndAMissingSectionKeepsState) {
    Kresource::Stone.setValue(5);
    KresourceSupply::Lumber.setValue(7);
    SaveObject save;
    Kresource::writeSections(save);
    EXPECT_FALSE(save.contains("None"));
    EXPECT_EQ(save.begin().key(), "Experience") << "sections follow the order of the kinds";
    save.erase("Lumber");
    newGame();
    KresourceSupply::Lumber.setValue(9);
    EXPECT_TRUE(Kresource::loadSections(save));
    EXPECT_EQ(Kresource::Stone.getValue(), 5);
    EXPECT_EQ(KresourceSupply::Lumber.getValue(), 9);
}

// The two sizes change whenever a kind is added or removed. Lookup goes by the stored name, which
// can differ from the identifier: InnCoin is found as Inn_Coins.
TEST_F(KresourceTest, RegistriesAndLookups) {
    EXPECT_EQ(Kresource::rgTotal().size(), 18U);
    EXPECT_EQ(Kresource::rg().size(), 15U);
    EXPECT_EQ(Kresource::fromName("Inn_Coins"), &KresourceConfined::InnCoin);
    EXPECT_EQ(Kresource::fromName("None"), nullptr);
    EXPECT_EQ(Kresource::rg().front(), &Kresource::Stone);
    EXPECT_TRUE(KresourceSupply::Lumber.fShowHarvestButton());
    EXPECT_FALSE(Kresource::Gold.fShowHarvestButton());
    EXPECT_EQ(Kresource::Gold.getSellMultiplier(), 1.5);
    EXPECT_EQ(KresourceRefined::Oil.getSellMultiplier(), 2);
    EXPECT_FALSE(KresourceSupply::Lumber.fMystery());
    EXPECT_TRUE(Kresource::Coal.fMystery());
}

// The fixed seed repeats the same draws on every run. With 15 equally likely kinds, a locked one
// that could be drawn would be missed 300 times with a chance of (14/15)^300, about one in a
// billion.
TEST_F(KresourceTest, RandomSkipsLockedResources) {
    Rndm::shared().setSeed(12345);
    for (int i = 0; i < 300; ++i) {
        Kresource* k = Kresource::random();
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->fUnlocked()) << k->getName();
        EXPECT_NE(k, &Kresource::Iron);
        EXPECT_NE(k, &Kresource::Gold);
    }
    Kability::IronFind.unlock();
    EXPECT_TRUE(Kresource::Iron.fUnlocked());
    EXPECT_TRUE(Kresource::Clay.fUnlocked());
    EXPECT_FALSE(Kresource::Marble.fUnlocked());
}

// reset(true) is the complete reset and reset(false) the partial one. The complete one also brings
// the mystery back.
TEST_F(KresourceTest, ResetsKeepWhatTheyShould) {
    Kresource::Stone.harvestValue(10);
    Kresource::Stone.subtractValue(4);
    Kresource::Experience.harvestValue(50);
    Kresource::Stone.reset(true);
    EXPECT_EQ(Kresource::Stone.getValue(), 0);
    EXPECT_EQ(Kresource::Stone.getValueTotalHarvested(), 0);
    EXPECT_EQ(Kresource::Stone.getValueTotalUsed(), 4) << "a complete reset keeps the total used";
    EXPECT_TRUE(Kresource::Stone.fMystery());
    Kresource::Experience.reset(false);
    EXPECT_EQ(Kresource::Experience.getValue(), 50) << "a partial reset keeps the experience";
    // Has to be set before the partial reset, which starts Stone at 500000 when the highest level
    // reached is 1.
    Player::inst().cHighestNGP = 1;
    Kresource::Stone.reset(false);
    EXPECT_EQ(Kresource::Stone.getValue(), 500000);
}

// The tolerance of 0.005 accepts both the rounded 66.67 and the exact two thirds of 100, which
// lies 0.0033 away. A pair without a ratio throws instead of returning a number.
TEST_F(KresourceTest, ClayRatios) {
    EXPECT_NEAR(Kresource::getValueMultiplied(Kresource::Coal, Kresource::Stone, 100), 66.67, 0.005);
    EXPECT_EQ(Kresource::getValueMultiplied(Kresource::Gold, KresourceSupply::Lumber, 10), 80);
    EXPECT_EQ(Kresource::getRatio(KresourceConfined::Wool, Kresource::Clay), 0.5);
    EXPECT_THROW(Kresource::getRatio(KresourceRefined::Paper, Kresource::Clay), std::invalid_argument);
}

// Harvesting, unlike setting, also fills the harvested total, so both of Stone's numbers start at
// 3000 and must shrink to 3.
TEST_F(KresourceTest, DivisionForNewGamePlus) {
    Kresource::Stone.harvestValue(3000);
    KresourceConfined::ShipStamina.setValue(3000);
    Kresource::Stone.divideValue(1000);
    KresourceConfined::ShipStamina.divideValue(1000);
    EXPECT_EQ(Kresource::Stone.getValue(), 3);
    EXPECT_EQ(Kresource::Stone.getValueTotalHarvested(), 3);
    EXPECT_EQ(KresourceConfined::ShipStamina.getValue(), 3000);
}

}  // namespace

namespace {

class KresourceFirstGainTest : public EconomyTest {};

// Which kinds have an explanation, and whether it can show yet, is the UI's to decide.
TEST_F(KresourceFirstGainTest, TheFirstGainAsksForTheExplanationOnce) {
    const std::vector<Kresource*> kinds{&Kresource::Coal, &KresourceRefined::Oil, &Kresource::Clay,
                                        &Kresource::Iron, &Kresource::Gold,       &Kresource::Marble,
                                        &Kresource::Stone, &KresourceRefined::Cloth};
    for (Kresource* kresource : kinds) {
        SCOPED_TRACE(kresource->getName());
        // No new game separates the kinds, so the list is cleared and the complete reset restores
        // the mystery before each one.
        told->resourcesExplained.clear();
        kresource->reset(true);
        ASSERT_TRUE(kresource->fMystery());
        kresource->harvestValue(5);
        kresource->harvestValue(5);
        EXPECT_FALSE(kresource->fMystery());
        EXPECT_EQ(told->resourcesExplained, std::vector<const Kresource*>{kresource}) << "once, at the first gain";
    }
}

TEST_F(KresourceFirstGainTest, QuietGainsClearTheMysteryWithoutTheExplanation) {
    struct Case {
        const char* name;
        std::function<void(Kresource&)> gain;
        bool fAsksAtTheNextHarvest;
    };
    const std::vector<Case> cases{
        {"a direct gain that asks for none", [](Kresource& k) { k.addValueDirect(5, false); }, false},
        {"a gain of nothing keeps the mystery", [](Kresource& k) { k.harvestValue(0); }, true},
        {"a loss keeps the mystery", [](Kresource& k) { k.addValueDirect(-5); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        // Runs twice to show that a repeat is as quiet as the first time. The direct gain has used
        // up the mystery by then, so the harvest below asks for nothing; the empty gain and the
        // loss leave it for that harvest to clear.
        c.gain(Kresource::Coal);
        c.gain(Kresource::Coal);
        EXPECT_TRUE(told->resourcesExplained.empty());
        Kresource::Coal.harvestValue(5);
        EXPECT_EQ(told->resourcesExplained.size(), c.fAsksAtTheNextHarvest ? 1u : 0u);
    }
}

}  // namespace
