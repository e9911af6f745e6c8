/*
 * Checks how resources change second by second and over time away: confined pools that refill and
 * are harvested, Lumber with its supply cap, refined goods made from a source and Coal, and a
 * resource that grows by itself. tick() plays the online path. The offline path is
 * updateSinceSave(), which may go past a maximum or cap, followed by readjustOverSupply(), which
 * brings the amount back; the second call has to come after the first. Two tests run both paths
 * from the same start and compare the results. The resources are shared objects, so newGame()
 * separates such runs.
 */
#include "EconomyFixture.h"

#include <cmath>

#include "app/LangH.h"
#include "data/KresourceRegen.h"
#include "data/building/Building.h"
#include "building/TestKinds.h"

namespace {

class KresourcePoolsTest : public EconomyTest {};

KresourceConfined& poolWool() { return KresourceConfined::Wool; }
KresourceSupply& lumber() { return KresourceSupply::Lumber; }

TEST_F(KresourcePoolsTest, RefillRates) {
    struct Case {
        KresourceConfined* pool;
        double maximum;
        double ratePerSecond;
    };
    // Wool's rate follows its maximum, as a fill from empty takes 600 s whatever the size: 1000
    // gives 1.67 a second and 4000 gives 6.67.
    const std::vector<Case> cases{
        {&KresourceConfined::Wool, 1000, 1000.0 / 600},   {&KresourceConfined::Wool, 4000, 4000.0 / 600},
        {&KresourceConfined::InnCoin, 21600, 1},          {&KresourceConfined::Stamina, 1500, 0.1},
        {&KresourceConfined::CasinoStamina, 300, 0.01},   {&KresourceConfined::ShipStamina, 500, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pool->getName() + " " + std::to_string(c.maximum));
        newGame();
        KresourceConfined& pool = *c.pool;
        // Only a pool that starts a new game with a maximum of 0 is given one here; adding to a
        // pool that has one already would lift it above the value in the table.
        if (pool.getValueCanHarvestTotal() == 0) pool.addValueCanHarvestTotal(c.maximum);
        EXPECT_EQ(pool.getValueCanHarvestTotal(), c.maximum);
        EXPECT_DOUBLE_EQ(pool.dRegen(), c.ratePerSecond);
        pool.setValueCanHarvest(0);
        tick(10);
        EXPECT_NEAR(pool.getValueCanHarvest(), 10 * c.ratePerSecond, 1e-9);
        // The slowest case, 300 at 0.01 a second, needs 30000 s from empty, so this span is long
        // enough for each pool.
        tick(100000);
        EXPECT_EQ(pool.getValueCanHarvest(), c.maximum) << "the refill stops at the maximum";
    }
}

TEST_F(KresourcePoolsTest, FirstMaximumFillsThePoolLaterOnesDoNot) {
    poolWool().addValueCanHarvestTotal(500);
    EXPECT_EQ(poolWool().getValueCanHarvest(), 500);
    // Raises the maximum from 500 to 1000 but brings no Wool with it, so the pool is left half
    // full. At 1000 / 600 a second the missing 500 take 300 s, and the 500 already there stand for
    // the other 300.
    poolWool().addValueCanHarvestTotal(500);
    EXPECT_EQ(poolWool().getValueCanHarvest(), 500);
    EXPECT_EQ(poolWool().getValueCanHarvestTotal(), 1000);
    EXPECT_DOUBLE_EQ(poolWool().getSecondsResourceRegen() + 500 / poolWool().dRegen(), 600) << "10 minutes from empty";
}

TEST_F(KresourcePoolsTest, AClickHoldsTheRefillForATick) {
    poolWool().addValueCanHarvestTotal(600);
    poolWool().setValueCanHarvest(0);
    // Skips the refill of one tick only: at 600 / 600 = 1 a second the pool is still 0 after the
    // first tick and 1 after the second.
    poolWool().disableRegenTimer();
    tick();
    EXPECT_EQ(poolWool().getValueCanHarvest(), 0);
    tick();
    EXPECT_EQ(poolWool().getValueCanHarvest(), 1);
}

TEST_F(KresourcePoolsTest, AClickJustBeforeANewGameHoldsNoTickOfIt) {
    poolWool().addValueCanHarvestTotal(600);
    poolWool().disableRegenTimer();
    // The hold set by the click must end with the old game; if it were carried over, the first
    // tick below would leave the pool at 0.
    newGame();
    poolWool().addValueCanHarvestTotal(600);
    poolWool().setValueCanHarvest(0);
    tick();
    EXPECT_EQ(poolWool().getValueCanHarvest(), 1) << "the new game's first tick refills";
}

TEST_F(KresourcePoolsTest, PoolWorkerTicks) {
    struct Case {
        const char* name;
        double coin;
        double pool;
        int cTick;
        double expectedWool;
        std::size_t expectedWorkers;
        double expectedCoin;
    };
    // The pool's refill is 0 here: a maximum of 0 leaves the derived rate at 0.
    const std::vector<Case> cases{
        {"paid and the pool holds", 100, 10, 3, 6, 1, 97},
        {"pool runs dry: the coin of that second stays spent", 100, 5, 3, 4, 0, 97},
        {"short of coin", 1, 10, 2, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        fund(100, 5);
        poolWool().setRegen(0);
        poolWool().setValueCanHarvest(c.pool);
        ASSERT_TRUE(poolWool().addWorker());
        coin().setValue(c.coin);
        tick(c.cTick);
        EXPECT_EQ(poolWool().getValue(), c.expectedWool);
        EXPECT_EQ(poolWool().getCWorker(), c.expectedWorkers);
        EXPECT_EQ(coin().getValue(), c.expectedCoin);
    }
}

TEST_F(KresourcePoolsTest, APoolBelowOneWorkerSecondRefusesWorkers) {
    fund(100, 5);
    // One worker takes 2 a second, so 1.5 does not cover even the first second and the hire is
    // refused with a notice.
    poolWool().setValueCanHarvest(1.5);
    EXPECT_FALSE(poolWool().addWorker());
    EXPECT_EQ(notices(), std::vector<std::string>{LS("resource.confined.not_enough")});
}

TEST_F(KresourcePoolsTest, OfflinePoolMatchesTheTicksWhileThePoolLasts) {
    auto run = [&](bool fOnline, int seconds) {
        newGame();
        fund(1e6, 5);
        // A refill that never reaches the maximum, so the ticks are never cut by it.
        poolWool().addValueCanHarvestTotal(1000);
        poolWool().setValueCanHarvestTotal(1e9);
        // Two workers take 4 a second, at most 12000 in the longest run of 3000 s, so the pool
        // cannot run dry and the two paths stay comparable.
        poolWool().setValueCanHarvest(50000);
        ASSERT_TRUE(poolWool().addWorker());
        ASSERT_TRUE(poolWool().addWorker());
        if (fOnline) {
            tick(seconds);
        } else {
            poolWool().updateSinceSave(seconds, seconds);
            poolWool().readjustOverSupply();
        }
    };
    for (int seconds : {1, 60, 3000}) {
        SCOPED_TRACE(seconds);
        run(true, seconds);
        const double woolOnline = poolWool().getValue();
        const double poolOnline = poolWool().getValueCanHarvest();
        const double coinOnline = coin().getValue();
        run(false, seconds);
        EXPECT_EQ(poolWool().getValue(), woolOnline);
        // Compared with a tolerance because the ticks add a fractional refill thousands of times,
        // which rounds differently from one multiplication. Wool and Coin move in whole numbers
        // and must match exactly.
        EXPECT_NEAR(poolWool().getValueCanHarvest(), poolOnline, 1e-6);
        EXPECT_EQ(coin().getValue(), coinOnline);
    }
}

TEST_F(KresourcePoolsTest, OfflinePoolGivesMoreThanItsMaximumAndEndsAtIt) {
    fund(1e9, 5);
    poolWool().addValueCanHarvestTotal(1000);
    poolWool().updateSinceSave(86400, 86400);
    poolWool().readjustOverSupply();
    EXPECT_EQ(poolWool().getValueCanHarvest(), 1000);

    // In a day the worker could take 2 * 86400 = 172800, but only the 1000 held and a refill of
    // 144000 are there, so it gets 145000 and the pool ends empty.
    ASSERT_TRUE(poolWool().addWorker());
    poolWool().updateSinceSave(86400, 86400);
    EXPECT_DOUBLE_EQ(poolWool().getValue(), 1000 + 86400 * 1000.0 / 600) << "the whole day's refill, past the maximum";
    poolWool().readjustOverSupply();
    EXPECT_EQ(poolWool().getValueCanHarvest(), 0);
}

TEST_F(KresourcePoolsTest, OfflinePoolThatRunsDryPaysForWhatWasHarvested) {
    fund(1e9, 5);
    poolWool().setRegen(0);
    poolWool().setValueCanHarvest(300);
    ASSERT_TRUE(poolWool().addWorker());
    // 1000 s of work would take 2000, but the pool holds 300 and does not refill. That is 150 s of
    // work at 1 Coin each, hence the pay of 150.
    poolWool().updateSinceSave(1000, 1000);
    EXPECT_EQ(poolWool().getValue(), 300);
    EXPECT_EQ(coin().getValue(), 1e9 - 150) << "half the worker's share was there, so half its pay";
    poolWool().updateSinceSave(10, 10);
    EXPECT_EQ(poolWool().getCWorker(), 0U) << "an empty pool sends its workers home";
    // Kept in a local so that begin() and end() belong to the same list.
    const auto shown = notices();
    EXPECT_NE(std::find(shown.begin(), shown.end(), LS("resource.confined.depleted", poolWool().getNameDisplay())),
              shown.end());
}

TEST_F(KresourcePoolsTest, OfflineWithoutWorkSecondsKeepsThePoolsWorkers) {
    fund(1e9, 5);
    poolWool().addValueCanHarvestTotal(1000);
    ASSERT_TRUE(poolWool().addWorker());
    // No seconds means no harvest, and that must not be taken for a pool that has run dry, which
    // would send the worker home with a notice as in the test above.
    poolWool().updateSinceSave(0, 0);
    EXPECT_EQ(poolWool().getCWorker(), 1U);
    EXPECT_TRUE(notices().empty());
}

TEST_F(KresourcePoolsTest, PoolRecordRoundTripsAndCasinoStaminaLoadsAt300) {
    poolWool().addValueCanHarvestTotal(1200);
    // Set below the maximum, so that a load which merely filled the pool would be noticed.
    poolWool().setValueCanHarvest(700);
    const SaveObject woolRecord = poolWool().getObjectSave();
    SaveObject casinoRecord = KresourceConfined::CasinoStamina.getObjectSave();
    casinoRecord["valueCanHarvestTotal"] = 9999;
    newGame();
    ASSERT_TRUE(poolWool().loadFromSection(woolRecord));
    EXPECT_EQ(poolWool().getValueCanHarvest(), 700);
    EXPECT_EQ(poolWool().getValueCanHarvestTotal(), 1200);
    EXPECT_DOUBLE_EQ(poolWool().dRegen(), 2) << "a pool with a full-refill time derives its rate";
    ASSERT_TRUE(KresourceConfined::CasinoStamina.loadFromSection(casinoRecord));
    EXPECT_EQ(KresourceConfined::CasinoStamina.getValueCanHarvestTotal(), 300);
    // A text where a number belongs refuses the record, and the 700 loaded before must stay.
    EXPECT_FALSE(poolWool().loadFromSection(SaveObject::parse(R"({"valueCanHarvest":"full"})")));
    EXPECT_EQ(poolWool().getValueCanHarvest(), 700);
}

TEST_F(KresourcePoolsTest, SapphireSpeedsUpTheSheep) {
    poolWool().addValueCanHarvestTotal(1800);
    // Collected after the maximum is set, so the rate has to be worked out again at once: the full
    // refill drops from 600 s to 180 s, and 1800 / 180 = 10.
    KartifactPower::Sapphire.setCollected();
    EXPECT_DOUBLE_EQ(poolWool().dRegen(), 10);
    poolWool().reset(true);
    poolWool().addValueCanHarvestTotal(1800);
    EXPECT_DOUBLE_EQ(poolWool().dRegen(), 3) << "a reset takes the artifact's shorter refill away";
}

// Lumber.

TEST_F(KresourcePoolsTest, LumberStopsAtItsSupply) {
    lumber().setValue(290);
    // The supply is 300, so of the 25 only 10 fit; the return value and the harvested total count
    // what went in, not what was asked for.
    EXPECT_EQ(lumber().harvestValue(25), 10);
    EXPECT_EQ(lumber().getValueTotalHarvested(), 10);
    EXPECT_EQ(notices(), std::vector<std::string>{LS("resource.supply.full", lumber().getNameDisplay())});
    // Drops the notice of the first harvest, so the check below sees only what the second one
    // raises.
    told->bottoms.clear();
    lumber().setValue(290);
    lumber().harvestValue(10);
    EXPECT_TRUE(notices().empty()) << "ending exactly at the cap is no overflow";
}

TEST_F(KresourcePoolsTest, LumberWorkerTicks) {
    struct Case {
        const char* name;
        double start;
        int cTick;
        double expectedLumber;
        std::size_t expectedWorkers;
        double expectedCoin;
        double expectedXP;
    };
    // A worker brings 2 Lumber for 1 Coin a second, with 1 Experience for each Lumber. From 299
    // only 1 fits, so the pay is 0.5 and the worker leaves in the same tick. From 298 the first
    // tick fits in full; the second finds no room, costs nothing and sends it home.
    const std::vector<Case> cases{
        {"one short of the cap: half the work, half the pay, and home", 299, 1, 300, 0, 99.5, 1},
        {"two short: full pay, then nothing and home", 298, 2, 300, 0, 99, 2},
        {"far from the cap", 0, 5, 10, 1, 95, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        fund(100, 5);
        lumber().setValue(c.start);
        ASSERT_TRUE(lumber().addWorker());
        tick(c.cTick);
        EXPECT_EQ(lumber().getValue(), c.expectedLumber);
        EXPECT_EQ(lumber().getCWorker(), c.expectedWorkers);
        EXPECT_EQ(coin().getValue(), c.expectedCoin);
        EXPECT_EQ(Kresource::Experience.getValue(), c.expectedXP);
    }
}

TEST_F(KresourcePoolsTest, LumberAtItsSupplyRefusesWorkers) {
    fund(100, 5);
    lumber().setValue(300);
    EXPECT_FALSE(lumber().addWorker());
    EXPECT_EQ(notices(), std::vector<std::string>{LS("resource.supply.max")});
}

TEST_F(KresourcePoolsTest, UnpaidLumberWorkersLeaveOneATickWithOneNotice) {
    // One Coin pays one of the three workers for one second, so the first tick brings 2 Lumber and
    // the second brings none.
    fund(1, 5);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(lumber().addWorker(true));
    tick();
    EXPECT_EQ(lumber().getCWorker(), 2U) << "worker 1 is unpaid: the last leaves and the pass ends";
    EXPECT_EQ(lumber().getValue(), 2);
    const std::string removed = LS("mine.worker_remove.simple", 1, Kworker::Miner.nameDisplay(), "Lumber");
    const auto shown = notices();
    // Two workers went unpaid in that tick, yet just one leaves and one notice is shown.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), removed), 1);
    tick();
    EXPECT_EQ(lumber().getCWorker(), 1U);
}

TEST_F(KresourcePoolsTest, OfflineLumberOverTheCapBecomesBuildProgress) {
    fund(1e9, 10);
    auto kindMore = makeTestKind({{&lumber(), 3000}});
    auto kindLess = makeTestKind({{&lumber(), 1000}});
    Building needsMore(*kindMore, 0, false);
    Building needsLess(*kindLess, 0, false);
    Building finished(*kindLess, 0, false);
    Player::inst().rgbuilding = {&needsMore, &needsLess, &finished};
    finished.finishBuild();
    ASSERT_TRUE(needsMore.addWorker(true, &Kworker::Builder.workerType()));
    ASSERT_TRUE(needsLess.addWorker(true, &Kworker::Builder.workerType()));
    ASSERT_TRUE(lumber().addWorker());
    // 1000 s at 2 a second. Offline work does not stop at the supply of 300, and the harvested
    // total is still 0 at this point.
    lumber().updateSinceSave(1000, 1000);
    EXPECT_EQ(lumber().getValue(), 2000) << "gathered uncapped";
    EXPECT_EQ(lumber().getValueTotalHarvested(), 0);
    // The 1700 above the supply go to the two buildings under construction in the ratio of their
    // needs, 3000 to 1000: 1275 and 425. The finished one gets nothing.
    lumber().readjustOverSupply();
    EXPECT_EQ(lumber().getValue(), 300);
    EXPECT_DOUBLE_EQ(needsMore.getValueLeftForResource(lumber()), 3000 - 1275);
    EXPECT_DOUBLE_EQ(needsLess.getValueLeftForResource(lumber()), 1000 - 425);
    EXPECT_EQ(finished.getValueLeftForResource(lumber()), 1000);
    // The list holds addresses of buildings local to this test, so it is emptied before they are
    // destroyed.
    Player::inst().rgbuilding.clear();
}

TEST_F(KresourcePoolsTest, AnAmountSavedAboveTheSupplySurvivesTheOfflineCap) {
    fund(1e9, 10);
    lumber().setValue(500);
    // The returned record is not needed; the save is made for its effect on the later cap, which
    // goes down to the saved 500 and not to the supply of 300.
    lumber().getObjectSave();
    // Lumber at or above its supply refuses an ordinary hire, hence the true. The 100 s then bring
    // 200, so the amount stands at 700 before the cap.
    ASSERT_TRUE(lumber().addWorker(true));
    lumber().updateSinceSave(100, 100);
    lumber().readjustOverSupply();
    EXPECT_EQ(lumber().getValue(), 500);
}

TEST_F(KresourcePoolsTest, OfflineLumberMatchesTheTicksBelowTheCap) {
    auto run = [&](bool fOnline) {
        newGame();
        fund(1e6, 5);
        // The 500 s bring 1000 Lumber, more than the usual supply of 300, so the cap is moved out
        // of the way of both paths.
        lumber().addValueSupply(1e9);
        ASSERT_TRUE(lumber().addWorker());
        if (fOnline) {
            tick(500);
        } else {
            lumber().updateSinceSave(500, 500);
            lumber().readjustOverSupply();
        }
    };
    run(true);
    const double online = lumber().getValue();
    const double coinOnline = coin().getValue();
    run(false);
    EXPECT_EQ(lumber().getValue(), online);
    EXPECT_EQ(coin().getValue(), coinOnline);
}

// Refined goods and regenerating resources.

TEST_F(KresourcePoolsTest, ARefinerTakesWhatIsLeftOfItsSourceAndCoal) {
    KresourceRefined& cloth = KresourceRefined::Cloth;
    fund(100, 5);
    // At 4 a second the 3 Wool do not cover the tick. The refiner still makes 4 Cloth, from 1 to
    // 5, and burns 4 Coal, while the Wool stops at 0 instead of going negative.
    miner().setDworkSec(4);
    poolWool().setValue(3);
    Kresource::Coal.setValue(10);
    cloth.setValue(1);
    ASSERT_TRUE(cloth.addWorker());
    tick();
    EXPECT_EQ(cloth.getValue(), 5);
    EXPECT_EQ(poolWool().getValue(), 0);
    EXPECT_EQ(Kresource::Coal.getValue(), 6);
    tick();
    EXPECT_EQ(cloth.getCWorker(), 0U) << "no Wool left";
    EXPECT_EQ(coin().getValue(), 98) << "the second's coin stays spent";
}

TEST_F(KresourcePoolsTest, UnpaidRefinersRefineNothingAndLeaveOneATickWithOneNotice) {
    KresourceRefined& cloth = KresourceRefined::Cloth;
    fund(1, 5);
    poolWool().setValue(100);
    Kresource::Coal.setValue(100);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(cloth.addWorker(true));
    tick();
    EXPECT_EQ(cloth.getCWorker(), 2U) << "refiner 1 is unpaid: the last leaves and the pass ends";
    EXPECT_EQ(cloth.getValue(), 2) << "only the paid refiner refines";
    EXPECT_EQ(poolWool().getValue(), 98);
    EXPECT_EQ(Kresource::Coal.getValue(), 98);
    const std::string removed = LS("mine.worker_remove.simple", 1, Kworker::Miner.nameDisplay(), "Cloth");
    const auto shown = notices();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), removed), 1);
    // The only Coin is spent, so from here a tick just sends one refiner home, 2 to 1 to 0, and
    // the goods stay as they are.
    tick();
    EXPECT_EQ(cloth.getCWorker(), 1U) << "no coin at all: another refiner goes home";
    EXPECT_EQ(cloth.getValue(), 2);
    EXPECT_EQ(poolWool().getValue(), 98) << "an unpaid refiner takes no source";
    EXPECT_EQ(Kresource::Coal.getValue(), 98) << "an unpaid refiner burns no Coal";
    tick();
    EXPECT_EQ(cloth.getCWorker(), 0U);
    EXPECT_EQ(population().getValueUsed(), 0) << "the refiners' population is free again";
}

