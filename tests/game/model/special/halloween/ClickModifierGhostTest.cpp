// The Ghost's trap: its two upgrades and their ladders, its candy shop, the window the first tap
// on a due ghost opens, what fighters may do in it, and how a window ends on and off the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "data/KresourceRefined.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "HalloweenWorld.h"
#include "ModifierLadderWorld.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/CandyCommands.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KstoneSpecial.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/MonsterRandom.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

using Names = std::vector<std::string>;

// Buys the trap's two upgrades with the plasma resource named by the member pointer, so a test
// sets what can be paid through r.kresourcePlasma. trap is another name for the base's clickmod,
// not a second modifier.
class ClickModifierGhostLadderTest : public ModifierLadderWorld<ClickModifierGhost> {
protected:
    ClickModifierGhostLadderTest() : ModifierLadderWorld(&HalloweenResources::kresourcePlasma) {}
    ClickModifierGhost& trap = clickmod;
};

TEST_F(ClickModifierGhostLadderTest, EachTrapUpgradeClimbsItsLadderPastItsLimitAndThenStops) {
    // A row lists the shown text from level 0 on, so it has one entry more than cLevelToMax: 17
    // texts for 16 purchases, 21 for 20. Click time grows by a tenth and is rounded up to a whole
    // second: 10, 11, then 12.1 becomes 13 and 14.3 becomes 15. The wait keeps its fraction and
    // loses it only in the text: after four levels, 28,800 s x 0.6561 is 18,895.68 s, shown as
    // 05:14:55.
    const struct TrapLadderCase {
        std::size_t iUpgrade;
        std::string name;
        std::string stEffect;
        int cLevelToMax;
        std::function<double(const ClickModifierGhost&)> value;
        double valueLast;
        std::vector<std::string> rgstCurrent;
    } cases[] = {
        {0, "Stronger Traps", "Increase Click time by 10%", 16, [](const auto& t) { return t.secondsActive(); }, 63,
         {"00:10", "00:11", "00:13", "00:15", "00:17", "00:19", "00:21", "00:24", "00:27", "00:30", "00:33", "00:37",
          "00:41", "00:46", "00:51", "00:57", "01:03"}},
        {1, "Ghost Bait", "Decrease Trap Wait time by 10%", 20, [](const auto& t) { return t.dtickGhostReturn(); },
         28'800'000 * std::pow(0.9, 20),
         {"08:00:00", "07:12:00", "06:28:48", "05:49:55", "05:14:55", "04:43:26", "04:15:05", "03:49:34",
          "03:26:37", "03:05:57", "02:47:21", "02:30:37", "02:15:33", "02:02:00", "01:49:48", "01:38:49",
          "01:28:56", "01:20:03", "01:12:02", "01:04:50", "58:21"}},
    };
    for (const TrapLadderCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The climb has to come first: it leaves the upgrade at its last level, which the checks
        // below rely on.
        const LadderClimb climbed = climb(row.iUpgrade, row.name, row.stEffect, row.value);
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        expectStoppedAtMax(upgradeitem, row.cLevelToMax);
        EXPECT_EQ(climbed.rgst, row.rgstCurrent);
        EXPECT_NEAR(row.value(trap), row.valueLast, 1e-6);
        expectNoPurchaseAtMax(upgradeitem);
        // A refused purchase must leave the number alone, so the value is read once more after it.
        EXPECT_NEAR(row.value(trap), row.valueLast, 1e-6);
    }
    // One reset has to undo both ladders, numbers and levels alike, since the rows above left both
    // at their maximum.
    trap.reset();
    EXPECT_EQ(trap.secondsActive(), 10);
    EXPECT_EQ(trap.dtickGhostReturn(), 28'800'000);
    EXPECT_EQ(upgrade(0).level(), 0);
    EXPECT_EQ(upgrade(1).level(), 0);
}

