/*
 * Checks the Ufo click modifier from the draw that decides one sheep's worth up to a monster tap
 * that pays out. The upgrade tests climb, price, save and reset its levels. The field tests drive
 * a UfoField by explicit time steps: sheep rise, the hook goes down and comes back, and its return
 * hands the caught worth to the modifier as cashIn does. There it waits as a multiplier until a
 * manual tap, run through ClickModifierTap's before and after, spends it. A field works on the
 * modifier it was built with, so levels bought while the hook is out change the run at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "HalloweenWorld.h"
#include "ModifierLadderWorld.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/ClickModifierFamily.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/ClickModifierUfo.h"
#include "special/halloween/ClickModifierUfoField.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/MonsterRandom.h"

namespace {

TEST(SheepWorthTest, ASheepsColourAndWorthFollowItsDrawTimesTheRarity) {
    struct WorthCase {
        double v;
        double rarity;
        int worth;
        std::uint32_t tint;
        bool fTinted;
    };
    // The draw times the rarity is compared with 0.85, 0.94 and 0.99, and a product equal to a
    // bound already has the higher colour. std::nextafter gives the largest double below a bound,
    // so no value lies untested between the two rows around it. At rarity 1.2 a draw of 0.7
    // becomes 0.84 and stays white; 0.5 at rarity 2.08 becomes 1.04, and a product above 1 is
    // still black.
    const WorthCase cases[] = {
        {0, 1, 1, 0xFFFFFF, false},
        {std::nextafter(0.85, 0.0), 1, 1, 0xFFFFFF, false},
        {0.85, 1, 3, 0xFF0000, true},
        {std::nextafter(0.94, 0.0), 1, 3, 0xFF0000, true},
        {0.94, 1, 10, 0x0000FF, true},
        {std::nextafter(0.99, 0.0), 1, 10, 0x0000FF, true},
        {0.99, 1, 50, 0x000000, true},
        {std::nextafter(1.0, 0.0), 1, 50, 0x000000, true},
        // A higher rarity moves the same draw up: 0.8 x 1.2 is 0.96.
        {0.8, 1.2, 10, 0x0000FF, true},
        {0.7, 1.2, 1, 0xFFFFFF, false},
        {0.5, 2.08, 50, 0x000000, true},
    };
    for (const WorthCase& row : cases) {
        SCOPED_TRACE("v " + std::to_string(row.v) + " at rarity " + std::to_string(row.rarity));
        EXPECT_EQ(ClickModifierUfo::worthOf(row.v, row.rarity), (SheepWorth{row.worth, row.tint, row.fTinted}));
    }
}

TEST(SheepWorthTest, TheColoursComeInTheirSharesAndAHigherRarityMovesTheSurplusToBlack) {
    struct ShareCase {
        int cLevelRarity;
        std::array<double, 4> rgshare;  // white, red, blue, black
    };
    // One level makes the rarity 1.2, which divides the width of each band below black: white 0.85
    // / 1.2 = 0.708, red 0.09 / 1.2 = 0.075, blue 0.05 / 1.2 = 0.042. Black takes what is left, 1
    // - 0.99 / 1.2 = 0.175.
    const ShareCase cases[] = {{0, {0.85, 0.09, 0.05, 0.01}}, {1, {0.708, 0.075, 0.042, 0.175}}};
    CostIncreaserLadderFake ladder;
    for (const ShareCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.cLevelRarity) + " levels of Sheep Rarity");
        ClickModifierUfo ufo;
        ufo.generateRgUpgradeItem(ladder, ladder.resources().kresourceGun);
        for (int i = 0; i < row.cLevelRarity; ++i) ASSERT_TRUE(ufo.getRgUpgradeItem().at(4)->buyFree());
        // The fixed seed makes a run repeatable. With 200,000 sheep the standard error of a share
        // is about 0.001 at most, so the tolerance of 0.004 allows for chance and still tells
        // blue's 0.05 from its 0.042 one level up.
        MonsterRandom random(20271031);
        std::array<int, 4> rgcount{};
        constexpr int cSheep = 200'000;
        for (int i = 0; i < cSheep; ++i) {
            const int worth = ufo.rollWorth(random).worth;
            // Slots follow the order of rgshare. A worth other than 1, 3 or 10 lands in the black
            // slot, so an unexpected value would show up as too much black.
            ++rgcount.at(worth == 1 ? 0 : worth == 3 ? 1 : worth == 10 ? 2 : 3);
        }
        for (std::size_t i = 0; i < rgcount.size(); ++i)
            EXPECT_NEAR(static_cast<double>(rgcount[i]) / cSheep, row.rgshare[i], 0.004) << "colour " << i;
    }
}

class ClickModifierUfoTest : public ModifierLadderWorld<ClickModifierUfo> {
protected:
    ClickModifierUfoTest() : ModifierLadderWorld(&HalloweenResources::kresourceGun) {}
    // The hooks are set on the class and not on an object, so an asset scale left behind by one
    // test would still apply in the next.
    void TearDown() override { SaveHelper::setHooks({}); }
    ClickModifierUfo& ufo = clickmod;
};

TEST_F(ClickModifierUfoTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    // The steps of 20% build on the rounded value of the level before and round up again: 15 x 1.2
    // = 18, then 21.6 becomes 22, then 26.4 becomes 27. Sheep Rarity does the same in hundredths,
    // 1.728 becoming 1.73 and 2.076 becoming 2.08. Rounding once from the start value would drift
    // away from these lists. The other two ladders add a fixed step: 5 + 23 x 2 = 51 sheep on
    // screen, 1 + 10 = 11 on the hook.
    const LadderCase<ClickModifierUfo> cases[] = {
        {0, "Servo Research", "Increase Hook speed by 20%", [](const auto& u) { return u.speedHook(); },
         {12, 15, 18, 22, 27, 33, 40, 48, 58, 70, 84, 101, 122}, 12, 122, {"12", "15", "18", "22"}, 101},
        {1, "Sheep Bait", "Increase Max Sheep on screen by 2", [](const auto& u) { return u.cSheepMax(); },
         {5, 7, 9, 11, 13}, 23, 51, {"5 Sheep", "7 Sheep", "9 Sheep"}, 49},
        {2, "Harvest Efficiency", "Increase Base Sheep Multiplier by 20%",
         [](const auto& u) { return u.multiplierSheep(); }, {100, 120, 144, 173, 208, 250, 300, 360, 432, 519, 623, 748, 898},
         26, 11'552, {"100x", "120x", "144x", "173x"}, 9'626},
        {3, "Hook Teeth", "Increase Max Sheep on Hook by 1", [](const auto& u) { return u.cSheepHook(); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 10, 11, {"1 Sheep", "2 Sheep"}, 10},
        {4, "Sheep Rarity", "Sheep Rarity boost by 20%", [](const auto& u) { return u.percentRare(); },
         {1, 1.2, 1.44, 1.73, 2.08, 2.5, 3, 3.6, 4.32, 5.19, 6.23, 7.48, 8.98, 10.78}, 13, 10.78,
         {"100%", "120%", "144%", "173%", "208%"}, 8.98},
    };
    for (const LadderCase<ClickModifierUfo>& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.valueBeforeLast) << "every row checks the level before the last";
        expectLadder(row);
    }
}

TEST_F(ClickModifierUfoTest, TheHookSpeedShowsInTheUnitsOfThePicturesInUse) {
    struct SpeedTextCase {
        int scale;
        int cLevel;
        std::string text;
    };
    // The text is the speed divided by the asset scale, with its fraction kept: level 1 has speed
    // 15, shown as 7.5 at scale 2 and as 3.75 at scale 4.
    const SpeedTextCase cases[] = {{1, 0, "12"}, {2, 0, "6"}, {4, 0, "3"}, {2, 1, "7.5"}, {4, 1, "3.75"}};
    for (const SpeedTextCase& row : cases) {
        SCOPED_TRACE("scale " + std::to_string(row.scale) + ", level " + std::to_string(row.cLevel));
        SaveHooks hooks;
        hooks.assetScale = [scale = row.scale] { return scale; };
        SaveHelper::setHooks(std::move(hooks));
        // The levels bought for the row before would otherwise add up, since all rows share one
        // modifier.
        ufo.reset();
        for (int i = 0; i < row.cLevel; ++i) ASSERT_TRUE(upgrade(0).buyFree());
        EXPECT_EQ(upgrade(0).getStCurrent(), row.text);
    }
}

TEST_F(ClickModifierUfoTest, TheUpgradesArePaidInRaygunsFromTheirStartingCostsByTheirRules) {
    struct UfoCostCase {
        std::size_t iUpgrade;
        double factor;
        int levelStep;
    };
    // A factor of 3 without its own level step takes 6.
    const UfoCostCase cases[] = {{0, 3, 6}, {1, 3, 6}, {2, 3, 6}, {3, 6, 3}, {4, 3, 6}};
    for (const UfoCostCase& row : cases) {
        const UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        // Compares addresses, because the price has to draw on this very Raygun counter and not on
        // an equal one.
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceGun);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), 25'000'000'000'000);
        // The cast gives null when the rule is of another type, and the assertion then ends the
        // test before rule is dereferenced.
        const auto* rule = dynamic_cast<const CostIncreaserMultHallow*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), row.factor);
        EXPECT_EQ(rule->levelStep(), row.levelStep);
    }
    // A refused purchase must leave the multiplier at 100. With exactly the price in hand the
    // purchase goes through and leaves 0, so the comparison with the price includes equality.
    r.kresourceGun.setValue(24'999'999'999'999);
    EXPECT_FALSE(upgrade(2).buy()) << "one Raygun short";
    EXPECT_EQ(ufo.multiplierSheep(), 100);
    r.kresourceGun.setValue(25'000'000'000'000);
    ASSERT_TRUE(upgrade(2).buy());
    EXPECT_EQ(r.kresourceGun.getValue(), 0);
    EXPECT_EQ(ufo.multiplierSheep(), 120);
}

TEST_F(ClickModifierUfoTest, ACatchWaitsForTheNextManualTapAndAnAutoTapLeavesIt) {
    struct CatchCase {
        std::string name;
        int cLevelHarvest;
        int sumWorth;
        double multiplier;
    };
    // The multiplier is the summed worth times the Harvest Efficiency value: two levels give 144,
    // so a red sheep makes 3 x 144 = 432. An empty hook gives 1 and not 0, which would wipe out
    // the tap.
    const CatchCase cases[] = {
        {"a white sheep", 0, 1, 100},         {"a red sheep", 0, 3, 300},   {"a blue sheep", 0, 10, 1'000},
        {"a black sheep", 0, 50, 5'000},      {"a red and a white", 0, 4, 400}, {"an empty hook", 0, 0, 1},
        {"a white sheep, Harvest Efficiency once", 1, 1, 120}, {"a red sheep, twice", 2, 3, 432},
    };
    const std::vector<ClickModifier*> rgclickmod{&ufo};
    for (const CatchCase& row : cases) {
        SCOPED_TRACE(row.name);
        ufo.reset();
        for (int i = 0; i < row.cLevelHarvest; ++i) ASSERT_TRUE(upgrade(2).buyFree());
        ufo.cashIn(row.sumWorth);
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, true).multiplier, 1) << "auto taps do not use it";
        // This call takes no flag for auto or manual, so it counts as the end of a manual tap
        // whatever came before it. That is why the catch is cashed in afresh below.
        ClickModifierTap::after(rgclickmod);
        // The screen tells the modifiers after manual taps only; an auto tap leaves the catch.
        ufo.cashIn(row.sumWorth);
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, row.multiplier);
        ClickModifierTap::after(rgclickmod);
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "spent by the tap";
    }
    // Were the two returns added up, 51 x 100 would be waiting here; the second one leaves 1 x
    // 100.
    ufo.cashIn(50);
    ufo.cashIn(1);
    EXPECT_EQ(ufo.multiplierCurrent(), ufo.multiplierSheep()) << "each return replaces what waited";
}

TEST_F(ClickModifierUfoTest, TheRecordHoldsOnlyTheUpgradeLevelsAndResetKeepsAWaitingCatch) {
    const std::array<int, 5> rgcLevel{2, 1, 3, 1, 2};
    for (std::size_t i = 0; i < rgcLevel.size(); ++i)
        for (int level = 0; level < rgcLevel[i]; ++level) ASSERT_TRUE(upgrade(i).buyFree());
    // Cashed in after the upgrades, so the catch is worth 10 x 173 = 1,730. That product is fixed
    // now: the reset further down brings the sheep multiplier back to 100 and the waiting value
    // stays 1,730, not 1,000.
    ufo.cashIn(10);
    const SaveObject record = ufo.getObjectSave();
    // The whole object is compared, so any further key in the record, such as the waiting catch,
    // would fail here. The entries stand in upgrade order and carry their names.
    EXPECT_EQ(record, (SaveObject{{"rgupgradeitem",
                                   {{{"level", 2}, {"name", "Servo Research"}},
                                    {{"level", 1}, {"name", "Sheep Bait"}},
                                    {{"level", 3}, {"name", "Harvest Efficiency"}},
                                    {{"level", 1}, {"name", "Hook Teeth"}},
                                    {{"level", 2}, {"name", "Sheep Rarity"}}}}}));

    // A second modifier starts at level 0 with nothing waiting, so the values read below can come
    // from the record alone. Its upgrades are generated first because the record holds nothing but
    // their levels and names.
    ClickModifierUfo loaded;
    loaded.generateRgUpgradeItem(ladder, r.kresourceGun);
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    EXPECT_EQ(loaded.speedHook(), 18);
    EXPECT_EQ(loaded.cSheepMax(), 7);
    EXPECT_EQ(loaded.multiplierSheep(), 173);
    EXPECT_EQ(loaded.cSheepHook(), 2);
    EXPECT_DOUBLE_EQ(loaded.percentRare(), 1.44);
    EXPECT_EQ(loaded.multiplierCurrent(), 1) << "the catch is not saved";

    ufo.reset();
    EXPECT_EQ(ufo.speedHook(), 12);
    EXPECT_EQ(ufo.cSheepMax(), 5);
    EXPECT_EQ(ufo.multiplierSheep(), 100);
    EXPECT_EQ(ufo.cSheepHook(), 1);
    EXPECT_EQ(ufo.percentRare(), 1);
    for (const auto& upgradeitem : ufo.getRgUpgradeItem()) EXPECT_EQ(upgradeitem->level(), 0);
    EXPECT_EQ(ufo.multiplierCurrent(), 10 * 173) << "a waiting catch outlives the reset";
}

// A field where everything stands on one vertical line through x = 0: no sweep, sheep of no
// width that stand still, rising to the field's bottom at 300; the hook goes down from 0 at 240
// a second at the start speed and turns below 400.
UfoFieldLayout lineLayout(double widthHook = 40, double heightHook = 40) {
    // Fields not set here keep the defaults of the struct. Tests that need a sweep, a sheep size
    // or a walking speed set them on the copy they get back.
    UfoFieldLayout layout;
    layout.top = 100;
    layout.bottom = 300;
    layout.yTurn = 400;
    layout.widthHook = widthHook;
    layout.heightHook = heightHook;
    layout.dySheepHooked = 52;
    return layout;
}

class UfoFieldTest : public ClickModifierUfoTest {
protected:
    // One generator serves both the supply and the movement, so adding or reordering calls changes
    // the later draws. Tests therefore read a sheep's worth from the field and do not assume a
    // colour.
    MonsterRandom random{7};

    // Sheep supplied once a second until n are on the field, each risen into it.
    void supply(UfoField& field, int n) {
        // n may be at most one more than the current maximum, 6 without Sheep Bait. Beyond that
        // tickSupply returns null, and the assertion leaves this helper but not the calling test,
        // which goes on with a field that is short of sheep.
        while (static_cast<int>(field.rgsheep().size()) < n) {
            ASSERT_NE(field.tickSupply(random), nullptr);
            (void)field.advance(1, random);
        }
    }
    // Frames of 1/60 s until the hook has gone down past y.
    void downPast(UfoField& field, double y) {
        // The 3600 frames are a limit of one minute that keeps a hook which does not get past y
        // from looping forever. Callers check the hook afterwards.
        for (int i = 0; i < 3600 && field.hook().y <= y; ++i) (void)field.advance(1.0 / 60, random);
    }
    // Frames of 1/60 s until the hook is back (or a minute has passed); the sheep cashed in.
    std::vector<int> untilBack(UfoField& field) {
        std::vector<int> rgid;
        // Each frame overwrites rgid, so what is returned is the result of the last frame, the one
        // in which the hook arrives and the catch is cashed in. With the hook already in, no frame
        // runs and the result is empty.
        for (int i = 0; i < 3600 && field.hook().fOut(); ++i) rgid = field.advance(1.0 / 60, random);
        return rgid;
    }
};

TEST_F(UfoFieldTest, TheFieldHoldsOneSheepMoreThanItsMaximumWithHookedSheepCounting) {
    struct SupplyCase {
        int cLevelBait;
        std::size_t cSheepMost;
    };
    for (const SupplyCase& row : {SupplyCase{0, 6}, SupplyCase{1, 8}, SupplyCase{23, 52}}) {
        SCOPED_TRACE(std::to_string(row.cLevelBait) + " levels of Sheep Bait");
        ufo.reset();
        for (int i = 0; i < row.cLevelBait; ++i) ASSERT_TRUE(upgrade(1).buyFree());
        UfoField field(ufo, lineLayout());
        // Five ticks more than can succeed, and no time passes between them, so the count stops at
        // the limit and not for want of attempts. Without bait the maximum is 5 and the sixth
        // sheep is still let in.
        for (std::size_t tick = 0; tick < row.cSheepMost + 5; ++tick) (void)field.tickSupply(random);
        EXPECT_EQ(field.rgsheep().size(), row.cSheepMost);
    }
    ufo.reset();
    UfoField field(ufo, lineLayout());
    // Six sheep fill the field. The hook has room for one at level 0, so five remain after the
    // return and the next tick succeeds.
    supply(field, 6);
    ASSERT_TRUE(field.press());
    downPast(field, 310);
    ASSERT_EQ(field.hook().rgidSheep.size(), 1u) << "the hook passed the sheep at 300";
    EXPECT_EQ(field.tickSupply(random), nullptr) << "the hooked sheep still counts";
    (void)untilBack(field);
    EXPECT_EQ(field.rgsheep().size(), 5u);
    EXPECT_NE(field.tickSupply(random), nullptr) << "cashed in, it makes room";
}

TEST_F(UfoFieldTest, ANewSheepRisesFromBelowTheFieldInASecondThenWanders) {
    UfoFieldLayout layout = lineLayout();
    layout.xSweep = 200;
    layout.widthSweep = 600;
    layout.widthSheep = 50;
    layout.heightSheep = 30;
    layout.speedSheep = 3;
    UfoField field(ufo, layout);
    const UfoSheep* sheep = field.tickSupply(random);
    ASSERT_NE(sheep, nullptr);
    EXPECT_GE(sheep->x, 200);
    EXPECT_LT(sheep->x, 800);
    // The bottom is 300 and the sheep 30 high, so it starts at 315 and must climb 30 to stand just
    // inside at 285. Half a second brings it to 300.
    EXPECT_DOUBLE_EQ(sheep->y, 315) << "its centre half its height below the bottom";
    EXPECT_NEAR(sheep->heading, -std::numbers::pi / 2, 1e-12) << "facing up";
    (void)field.advance(0.5, random);
    EXPECT_DOUBLE_EQ(field.rgsheep()[0].y, 300);
    (void)field.advance(0.5, random);
    EXPECT_DOUBLE_EQ(field.rgsheep()[0].y, 285) << "just inside the bottom edge";
    EXPECT_TRUE(field.rgsheep()[0].fWandering());
    // Two minutes of wandering. The centre keeps half the sheep's size away from the edges: 200 +
    // 25 to 800 - 25 across and 100 + 15 to 300 - 15 down. The first x may lie nearer the side
    // than that, so these bounds are checked from the first frame after the rise.
    for (int i = 0; i < 60 * 120; ++i) {
        (void)field.advance(1.0 / 60, random);
        const UfoSheep& walking = field.rgsheep()[0];
        ASSERT_GE(walking.x, 225) << "frame " << i;
        ASSERT_LE(walking.x, 775) << "frame " << i;
        ASSERT_GE(walking.y, 115) << "frame " << i;
        ASSERT_LE(walking.y, 285) << "frame " << i;
    }
}

TEST_F(UfoFieldTest, TheUfoSweepsTheDialogWidthEachSecondAndStopsWhileTheHookIsOut) {
    UfoFieldLayout layout = lineLayout();
    layout.xSweep = 100;
    layout.widthSweep = 800;
    UfoField field(ufo, layout);
    struct SweepCase {
        double seconds;
        double x;
    };
    double at = 0;
    // The rows give times since the start, and advance gets the difference to the row before. The
    // sweep covers 800 in a second and then turns: at 1.5 s it is 400 back from 900, and at 2.75 s
    // it is three quarters along its second trip to the right, at 700.
    for (const SweepCase& row : {SweepCase{0, 100}, SweepCase{0.25, 300}, SweepCase{1, 900}, SweepCase{1.5, 500},
                                 SweepCase{2, 100}, SweepCase{2.75, 700}}) {
        (void)field.advance(row.seconds - at, random);
        at = row.seconds;
        EXPECT_NEAR(field.xUfo(), row.x, 1e-6) << "after " << row.seconds << " s";
    }
    ASSERT_TRUE(field.press());
    EXPECT_NEAR(field.hook().x, 700, 1e-6) << "the hook leaves from the UFO";
    EXPECT_FALSE(field.press()) << "one hook at a time";
    (void)field.advance(0.5, random);
    EXPECT_NEAR(field.xUfo(), 700, 1e-6) << "stopped";
    field.release();
    (void)untilBack(field);
    (void)field.advance(0.25, random);
    // The frames spent reeling in add nothing to the sweep. From 700 a quarter second covers 200
    // and reaches 900, still moving to the right as before the press.
    EXPECT_NEAR(field.xUfo(), 900, 1e-6) << "sweeping on from where it stopped";
}

TEST_F(UfoFieldTest, TheHookGoesDownAtTwentyTimesItsSpeedTurnsBelowTheFootAndStopsBackAtTheUfo) {
    struct HookCase {
        int cLevelServo;
        double secondsDown;  // from 0 to just past 400
    };
    // Speeds of 12, 15 and 22 times 20 give 240, 300 and 440 a second, hence the divisors.
    for (const HookCase& row : {HookCase{0, 400.0 / 240}, HookCase{1, 400.0 / 300}, HookCase{3, 400.0 / 440}}) {
        SCOPED_TRACE(std::to_string(row.cLevelServo) + " levels of Servo Research");
        ufo.reset();
        for (int i = 0; i < row.cLevelServo; ++i) ASSERT_TRUE(upgrade(0).buyFree());
        UfoField field(ufo, lineLayout());
        ASSERT_TRUE(field.press());
        (void)field.advance(row.secondsDown * 0.5, random);
        // The time down is split so that each check has a round place: 200 halfway down, then,
        // after three quarters of the same time going up, 100 left to go.
        EXPECT_NEAR(field.hook().y, 200, 1e-6);
        EXPECT_EQ(field.hook().state, UfoHook::State::Down);
        (void)field.advance(row.secondsDown * 0.5 + 1e-6, random);
        EXPECT_EQ(field.hook().state, UfoHook::State::Up) << "turned once below 400";
        (void)field.advance(row.secondsDown * 0.75, random);
        EXPECT_NEAR(field.hook().y, 100, 1e-3);
        (void)field.advance(row.secondsDown * 0.25 + 1e-3, random);
        EXPECT_FALSE(field.hook().fOut()) << "back at the UFO";
        // The extra millisecond would carry the hook past the UFO, so an exact 0 shows that it is
        // stopped there.
        EXPECT_EQ(field.hook().y, 0);
    }
    // The modifier still has the three levels of the last row. The fourth raises the speed from 22
    // to 27, so a tenth of a second covers 54 where the old speed would cover 44, and the hook
    // stays above the turn at 400.
    UfoField field(ufo, lineLayout());
    ASSERT_TRUE(field.press());
    (void)field.advance(0.5, random);
    ASSERT_TRUE(upgrade(0).buyFree());
    const double y = field.hook().y;
    (void)field.advance(0.1, random);
    EXPECT_NEAR(field.hook().y - y, 0.1 * 20 * ufo.speedHook(), 1e-6) << "a hook out takes a new speed at once";
}

TEST_F(UfoFieldTest, OnlySheepStrictlyInsideTheHooksLowerHalfAreCaught) {
    // Frames of a quarter second move the hook 60 at a time: 60, 120, ... 300, 360, over the sheep
    // at 300. Offsets: the sheep stand half their width right of the hook.
    struct CatchZoneCase {
        std::string name;
        double widthSheep;
        double widthHook;
        double heightHook;
        bool fCaught;
    };
    // The zone runs from the hook's centre down half its height, both ends excluded. Height 121 at
    // 240 reaches 300.5 and takes in the sheep at 300. Height 120 ends exactly on it, and one
    // frame later the centre is on it, so it is missed both times. Sideways the sheep stands half
    // its own width off: 19.95 is within the hook's 20, while 20 is not.
    const CatchZoneCase cases[] = {
        {"the lower half reaching past the sheep at 240", 0, 40, 121, true},
        {"the lower half ending on the sheep at 240, the centre on it at 300", 0, 40, 120, false},
        {"inside the lower half at 240 and 300: caught at 240", 0, 40, 200, true},
        {"level with the centre only", 0, 40, 1, false},
        {"beside the hook by just under half its width", 39.9, 40, 121, true},
        {"beside the hook by half its width", 40, 40, 121, false},
    };
    for (const CatchZoneCase& row : cases) {
        SCOPED_TRACE(row.name);
        UfoFieldLayout layout = lineLayout(row.widthHook, row.heightHook);
        layout.widthSheep = row.widthSheep;
        UfoField field(ufo, layout);
        supply(field, 1);
        // Kept inside the field's edge, half its width from where the UFO stands.
        (void)field.advance(0.25, random);
        ASSERT_NEAR(field.rgsheep()[0].x, row.widthSheep / 2, 1e-9);
        ASSERT_TRUE(field.press());
        // Seven steps of 60 bring the hook to 420, beyond the turn at 400, so the whole way down
        // is done and the catch is still on the hook.
        for (int i = 0; i < 7; ++i) (void)field.advance(0.25, random);
        ASSERT_EQ(field.hook().state, UfoHook::State::Up);
        EXPECT_EQ(field.hook().rgidSheep.size(), row.fCaught ? 1u : 0u);
    }
}

TEST_F(UfoFieldTest, AFullHookCatchesNoMoreAndHookTeethTakeEffectOnAHookOut) {
    UfoField field(ufo, lineLayout());
    supply(field, 3);
    ASSERT_TRUE(field.press());
    // To 288: the three sheep at 300 lie in the hook's lower half.
    (void)field.advance(1.2, random);
    ASSERT_EQ(field.hook().state, UfoHook::State::Down);
    EXPECT_EQ(field.hook().rgidSheep, (std::vector<int>{1})) << "the first in field order, then full";
    ASSERT_TRUE(upgrade(3).buyFree());
    (void)field.advance(0.01, random);
    EXPECT_EQ(field.hook().rgidSheep, (std::vector<int>{1, 2})) << "room for one more at once";
    (void)field.advance(0.01, random);
    EXPECT_EQ(field.hook().rgidSheep.size(), 2u) << "full again";
    for (const UfoSheep& sheep : field.rgsheep()) {
        if (sheep.fHooked) { EXPECT_NEAR(sheep.y, field.hook().y + 52, 1e-6) << "carried 52 below the hook"; }
    }
    // Read while the two sheep are still on the field, because the return removes them.
    const int sumWorth = field.rgsheep()[0].worth.worth + field.rgsheep()[1].worth.worth;
    const std::vector<int> rgid = untilBack(field);
    EXPECT_EQ(rgid, (std::vector<int>{1, 2}));
    EXPECT_EQ(ufo.multiplierCurrent(), sumWorth * 100);
    ASSERT_EQ(field.rgsheep().size(), 1u);
    EXPECT_EQ(field.rgsheep()[0].id, 3);
}

TEST_F(UfoFieldTest, AQuickTapComesBackEmptyAndAReelingHookCatchesNothing) {
    UfoField field(ufo, lineLayout());
    supply(field, 2);
    const std::vector<ClickModifier*> rgclickmod{&ufo};
    struct ReleaseCase {
        std::string name;
        double secondsHeld;
        int sumWorthBefore;
        double multiplierTap;
    };
    // At 240 a second the hook's lower half reaches the sheep at 300 after some 1.17 s.
    const ReleaseCase cases[] = {{"a quick tap", 0.1, 3, 300}, {"released just above the sheep", 1.0, 0, 1}};
    for (const ReleaseCase& row : cases) {
        SCOPED_TRACE(row.name);
        ufo.cashIn(row.sumWorthBefore);
        ASSERT_TRUE(field.press());
        (void)field.advance(row.secondsHeld, random);
        // The release's tap comes first and spends what waited from before.
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, row.multiplierTap);
        ClickModifierTap::after(rgclickmod);
        field.release();
        // The tap above has already brought the multiplier to 1. Putting 500 there first makes the
        // check below prove that the empty return itself sets 1.
        ufo.cashIn(5);
        EXPECT_TRUE(untilBack(field).empty());
        EXPECT_EQ(ufo.multiplierCurrent(), 1) << "an empty return sets 1";
        EXPECT_EQ(field.rgsheep().size(), 2u);
    }

    // A new field without sheep, on the same modifier. The hook has to be on its way up before a
    // sheep is supplied, and it has room for one, so its direction alone explains the empty
    // return.
    UfoField empty(ufo, lineLayout());
    ASSERT_TRUE(empty.press());
    downPast(empty, 400);
    ASSERT_EQ(empty.hook().state, UfoHook::State::Up);
    // A sheep at 300 comes after the hook went by; reeling in, the hook passes it again.
    ASSERT_NE(empty.tickSupply(random), nullptr);
    EXPECT_TRUE(untilBack(empty).empty());
    EXPECT_EQ(empty.rgsheep().size(), 1u);
    EXPECT_EQ(ufo.multiplierCurrent(), 1);
}

TEST_F(UfoFieldTest, AHoldThroughTheWholeRunCashesInBeforeTheReleaseSoItsTapUsesTheCatch) {
    UfoField field(ufo, lineLayout());
    supply(field, 1);
    const int worth = field.rgsheep()[0].worth.worth;
    ASSERT_TRUE(field.press());
    // Down to 400 and back up: 800 / 240 s, in frames.
    std::vector<int> rgid;
    // Four seconds are enough for the 3.33 the run takes. The loop may also end by its count, so
    // the hook is checked again right after it.
    for (int i = 0; i < 60 * 4 && field.hook().fOut(); ++i) rgid = field.advance(1.0 / 60, random);
    EXPECT_FALSE(field.hook().fOut());
    EXPECT_EQ(rgid, (std::vector<int>{1}));
    EXPECT_TRUE(field.rgsheep().empty());
    const std::vector<ClickModifier*> rgclickmod{&ufo};
    // The tap is worked out before release is called, as in play. The hook came back by itself, so
    // the catch is already waiting and this same tap gets it.
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, worth * 100) << "the release's tap";
    ClickModifierTap::after(rgclickmod);
    field.release();
    EXPECT_FALSE(field.hook().fOut()) << "the release finds the hook in";
    EXPECT_EQ(ufo.multiplierCurrent(), 1);
}

TEST(UfoFieldLayoutTest, TheFieldLiesUnderTheUfoAcrossTheDialogWidthAboveTheFoot) {
    struct LayoutCase {
        double scale;
        double yUfo;
        double top;
        double bottom;
        double speedSheep;
        int levelHerding;
    };
    // At scale 1 the top is 360 below the UFO and the bottom 240 above the lower edge, 1920 - 240
    // = 1680; both distances and the sheep speed of 3 shrink with the scale. Ten herding levels
    // raise 1.5 to 2.25. In the last row the top, 700 + 180 = 880, lies below 960 - 120 = 840, so
    // the bottom becomes 880 as well.
    const LayoutCase cases[] = {
        {1, 500, 860, 1680, 3, 0},
        {2, 250, 430, 840, 2.25, 10},
        // The UFO so low the field has no room: its bottom comes up to its top.
        {2, 700, 880, 880, 1.5, 0},
    };
    for (const LayoutCase& row : cases) {
        SCOPED_TRACE("scale " + std::to_string(row.scale));
        const double H = 1920 / row.scale;
        const UfoFieldLayout layout =
            UfoFieldLayout::make(1080 / row.scale, H, 900 / row.scale, row.scale, row.yUfo, 10, 20, 30, 40, row.levelHerding);
        EXPECT_DOUBLE_EQ(layout.xSweep, 90 / row.scale);
        EXPECT_DOUBLE_EQ(layout.widthSweep, 900 / row.scale);
        EXPECT_DOUBLE_EQ(layout.top, row.top);
        EXPECT_DOUBLE_EQ(layout.bottom, row.bottom);
        EXPECT_DOUBLE_EQ(layout.yTurn, H - 240 / row.scale);
        EXPECT_DOUBLE_EQ(layout.dySheepHooked, 52 / row.scale);
        EXPECT_DOUBLE_EQ(layout.speedSheep, row.speedSheep);
    }
}

class ClickModifierUfoEventTest : public HalloweenWorld {};

TEST_F(ClickModifierUfoEventTest, TheAliensAndTheCthulhusThatShareItFightWithTheOneUfo) {
    startEvent();
    auto* ufo = dynamic_cast<ClickModifierUfo*>(Kmonster::Alien().getRgClickMod().at(0));
    ASSERT_NE(ufo, nullptr);
    // Checks the type the factory makes for this kind. The object is a temporary and is gone after
    // this statement; it is not the one the monsters share.
    EXPECT_NE(dynamic_cast<ClickModifierUfo*>(makeClickModifier(ClickModKind::Ufo).get()), nullptr);
    EXPECT_FALSE(ufo->fIncreaseAuto());
    // The same pointer in all three lists, so a catch or an upgrade made while fighting one of
    // these monsters counts for the others.
    EXPECT_EQ(Kmonster::GhostCthulhu().getRgClickMod().at(4), ufo);
    EXPECT_EQ(Kmonster::CthulhuForever().getRgClickMod().at(3), ufo);
    EXPECT_EQ(Kmonster::Alien().kresource()->getName(), "Rayguns");
    EXPECT_EQ(&ufo->getRgUpgradeItem()[0]->rgattrcRes().front()->kresource, Kmonster::Alien().kresource());
}

TEST_F(ClickModifierUfoEventTest, AnAlienTapIsMultipliedByTheCatchBeforeItsArmor) {
    startEvent();
    Kmonster& alien = Kmonster::Alien();
    auto& ufo = dynamic_cast<ClickModifierUfo&>(*alien.getRgClickMod().at(0));
    // Brings the click power to half the armor. A plain tap then stays below the armor, while a
    // white sheep's 100 lifts it to 50 times the armor, so the order of multiplying and
    // subtracting shows in the payout.
    alien.multiplyClick(alien.valueArmor() / alien.multiplierClick() / 2);
    const double power = alien.multiplierClick();
    const double armor = alien.valueArmor();
    ASSERT_LT(power, armor);
    ufo.cashIn(1);
    const double rayguns = alien.kresource()->getValue();
    const CommandResult<MonsterTap> automatic = MonsterCommands::tap(alien, true);
    EXPECT_DOUBLE_EQ(automatic.changed.power, power) << "an auto tap is not multiplied";
    const CommandResult<MonsterTap> tapped = MonsterCommands::tap(alien, false);
    ASSERT_TRUE(tapped.fDone);
    EXPECT_DOUBLE_EQ(tapped.changed.power, power * 100);
    // rayguns was read before both taps, so this difference also shows that the auto tap, being
    // below the armor, paid nothing. The manual tap pays 50 - 1 = 49 times the armor.
    EXPECT_DOUBLE_EQ(alien.kresource()->getValue() - rayguns, power * 100 - armor);
    EXPECT_EQ(MonsterCommands::tap(alien, false).changed.power, power) << "spent";
}

}  // namespace