TEST_F(KresourcePoolsTest, RefinersStopWithoutCoalAndOilBurnsCoalTwice) {
    fund(100, 5);
    Kresource::Gold.setValue(100);
    KresourceRefined::Coin.setValue(100);
    ASSERT_TRUE(KresourceRefined::Oil.addWorker(true));
    Kresource::Coal.setValue(10);
    tick();
    EXPECT_EQ(KresourceRefined::Oil.getValue(), 2);
    // 4 Coal for 2 Oil, where Cloth burns one Coal for each piece made.
    EXPECT_EQ(Kresource::Coal.getValue(), 6);
    Kresource::Coal.setValue(0);
    tick();
    EXPECT_EQ(KresourceRefined::Oil.getCWorker(), 0U);
}

TEST_F(KresourcePoolsTest, RefinedJobLengthAndOfflineCatchUp) {
    fund(1e6, 5);
    Kresource::Gold.setValue(100);
    KresourceRefined::Cloth.setValue(1);
    poolWool().setValue(100);
    ASSERT_TRUE(KresourceRefined::Cloth.addWorker(true));
    // The 100 Wool last 50 s at 2 a second, which is below the limit of 1000 but above the limit
    // of 20 asked for next.
    EXPECT_EQ(KresourceRefined::Cloth.getSecondsJobLasts(1000), 50);
    EXPECT_EQ(KresourceRefined::Cloth.getSecondsJobLasts(20), 20);
    // The catch-up is not cut at those 50 s: the whole 100 s count, giving 1 + 200 Cloth for 100
    // Coin.
    KresourceRefined::Cloth.updateSinceSave(100, 100);
    EXPECT_EQ(KresourceRefined::Cloth.getValue(), 201);
    EXPECT_EQ(poolWool().getValue(), 100) << "offline refining takes nothing from the source";
    EXPECT_EQ(coin().getValue(), 1e6 - 100);
}