TEST_F(ClickModifierGhostLadderTest, BothTrapUpgradesCostFiftyThousandEctoplasmTimesFiveAtEachLevel) {
    for (std::size_t i : {0u, 1u}) {
        const UpgradeItemMonster& upgradeitem = upgrade(i);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        // Addresses are compared, so the price must be in the very resource object the test fills
        // below.
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourcePlasma);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), 50'000);
        const auto* rule = dynamic_cast<const CostIncreaserMult*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), 5);
    }
    // One short of the price is refused. The 300,000 set next pays for exactly two levels: 50,000,
    // then 50,000 x 5 = 250,000, which leaves 0 and a wait of 28,800,000 x 0.81 = 23,328,000.
    r.kresourcePlasma.setValue(49'999);
    EXPECT_FALSE(upgrade(1).buy());
    r.kresourcePlasma.setValue(50'000 + 250'000);
    ASSERT_TRUE(upgrade(1).buy());
    EXPECT_EQ(upgrade(1).rgattrcRes().front()->value(), 250'000);
    ASSERT_TRUE(upgrade(1).buy());
    EXPECT_EQ(r.kresourcePlasma.getValue(), 0);
    EXPECT_NEAR(trap.dtickGhostReturn(), 23'328'000, 1e-6);
}

TEST_F(ClickModifierGhostLadderTest, TheRecordHoldsTheLevelsAndTheNumbersComeBackFromThem) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(upgrade(0).buyFree());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    const SaveObject record = trap.getObjectSave();
    // The reset between saving and loading clears the bought numbers, so 17 seconds (10, 11, 13,
    // 15, 17 over four levels) and 23,328,000 can come only from the record. An empty string from
    // checkObject means the record is accepted.
    trap.reset();
    ASSERT_EQ(trap.checkObject(record), "");
    trap.load(record);
    EXPECT_EQ(trap.secondsActive(), 17);
    EXPECT_NEAR(trap.dtickGhostReturn(), 23'328'000, 1e-6);
}

TEST_F(ClickModifierGhostLadderTest, ItMultipliesNoTapManualOrAuto) {
    // The trap still takes part in auto taps, as the last test on its hit chance shows, but it
    // adds nothing to the strength of a tap.
    for (bool fAuto : {false, true}) EXPECT_EQ(ClickModifierTap::before({&trap}, fAuto).multiplier, 1);
    EXPECT_TRUE(trap.fIncreaseAuto());
}

// The Ghost of the running event, its fight screen showing the trap, the clock set by the test.
class ClickModifierGhostTest : public HalloweenWorld {
protected:
    // The event is started before trap() and ghost() are used, and the clock is set to kNow before
    // the screen is set up, so that later times can be worked out from kNow.
    void SetUp() override {
        HalloweenWorld::SetUp();
        startFreshEvent();
        TimeHelper::setDateServer(kNow);
        showOnScreen();
    }
    void TearDown() override {
        // Leaving the screen does not stop a countdown, so a window still counting is ended by
        // hand, and both steps come before the world is torn down.
        trap().takenOffScreen();
        if (trap().fCounting()) trap().deactivate();
        HalloweenWorld::TearDown();
    }

    static ClickModifierGhost& trap() { return *ClickModifierGhost::of(Kmonster::Ghost()); }
    static Kmonster& ghost() { return Kmonster::Ghost(); }
    void showOnScreen() {
        trap().setKmonster(ghost(), [this] { ++cHit; });
        trap().setUpOnScreen();
    }
    // The ghost came back: its trap was last opened one interval ago.
    static void makeDue() { hplayer().dtickGhostLastCollect = kNow - hplayer().dtickGhostReturn(); }
    // Advances one second at a time, so that listeners get c separate ticks and not one jump. The
    // clock moves along: 13 ticks after a tap at kNow, getDateNow() is 13 seconds on.
    static void tick(int c) {
        for (int i = 0; i < c; ++i) TimerGlobalSeconds::advanceTime(1);
    }
    static WorkerTypeHalloween& fighter() { return *hplayer().getRgWorkertype().front(); }
    // Returns the index to hand to count(). The number sits behind a shared_ptr so that it stays
    // put when _counts grows, and so that a listener still owns it when _counts, declared last, is
    // destroyed before _subs. Counting starts at this call, so a test that wants a fresh zero
    // subscribes again.
    int countOn(const char* type) {
        _counts.push_back(std::make_shared<int>(0));
        _subs.emplace_back(trap().events(), type, [count = _counts.back()](plat::Event&) { ++*count; });
        return static_cast<int>(_counts.size()) - 1;
    }
    int count(int id) const { return *_counts[static_cast<std::size_t>(id)]; }

    int cHit = 0;

private:
    std::vector<plat::ScopedListener> _subs;
    std::vector<std::shared_ptr<int>> _counts;
};

