/*
 * Tests the commands for tapping a monster and for sending a fighter to one. A tap deals the click
 * power minus the armor, at most the hit points left, pays that damage in the monster's resource
 * and, if it did damage, rolls once for the rare resource. Each command returns either what
 * changed or a refusal. The first tests use a small monster on a test event with a seeded random
 * stream; the last two go through the full event and its own Skeleton and Ghost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "MonsterTestEvent.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/core/RandomSource.h"
#include "special/halloween/FighterRoster.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

class MonsterCommandsTest : public testing::Test {
protected:
    // The seconds timer is global, so it is reset after each test to keep anything left on it from
    // running in the next.
    ~MonsterCommandsTest() override { TimerGlobalSeconds::resetForTests(); }

    MonsterTestEvent event;
};

// A monster of the test event with the armor and hit points given, paying Jawbone (and the rare
// resource given).
class Ogre : public Kmonster {
public:
    // Hit points of 0 mean a monster without any: its damage has no cap, it never falls and it can
    // be tapped without end.
    Ogre(MonsterTestEvent& event, double armor, double hp, Kresource* kresourceSpecial = nullptr)
        : Kmonster(MonsterRow{"ogre", "Ogres", "ogre", armor, {}, {}, 0, 0, hp}) {
        setKresource(event, event.resources->kresourceJaw, kresourceSpecial);
        // As the test event's ladder: no click rules, so no limit of taps a second.
        setClickHelper(nullptr);
    }
    // Sets the click power directly, so a test needs no player upgrades to reach it.
    void setClickFactor(double factor) { _multiplierClick = factor; }
};

TEST_F(MonsterCommandsTest, ATapDealsPowerMinusArmorCappedAtTheHitPointsLeftAndABlockedTapEarnsNothing) {
    struct Case {
        const char* name;
        double armor, power, hp;
        double damage, ratio, hpAfter;
    };
    // The ratio is armor divided by power: 300 / 2 = 150, and 10 / 110 for the last row. That row
    // deals 110 - 10 = 100 and leaves 400 of 500; the killing tap has a power of 2,000 but deals
    // only the 500 that are left.
    const std::vector<Case> cases = {
        {"armor below the power", 1, 2, 0, 1, 0.5, 0},
        {"armor equal to the power", 5, 5, 0, 0, 1, 0},
        {"armor above the power", 300, 2, 0, 0, 150, 0},
        {"the killing tap on 500 hit points", 0, 2'000, 500, 500, 0, 0},
        {"a tap that leaves hit points", 10, 110, 500, 100, 10.0 / 110, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ogre ogre(event, c.armor, c.hp);
        ogre.setClickFactor(c.power);
        MonsterEvents heard(ogre, {Kmonster::EVENT_COMPLETE.data()});
        const double before = event.resources->kresourceJaw.getValue();
        const CommandResult<MonsterTap> tapped = MonsterCommands::tap(ogre, false);
        // A blocked tap still counts as done; it just deals 0.
        ASSERT_TRUE(tapped.fDone);
        EXPECT_DOUBLE_EQ(tapped.changed.power, c.power);
        EXPECT_DOUBLE_EQ(tapped.changed.damage, c.damage);
        EXPECT_DOUBLE_EQ(tapped.changed.ratioArmor, c.ratio);
        EXPECT_EQ(tapped.changed.fBlocked(), c.damage == 0);
        // Equal armor and power give a ratio of exactly 1 and no damage, so the limit itself
        // counts as blocked.
        EXPECT_EQ(tapped.changed.fBlocked(), tapped.changed.ratioArmor >= 1) << "the hint shows exactly when blocked";
        EXPECT_DOUBLE_EQ(event.resources->kresourceJaw.getValue() - before, c.damage);
        EXPECT_DOUBLE_EQ(ogre.getHpCurrent(), c.hpAfter);
        // The rows with 0 hit points also end at 0, but nothing fell there, so the event is
        // expected only where hit points were there to lose.
        EXPECT_EQ(heard.count(Kmonster::EVENT_COMPLETE.data()), c.hp > 0 && c.hpAfter == 0 ? 1 : 0);
    }
}

TEST_F(MonsterCommandsTest, AFallenMonsterRefusesTapsAndPaysNothing) {
    Ogre ogre(event, 0, 10);
    ogre.setClickFactor(50);
    // A power of 50 against 10 hit points pays 10 and fells the monster, which sets up the
    // refusals below.
    ASSERT_DOUBLE_EQ(MonsterCommands::tap(ogre, false).changed.damage, 10);
    const double paid = event.resources->kresourceJaw.getValue();
    for (const bool fAuto : {false, true}) {
        const CommandResult<MonsterTap> tapped = MonsterCommands::tap(ogre, fAuto);
        EXPECT_FALSE(tapped.fDone);
        EXPECT_EQ(tapped.refusal, "") << "nothing to tell the player";
    }
    EXPECT_DOUBLE_EQ(event.resources->kresourceJaw.getValue(), paid);
}

TEST_F(MonsterCommandsTest, TheRareResourceIsFoundOnTheDamagingTapsTheSeededRollsPredict) {
    Kresource& souls = event.resources->kresourceSouls;
    Ogre ogre(event, 1, 0, &souls);
    // A power of 2 over an armor of 1 makes every tap in the loop do damage, so each one rolls
    // exactly once.
    ogre.setClickFactor(2);
    ogre.setOneinRareRes(1'000);
    // A second generator with the event's seed, drawn once per tap. It stays in step only while a
    // tap takes one number; an extra roll would shift all later ones.
    MonsterRandom replay(MonsterTestEvent::kSeed);
    int cExpected = 0;
    for (int i = 0; i < 4'000; ++i) {
        // Every third tap is automatic, which shows that both kinds draw from the same stream.
        const CommandResult<MonsterTap> tapped = MonsterCommands::tap(ogre, i % 3 == 0);
        ASSERT_TRUE(tapped.fDone);
        const bool fExpected = Kmonster::fRareRoll(replay.unit(), 1'000);
        cExpected += fExpected;
        ASSERT_EQ(tapped.changed.fRareFound, fExpected) << "tap " << i;
    }
    // Keeps the loop from passing without a find: at odds of 1 in 1,000, 4,000 taps average 4.
    EXPECT_GT(cExpected, 0);
    EXPECT_DOUBLE_EQ(souls.getValue(), cExpected);

    // A blocked tap rolls nothing: the next damaging tap rolls the stream's next number.
    ogre.multiplyArmor(10);
    // The armor is now 10 against a power of 2. The replay draws nothing for this tap, so a roll
    // made here would put the next comparison one number off.
    ASSERT_TRUE(MonsterCommands::tap(ogre, false).changed.fBlocked());
    ogre.multiplyArmor(0.1);
    const double u = replay.unit();
    EXPECT_EQ(MonsterCommands::tap(ogre, false).changed.fRareFound, Kmonster::fRareRoll(u, 1'000));
}

TEST_F(MonsterCommandsTest, AFighterBoxSendsTheFighterAndCallsItBackOnlyFromWhereItIs) {
    FighterRoster roster{event.player, 2};
    WorkerTypeHalloween& fighter = *roster.rg()[0];
    ASSERT_TRUE(MonsterCommands::setFighter(fighter, Kmonster::Skeleton(), true).fDone);
    ASSERT_TRUE(MonsterCommands::setFighter(fighter, Kmonster::Zombie(), true).fDone);
    EXPECT_EQ(fighter.kmonsterAssigned(), &Kmonster::Zombie()) << "ticking on the Zombie moves it off the Skeleton";
    EXPECT_FALSE(Kmonster::Skeleton().fHasWorker(fighter));

    // Unlike a tap on a fallen monster, this refusal carries a text for the player.
    const CommandResult<> elsewhere = MonsterCommands::setFighter(fighter, Kmonster::Skeleton(), false);
    EXPECT_FALSE(elsewhere.fDone);
    EXPECT_FALSE(elsewhere.refusal.empty());
    EXPECT_EQ(fighter.kmonsterAssigned(), &Kmonster::Zombie());

    // The refusal has to be decided before the fighter leaves the Zombie, or it would end up with
    // no monster at all.
    EXPECT_FALSE(MonsterCommands::setFighter(fighter, Kmonster::Cthulhu(), true).fDone);
    EXPECT_EQ(fighter.kmonsterAssigned(), &Kmonster::Zombie()) << "a refusal leaves it where it was";

    EXPECT_TRUE(MonsterCommands::setFighter(fighter, Kmonster::Zombie(), false).fDone);
    EXPECT_EQ(fighter.kmonsterAssigned(), nullptr);
    EXPECT_FALSE(Kmonster::Zombie().fHasWorker(fighter));
}

class MonsterCommandsEventTest : public HalloweenWorld {};

TEST_F(MonsterCommandsEventTest, AFreshSkeletonPaysOneBoneAndOneExperiencePerTapManualOrAuto) {
    // Seeded before the event starts, so whatever the event draws from this source is the same in
    // each run.
    plat::RandomSource::seed(31);
    startEvent();
    Kmonster& skeleton = Kmonster::Skeleton();
    const Kresource& bones = data().resources.kresourceBones;
    const Kresource& experience = data().resources.kresourceExperience;
    // These two values give the expected pay: 2 - 1 = 1 for each tap.
    ASSERT_DOUBLE_EQ(skeleton.valueArmor(), 1);
    ASSERT_DOUBLE_EQ(skeleton.multiplierClick(), 2);
    for (const bool fAuto : {false, true, false}) {
        SCOPED_TRACE(fAuto ? "auto" : "manual");
        const double bonesBefore = bones.getValue();
        const double xpBefore = experience.getValue();
        const CommandResult<MonsterTap> tapped = MonsterCommands::tap(skeleton, fAuto);
        ASSERT_TRUE(tapped.fDone);
        EXPECT_DOUBLE_EQ(tapped.changed.damage, 1);
        EXPECT_DOUBLE_EQ(bones.getValue() - bonesBefore, 1);
        EXPECT_DOUBLE_EQ(experience.getValue() - xpBefore, 1);
    }
}

TEST_F(MonsterCommandsEventTest, ATapOnTheGhostOpensItsTrapOnlyWhenTheTrapIsDue) {
    startEvent();
    Kmonster& ghost = Kmonster::Ghost();
    int cClicked = 0;
    plat::ScopedListener clicked(hplayer().events(), "ghost_clicked", [&cClicked](plat::Event&) { ++cClicked; });

    const double notDue = hplayer().dtickGhostLastCollect;
    ASSERT_FALSE(hplayer().fShowGhost());
    ASSERT_TRUE(MonsterCommands::tap(ghost, false).fDone);
    EXPECT_EQ(cClicked, 0);
    EXPECT_EQ(hplayer().dtickGhostLastCollect, notDue);

    // The second factor lifts the armor far above the click power. The trap must open all the
    // same, as it depends on its clock and not on damage.
    for (const double armorFactor : {1.0, 1e6}) {
        SCOPED_TRACE(armorFactor == 1 ? "a damaging tap" : "a blocked tap");
        ghost.multiplyArmor(armorFactor);
        // Puts the last collection back to 0, which makes the trap due again for each round.
        hplayer().dtickGhostLastCollect = 0;
        ASSERT_TRUE(hplayer().fShowGhost());
        const CommandResult<MonsterTap> tapped = MonsterCommands::tap(ghost, true);
        ASSERT_TRUE(tapped.fDone);
        EXPECT_EQ(tapped.changed.fBlocked(), armorFactor > 1);
        EXPECT_FALSE(hplayer().fShowGhost()) << "the trap's clock starts again";
        // Both rounds use the same Ghost, so the factor is taken off again before the next round
        // or test.
        ghost.multiplyArmor(1 / armorFactor);
    }
    EXPECT_EQ(cClicked, 2);
}

}  // namespace
