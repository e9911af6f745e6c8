/*
 * Checks the tap meter in two layers. The first tests drive a bare MeterGauge by hand: time goes
 * in through advance(), arrows climb from y = 1 at the bottom to y = 0 at the top, and getValue()
 * turns the height of one arrow into a multiplier. The fixture tests then put the gauge under
 * ClickModifierMeter, which builds it from upgrade levels in setupMeter() and gives it up in
 * dropMeter(). The event tests finally tap real monsters through MonsterCommands. Because the
 * gauge moves by the time it is handed, heights follow from seconds times speed, and the order of
 * advance() and spending calls matters.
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
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/ClickModifierFamily.h"
#include "special/halloween/ClickModifierMeter.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MeterGauge.h"
#include "special/halloween/MonsterCommands.h"

namespace {

// Seconds of climbing that bring a fresh arrow at the start speed from the bottom to height y.
double secondsClimbingTo(double y, double randomSpeed = ClickModifierMeter::randomSpeedStart) { return (1 - y) / randomSpeed; }

// Heights grow downwards, so a band's top edge is its smaller y and each band is the half-open
// range from top to bottom. nextafter gives the closest double below an edge, which pins the side
// exactly: 0.285 itself is Hot, while the double just before it is still WarmUpper.
TEST(MeterGaugeTest, EachBandHoldsItsTopEdgeAndNotItsBottomEdge) {
    using Band = MeterGauge::Band;
    EXPECT_NEAR(MeterGauge::yWarmTop, 0.135, 1e-12);
    EXPECT_NEAR(MeterGauge::yHotTop, 0.285, 1e-12);
    EXPECT_NEAR(MeterGauge::yHotBottom, 0.335, 1e-12);
    EXPECT_NEAR(MeterGauge::yWarmBottom, 0.485, 1e-12);
    struct MeterEdgeCase {
        double y;
        Band band;
    };
    const MeterEdgeCase cases[] = {{0, Band::Cool},
                              {std::nextafter(MeterGauge::yWarmTop, 0.0), Band::Cool},
                              {MeterGauge::yWarmTop, Band::WarmUpper},
                              {std::nextafter(MeterGauge::yHotTop, 0.0), Band::WarmUpper},
                              {MeterGauge::yHotTop, Band::Hot},
                              {MeterGauge::yHotCentre, Band::Hot},
                              {std::nextafter(MeterGauge::yHotBottom, 0.0), Band::Hot},
                              {MeterGauge::yHotBottom, Band::WarmLower},
                              {std::nextafter(MeterGauge::yWarmBottom, 0.0), Band::WarmLower},
                              {MeterGauge::yWarmBottom, Band::Cool},
                              {1, Band::Cool}};
    for (const MeterEdgeCase& row : cases) EXPECT_EQ(MeterGauge::bandAt(row.y), row.band) << "y " << row.y;
}

// In a warm band a tap is worth half the multiplier times the share of the band covered from its
// outer edge, rounded to a whole number. With 40, halfway gives 20 x 0.5 = 10. In the hot band it
// is worth the full multiplier, and in the cool bands 1.
TEST(MeterGaugeTest, ATapIsWorthTheBandOfItsArrowWithTheWarmBandsGrowingTowardsTheHotOne) {
    struct MeterValueCase {
        std::string name;
        double multiplier;
        double y;
        double value;
    };
    const double inWarm = MeterGauge::heightWarm;
    // The rows near the outer edges sit around the rounding point. 2% into the band is 20 x 0.02 =
    // 0.4, which rounds to 0 and so is worth less than the cool band's 1, while 3% is 0.6 and
    // rounds to 1. With 101 the half is 50.5: 51 right at the edge, but about 50.47 and so 50 at
    // 0.3351.
    const MeterValueCase cases[] = {
        {"the hot band's centre", 40, 0.31, 40},
        {"just inside the hot band's top", 40, 0.2851, 40},
        {"just inside the hot band's bottom", 40, 0.3349, 40},
        {"the upper warm band's hot edge", 40, 0.2849, 20},
        {"the lower warm band's hot edge", 40, 0.3351, 20},
        {"the lower warm band's top, its hot edge", 40, MeterGauge::yHotBottom, 20},
        {"the lower warm band's top with 101", 101, MeterGauge::yHotBottom, 51},
        {"next to the hot band with 101", 101, 0.3351, 50},
        {"halfway up the upper warm band", 40, MeterGauge::yWarmTop + inWarm / 2, 10},
        {"halfway down the lower warm band", 40, MeterGauge::yHotBottom + inWarm / 2, 10},
        {"the outer 2.5% of the upper warm band", 40, MeterGauge::yWarmTop + inWarm * 0.02, 0},
        {"the outer 2.5% of the lower warm band", 40, MeterGauge::yWarmBottom - inWarm * 0.02, 0},
        {"just past the outer 2.5%", 40, MeterGauge::yWarmTop + inWarm * 0.03, 1},
        {"the top cool band", 40, 0.1, 1},
        {"the bottom cool band", 40, 0.7, 1},
    };
    for (const MeterValueCase& row : cases) {
        SCOPED_TRACE(row.name);
        MeterGauge gauge(1, row.multiplier, 0.05);
        EXPECT_EQ(gauge.valueAt(row.y), row.value);
        EXPECT_EQ(gauge.getValueMax(), row.multiplier);
        // An arrow brought there by climbing, unless the height is an exact edge.
        if (row.y == MeterGauge::yHotBottom) continue;
        // The gauge is new for each row, so its arrow starts at the bottom and one step brings it
        // to the height: for 0.31 that is 0.69 / 0.05 = 13.8 seconds.
        gauge.advance(secondsClimbingTo(row.y));
        ASSERT_NEAR(gauge.rgarrow()[0].y, row.y, 1e-9);
        // Looking comes before spending on purpose of the check: if getValue(false) used up the
        // arrow, the getValue(true) after it would give 1 instead of the row's value.
        EXPECT_EQ(gauge.getValue(false), row.value) << "looking";
        EXPECT_EQ(gauge.getValue(true), row.value) << "spending";
    }
}

TEST(MeterGaugeTest, AnArrowClimbsTheBarInOneClimbThenStartsAgainFromTheBottom) {
    MeterGauge gauge(1, 40, 0.05);
    EXPECT_DOUBLE_EQ(gauge.getSecondArrow(), 20);
    EXPECT_EQ(gauge.rgarrow()[0].y, 1);
    // Frame steps of 1/60 s, as the shown meter moves it.
    const std::vector<std::pair<double, double>> rgsecondsY = {{5, 0.75}, {10, 0.5}, {19.9, 0.005}, {25, 0.75}};
    // One climb takes 1 / 0.05 = 20 seconds, so after 25 seconds the arrow is 5 seconds into its
    // second climb, at 1 - 5 x 0.05 = 0.75.
    double seconds = 0;
    for (const auto& [secondsAt, y] : rgsecondsY) {
        // The slack absorbs the rounding of many added sixtieths. Without it a sum a hair below
        // the target would run one more frame, which moves the arrow by about 0.0008, far beyond
        // the tolerance of the check below.
        while (seconds + 1e-9 < secondsAt) {
            gauge.advance(1.0 / 60);
            seconds += 1.0 / 60;
        }
        EXPECT_NEAR(gauge.rgarrow()[0].y, y, 1e-6) << "after " << secondsAt << " s";
    }
}

// Arrow i sets off i / carrow of a climb after the first and waits at y = 1 until then. Four
// arrows at speed 0.05 start 5 seconds apart, so after 16 seconds they have climbed for 16, 11, 6
// and 1 seconds and stand at 0.2, 0.45, 0.7 and 0.95.
TEST(MeterGaugeTest, TheArrowsSetOffSpreadEvenlyOverOneClimb) {
    struct MeterSpreadCase {
        int carrow;
        double seconds;
        std::vector<double> rgy;
    };
    const MeterSpreadCase cases[] = {
        {2, 5, {0.75, 1}},
        {2, 15, {0.25, 0.75}},
        {3, 2, {0.9, 1, 1}},
        {4, 16, {0.2, 0.45, 0.7, 0.95}},
    };
    for (const MeterSpreadCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.carrow) + " arrows after " + std::to_string(row.seconds) + " s");
        MeterGauge gauge(row.carrow, 40, 0.05);
        gauge.advance(row.seconds);
        ASSERT_EQ(gauge.rgarrow().size(), row.rgy.size());
        for (std::size_t i = 0; i < row.rgy.size(); ++i) EXPECT_NEAR(gauge.rgarrow()[i].y, row.rgy[i], 1e-9) << i;
    }
}

// The rest and the mark are separate timers that start with the same scoring tap. The arrow goes
// on climbing while it rests: 0.51 seconds after the tap it is at 0.33 - 0.51 x 0.05 = 0.3045,
// still in the hot band, which is why the second spend can score 40 again.
TEST(MeterGaugeTest, AScoringArrowRestsHalfASecondAndMarksItsHeightForASecond) {
    MeterGauge gauge(1, 40, 0.05);
    gauge.advance(secondsClimbingTo(0.33));
    EXPECT_EQ(gauge.getValue(true), 40);
    EXPECT_TRUE(gauge.rgarrow()[0].fSpent());
    ASSERT_EQ(gauge.rgmark().size(), 1u);
    EXPECT_NEAR(gauge.rgmark()[0].y, 0.33, 1e-9);
    EXPECT_EQ(gauge.getValue(false), 40) << "looking sees the band whatever the arrow's state";

    gauge.advance(0.2);
    EXPECT_EQ(gauge.getValue(true), 1) << "a resting arrow scores nothing";
    EXPECT_EQ(gauge.rgmark().size(), 1u) << "nor marks";
    gauge.advance(0.31);
    EXPECT_FALSE(gauge.rgarrow()[0].fSpent());
    EXPECT_EQ(gauge.getValue(true), 40) << "fresh again after half a second, still in the hot band";
    EXPECT_EQ(gauge.rgmark().size(), 2u);
    // The first mark is now 1.01 seconds old and the second 0.5, so exactly one is left. The next
    // step takes the second past its own second as well.
    gauge.advance(0.5);
    EXPECT_EQ(gauge.rgmark().size(), 1u) << "the first mark is gone after its second";
    gauge.advance(0.51);
    EXPECT_TRUE(gauge.rgmark().empty());
}

// The choice of arrow depends on distance alone and not on freshness, so a resting arrow in front
// blocks a fresh one behind it. Extra arrows therefore do not allow two scoring taps at the same
// moment.
TEST(MeterGaugeTest, OnlyTheArrowNearestTheHotBandCountsEvenWhenItRests) {
    MeterGauge gauge(2, 40, 0.05);
    gauge.advance(secondsClimbingTo(0.31));
    ASSERT_NEAR(gauge.rgarrow()[1].y, 0.81, 1e-9);
    EXPECT_EQ(gauge.iArrowNearest(), 0u);
    EXPECT_EQ(gauge.getValue(true), 40);
    EXPECT_EQ(gauge.getValue(true), 1) << "the other arrow is fresh but farther";
    EXPECT_FALSE(gauge.rgarrow()[1].fSpent());

    // The total is now 22.8 seconds. The first arrow has passed the top and is 2.8 seconds into a
    // new climb, at 0.86, so the second at 0.36 is nearest. It has covered (0.485 - 0.36) / 0.15 =
    // 5/6 of its band, and 16.67 rounds to 17.
    gauge.advance(9);
    EXPECT_NEAR(gauge.rgarrow()[0].y, 0.86, 1e-9);
    EXPECT_NEAR(gauge.rgarrow()[1].y, 0.36, 1e-9);
    EXPECT_EQ(gauge.iArrowNearest(), 1u);
    EXPECT_EQ(gauge.getValue(true), 17) << "the second arrow, in the lower warm band: 5/6 of 20";
}

// Runs the meter modifier on the shared ladder world with Hands as the resource its upgrades are
// paid in. The base supplies the modifier as clickmod; meter is only a second name for that same
// object.
class ClickModifierMeterTest : public ModifierLadderWorld<ClickModifierMeter> {
protected:
    ClickModifierMeterTest() : ModifierLadderWorld(&HalloweenResources::kresourceHand) {}
    ClickModifierMeter& meter = clickmod;
};

// Each ladder multiplies by its step level after level, except the arrows, which add 1. The
// multiplier is rounded up at each level and the next level starts from the rounded value: 101 x
// 1.2 = 121.2 gives 122, then 146.4 gives 147. The speed stays unrounded and only its text is a
// whole percent, so 0.072 reads 7%.
TEST_F(ClickModifierMeterTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    const LadderCase<ClickModifierMeter> cases[] = {
        {0, "Lengthen Scope", "Increase number of Arrows by 1", [](const auto& m) { return m.carrow(); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 10, {"1 Arrows", "2 Arrows", "3 Arrows"}, 9},
        {1, "Brain Splatter", "Increase Multiplier Damage by 20%", [](const auto& m) { return m.multiplierHotspot(); },
         {40, 48, 58, 70, 84, 101, 122, 147, 177, 213, 256, 308, 370, 444, 533, 640, 768, 922, 1107, 1329, 1595}, 31,
         11'862, {"40x", "48x", "58x", "70x"}, 9'885},
        {2, "Steady Aim", "Increase Arrow speed by 20%", [](const auto& m) { return m.randomSpeed(); },
         {0.05, 0.06, 0.072, 0.0864}, 13, 0.05 * std::pow(1.2, 13),
         {"5%", "6%", "7%", "9%", "10%", "12%", "15%", "18%", "21%", "26%", "31%", "37%", "45%", "53%"}, 0.05 * std::pow(1.2, 12)},
    };
    for (const LadderCase<ClickModifierMeter>& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.valueBeforeLast) << "every row checks the level before the last";
        expectLadder(row);
    }
    // This reads the speed that the last row left at its maximum, so the Steady Aim row has to
    // stay last: 0.05 x 1.2^13 is about 0.535, and one climb then takes 1.87 seconds.
    EXPECT_NEAR(1 / meter.randomSpeed(), 1.87, 0.01) << "one climb at the fastest";
}

TEST_F(ClickModifierMeterTest, TheUpgradesArePaidInHandsFromTheirStartingCostsByTheirRules) {
    struct MeterCostCase {
        std::size_t iUpgrade;
        double costStart;
        double factor;
        int levelStep;
    };
    const MeterCostCase cases[] = {{0, 3'000'000, 7, 3}, {1, 3'000'000, 3, 6}, {2, 2'000'000, 3, 6}};
    for (const MeterCostCase& row : cases) {
        const UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        // Addresses are compared, so the cost must draw on this very resource object and not on an
        // equal one elsewhere.
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceHand);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), row.costStart);
        // The pointer form of dynamic_cast gives null for a different rule type, which the
        // assertion reports before the factor and step are read.
        const auto* rule = dynamic_cast<const CostIncreaserMultHallow*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), row.factor);
        EXPECT_EQ(rule->levelStep(), row.levelStep);
    }
    r.kresourceHand.setValue(2'999'999);
    EXPECT_FALSE(upgrade(0).buy()) << "one Hand short";
    EXPECT_EQ(meter.carrow(), 1);
    r.kresourceHand.setValue(3'000'000);
    ASSERT_TRUE(upgrade(0).buy());
    EXPECT_EQ(r.kresourceHand.getValue(), 0);
    EXPECT_EQ(meter.carrow(), 2);
}

// The multiplier needs both a manual tap and a meter on screen; otherwise it is 1. before() itself
// spends the arrow. The hit callback follows the band under the nearest arrow and not the score,
// so it also runs for a tap worth 1 on a resting arrow.
TEST_F(ClickModifierMeterTest, ManualTapsUseAndSpendTheShownMeterWhileAutoTapsAndAMissingMeterGiveOne) {
    int cHit = 0;
    meter.setKmonster(Kmonster::Zombie(), [&cHit] { ++cHit; });
    const std::vector<ClickModifier*> rgclickmod{&meter};
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "no meter on screen";
    EXPECT_EQ(cHit, 0);

    MeterGauge& gauge = meter.setupMeter();
    gauge.advance(secondsClimbingTo(0.31));
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, true).multiplier, 1) << "an auto tap does not use the meter";
    EXPECT_FALSE(gauge.rgarrow()[0].fSpent()) << "nor spend it";
    EXPECT_EQ(cHit, 0);

    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 40);
    EXPECT_EQ(cHit, 1) << "a tap in the hot band plays the hit";
    ClickModifierTap::after(rgclickmod);
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "the arrow rests";
    EXPECT_EQ(cHit, 2) << "the hit plays on a resting arrow in the hot band too";

    // The climb went on during the rest: 0.31 - 1.5 x 0.05 = 0.235, which is 0.1 into the upper
    // warm band's 0.15. Two thirds of 20 is 13.33, rounded to 13.
    gauge.advance(1.5);
    ASSERT_EQ(MeterGauge::bandAt(gauge.rgarrow()[0].y), MeterGauge::Band::WarmUpper);
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 13) << "0.235: two thirds of 20";
    EXPECT_EQ(cHit, 2) << "no hit outside the hot band";

    meter.dropMeter();
    EXPECT_EQ(meter.meter(), nullptr);
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1);
}

TEST_F(ClickModifierMeterTest, BrainSplatterChangesTheShownMeterInPlaceWhileTheArrowAndSpeedUpgradesRestartIt) {
    struct MeterRebuildCase {
        std::size_t iUpgrade;
        bool fRestarts;
        std::size_t carrow;
        double valueMax;
        double secondsClimb;
    };
    const MeterRebuildCase cases[] = {{0, true, 2, 40, 20}, {1, false, 1, 48, 20}, {2, true, 1, 40, 20 / 1.2}};
    for (const MeterRebuildCase& row : cases) {
        SCOPED_TRACE(upgrade(row.iUpgrade).name());
        // Each row must start from level 0 with a fresh arrow. reset() restores the levels and
        // setupMeter() starts the gauge anew, so the upgrade and the progress of the row before do
        // not leak in.
        meter.reset();
        MeterGauge& shown = meter.setupMeter();
        shown.advance(secondsClimbingTo(0.5));
        ASSERT_TRUE(upgrade(row.iUpgrade).buyFree());
        // The gauge is fetched again after the purchase, because a restarting upgrade may have put
        // another object in place of the one that shown refers to.
        MeterGauge* gauge = meter.meter();
        ASSERT_NE(gauge, nullptr) << "still on screen";
        EXPECT_EQ(gauge->rgarrow().size(), row.carrow);
        EXPECT_EQ(gauge->getValueMax(), row.valueMax);
        EXPECT_NEAR(gauge->getSecondArrow(), row.secondsClimb, 1e-9);
        EXPECT_NEAR(gauge->rgarrow()[0].y, row.fRestarts ? 1 : 0.5, 1e-9);
    }
    meter.dropMeter();
    ASSERT_TRUE(upgrade(0).buyFree());
    EXPECT_EQ(meter.meter(), nullptr) << "an upgrade bought off screen shows no meter";
    EXPECT_EQ(meter.setupMeter().rgarrow().size(), 2u) << "the next one is made from the values";
}

// A meter is on screen and its arrow is under way when the record is taken, yet the record has
// only names and levels. Values are worked out again from the levels on loading: level 2 means 3
// arrows, level 5 a multiplier of 101 and level 1 a speed of 0.06.
TEST_F(ClickModifierMeterTest, TheRecordHoldsOnlyTheUpgradeLevelsAndResetRestoresTheStart) {
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(upgrade(0).buyFree());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(2).buyFree());
    meter.setupMeter().advance(3);
    const SaveObject record = meter.getObjectSave();
    EXPECT_EQ(record, (SaveObject{{"rgupgradeitem",
                                   {{{"level", 2}, {"name", "Lengthen Scope"}},
                                    {{"level", 5}, {"name", "Brain Splatter"}},
                                    {{"level", 1}, {"name", "Steady Aim"}}}}}));

    ClickModifierMeter loaded;
    loaded.generateRgUpgradeItem(ladder, r.kresourceHand);
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    EXPECT_EQ(loaded.carrow(), 3);
    EXPECT_EQ(loaded.multiplierHotspot(), 101);
    EXPECT_DOUBLE_EQ(loaded.randomSpeed(), 0.06);
    EXPECT_EQ(loaded.meter(), nullptr) << "the meter is the screen's, not saved";

    meter.reset();
    EXPECT_EQ(meter.carrow(), 1);
    EXPECT_EQ(meter.multiplierHotspot(), 40);
    EXPECT_EQ(meter.randomSpeed(), 0.05);
    for (const auto& upgradeitem : meter.getRgUpgradeItem()) EXPECT_EQ(upgradeitem->level(), 0);
    ASSERT_NE(meter.meter(), nullptr);
    EXPECT_EQ(meter.meter()->rgarrow().size(), 1u) << "the shown meter is made again from the start values";
    EXPECT_EQ(meter.meter()->getValueMax(), 40);
}

// Adds nothing to the world; googletest takes the suite name from the class, so these tests need a
// class of their own.
class ClickModifierMeterEventTest : public HalloweenWorld {};

// The monsters must hold the same modifier object and not equal copies, so upgrades and the shown
// meter count for all four. The indexes are the meter's places in each monster's list, and a
// change of order there breaks this test.
TEST_F(ClickModifierMeterEventTest, TheZombieAndTheCthulhusThatShareItFightWithTheOneMeter) {
    startEvent();
    auto* meter = dynamic_cast<ClickModifierMeter*>(Kmonster::Zombie().getRgClickMod().at(0));
    ASSERT_NE(meter, nullptr);
    EXPECT_NE(dynamic_cast<ClickModifierMeter*>(makeClickModifier(ClickModKind::Meter).get()), nullptr);
    EXPECT_FALSE(meter->fIncreaseAuto());
    struct MeterShareCase {
        Kmonster* cthulhu;
        std::size_t i;
    };
    for (const MeterShareCase& row : {MeterShareCase{&Kmonster::Cthulhu(), 2}, MeterShareCase{&Kmonster::CthulhuPrime(), 2},
                                 MeterShareCase{&Kmonster::GhostCthulhu(), 1}})
        EXPECT_EQ(row.cthulhu->getRgClickMod().at(row.i), meter) << row.cthulhu->name();
    EXPECT_EQ(&meter->getRgUpgradeItem()[0]->rgattrcRes().front()->kresource, Kmonster::Zombie().kresource());
    EXPECT_EQ(Kmonster::Zombie().kresource()->getName(), "Hands");
}

TEST_F(ClickModifierMeterEventTest, AZombieTapIsMultipliedByTheMeterBeforeItsArmorAndAWorthlessOneIsBlocked) {
    startEvent();
    Kmonster& zombie = Kmonster::Zombie();
    auto& meter = dynamic_cast<ClickModifierMeter&>(*zombie.getRgClickMod().at(0));
    MeterGauge& gauge = meter.setupMeter();
    // A trained player: the plain tap stays under the Zombie's armor, ten times it gets through.
    zombie.multiplyClick(1000);
    // Taps are worth power x multiplier less the armor, never below 0. Keeping the armor between 1
    // and 10 times the power makes the rows tell the order apart: the multipliers 0 and 1 are
    // blocked, while 10 and 40 get through.
    const double power = zombie.multiplierClick();
    const double armor = zombie.valueArmor();
    ASSERT_LT(power, armor);
    ASSERT_GT(power * 10, armor);
    struct MeterTapCase {
        std::string name;
        double y;
        double multiplier;
    };
    const MeterTapCase cases[] = {
        {"the cool band", 0.7, 1},
        {"the outer edge of the lower warm band", MeterGauge::yWarmBottom - 0.001, 0},
        {"the lower warm band's middle", MeterGauge::yHotBottom + MeterGauge::heightWarm / 2, 10},
        {"the hot band", 0.31, 40},
    };
    // One arrow serves all rows within a single climb, so the rows must go from larger to smaller
    // y. They fall at 6, 10.32, 11.8 and 13.8 seconds, and each gap is longer than the half second
    // an arrow rests after scoring.
    double secondsAt = 0;
    for (const MeterTapCase& row : cases) {
        SCOPED_TRACE(row.name);
        const double seconds = secondsClimbingTo(row.y) - secondsAt;
        ASSERT_GT(seconds, MeterGauge::secondsRest) << "the arrow has rested";
        gauge.advance(seconds);
        secondsAt += seconds;
        // Hands pile up from row to row, so the balance is read before each tap and only the
        // difference is compared with the damage.
        const double hands = zombie.kresource()->getValue();
        const CommandResult<MonsterTap> tapped = MonsterCommands::tap(zombie, false);
        ASSERT_TRUE(tapped.fDone);
        EXPECT_DOUBLE_EQ(tapped.changed.power, power * row.multiplier);
        const double damage = std::max(0.0, power * row.multiplier - armor);
        EXPECT_EQ(tapped.changed.fBlocked(), damage == 0);
        EXPECT_DOUBLE_EQ(zombie.kresource()->getValue() - hands, damage) << "Hands paid";
    }
    // No time has passed since the hot band tap, so the arrow is still in the hot band, and the
    // reported power is nevertheless the plain one.
    const CommandResult<MonsterTap> automatic = MonsterCommands::tap(zombie, true);
    EXPECT_DOUBLE_EQ(automatic.changed.power, power) << "an auto tap is not multiplied";
    meter.dropMeter();
}

}  // namespace
