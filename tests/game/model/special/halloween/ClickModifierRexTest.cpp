/*
 * Tests the meteor that ClickModifierRex charges and drops, first alone on a fake set of resources
 * and then on the T-Rex of a running event. Taps and seconds add growth() to power() up to
 * powerMax(); summonMeteor() starts a fall, and land() runs the tap it is given with power times
 * damageFactor() as its multiplier, then empties the charge. The upgrades raise one of these
 * numbers each: index 0 the growth, 1 the maximum, 2 the damage. The plain fixture owns its
 * modifier, while the event fixture works on the one the T-Rex holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "HalloweenWorld.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/ClickModifierFamily.h"
#include "special/halloween/ClickModifierRex.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/MonsterCommands.h"

namespace {

class ClickModifierRexTest : public testing::Test {
protected:
    // Declared first because r refers into it, and so destroyed last: the costs of rex's upgrades
    // are tied to the Jawbone that lives here.
    CostIncreaserLadderFake ladder;
    HalloweenResources& r = ladder.resources();
    ClickModifierRex rex;
    const std::vector<ClickModifier*> rgclickmod{&rex};

    // Builds the upgrade list, so it has to come before any use of upgrade(), whose at() throws on
    // an index that is not there.
    void SetUp() override { rex.generateRgUpgradeItem(ladder, r.kresourceJaw); }
    UpgradeItemMonster& upgrade(std::size_t i) { return *rex.getRgUpgradeItem().at(i); }
    // Charges without a monster or a screen. Each step adds the current growth, so at level 0
    // grow(4) gives a power of 4, and grow(12) stops at 10 unless the maximum was raised first.
    void grow(int cStep) {
        for (int i = 0; i < cStep; ++i) rex.onTouchAfter();
    }
};

// One upgrade walked up from level 0. rgvalueFirst and rgstCurrent cover the first levels, index i
// for level i; the far end is checked through valueLast.
struct RexLadderCase {
    std::size_t iUpgrade;
    std::string name;
    std::string stEffect;
    std::function<double(const ClickModifierRex&)> value;
    std::vector<double> rgvalueFirst;
    std::vector<std::string> rgstCurrent;
    double costStart;
    double factorCost;
    // Levels until the maximum; 0: none, the test stops after 80.
    int cLevelToMax;
    // The value where the walk ends. For Collision Impact that is 0.5 * 1.1^56 = 103.98: level 55
    // gives about 94.5, still under a hundred, so one more purchase is allowed and passes it.
    double valueLast;
};

TEST_F(ClickModifierRexTest, EachUpgradeMultipliesItsValueByATenthAndOnlyCollisionImpactStopsAtAHundred) {
    // The texts round, the values do not: 1.21 reads "1.2", 13.31 reads "13.3" and 0.605 reads
    // "0.61", while the next level multiplies the unrounded number.
    const RexLadderCase cases[] = {
        {0, "Astronomy Research", "Increase Speed of Meteor Growth by 10%", [](const auto& m) { return m.growth(); },
         {1, 1.1, 1.21, 1.331}, {"1", "1.1", "1.2", "1.3"}, 500, 2, 0, std::pow(1.1, 80)},
        {1, "Focus Kamehameha", "Increase Max Power of Meteor by 10%", [](const auto& m) { return m.powerMax(); },
         {10, 11, 12.1, 13.31}, {"10", "11", "12.1", "13.3"}, 100, 1.5, 0, 10 * std::pow(1.1, 80)},
        {2, "Collision Impact", "Increase Meteor Damage by 10%", [](const auto& m) { return m.damageFactor(); },
         {0.5, 0.55, 0.605}, {"0.50", "0.55", "0.61"}, 100, 2, 56, 103.98},
    };
    for (const RexLadderCase& row : cases) {
        SCOPED_TRACE(row.name);
        rex.reset();
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        EXPECT_EQ(upgradeitem.name(), row.name);
        ASSERT_EQ(upgradeitem.rgattrb().size(), 1u);
        EXPECT_EQ(upgradeitem.rgattrb().front()->getStDescriptor(), row.stEffect);
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        // Compares addresses, not amounts: the cost has to refer to the very Jawbone that
        // purchases are paid from.
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceJaw);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), row.costStart);
        // The pointer form of the cast gives null for another kind of rule, so the assert below
        // ends the test before factor() is read.
        const auto* rule = dynamic_cast<const CostIncreaserMult*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), row.factorCost);

        // Level 0 is recorded before the first purchase, which makes the index in both lists equal
        // to the level.
        std::vector<double> rgvalue{row.value(rex)};
        std::vector<std::string> rgst{upgradeitem.getStCurrent()};
        // The level is tested before buying, so an upgrade without a maximum stops at exactly 80,
        // and one with a maximum stops when buyFree() refuses.
        while (upgradeitem.level() < 80 && upgradeitem.buyFree()) {
            rgvalue.push_back(row.value(rex));
            rgst.push_back(upgradeitem.getStCurrent());
        }
        EXPECT_EQ(upgradeitem.fMax(), row.cLevelToMax > 0);
        EXPECT_EQ(upgradeitem.level(), row.cLevelToMax > 0 ? row.cLevelToMax : 80);
        // The tolerance is relative because the ends differ widely: about 0.2 for the growth of
        // 1.1^80, about 2048, and about 0.01 for the damage of 103.98.
        EXPECT_NEAR(rgvalue.back(), row.valueLast, row.valueLast * 1e-4) << "the products are not rounded";
        for (std::size_t i = 0; i < row.rgvalueFirst.size(); ++i)
            EXPECT_NEAR(rgvalue.at(i), row.rgvalueFirst[i], 1e-9) << "level " << i;
        for (std::size_t i = 0; i < row.rgstCurrent.size(); ++i) EXPECT_EQ(rgst.at(i), row.rgstCurrent[i]) << "level " << i;
    }
}

TEST_F(ClickModifierRexTest, APurchaseIsPaidInJawboneAndMultipliesTheCostByItsFactor) {
    struct RexCostCase {
        std::size_t iUpgrade;
        std::vector<double> rgcost;
    };
    // Each cost is the one before times the factor, without rounding: 225 * 1.5 = 337.5.
    const RexCostCase cases[] = {{0, {500, 1'000, 2'000, 4'000}}, {1, {100, 150, 225, 337.5}}, {2, {100, 200, 400, 800}}};
    for (const RexCostCase& row : cases) {
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        SCOPED_TRACE(upgradeitem.name());
        for (const double cost : row.rgcost) {
            // The refused purchase must change neither level nor cost, or the exact amount set
            // next would not buy and leave 0.
            r.kresourceJaw.setValue(cost - 1);
            EXPECT_FALSE(upgradeitem.buy()) << "one Jawbone short of " << cost;
            r.kresourceJaw.setValue(cost);
            ASSERT_TRUE(upgradeitem.buy());
            EXPECT_EQ(r.kresourceJaw.getValue(), 0);
        }
    }
}

TEST_F(ClickModifierRexTest, EachStepAddsTheGrowthUntilTheMaximumAndNoFurther) {
    struct RexGrowthCase {
        std::string name;
        int cGrowth;
        int cMax;
        std::vector<double> rgpower;
    };
    // The last step is cut, not skipped: with growth 1.1 nine steps reach 9.9, the tenth would
    // make 11 and stops at 10. One level of the maximum gives 10 * 1.1 = 11, so the eleventh step
    // still counts and the twelfth does not.
    const RexGrowthCase cases[] = {
        {"the start", 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
        {"growth 1.1", 1, 0, {1.1, 2.2, 3.3, 4.4, 5.5, 6.6, 7.7, 8.8, 9.9, 10, 10}},
        {"maximum 11", 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11}},
    };
    for (const RexGrowthCase& row : cases) {
        SCOPED_TRACE(row.name);
        rex.reset();
        for (int i = 0; i < row.cGrowth; ++i) ASSERT_TRUE(upgrade(0).buyFree());
        for (int i = 0; i < row.cMax; ++i) ASSERT_TRUE(upgrade(1).buyFree());
        for (std::size_t i = 0; i < row.rgpower.size(); ++i) {
            // Taps and seconds of the work tick take turns: both are the same step.
            if (i % 2 == 0) rex.onTouchAfter();
            else rex.onTimerWork();
            EXPECT_NEAR(rex.power(), row.rgpower[i], 1e-9) << "step " << i + 1;
        }
    }
}

TEST_F(ClickModifierRexTest, TheTimeAwayFillsTheChargeByTheGrowthPerSecondUpToTheMaximum) {
    struct RexAwayCase {
        double powerBefore;
        double seconds;
        double powerAfter;
    };
    // At growth 1 a second is worth one step, and fractions count: 2 + 7.5 = 9.5. An hour from 0
    // is cut at 10, and a time of zero or less, as after a clock set back, takes nothing away.
    const RexAwayCase cases[] = {{0, 3, 3}, {2, 7.5, 9.5}, {0, 3'600, 10}, {10, 60, 10}, {4, 0, 4}, {4, -30, 4}};
    for (const RexAwayCase& row : cases) {
        rex.reset();
        // powerBefore has to be a whole number up to 10, since it is reached in steps of 1.
        grow(static_cast<int>(row.powerBefore));
        rex.updateSinceSave(row.seconds);
        EXPECT_DOUBLE_EQ(rex.power(), row.powerAfter) << row.seconds << " s from " << row.powerBefore;
    }
}

TEST_F(ClickModifierRexTest, ALandingMultipliesItsOneTapByPowerTimesDamageAndEmptiesTheCharge) {
    struct RexLandingCase {
        int cStep;
        bool fTapWhileFalling;
        double multiplier;
    };
    // The multiplier is the charge times the starting damage of 0.5. Four steps and a tap during
    // the fall make 5 * 0.5 = 2.5, while at the full 10 that tap adds nothing. A charge of 1 gives
    // 0.5, so a weak meteor makes its tap weaker than a plain one.
    const RexLandingCase cases[] = {{10, false, 5}, {1, false, 0.5}, {4, true, 2.5}, {10, true, 5}};
    for (const RexLandingCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.cStep) + (row.fTapWhileFalling ? " and a tap while it falls" : ""));
        rex.reset();
        int cHit = 0;
        // Bound again for each row, because the callback refers to that row's own cHit.
        rex.setKmonster(KmonsterSolo::Trex(), [&cHit] { ++cHit; });
        grow(row.cStep);
        ASSERT_TRUE(rex.summonMeteor().fDone);
        EXPECT_TRUE(rex.fFalling());
        EXPECT_FALSE(rex.summonMeteor().fDone) << "one meteor at a time";
        if (row.fTapWhileFalling) {
            EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "taps during the fall are plain";
            ClickModifierTap::after(rgclickmod);
        }

        // Collects one entry per run of the callback, so its size also shows that the landing
        // tapped exactly once.
        std::vector<double> rgmultiplier;
        // The callback plays the part of the screen's tap. The bonus is in force only while it
        // runs, so the multiplier has to be read inside it.
        rex.land([&] {
            rgmultiplier.push_back(ClickModifierTap::before(rgclickmod, false).multiplier);
            ClickModifierTap::after(rgclickmod);
        });
        ASSERT_EQ(rgmultiplier.size(), 1u);
        EXPECT_DOUBLE_EQ(rgmultiplier[0], row.multiplier) << "the charge when it lands";
        EXPECT_EQ(cHit, 1);
        // The after() in the callback charges one more step, so land() has to empty the charge
        // once the tap is over, not before it.
        EXPECT_EQ(rex.power(), 0) << "the landing's own growth step is emptied too";
        EXPECT_FALSE(rex.fFalling());
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, true).multiplier, 1) << "spent by the one tap";
    }
}

TEST_F(ClickModifierRexTest, NoChargeNoMeteorAndAMeteorThatCannotStrikeLeavesNoBonusBehind) {
    EXPECT_FALSE(rex.summonMeteor().fDone);
    EXPECT_TRUE(rex.summonMeteor().refusal.empty()) << "nothing to tell";
    EXPECT_FALSE(rex.fFalling());

    grow(6);
    ASSERT_TRUE(rex.summonMeteor().fDone);
    // Cancelling ends the fall without spending anything, which is why the same charge can be
    // summoned again further down.
    rex.cancelFall();
    EXPECT_FALSE(rex.fFalling());
    EXPECT_EQ(rex.power(), 6) << "a meteor gone with its screen keeps the charge";
    rex.land([] { FAIL() << "no landing without a meteor"; });
    EXPECT_EQ(rex.power(), 6);

    ASSERT_TRUE(rex.summonMeteor().fDone);
    // An empty callback means that no tap can be made. The fall still has to end and the charge
    // still has to go.
    rex.land({});
    EXPECT_EQ(rex.power(), 0) << "a tap the screen could not make spends the meteor";
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "and no later tap gets its bonus";
}

TEST_F(ClickModifierRexTest, TheRecordCarriesThePowerBesideTheUpgradesAndABadPowerIsRefused) {
    // Three levels lift the maximum to 13.31, so the 12 steps below fit without being cut.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(2).buyFree());
    grow(12);
    const SaveObject record = rex.getObjectSave();
    EXPECT_EQ(record, (SaveObject{{"rgupgradeitem",
                                   {{{"level", 0}, {"name", "Astronomy Research"}},
                                    {{"level", 3}, {"name", "Focus Kamehameha"}},
                                    {{"level", 1}, {"name", "Collision Impact"}}}},
                                  {"powerAsteroid", 12}}));

    struct RexRecordCase {
        std::string name;
        SaveObject record;
        std::string why;
        double power;
    };
    // The first row gives 12 only if the maximum in force is the one from the loaded levels;
    // against the starting maximum it would be cut to 10. The row with 50 brings no levels, so
    // there 10 is right.
    const RexRecordCase cases[] = {
        {"the record written", record, "", 12},
        {"no power", {{"rgupgradeitem", record["rgupgradeitem"]}}, "", 0},
        {"a power above the maximum", {{"powerAsteroid", 50}}, "", 10},
        {"a text", {{"powerAsteroid", "9"}}, "\"powerAsteroid\" is not a power of 0 or more", 0},
        {"a negative power", {{"powerAsteroid", -1}}, "\"powerAsteroid\" is not a power of 0 or more", 0},
    };
    for (const RexRecordCase& row : cases) {
        SCOPED_TRACE(row.name);
        ClickModifierRex loaded;
        loaded.generateRgUpgradeItem(ladder, r.kresourceJaw);
        ASSERT_EQ(loaded.checkObject(row.record), row.why);
        // A refused record is not loaded, so the power column of those rows is not read.
        if (!row.why.empty()) continue;
        loaded.load(row.record);
        EXPECT_DOUBLE_EQ(loaded.power(), row.power);
    }

    // Levels no play reaches, as a corrupt record may hold them: the values stay finite.
    ClickModifierRex absurd;
    absurd.generateRgUpgradeItem(ladder, r.kresourceJaw);
    // Plain multiplication would overflow here: 1.1^100000 lies far beyond the range of a double.
    const SaveObject recordAbsurd{{"rgupgradeitem",
                                   {{{"level", 100'000}, {"name", "Astronomy Research"}},
                                    {{"level", 100'000}, {"name", "Focus Kamehameha"}},
                                    {{"level", 100'000}, {"name", "Collision Impact"}}}},
                                  {"powerAsteroid", 1e300}};
    ASSERT_EQ(absurd.checkObject(recordAbsurd), "");
    absurd.load(recordAbsurd);
    // The comparison fails for infinity and for NaN as well, so it proves more than a bound.
    for (const double value : {absurd.growth(), absurd.powerMax(), absurd.damageFactor(), absurd.getMultiplerCurrent()})
        EXPECT_LT(value, 1e103);
    // The damage ends where its ladder does, at the value of level 56, whatever level the record
    // claims.
    EXPECT_NEAR(absurd.damageFactor(), 103.98, 0.01);

    rex.reset();
    EXPECT_EQ(rex.power(), 0);
    EXPECT_EQ(rex.powerMax(), 10);
    EXPECT_EQ(rex.growth(), 1);
    EXPECT_EQ(rex.damageFactor(), 0.5);
    for (const auto& upgradeitem : rex.getRgUpgradeItem()) EXPECT_EQ(upgradeitem->level(), 0);
}

// The T-Rex of the running event with the landing's sound heard.
class ClickModifierRexEventTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        startFreshEvent();
        hooksBefore = Dispatcher::hooks();
        // Works on a copy of the hooks in force, so that only the sound is replaced and the others
        // keep working.
        DispatcherHooks hooks = hooksBefore;
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
    }
    // The sound hook holds a pointer to this fixture, so the former hooks must be back before the
    // fixture is gone.
    void TearDown() override {
        Dispatcher::setHooks(hooksBefore);
        TimerGlobalSeconds::resetForTests();
        HalloweenWorld::TearDown();
    }
    // The reference form of the cast throws if the T-Rex's first modifier is of another kind, so a
    // test cannot go on with the wrong one.
    static ClickModifierRex& rex() { return dynamic_cast<ClickModifierRex&>(*KmonsterSolo::Trex().getRgClickMod().at(0)); }

    DispatcherHooks hooksBefore;
    std::vector<std::string> sounds;
};

TEST_F(ClickModifierRexEventTest, TheTrexCarriesTheMeteorAndEveryTapOnItChargesItAutoAndBlockedTapsToo) {
    Kmonster& trex = KmonsterSolo::Trex();
    ASSERT_EQ(trex.getRgClickMod().size(), 1u);
    EXPECT_NE(dynamic_cast<ClickModifierRex*>(makeClickModifier(ClickModKind::Rex).get()), nullptr);
    EXPECT_TRUE(rex().fIncreaseAuto());
    ASSERT_NE(trex.kresource(), nullptr);
    EXPECT_EQ(trex.kresource()->getName(), "Jawbone");
    ASSERT_EQ(rex().getRgUpgradeItem().size(), 3u) << "built when the T-Rex is bound to its resource";
    EXPECT_EQ(&rex().getRgUpgradeItem()[0]->rgattrcRes().front()->kresource, trex.kresource());
    rex().setKmonster(trex, {});

    ASSERT_TRUE(MonsterCommands::tap(trex, false).fDone);
    EXPECT_EQ(rex().power(), 1) << "a manual tap";
    ASSERT_TRUE(MonsterCommands::tap(trex, true).fDone);
    EXPECT_EQ(rex().power(), 2) << "an auto tap";
    // Shrinks the click to a millionth, far too little for the armor. The charge must grow with
    // the tap itself, not with the damage done.
    trex.multiplyClick(1e-6);
    const CommandResult<MonsterTap> blocked = MonsterCommands::tap(trex, false);
    ASSERT_TRUE(blocked.fDone);
    ASSERT_TRUE(blocked.changed.fBlocked());
    EXPECT_EQ(rex().power(), 3) << "a tap the armor stopped";
    (void)MonsterCommands::tap(trex, true);
    EXPECT_EQ(rex().power(), 4) << "a blocked auto tap";
}

TEST_F(ClickModifierRexEventTest, TheLandingsTapPaysTheMultipliedBlowInJawboneWithItsSoundAndItsHit) {
    Kmonster& trex = KmonsterSolo::Trex();
    int cHit = 0;
    rex().setKmonster(trex, [&cHit] { ++cHit; });
    for (int i = 0; i < 10; ++i) (void)MonsterCommands::tap(trex, false);
    ASSERT_EQ(rex().power(), 10);
    const double power = trex.multiplierClick();
    const double armor = trex.valueArmor();
    // The expected gain below is the blow minus the armor, which only holds for a blow that gets
    // through.
    ASSERT_GT(power * 5, armor);
    // Jawbone and health are read after the ten charging taps, so the differences below belong to
    // the landing alone.
    const double jaw = trex.kresource()->getValue();
    const double hp = trex.getHpCurrent();

    ASSERT_TRUE(rex().summonMeteor().fDone);
    MonsterTap landed;
    rex().land([&] { landed = MonsterCommands::tap(trex, false).changed; });
    // Ten steps of charge times the starting damage of 0.5 make the factor 5.
    EXPECT_DOUBLE_EQ(landed.power, power * 5);
    EXPECT_DOUBLE_EQ(trex.kresource()->getValue() - jaw, power * 5 - armor);
    EXPECT_DOUBLE_EQ(hp - trex.getHpCurrent(), power * 5 - armor);
    // The whole list is compared, so the ten charging taps must not have put a sound into it.
    EXPECT_EQ(sounds, (std::vector<std::string>{"MeteorDrop"}));
    EXPECT_EQ(cHit, 1);
    EXPECT_EQ(rex().power(), 0);
}

TEST_F(ClickModifierRexEventTest, TheTrexsFighterChargesItEverySecondAndAnHourAwayFillsItToTheMaximum) {
    Kmonster& trex = KmonsterSolo::Trex();
    trex.fSeen = true;
    ASSERT_TRUE(MonsterCommands::setFighter(*hplayer().getRgWorkertype()[0], trex, true).fDone);
    for (const double power : {1, 2, 3}) {
        TimerGlobalSeconds::advanceTime(1);
        EXPECT_EQ(rex().power(), power) << "a second of the work tick";
    }
    // From 3 an hour at growth 1 would lead to 3603; the maximum cuts it to 10.
    trex.updateSinceSave(3'600, 3'600);
    EXPECT_EQ(rex().power(), 10);
}

TEST_F(ClickModifierRexEventTest, TheTrexsRecordKeepsTheChargeThroughANewGameAndALoad) {
    Kmonster& trex = KmonsterSolo::Trex();
    rex().setKmonster(trex, {});
    for (int i = 0; i < 7; ++i) rex().onTouchAfter();
    ASSERT_TRUE(rex().getRgUpgradeItem()[1]->buyFree());
    // The flag decides how far the reset goes: false leaves charge and upgrades of the meteor
    // alone, true clears both, as the second call shows.
    trex.reset(false);
    EXPECT_EQ(rex().power(), 7) << "a new game leaves the meteor as it stands";
    EXPECT_EQ(rex().powerMax(), 11);
    const SaveObject record = trex.getObjectSave();
    ASSERT_TRUE(record.contains("rgclickmod")) << record.dump();
    EXPECT_EQ(record["rgclickmod"][0]["powerAsteroid"], 7);

    trex.reset(true);
    EXPECT_EQ(rex().power(), 0);
    EXPECT_EQ(rex().powerMax(), 10);
    ASSERT_EQ(trex.checkObject(record), "");
    trex.load(record);
    EXPECT_EQ(rex().power(), 7);
    EXPECT_NEAR(rex().powerMax(), 11, 1e-9);
}

TEST_F(ClickModifierRexEventTest, TheMeteorsScaleFollowsTheLogarithmOfItsBlowAndStaysBetweenItsBounds) {
    // Qualified because the new local is already in scope in its own initializer and hides the
    // fixture's rex().
    ClickModifierRex& rex = ClickModifierRexEventTest::rex();
    rex.setKmonster(KmonsterSolo::Trex(), {});
    const double click = KmonsterSolo::Trex().multiplierClick();
    ASSERT_EQ(click, 2) << "the T-Rex's starting click factor";
    const auto grow = [&rex](int cStep) {
        for (int i = 0; i < cStep; ++i) rex.onTouchAfter();
    };
    // The return type is spelled out since a plain lambda would deduce a value and try to copy the
    // upgrade.
    const auto upgrade = [&rex](std::size_t i) -> UpgradeItemMonster& { return *rex.getRgUpgradeItem().at(i); };
    struct RexScaleCase {
        int cStep;
        int cDamage;
        double scale;
    };
    // The scale is 0.1 + 0.1 * log10(charge * damage * click). With a click of 2 the first row is
    // 10 * 0.5 * 2 = 10, so 0.2; the third is about 2080, so about 0.43. Without a charge the
    // logarithm has no finite value and the lower bound applies.
    const RexScaleCase cases[] = {
        {10, 0, 0.2},
        {1, 0, 0.1 + 0.1 * std::log10(0.5 * click)},
        {10, 56, 0.1 + 0.1 * std::log10(10 * 0.5 * std::pow(1.1, 56) * click)},
        {0, 0, ClickModifierRex::scaleMeteorMin},
    };
    for (const RexScaleCase& row : cases) {
        rex.reset();
        grow(row.cStep);
        for (int i = 0; i < row.cDamage; ++i) ASSERT_TRUE(upgrade(2).buyFree());
        EXPECT_NEAR(rex.getScaleMeteor(), row.scale, 1e-9) << row.cStep << " steps, " << row.cDamage << " levels";
    }
    rex.reset();
    // Enough levels to pass the upper bound: the blow comes to about 1e24, which the formula alone
    // would turn into a scale of about 2.5.
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    for (int i = 0; i < 56; ++i) ASSERT_TRUE(upgrade(2).buyFree());
    // Filling a maximum of about 5e21 step by step is out of reach, so the time away does it in
    // one call.
    rex.updateSinceSave(1e30);
    EXPECT_EQ(rex.getScaleMeteor(), ClickModifierRex::scaleMeteorMax) << "never above 2";
}

}  // namespace
