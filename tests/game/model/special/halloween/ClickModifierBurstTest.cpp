/*
 * Checks the burst, a gun filled piece by piece that multiplies taps for some seconds once it is
 * complete and started. Most tests drive it alone: rollPiece may drop a piece, addPieceCollected
 * or onPieceLost settles it, startBonus empties the gun and schedules the end, and running the
 * held delayed call ends the bonus. Four upgrades change the pieces needed, the odds, the
 * multiplier and the duration. The last tests run it inside the event, where several monsters
 * share one burst and the Mummy's record stores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "HalloweenWorld.h"
#include "MonsterTestEvent.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/ClickModifierBurst.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"

namespace {

// The burst on its own, paid in Gauze, with the event's delayed calls held by the test and its
// sounds and announcements recorded.
class ClickModifierBurstTest : public testing::Test {
protected:
    struct Delayed {
        double seconds;
        std::function<void()> call;
    };

    void SetUp() override {
        hooksBefore = Dispatcher::hooks();
        // Only the delayed call and the sound are replaced in a copy, so the other hooks go on
        // working and teardown can put the whole set back.
        DispatcherHooks hooks = hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()> call) { delayed.push_back({seconds, std::move(call)}); };
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
        // The upgrades are built before the listeners are attached, so nothing sent while building
        // is counted.
        burst.generateRgUpgradeItem(ladder, r.kresourceBandage);
        listenChange = plat::ScopedListener(burst.events(), plat::events::kChange, [this](plat::Event&) { ++cChange; });
        listenNeed = plat::ScopedListener(burst.events(), ClickModifierBurst::kNeedShown, [this](plat::Event&) { ++cNeedShown; });
    }
    void TearDown() override { Dispatcher::setHooks(hooksBefore); }

    UpgradeItemMonster& upgrade(std::size_t i) { return *burst.getRgUpgradeItem().at(i); }
    // Runs the delayed calls due so far, in order.
    void runDelayed() {
        // Moved out first, so a call scheduled by one of these goes into the emptied list and
        // waits for the next run.
        std::vector<Delayed> due = std::move(delayed);
        delayed.clear();
        for (auto& call : due) call.call();
    }
    // Collects pieces until the gun is complete, each dropped by a certain roll.
    void collectAll() {
        // Works only when Scavenger stands at level 15, where the odds are 1.01 and no roll can
        // miss. The need is read again on each pass, so Technician levels are respected. A failed
        // ASSERT leaves only this helper and not the calling test.
        MonsterRandom random(MonsterTestEvent::kSeed);
        while (burst.cPieceCurrent() < burst.cPieceNeeded()) {
            ASSERT_TRUE(burst.rollPiece(random)) << "the odds are above 100%";
            burst.addPieceCollected();
        }
    }

    CostIncreaserLadderFake ladder;
    // Refers into the ladder, so the ladder has to be declared before it.
    HalloweenResources& r = ladder.resources();
    ClickModifierBurst burst;
    DispatcherHooks hooksBefore;
    std::vector<Delayed> delayed;
    std::vector<std::string> sounds;
    int cChange = 0;
    int cNeedShown = 0;
    // Declared after the burst, so the listeners are destroyed before the object they listen to.
    plat::ScopedListener listenChange;
    plat::ScopedListener listenNeed;
};

struct BurstLadderCase {
    std::size_t iUpgrade;
    std::string name;
    std::string stEffect;
    std::function<double(const ClickModifierBurst&)> value;
    // Values from level 0 upwards. A long ladder may list only its beginning, and valueLast then
    // pins the end.
    std::vector<double> rgvalueFirst;
    int cLevelToMax;
    double valueLast;
    std::vector<std::string> rgstCurrent;
};

// Every step of 20% is rounded up, to a hundredth for the odds and to a whole number for the
// multiplier and the seconds. The odds go 0.05, 0.06, then 0.072 becomes 0.08; the multiplier goes
// 3, then 3.6 becomes 4 and 4.8 becomes 5. Rounding at each step matters, because the next one
// builds on the rounded value. Technician simply takes one piece off per level.
TEST_F(ClickModifierBurstTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    const BurstLadderCase cases[] = {
        {0, "Technician", "Decrease pieces needed by 1", [](const auto& b) { return b.cPieceNeeded(); },
         {10, 9, 8, 7, 6, 5, 4, 3, 2}, 8, 2, {"10", "9", "8"}},
        {1, "Scavenger", "Increase Chance to see piece by 20%", [](const auto& b) { return b.chance(); },
         {0.05, 0.06, 0.08, 0.1, 0.12, 0.15, 0.18, 0.22, 0.27, 0.33, 0.4, 0.48, 0.58, 0.7, 0.84, 1.01}, 15, 1.01,
         {"5%", "6%", "8%", "10%"}},
        {2, "Flame Potency", "Increase Bonus Multiplier by 20%", [](const auto& b) { return b.multiplierBonus(); },
         {3, 4, 5, 6, 8, 10, 12, 15, 18, 22, 27, 33, 40, 48, 58, 70, 84, 101, 122, 147, 177, 213, 256, 308, 370, 444, 533,
          640, 768, 922},
         43, 11'862, {"3x", "4x", "5x"}},
        {3, "Fuel Canister", "Increase Bonus time by 20%", [](const auto& b) { return b.secondsBonusLast(); },
         {10, 12, 15, 18, 22, 27, 33, 40, 48, 58, 70}, 10, 70, {"10 seconds", "12 seconds", "15 seconds"}},
    };
    for (const BurstLadderCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Brings all four upgrades back to level 0, so no row sees the levels bought in the one
        // before.
        burst.reset();
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        EXPECT_EQ(upgradeitem.name(), row.name);
        ASSERT_EQ(upgradeitem.rgattrb().size(), 1u);
        EXPECT_EQ(upgradeitem.rgattrb().front()->getStDescriptor(), row.stEffect);
        std::vector<double> rgvalue{row.value(burst)};
        std::vector<std::string> rgst{upgradeitem.getStCurrent()};
        // buyFree returns false at the maximum, which ends the loop. The level check inside stops
        // an upgrade that has no maximum from looping forever.
        while (upgradeitem.buyFree()) {
            ASSERT_LT(upgradeitem.level(), 100) << "no maximum";
            rgvalue.push_back(row.value(burst));
            rgst.push_back(upgradeitem.getStCurrent());
        }
        EXPECT_EQ(upgradeitem.level(), row.cLevelToMax);
        EXPECT_TRUE(upgradeitem.fMax());
        EXPECT_NEAR(rgvalue.back(), row.valueLast, 1e-9);
        for (std::size_t i = 0; i < row.rgvalueFirst.size(); ++i)
            EXPECT_NEAR(rgvalue.at(i), row.rgvalueFirst[i], 1e-9) << "level " << i;
        for (std::size_t i = 0; i < row.rgstCurrent.size(); ++i) EXPECT_EQ(rgst.at(i), row.rgstCurrent[i]) << "level " << i;
        // With this much Gauze the refusal can only come from the maximum and not from the price.
        r.kresourceBandage.setValue(1e300);
        EXPECT_FALSE(upgradeitem.buy()) << "a purchase at the maximum does nothing";
    }
}

TEST_F(ClickModifierBurstTest, TheUpgradesCostFiftyThousandGauzeAndGrowByTheirRules) {
    struct CostCase {
        std::size_t iUpgrade;
        double factor;
        int levelStep;
    };
    const CostCase cases[] = {{0, 7, 2}, {1, 3, 6}, {2, 3, 6}, {3, 4, 6}};
    for (const CostCase& row : cases) {
        const UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        // Addresses are compared, so the price must be in the very same Gauze resource and not in
        // an equal one.
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceBandage);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), 50'000);
        const auto* rule = dynamic_cast<const CostIncreaserMultHallow*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), row.factor);
        EXPECT_EQ(rule->levelStep(), row.levelStep);
    }
    // Exactly the price, so the purchase must go through and leave 0. One level of Flame Potency
    // takes the multiplier from 3 to 4.
    r.kresourceBandage.setValue(50'000);
    ASSERT_TRUE(upgrade(2).buy());
    EXPECT_EQ(r.kresourceBandage.getValue(), 0);
    EXPECT_EQ(burst.multiplierBonus(), 4);
}

TEST_F(ClickModifierBurstTest, APieceDropsWithTheOddsOnlyWhenNoneFallsNoBonusRunsAndTheGunIsNotComplete) {
    struct DropCase {
        std::string name;
        int cScavenger;
    };
    const DropCase cases[] = {{"the starting odds of 5%", 0}, {"odds of 33%", 9}, {"odds of 101%", 15}};
    constexpr int cTick = 20'000;
    for (const DropCase& row : cases) {
        SCOPED_TRACE(row.name);
        burst.reset();
        for (int i = 0; i < row.cScavenger; ++i) ASSERT_TRUE(upgrade(1).buyFree());
        MonsterRandom random(MonsterTestEvent::kSeed);
        // Seeded like the generator the burst uses, so it foretells each roll. This works only
        // while both make the same number of draws, so a change in how often rollPiece draws
        // breaks the comparison from that tick on.
        MonsterRandom mirror(MonsterTestEvent::kSeed);
        int cDrop = 0;
        for (int tick = 0; tick < cTick; ++tick) {
            const std::optional<BurstPieceDrop> drop = burst.rollPiece(random);
            // The same draws in the same order: the odds, then where.
            const bool fDue = mirror.unit() < burst.chance();
            ASSERT_EQ(drop.has_value(), fDue) << "tick " << tick;
            if (!drop) continue;
            ++cDrop;
            // The second draw places the piece between 0.2 and 0.8. The slice is 0 every time,
            // because each piece of this loop is lost and the gun stays empty.
            ASSERT_EQ(*drop, (BurstPieceDrop{0.2 + mirror.unit() * 0.6, 0, 10}));
            ASSERT_TRUE(burst.fPieceFalling());
            // The refused roll still uses up one draw, which the mirror repeats to stay in step.
            // In the row of 101% any free roll would drop, so there the refusal can only come from
            // the falling piece.
            ASSERT_FALSE(burst.rollPiece(random)) << "one piece at a time";
            (void)mirror.unit();
            // Settles the piece, since no new one can drop while it is falling.
            burst.onPieceLost();
            ASSERT_EQ(burst.cPieceCurrent(), 0) << "a lost piece does not count";
        }
        // The odds are capped at 1, as no more than one piece can drop per tick. At 5% that makes
        // 1,000 expected drops, with a tolerance of 5 * sqrt(1,000) + 1, about 159.
        const double cExpected = std::min(burst.chance(), 1.0) * cTick;
        EXPECT_NEAR(cDrop, cExpected, 5 * std::sqrt(cExpected) + 1);
    }

    burst.reset();
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    MonsterRandom random(MonsterTestEvent::kSeed);
    // Stops at nine of ten, so that the Technician level below completes the gun by lowering the
    // need and not by adding a piece.
    for (int i = 0; i < 9; ++i) {
        const std::optional<BurstPieceDrop> drop = burst.rollPiece(random);
        ASSERT_TRUE(drop);
        EXPECT_EQ(drop->iSlice, i) << "each piece shows the slice it fills";
        EXPECT_EQ(drop->cSlice, 10);
        burst.addPieceCollected();
    }
    ASSERT_TRUE(upgrade(0).buyFree());
    EXPECT_TRUE(burst.fComplete()) << "nine of nine";
    EXPECT_FALSE(burst.rollPiece(random)) << "the complete gun takes no piece";
    // Starting the bonus empties the gun, so the refusal that follows is due to the running bonus
    // and no longer to a complete gun.
    burst.startBonus(0);
    EXPECT_FALSE(burst.rollPiece(random)) << "nor does a running bonus";
}

TEST_F(ClickModifierBurstTest, TheCompleteGunMultipliesEveryTapAutoTapsTooForItsSecondsAndStartsEmptyAgain) {
    struct BonusCase {
        std::string name;
        int cFlame;
        int cFuel;
        double multiplier;
        double seconds;
    };
    const BonusCase cases[] = {{"the start", 0, 0, 3, 10}, {"Flame Potency twice", 2, 0, 5, 10}, {"Fuel Canister", 0, 1, 3, 12}};
    for (const BonusCase& row : cases) {
        SCOPED_TRACE(row.name);
        burst.reset();
        for (int i = 0; i < row.cFlame; ++i) ASSERT_TRUE(upgrade(2).buyFree());
        for (int i = 0; i < row.cFuel; ++i) ASSERT_TRUE(upgrade(3).buyFree());
        // Scavenger goes to its maximum because collectAll needs every roll to drop.
        for (int i = 0; i < 15; ++i) ASSERT_TRUE(upgrade(1).buyFree());
        int cHit = 0;
        // The callback is the hit that each beat of the bonus lands, counted here instead of
        // striking a monster.
        burst.setKmonster(Kmonster::Mummy(), [&cHit] { ++cHit; });
        const std::vector<ClickModifier*> rgclickmod{&burst};
        collectAll();
        ASSERT_TRUE(burst.fComplete());
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "the gun fires only once started";
        sounds.clear();
        burst.startBonus(100);
        EXPECT_EQ(sounds, std::vector<std::string>{"Fireup_Bonus"});
        EXPECT_TRUE(burst.fBonus());
        EXPECT_EQ(burst.cPieceCurrent(), 0);
        ASSERT_EQ(delayed.size(), 1u);
        EXPECT_EQ(delayed[0].seconds, row.seconds);
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, row.multiplier);
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, true).multiplier, row.multiplier) << "auto taps too";
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, row.multiplier) << "not spent by a tap";
        // The bonus started at 100, so after a quarter of its time, 102.5 for ten seconds, three
        // quarters are left.
        EXPECT_NEAR(burst.fractionBonusLeft(100 + row.seconds / 4), 0.75, 1e-9);
        burst.onBonusBeat();
        EXPECT_EQ(cHit, 1);

        // Shown again on another screen: the start sound again, the end where it was.
        burst.startBonus(103);
        // The second start neither schedules another end nor moves the first one. With ten seconds
        // the end stays at 110, so at 105 half is left; counting again from 103 would leave 0.8.
        EXPECT_EQ(delayed.size(), 1u) << "the end is never doubled";
        EXPECT_NEAR(burst.fractionBonusLeft(100 + row.seconds / 2), 0.5, 1e-9);

        sounds.clear();
        // The one held call is the end of the bonus, so the time is up only when it runs.
        runDelayed();
        EXPECT_FALSE(burst.fBonus());
        EXPECT_EQ(sounds, std::vector<std::string>{"EmptyClip"});
        EXPECT_EQ(burst.fractionBonusLeft(100), 0);
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, true).multiplier, 1);
        EXPECT_EQ(burst.cPieceCurrent(), 0);
    }
}

// Lowering the need from 10 to 9 completes a gun that already holds nine pieces. The burst knows
// this at once, but the event that tells the meter waits for a delayed call, so a listener must
// not expect it during the purchase.
TEST_F(ClickModifierBurstTest, ATechnicianLevelIsShownOnTheMeterAHundredthOfASecondLater) {
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    MonsterRandom random(MonsterTestEvent::kSeed);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(burst.rollPiece(random));
        burst.addPieceCollected();
    }
    ASSERT_FALSE(burst.fComplete());
    // Only the difference counts, because the purchases and pieces before this may have sent
    // change events of their own.
    const int cChangeBefore = cChange;
    ASSERT_TRUE(upgrade(0).buyFree());
    EXPECT_EQ(burst.cPieceNeeded(), 9);
    EXPECT_TRUE(burst.fComplete());
    EXPECT_EQ(cNeedShown, 0);
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_DOUBLE_EQ(delayed[0].seconds, 0.01);
    runDelayed();
    EXPECT_EQ(cNeedShown, 1) << "the meter refreshes and starts the bonus then";
    EXPECT_EQ(cChange, cChangeBefore);
}

// Flame Potency is bought once, so the bonus starts at 4. After the reset it multiplies by 3 while
// still running, which shows that the multiplier is read as it stands and not fixed at the start.
// The scheduled end also survives the reset and is what finally stops the bonus.
TEST_F(ClickModifierBurstTest, AResetRestoresTheStartingValuesButLetsARunningBonusRunOn) {
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(2).buyFree());
    collectAll();
    burst.startBonus(0);
    MonsterRandom random(MonsterTestEvent::kSeed);
    burst.reset();
    EXPECT_EQ(burst.cPieceNeeded(), 10);
    EXPECT_EQ(burst.cPieceCurrent(), 0);
    EXPECT_EQ(burst.chance(), 0.05);
    EXPECT_EQ(burst.multiplierBonus(), 3);
    EXPECT_EQ(burst.secondsBonusLast(), 10);
    for (const auto& upgradeitem : burst.getRgUpgradeItem()) EXPECT_EQ(upgradeitem->level(), 0);
    EXPECT_TRUE(burst.fBonus());
    EXPECT_EQ(burst.getMultiplier(), 3);
    runDelayed();
    EXPECT_FALSE(burst.fBonus());
}

TEST_F(ClickModifierBurstTest, TheRecordKeepsTheUpgradeLevelsAndThePiecesButNoBonus) {
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(0).buyFree());
    ASSERT_TRUE(upgrade(3).buyFree());
    MonsterRandom random(MonsterTestEvent::kSeed);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(burst.rollPiece(random));
        burst.addPieceCollected();
    }
    const SaveObject record = burst.getObjectSave();
    // Upgrades are stored by name and level only. Odds, seconds and need are not in the record and
    // have to be worked out from the levels on loading.
    EXPECT_EQ(record, (SaveObject{{"rgupgradeitem",
                                   {{{"level", 1}, {"name", "Technician"}},
                                    {{"level", 15}, {"name", "Scavenger"}},
                                    {{"level", 0}, {"name", "Flame Potency"}},
                                    {{"level", 1}, {"name", "Fuel Canister"}}}},
                                  {"cPieceCurrent", 4}}));

    ClickModifierBurst loaded;
    // A new burst gets its upgrades first, so that the stored levels have something to go to when
    // the record is checked and loaded.
    loaded.generateRgUpgradeItem(ladder, r.kresourceBandage);
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    EXPECT_EQ(loaded.cPieceNeeded(), 9);
    // Scavenger's fifteen raises are repeated from 0.05, which gives 1.01 again.
    EXPECT_DOUBLE_EQ(loaded.chance(), 1.01);
    EXPECT_EQ(loaded.secondsBonusLast(), 12);
    EXPECT_EQ(loaded.cPieceCurrent(), 4);
    EXPECT_FALSE(loaded.fBonus());

    SaveObject withoutCount = record;
    withoutCount.erase("cPieceCurrent");
    ClickModifierBurst older;
    older.generateRgUpgradeItem(ladder, r.kresourceBandage);
    ASSERT_EQ(older.checkObject(withoutCount), "");
    older.load(withoutCount);
    EXPECT_EQ(older.cPieceCurrent(), 0) << "a missing count keeps the start";

    struct RefusedCase {
        std::string name;
        SaveObject count;
    };
    // The limit is the starting need of 10 even though this record's Technician level has lowered
    // the need to 9, so 11 is refused whatever the level. A null count is refused too, while a
    // count that is absent is accepted.
    const RefusedCase refused[] = {{"a negative count", -1}, {"more than a whole gun", 11}, {"a fraction", 2.5},
                                   {"text", "four"}, {"none", nullptr}};
    for (const RefusedCase& row : refused) {
        SCOPED_TRACE(row.name);
        SaveObject bad = record;
        bad["cPieceCurrent"] = row.count;
        EXPECT_EQ(older.checkObject(bad), "cPieceCurrent is not a count of pieces from 0 to 10");
    }
}

// Here the burst is the one the event builds, with real monsters, resources and saves in place of
// the fake ladder.
class ClickModifierBurstEventTest : public HalloweenWorld {};

TEST_F(ClickModifierBurstEventTest, TheMummyAndTheCthulhusSharingItFightWithTheOneBurstPaidInGauze) {
    startEvent();
    auto* burst = dynamic_cast<ClickModifierBurst*>(Kmonster::Mummy().getRgClickMod().at(0));
    ASSERT_NE(burst, nullptr);
    const struct {
        Kmonster* cthulhu;
        std::size_t index;
    } shares[] = {{&Kmonster::Cthulhu(), 1}, {&Kmonster::CthulhuPrime(), 1}, {&Kmonster::ShadowCthulhu(), 1},
                  {&Kmonster::GhostCthulhu(), 2}};
    // Addresses are compared: one shared object means that pieces and upgrades gained with one
    // monster count for the others. The Ghost Cthulhu holds it one place later in its list.
    for (const auto& share : shares) EXPECT_EQ(share.cthulhu->getRgClickMod().at(share.index), burst) << share.cthulhu->name();
    EXPECT_TRUE(burst->fIncreaseAuto());
    EXPECT_EQ(&burst->getRgUpgradeItem()[0]->rgattrcRes().front()->kresource, Kmonster::Mummy().kresource());
    EXPECT_EQ(Kmonster::Mummy().kresource()->getName(), "Gauze");
    std::vector<std::string> names;
    for (const UpgradeItemMonster* upgradeitem : Kmonster::Mummy().rgupgradeitem()) names.push_back(upgradeitem->name());
    EXPECT_NE(std::find(names.begin(), names.end(), "Flame Potency"), names.end()) << "the Upgrades menu lists them";
}

TEST_F(ClickModifierBurstEventTest, PiecesCollectedOnACthulhusScreenAreTheMummysAndComeBackFromTheSave) {
    startEvent();
    auto& burst = dynamic_cast<ClickModifierBurst&>(*Kmonster::Cthulhu().getRgClickMod().at(1));
    // The Cthulhu is made the monster being fought, yet the pieces must end up in the Mummy's
    // record. No hit is needed here, so the callback stays empty.
    burst.setKmonster(Kmonster::Cthulhu(), {});
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(burst.getRgUpgradeItem()[1]->buyFree());
    MonsterRandom random(MonsterTestEvent::kSeed);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(burst.rollPiece(random));
        burst.addPieceCollected();
    }
    const SaveObject saved = hplayer().getObjectSave();
    EXPECT_EQ(saved.at("kmonster").at("mumm").at("rgclickmod").at(0).at("cPieceCurrent"), 3);
    EXPECT_FALSE(saved.at("kmonster").at("cthul").contains("rgclickmod")) << "a Cthulhu keeps no mini game";

    // Cleared after the record was taken, so a count of 3 after the restart can only come from the
    // save.
    burst.cPieceCurrent(0);
    storeRecord(saved);
    startEvent();
    const auto& again = dynamic_cast<const ClickModifierBurst&>(*Kmonster::Mummy().getRgClickMod().at(0));
    EXPECT_EQ(again.cPieceCurrent(), 3);
    EXPECT_DOUBLE_EQ(again.chance(), 1.01);
}

}  // namespace