TEST_F(ClickModifierGhostTest, TheGhostsListIsTheTrapUpgradesThenEveryCandyButThePowerAppleAllPaidInEctoplasm) {
    Names names;
    for (const auto& upgradeitem : trap().getRgUpgradeItem()) {
        names.push_back(upgradeitem->name());
        ASSERT_FALSE(upgradeitem->rgattrcRes().empty());
        EXPECT_EQ(&upgradeitem->rgattrcRes().front()->kresource, ghost().kresource()) << upgradeitem->name();
    }
    EXPECT_EQ(names, (Names{"Stronger Traps", "Ghost Bait", "Trick or Treat\nPixie Sticks", "Trick or Treat\nCandy Corn",
                            "Trick or Treat\nFree Cupcake", "Trick or Treat\nJawbreaker",
                            "Trick or Treat\nSurprise Egg", "Trick or Treat\nMoon Cookie"}));
    EXPECT_EQ(ghost().kresource()->getName(), "Ectoplasm");
    // Hiding a candy does not shorten the list: index 6, the Surprise Egg, is still there with
    // fShow() false, while index 2, the Pixie Sticks, is on offer.
    ASSERT_TRUE(data().kstoneSurpriseEgg.fHidden());
    EXPECT_FALSE(trap().getRgUpgradeItem().at(6)->fShow()) << "a hidden candy is not offered";
    EXPECT_TRUE(trap().getRgUpgradeItem().at(2)->fShow());
}

TEST_F(ClickModifierGhostTest, TheEventGoneTheTrapOffersNoneOfItsCandiesAnyMore) {
    trap().takenOffScreen();
    row().discard();
    // The names are read after the list has been generated again with the event's row discarded.
    // The two trap upgrades do not depend on that row.
    trap().generateRgUpgradeItem(Kmonster::costLadder(), KresourceRefined::Coin);
    Names names;
    for (const auto& upgradeitem : trap().getRgUpgradeItem()) names.push_back(upgradeitem->name());
    EXPECT_EQ(names, (Names{"Stronger Traps", "Ghost Bait"})) << "the candies went with the event";
}

