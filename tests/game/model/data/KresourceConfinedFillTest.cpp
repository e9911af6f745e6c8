/*
 * Checks the two gradual fills of a confined pool. regenerateResourceFull() fixes the size of a
 * step at the start, takes the first of 51 steps at once and leaves 50 for the next tick;
 * regenerateResourceAdd() does the same with 50 equal parts of an amount. Neither lifts the pool
 * past its maximum. The pool also refills by itself on a tick, so most tests call pauseRegen()
 * before the fill to see the stone's steps alone.
 */
#include "EconomyFixture.h"

#include <cmath>
#include <limits>

#include "helpers/DelayedSeconds.h"

namespace {

class KresourceConfinedFillTest : public EconomyTest {};

KresourceConfined& wool() { return KresourceConfined::Wool; }
KresourceConfined& ship() { return KresourceConfined::ShipStamina; }

TEST_F(KresourceConfinedFillTest, SheepStoneFillsThePoolWithinOneTick) {
    struct Case {
        const char* name;
        double maximum;
        double rate;
        double pool;
        double afterFirstStep;
        double afterTick;
    };
    // The pool's own refill is held back, so only the stone's steps move the pool.
    const std::vector<Case> cases{
        {"empty sheep: a step is 2 % of the missing", 1000, 1000.0 / 600, 0, 20, 1000},
        {"half full", 500, 0.1, 250, 255, 500},
        {"nearly full: a step is one second of refill", 500, 0.1, 499.95, 500, 500},
        {"no refill at all still fills", 500, 0, 100, 108, 500},
        {"no maximum: nothing to fill", 0, 0.22, 0, 0, 0},
        {"above the maximum: not lowered", 500, 0.1, 600, 600, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        ship().setValueCanHarvestTotal(c.maximum);
        ship().setRegen(c.rate);
        ship().setValueCanHarvest(c.pool);
        ship().pauseRegen();
        ship().regenerateResourceFull();
        // A step is the larger of 2 % of what is missing and one second of refill, cut at the
        // maximum: from 250 of 500 it is 250 / 50 = 5, while from 499.95 the refill of 0.1 beats
        // 0.001.
        EXPECT_NEAR(ship().getValueCanHarvest(), c.afterFirstStep, 1e-9);
        EXPECT_EQ(ship().cRegenFullStep(), 1);
        tick();
        EXPECT_NEAR(ship().getValueCanHarvest(), c.afterTick, 1e-9);
        // With a maximum of 0, a share worked out by dividing by it would show up here.
        EXPECT_FALSE(std::isnan(ship().getValueCanHarvest()));
        EXPECT_EQ(ship().cRegenFullStep(), 0) << "all 51 steps have run";
        // Further ticks must not find a call left over from the fill.
        tick(3);
        EXPECT_EQ(DelayedSeconds::cPending(), 0u);
    }
}

TEST_F(KresourceConfinedFillTest, SheepStoneOnEmptyWoolTakesFiftyOneStepsWhileTheRefillRuns) {
    wool().addValueCanHarvestTotal(1000);
    wool().setValueCanHarvest(0);
    int cChange = 0;
    plat::ScopedListener sub(wool().events(), KresourceConfined::stEventHarvestChange,
                             [&](const plat::Event&) { ++cChange; });
    // The first 20 come at once. The tick's refill then brings the pool to 21.67, which leaves
    // 978.33, or 48.9 steps of 20.
    wool().regenerateResourceFull();
    EXPECT_EQ(cChange, 1);
    tick();
    EXPECT_EQ(wool().getValueCanHarvest(), 1000);
    // The tick's own refill of 1000 / 600 comes first, so the 49th of the 50 steps that follow
    // reaches the maximum and the last changes nothing.
    EXPECT_EQ(cChange, 1 + 1 + 49);
}

TEST_F(KresourceConfinedFillTest, ASecondSheepStoneDuringAFillChangesNothing) {
    wool().addValueCanHarvestTotal(1000);
    wool().setValueCanHarvest(0);
    wool().pauseRegen();
    wool().regenerateResourceFull();
    // Ignored while the first fill runs: the pool stays at 20, not 40, and no second call is
    // queued.
    wool().regenerateResourceFull();
    EXPECT_EQ(wool().getValueCanHarvest(), 20);
    EXPECT_EQ(DelayedSeconds::cPending(), 1u);
    tick();
    EXPECT_EQ(wool().getValueCanHarvest(), 1000);
    // Once it has ended a new fill starts again.
    wool().setValueCanHarvest(500);
    wool().regenerateResourceFull();
    EXPECT_EQ(wool().getValueCanHarvest(), 510);
}

TEST_F(KresourceConfinedFillTest, AResetDropsTheStepsStillToCome) {
    struct Case {
        const char* name;
        bool fFull;
    };
    for (const auto& c : std::vector<Case>{{"sheep stone", true}, {"stamina stone", false}}) {
        SCOPED_TRACE(c.name);
        newGame();
        ship().setValueCanHarvest(0);
        ship().pauseRegen();
        if (c.fFull) {
            ship().regenerateResourceFull();
        } else {
            ship().regenerateResourceAdd(400);
        }
        ship().reset(true);
        EXPECT_EQ(ship().cRegenFullStep(), 0);
        // Emptied and held again, so that a step surviving the reset would be the only thing to
        // move the pool.
        ship().setValueCanHarvest(0);
        ship().pauseRegen();
        tick();
        EXPECT_EQ(ship().getValueCanHarvest(), 0);
        // A fill can start at once after the reset.
        ship().regenerateResourceFull();
        EXPECT_EQ(ship().getValueCanHarvest(), 10);
    }
}

TEST_F(KresourceConfinedFillTest, StaminaStoneAddsAtMostWhatIsMissingInFiftyParts) {
    struct Case {
        const char* name;
        double pool;
        double amount;
        double afterFirstPart;
        double afterTick;
        int cChange;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The amount is first cut to what is missing, then split: 200 with 100 missing gives parts of
    // 2. A negative amount, NaN or 0 moves nothing and raises no change event.
    const std::vector<Case> cases{
        {"room for all of it", 100, 200, 104, 300, 50},
        {"limited to what is missing", 400, 200, 402, 500, 50},
        {"full pool", 500, 50, 500, 500, 0},
        {"above the maximum: not lowered", 600, 50, 600, 600, 0},
        {"negative amount", 100, -50, 100, 100, 0},
        {"not a number", 100, nan, 100, 100, 0},
        {"nothing", 100, 0, 100, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        ship().setValueCanHarvest(c.pool);
        ship().pauseRegen();
        int cChange = 0;
        // Subscribed after the pool is set up, so only the parts are counted.
        plat::ScopedListener sub(ship().events(), KresourceConfined::stEventHarvestChange,
                                 [&](const plat::Event&) { ++cChange; });
        ship().regenerateResourceAdd(c.amount);
        EXPECT_NEAR(ship().getValueCanHarvest(), c.afterFirstPart, 1e-9);
        tick();
        EXPECT_NEAR(ship().getValueCanHarvest(), c.afterTick, 1e-9);
        EXPECT_EQ(cChange, c.cChange);
    }
}

TEST_F(KresourceConfinedFillTest, StaminaStonePartsNeverPassAMaximumLoweredMeanwhile) {
    ship().setValueCanHarvest(100);
    ship().pauseRegen();
    ship().regenerateResourceAdd(300);
    // The parts are 300 / 50 = 6 each and the pool is at 106, so the remaining 49 would reach 400;
    // the maximum must be looked at again while the fill runs.
    ship().setValueCanHarvestTotal(200);
    tick();
    EXPECT_EQ(ship().getValueCanHarvest(), 200);
}

TEST_F(KresourceConfinedFillTest, TwoStaminaStonesInARowBothCount) {
    ship().setValueCanHarvest(100);
    ship().pauseRegen();
    ship().regenerateResourceAdd(100);
    // Unlike a second full fill, this one runs beside the first: both give their first part of 2
    // at once, hence 104.
    ship().regenerateResourceAdd(100);
    EXPECT_NEAR(ship().getValueCanHarvest(), 104, 1e-9);
    tick();
    EXPECT_NEAR(ship().getValueCanHarvest(), 300, 1e-9);
}

}  // namespace