TEST_F(KresourcePoolsTest, PaperIsForWorkersOnly) {
    EXPECT_TRUE(KresourceRefined::Paper.fWorkerOnly());
    EXPECT_EQ(KresourceRefined::Paper.getKresourceRefinedFrom(), &lumber());
    // Refining by hand is answered with a notice and makes no Paper.
    KresourceRefined::Paper.onTryRefine();
    EXPECT_EQ(notices(), std::vector<std::string>{LS("resource.paper.no_touch")});
    EXPECT_EQ(KresourceRefined::Paper.getValue(), 0);
}

TEST_F(KresourcePoolsTest, ARegeneratingResourceGrowsQuietly) {
    // The flag is static, so it is raised for this one construction and lowered at once; otherwise
    // later objects would see it too.
    Kspecialevent::fOverrideInit = true;
    KresourceRegen snow("Snowfall", "resource.snowfall");
    Kspecialevent::fOverrideInit = false;
    snow.addRegen(3);
    int cChange = 0;
    plat::ScopedListener sub(snow.events(), "change", [&](const plat::Event&) { ++cChange; });
    tick(4);
    EXPECT_EQ(snow.getValue(), 12);
    EXPECT_EQ(cChange, 0);
    const SaveObject record = snow.getObjectSave();
    EXPECT_EQ(record["dRegen"], 3);
    // Moves the rate to 4, so the load has to put the saved 3 back in its place, neither keeping
    // the 4 nor adding to it.
    snow.addRegen(1);
    ASSERT_TRUE(snow.loadFromSection(record));
    EXPECT_EQ(snow.getRegen(), 3);
}

}  // namespace