TEST_F(ClickModifierGhostTest, TheFirstTapOnADueGhostOpensAWindowOfTenTicksForFightersWhoLeaveSilentlyAtItsEnd) {
    const int opened = countOn(ClickModifierGhost::stEventOpen);
    const int ticked = countOn(ClickModifierGhost::stEventTick);
    const int completed = countOn(plat::events::kComplete);
    EXPECT_FALSE(MonsterCommands::setFighter(fighter(), ghost(), true).fDone) << "not before the first tap";
    // Moves the last opening back by a full interval, so the next tap finds the ghost due. The
    // refusal above shows that having the trap on the screen is not enough for a fighter.
    makeDue();
    ASSERT_TRUE(MonsterCommands::tap(ghost(), false).fDone);
    EXPECT_EQ(count(opened), 1);
    EXPECT_TRUE(trap().fActive());
    EXPECT_EQ(hplayer().dtickGhostLastCollect, kNow);
    ASSERT_TRUE(MonsterCommands::setFighter(fighter(), ghost(), true).fDone);
    ASSERT_TRUE(MonsterCommands::tap(ghost(), false).fDone);
    EXPECT_EQ(count(opened), 1) << "later taps of the cycle open nothing";

    // The first reading is taken before any tick, so nine ticks give ten readings, from 10,000
    // down to 1,000 ms, with the window still open.
    std::vector<double> rgdtickLeft{trap().dtickLeft()};
    for (int i = 0; i < 9; ++i) {
        tick(1);
        rgdtickLeft.push_back(trap().dtickLeft());
    }
    EXPECT_EQ(rgdtickLeft, (std::vector<double>{10'000, 9'000, 8'000, 7'000, 6'000, 5'000, 4'000, 3'000, 2'000, 1'000}));
    EXPECT_EQ(count(ticked), 9);
    EXPECT_TRUE(trap().fActive());
    // Read just before the closing tick, so a notice from the fighters' leaving would show as a
    // difference.
    const std::size_t cBottom = notices->bottoms.size();
    tick(1);
    EXPECT_EQ(count(completed), 1) << "ten ticks";
    EXPECT_FALSE(trap().fActive());
    EXPECT_EQ(fighter().kmonsterAssigned(), nullptr);
    EXPECT_EQ(notices->bottoms.size(), cBottom) << "the fighters leave without a notice";
    EXPECT_FALSE(MonsterCommands::setFighter(fighter(), ghost(), true).fDone) << "not after the window";
    // Three more ticks show that the end is reported once. They also bring the clock to 13 seconds
    // after the tap, which leaves 28,800 - 13 = 28,787 seconds: the wait runs from the tap, not
    // from the window's end.
    tick(3);
    EXPECT_EQ(count(completed), 1);
    const double secondsSinceTap = (TimeHelper::getDateNow().value() - kNow) / 1000;
    EXPECT_EQ(secondsSinceTap, 13);
    EXPECT_NEAR(hplayer().getSecondsUntilGhost(), 28'800 - secondsSinceTap, 1e-6) << "8 hours after the tap";
}

TEST_F(ClickModifierGhostTest, AWindowTheScreenDropsStopsFightersAtOnceYetItsCountdownStillEndsIt) {
    // Being active and counting down part ways in these cases. The drop makes fActive() false at
    // once, while the countdown goes on and frees the fighter already there. Setting the screen up
    // again does not make the window active again.
    const struct Case {
        const char* what;
        std::function<void()> drop;
    } cases[] = {
        {"the screen is left", [] { trap().takenOffScreen(); }},
        {"a trap upgrade rebuilds it", [] {
             trap().takenOffScreen();
             trap().setUpOnScreen();
         }},
    };
    // A second worker is needed because the first is already on the ghost when the late join is
    // tried. The assertion makes sure that front and back are two different workers.
    hplayer().addPermanentWorker();
    WorkerTypeHalloween& second = *hplayer().getRgWorkertype().back();
    ASSERT_NE(&second, &fighter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new listener for each case starts at 0, whatever the case before it counted.
        const int completed = countOn(plat::events::kComplete);
        makeDue();
        ASSERT_TRUE(MonsterCommands::tap(ghost(), false).fDone);
        ASSERT_TRUE(MonsterCommands::setFighter(fighter(), ghost(), true).fDone);
        tick(4);
        c.drop();
        EXPECT_FALSE(trap().fActive());
        EXPECT_FALSE(MonsterCommands::setFighter(second, ghost(), true).fDone) << "no fighter joins a dropped window";
        EXPECT_EQ(fighter().kmonsterAssigned(), &ghost()) << "the fighter stays till the countdown ends";
        // Four ticks before the drop and five after it make nine, one short of the window's ten.
        tick(5);
        EXPECT_EQ(count(completed), 0);
        tick(1);
        EXPECT_EQ(count(completed), 1);
        EXPECT_EQ(fighter().kmonsterAssigned(), nullptr);
        EXPECT_FALSE(hplayer().fShowGhost()) << "the trap stays reset by the tap";
        // A tap off the screen opens no window, so the next case needs the screen back.
        trap().setUpOnScreen();
    }
}

TEST_F(ClickModifierGhostTest, OffTheScreenAGhostClickOpensNoWindow) {
    trap().takenOffScreen();
    makeDue();
    ASSERT_TRUE(MonsterCommands::tap(ghost(), false).fDone);
    EXPECT_FALSE(hplayer().fShowGhost()) << "the tap still resets the trap";
    EXPECT_FALSE(trap().fActive());
    // Unlike a window dropped midway, nothing is counting here, so no end will follow.
    EXPECT_FALSE(trap().fCounting());
    EXPECT_FALSE(MonsterCommands::setFighter(fighter(), ghost(), true).fDone);
}

TEST_F(ClickModifierGhostTest, GhostBaitShortensTheWaitAtOnceAndAResetRestoresTheStart) {
    hplayer().dtickGhostLastCollect = kNow;
    ASSERT_NEAR(hplayer().getSecondsUntilGhost(), 28'800, 1e-6);
    // The wait is worked out from the last opening and the current interval, so the upgrade
    // shortens a wait already running: 28,800 x 0.9 = 25,920.
    ASSERT_TRUE(trap().getRgUpgradeItem().at(1)->buyFree());
    EXPECT_NEAR(hplayer().getSecondsUntilGhost(), 25'920, 1e-6);
    EXPECT_NEAR(trap().secondsUntilActive(), 25'920, 1e-6);
    // Raises the click time from 10 to 11, so that the reset has something to bring back.
    ASSERT_TRUE(trap().getRgUpgradeItem().at(0)->buyFree());
    ghost().reset(true);
    EXPECT_EQ(trap().secondsActive(), 10);
    EXPECT_NEAR(hplayer().getSecondsUntilGhost(), 28'800, 1e-6);
}

TEST_F(ClickModifierGhostTest, AStrongerTrapOpensALongerWindow) {
    const int completed = countOn(plat::events::kComplete);
    ASSERT_TRUE(trap().getRgUpgradeItem().at(0)->buyFree());
    makeDue();
    ASSERT_TRUE(MonsterCommands::tap(ghost(), false).fDone);
    // One level turns 10 seconds into 11, so the tick that would end a starting window must pass
    // without an end.
    tick(10);
    EXPECT_EQ(count(completed), 0);
    tick(1);
    EXPECT_EQ(count(completed), 1) << "11 ticks";
}

TEST_F(ClickModifierGhostTest, AWindowIsNotSavedTheGhostStaysAwayTillTheIntervalFromTheTapAfterARestart) {
    makeDue();
    ASSERT_TRUE(MonsterCommands::tap(ghost(), false).fDone);
    tick(3);
    // Saved three ticks into the window. After the restart the clock stands 5 seconds past the
    // tap, so 28,795 seconds of the wait are left, and the window is gone although its 10 seconds
    // would not be over.
    const SaveObject record = hplayer().getObjectSave();
    trap().takenOffScreen();
    endRun();
    storeRecord(record);
    TimeHelper::setDateServer(kNow + 5'000);
    startEvent();
    EXPECT_FALSE(trap().fActive());
    EXPECT_FALSE(ghost().event().fGhostTrapOpen());
    EXPECT_FALSE(hplayer().fShowGhost());
    EXPECT_NEAR(hplayer().getSecondsUntilGhost(), 28'800 - 5, 1e-6);
}

TEST_F(ClickModifierGhostTest, APowerAppleOnTheGhostRaisesTheTrapAndGivesOneOfEachCandyOnItsList) {
    // The function makes the ghost the monster the candies act on. It is emptied again after the
    // use, so that the candies do not keep it.
    for (KstoneSpecial* candy : data().rgcandy()) candy->setFunctionKmonsterCurrent([] { return &ghost(); });
    std::vector<double> heldBefore;
    for (KstoneSpecial* candy : data().rgcandy()) heldBefore.push_back(hplayer().getStoneValue(*candy));
    const double ectoplasm = ghost().kresource()->getValue();
    // heldBefore was read before this one was added, so an unchanged count at the end means that
    // it was used up, while the other candies end one higher.
    hplayer().addStone(data().kstoneModUpgrade);
    ASSERT_TRUE(CandyCommands::use(data().kstoneModUpgrade).fDone);
    for (KstoneSpecial* candy : data().rgcandy()) candy->setFunctionKmonsterCurrent({});
    EXPECT_EQ(trap().secondsActive(), 11);
    EXPECT_NEAR(trap().dtickGhostReturn(), 25'920'000, 1e-6);
    for (const auto& upgradeitem : trap().getRgUpgradeItem()) EXPECT_EQ(upgradeitem->level(), 1) << upgradeitem->name();
    const std::vector<KstoneSpecial*> rgcandy = data().rgcandy();
    for (std::size_t i = 0; i < rgcandy.size(); ++i) {
        const bool fOnList = rgcandy[i] != &data().kstoneModUpgrade;
        EXPECT_EQ(hplayer().getStoneValue(*rgcandy[i]), heldBefore[i] + (fOnList ? 1 : 0)) << rgcandy[i]->name();
    }
    EXPECT_EQ(ghost().kresource()->getValue(), ectoplasm) << "nothing is paid";
}

TEST_F(ClickModifierGhostTest, OneTapInTenManualOrAutoPlaysTheHitAsTheFightsSeededChancesSay) {
    MonsterRandom chances(20271031);
    // The event gets a copy of the generator, so both give the same numbers in step. The counts
    // agree as long as a tap draws exactly one number; a second draw would shift the ones after
    // it.
    ghost().event().random() = chances;
    int cExpected = 0;
    for (int i = 0; i < 200; ++i) {
        cExpected += chances.unit() < ClickModifierGhost::chanceHit;
        (void)ClickModifierTap::before(ghost().getRgClickMod(), i % 2 == 1);
    }
    EXPECT_EQ(cHit, cExpected) << "auto taps too";
    // At one in ten, 200 taps give about 20 hits. The wide bounds keep the match above from
    // passing with no hits at all.
    EXPECT_GT(cHit, 5);
    EXPECT_LT(cHit, 40);
}

}  // namespace
