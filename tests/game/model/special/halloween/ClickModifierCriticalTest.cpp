/*
 * Exercises the critical-tap modifier, first alone with a resource the test controls and then
 * inside a started event. A random roll yields a target, a hit on it leaves a critical pending at
 * a point, and the next manual tap takes its multiplier and popup from that. Each simulated tap is
 * a before() call followed by after(), and by the end of that pair the critical is spent. Upgrades
 * change the odds, the multiplier and the lifetime, so the tests buy levels and then read these
 * values back from the same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "HalloweenWorld.h"
#include "ModifierLadderWorld.h"
#include "MonsterTestEvent.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/ClickModifierCritical.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"

namespace {

class ClickModifierCriticalTest : public ModifierLadderWorld<ClickModifierCritical> {
protected:
    ClickModifierCriticalTest() : ModifierLadderWorld(&HalloweenResources::kresourceBones) {}
    // This is a reference, not a copy, so levels bought through upgrade() show up in critical at
    // once.
    ClickModifierCritical& critical = clickmod;
};

TEST_F(ClickModifierCriticalTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    // After the listed values come the number of purchases to the maximum and the value reached
    // there. Steps round up: 12 * 1.2 = 14.4 gives 15, and the last Dead Eye step, 84 * 1.2 =
    // 100.8, gives 101. Steady Aim rounds up in hundredths, so 1.11 * 1.1 = 1.221 gives 1.23.
    const LadderCase<ClickModifierCritical> cases[] = {
        {0, "Dead Eye", "Increase Odds of Critical by 20%", [](const auto& c) { return c.chance() * 100; },
         {10, 12, 15, 18, 22, 27, 33, 40, 48, 58, 70, 84, 101}, 12, 101, {"10%", "12%", "15%", "18%"}},
        {1, "Hollow Point", "Increase Crit Multiplier by 20%", [](const auto& c) { return c.multiplierCritical(); },
         {10, 12, 15, 18, 22, 27, 33, 40, 48, 58, 70, 84, 101, 122}, 38, 11'862, {"10x", "12x", "15x", "18x"}},
        {2, "Steady Aim", "Increase Crit Live Time by 10% seconds", [](const auto& c) { return c.secondsLife(); },
         {1, 1.11, 1.23, 1.36, 1.5, 1.65, 1.82, 2.01, 2.22}, 17, 5.3,
         {"1 seconds", "1.1 seconds", "1.2 seconds", "1.4 seconds", "1.5 seconds", "1.7 seconds", "1.8 seconds",
          "2 seconds", "2.2 seconds"}},
    };
    for (const LadderCase<ClickModifierCritical>& row : cases) {
        SCOPED_TRACE(row.name);
        expectLadder(row);
        // The ladder has been climbed to its end, so even a free purchase must be refused: the
        // limit is the level, not the price.
        EXPECT_FALSE(upgrade(row.iUpgrade).buyFree());
    }
}

TEST_F(ClickModifierCriticalTest, TheUpgradesArePaidInTheOwnersResourceFromTheirStartingCostsByTheirRules) {
    struct CostCase {
        std::size_t iUpgrade;
        double costStart;
        double factor;
        int levelStep;
    };
    const CostCase cases[] = {{0, 100, 4, 6}, {1, 200, 3, 6}, {2, 200, 4, 3}};
    for (const CostCase& row : cases) {
        const UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        // Addresses are compared because a purchase must take from this very resource; another one
        // with an equal amount would not do.
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceBones);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), row.costStart);
        // The pointer cast gives null for any other kind of rule, and the assertion then stops
        // before the rule is read.
        const auto* rule = dynamic_cast<const CostIncreaserMultHallow*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), row.factor);
        EXPECT_EQ(rule->levelStep(), row.levelStep);
    }
    // The amount equals the price exactly, so this also shows that a purchase succeeds when it
    // leaves nothing.
    r.kresourceBones.setValue(100);
    ASSERT_TRUE(upgrade(0).buy());
    EXPECT_EQ(r.kresourceBones.getValue(), 0);
    EXPECT_DOUBLE_EQ(critical.chance(), 0.12);
}

TEST_F(ClickModifierCriticalTest, ATargetPopsUpAtATickWithTheChanceInTheMiddleOfTheTouchAreaForItsLifetime) {
    struct RollCase {
        std::string name;
        int cDeadEye;
        int cSteadyAim;
    };
    const RollCase cases[] = {{"the starting odds and lifetime", 0, 0},
                              {"better odds", 5, 0},
                              {"a longer life", 0, 4},
                              {"odds of 101%: a target at every tick", 12, 0}};
    constexpr int cTick = 20'000;
    for (const RollCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one modifier, so without the reset the levels of one row would add to
        // those of the next.
        critical.reset();
        for (int i = 0; i < row.cDeadEye; ++i) ASSERT_TRUE(upgrade(0).buyFree());
        for (int i = 0; i < row.cSteadyAim; ++i) ASSERT_TRUE(upgrade(2).buyFree());

        MonsterRandom random(MonsterTestEvent::kSeed);
        // Starting from the same seed, the mirror foretells each roll. One draw too many, or in
        // another order, would put the two streams out of step and make later ticks disagree.
        MonsterRandom mirror(MonsterTestEvent::kSeed);
        int cTarget = 0;
        for (int tick = 0; tick < cTick; ++tick) {
            const std::optional<CriticalTarget> target = critical.rollTarget(random);
            // The same draws, in the order the roll takes them: the odds, then x, then y.
            const bool fDue = mirror.unit() < critical.chance();
            ASSERT_EQ(target.has_value(), fDue) << "tick " << tick;
            // A failed roll takes only the draw for the odds, so the mirror must not draw x and y
            // here either.
            if (!target) continue;
            ++cTarget;
            // A draw from 0 up to but not including 1 lands in the middle 60 percent: 0 gives 0.2,
            // 0.5 gives 0.5, and 0.8 is never reached.
            const double fx = 0.2 + mirror.unit() * 0.6;
            const double fy = 0.2 + mirror.unit() * 0.6;
            ASSERT_EQ(*target, (CriticalTarget{fx, fy, critical.secondsLife()}));
            ASSERT_GE(target->fx, 0.2);
            ASSERT_LT(target->fx, 0.8);
            ASSERT_GE(target->fy, 0.2);
            ASSERT_LT(target->fy, 0.8);
        }
        // The odds can pass certainty: 1.01 * 20,000 would expect 20,200 targets, more than there
        // are ticks, so they are capped at 1.
        const double cExpected = std::min(critical.chance(), 1.0) * cTick;
        // The allowed spread grows with the square root of the expected count. At 10% that is
        // 2,000 targets, give or take about 225.
        EXPECT_NEAR(cTarget, cExpected, 5 * std::sqrt(cExpected) + 1);
    }
}

TEST_F(ClickModifierCriticalTest, AHitTargetMakesTheNextManualTapCriticalOnceAtItsPoint) {
    int cHit = 0;
    critical.setKmonster(Kmonster::Skeleton(), [&cHit] { ++cHit; });
    const std::vector<ClickModifier*> rgclickmod{&critical};

    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "no target hit";
    ClickModifierTap::after(rgclickmod);

    critical.onTargetHit({30, 640});
    // No after() follows this automatic tap, so the checks below show what before() alone does to
    // the pending critical.
    const ClickModifierTap auto1 = ClickModifierTap::before(rgclickmod, true);
    EXPECT_EQ(auto1.multiplier, 1) << "an auto tap does not use the critical";
    EXPECT_FALSE(auto1.pointPopup);
    EXPECT_TRUE(critical.fCriticalPending()) << "nor spend it";

    const ClickModifierTap manual = ClickModifierTap::before(rgclickmod, false);
    EXPECT_EQ(manual.multiplier, 10);
    EXPECT_EQ(manual.pointPopup, (TapPoint{30, 640}));
    EXPECT_EQ(cHit, 1) << "the critical plays the hit";
    ClickModifierTap::after(rgclickmod);
    EXPECT_FALSE(critical.fCriticalPending());

    const ClickModifierTap next = ClickModifierTap::before(rgclickmod, false);
    EXPECT_EQ(next.multiplier, 1);
    EXPECT_FALSE(next.pointPopup);
    EXPECT_EQ(cHit, 1) << "a plain tap plays no hit";

    ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(1).buyFree());
    // The multiplier reflects the levels owned at the tap, and a hit at the origin counts like any
    // other point.
    critical.onTargetHit({0, 0});
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 15) << "two Hollow Points: 10, 12, 15";
}

TEST_F(ClickModifierCriticalTest, TheRecordHoldsOnlyTheUpgradeLevelsAndALoadRebuildsTheValuesFromThem) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(upgrade(0).buyFree());
    ASSERT_TRUE(upgrade(1).buyFree());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(upgrade(2).buyFree());
    // A critical is left pending on purpose, so that the exact comparison of the record proves it
    // is left out.
    critical.onTargetHit({1, 2});
    const SaveObject record = critical.getObjectSave();
    EXPECT_EQ(record, (SaveObject{{"rgupgradeitem",
                                   {{{"level", 3}, {"name", "Dead Eye"}},
                                    {{"level", 1}, {"name", "Hollow Point"}},
                                    {{"level", 5}, {"name", "Steady Aim"}}}}}));

    ClickModifierCritical loaded;
    // The upgrades are created before loading, so that the levels in the record have something to
    // land on.
    loaded.generateRgUpgradeItem(ladder, r.kresourceBones);
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    EXPECT_DOUBLE_EQ(loaded.chance(), 0.18);
    EXPECT_EQ(loaded.multiplierCritical(), 12);
    EXPECT_DOUBLE_EQ(loaded.secondsLife(), 1.65);
    EXPECT_FALSE(loaded.fCriticalPending()) << "a pending critical is not saved";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.getRgUpgradeItem()[i]->level(), critical.getRgUpgradeItem()[i]->level());
        // Costs are compared as well as levels, because a load must also bring the price of the
        // next purchase to where it stood.
        EXPECT_EQ(loaded.getRgUpgradeItem()[i]->rgattrcRes().front()->value(),
                  critical.getRgUpgradeItem()[i]->rgattrcRes().front()->value());
    }

    critical.reset();
    EXPECT_EQ(critical.chance(), 0.1);
    EXPECT_EQ(critical.multiplierCritical(), 10);
    EXPECT_EQ(critical.secondsLife(), 1);
    for (const auto& upgradeitem : critical.getRgUpgradeItem()) EXPECT_EQ(upgradeitem->level(), 0);
}

class ClickModifierCriticalEventTest : public HalloweenWorld {};

TEST_F(ClickModifierCriticalEventTest, TheSkeletonAndEveryCthulhuFightWithTheOneCriticalModifier) {
    startEvent();
    auto* critical = dynamic_cast<ClickModifierCritical*>(Kmonster::Skeleton().getRgClickMod().at(0));
    ASSERT_NE(critical, nullptr);
    // Pointers are compared: all these monsters must hold the same object, so a level bought
    // through one counts for the others too.
    for (Kmonster* cthulhu : {&Kmonster::Cthulhu(), &Kmonster::CthulhuPrime(), &Kmonster::ShadowCthulhu(),
                              &Kmonster::GhostCthulhu(), &Kmonster::CthulhuForever()})
        EXPECT_EQ(cthulhu->getRgClickMod().at(0), critical) << cthulhu->name();
    const std::vector<UpgradeItemMonster*> rgupgradeitem = Kmonster::Skeleton().rgupgradeitem();
    std::vector<std::string> names;
    for (const UpgradeItemMonster* upgradeitem : rgupgradeitem) names.push_back(upgradeitem->name());
    EXPECT_NE(std::find(names.begin(), names.end(), "Dead Eye"), names.end()) << "the Upgrades menu lists them";
    EXPECT_EQ(&critical->getRgUpgradeItem()[0]->rgattrcRes().front()->kresource, Kmonster::Skeleton().kresource());
}

TEST_F(ClickModifierCriticalEventTest, ACriticalTapOnAFreshSkeletonDealsTwoTimesTenLessOneArmor) {
    startEvent();
    Kmonster& skeleton = Kmonster::Skeleton();
    ASSERT_EQ(skeleton.multiplierClick(), 2);
    ASSERT_EQ(skeleton.valueArmor(), 1);
    // The reference form of the cast throws if the first modifier is of another type, which fails
    // the test here.
    auto& critical = dynamic_cast<ClickModifierCritical&>(*skeleton.getRgClickMod().at(0));
    critical.onTargetHit({10, 20});
    const ClickModifierTap tap = ClickModifierTap::before(skeleton.getRgClickMod(), false);
    // Armor comes off after the multiplication: 2 * 10 - 1 = 19, whereas taking it off first would
    // give (2 - 1) * 10 = 10.
    EXPECT_EQ(skeleton.multiplierClick() * tap.multiplier - skeleton.valueArmor(), 19);
    ClickModifierTap::after(skeleton.getRgClickMod());
}

}  // namespace
