/*
 * Follows fighters as they are sent to monsters, do damage by the second, are taken off, and are
 * written to and read from a save record. A move is checked from both ends, the fighter's assigned
 * monster and the monster's own workers, since the two must agree. Work happens on ticks of the
 * global timer, which the tests advance by hand and the fixture resets afterwards. A record goes
 * through checkObject, which answers with a reason or an empty text, before loadFromObject builds
 * the roster from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/FighterRoster.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/WorkerTypeHalloween.h"
#include "MonsterTestEvent.h"

namespace {

class FighterTest : public testing::Test {
protected:
    // The timer is shared by the whole process. This body runs before event and roster are
    // destroyed, so the reset comes while both still exist.
    ~FighterTest() override { TimerGlobalSeconds::resetForTests(); }

    MonsterTestEvent event;
    // Built from event.player, so event has to be declared above it. The roster starts with one
    // fighter, whose damage is the 2 given here.
    FighterRoster roster{event.player, 2};
    WorkerTypeHalloween& fighter0() { return *roster.rg()[0]; }
};

// A boss whose ten lives are spent: out of play until a complete erase.
class SpentBoss : public Kmonster {
public:
    SpentBoss() : Kmonster(MonsterRow{"trex", "T-Rex", "trex", 1, {}, {}, 0, 380, 2'000}) {
        // With nine regenerations allowed, a count of 10 lies past the last one, and that puts the
        // boss out of play.
        _cRegenTimes = 9;
        _cRegenCurrent = 10;
    }
    bool fSolo() const override { return true; }
};

// A monster with hit points that fighters may fight.
MonsterRow rowOgre(double hp) { return MonsterRow{"ogre", "Ogres", "ogre", 1'000, {}, {}, 0, 0, hp}; }

TEST_F(FighterTest, AFighterGoesOnlyWhereTheRulesLetItAndARefusalLeavesItWhereItWas) {
    SpentBoss boss;
    boss.setKresource(event, event.resources->kresourceJaw);
    struct Case {
        const char* name;
        Kmonster* kmonster;
        bool fTrapOpen;
        bool fDone;
    };
    // The Ghost is listed twice with different values of fTrapOpen, so the window alone decides
    // between the refusal and the move.
    const std::vector<Case> cases = {
        {"the Mummy", &Kmonster::Mummy(), false, true},
        {"a Cthulhu", &Kmonster::Cthulhu(), false, false},
        {"the Ghost outside its trap window", &Kmonster::Ghost(), false, false},
        {"a boss out of play", &boss, false, false},
        {"the Ghost inside its trap window", &Kmonster::Ghost(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the fighter back on the Skeleton before each row, which gives a refusal a known
        // place to leave it in and clears the monster of the row before.
        ASSERT_TRUE(fighter0().assignToMonster(Kmonster::Skeleton()).fDone);
        event.fTrapOpen = c.fTrapOpen;
        const CommandResult<> result = fighter0().assignToMonster(*c.kmonster);
        EXPECT_EQ(result.fDone, c.fDone);
        // A refusal carries a text and a success carries none, so an empty text has to go with
        // fDone.
        EXPECT_EQ(result.refusal.empty(), c.fDone);
        // After a refusal the fighter must still be on the Skeleton, with the count there
        // unchanged at one.
        Kmonster& where = c.fDone ? *c.kmonster : Kmonster::Skeleton();
        EXPECT_EQ(fighter0().kmonsterAssigned(), &where);
        EXPECT_TRUE(where.fHasWorker(fighter0()));
        EXPECT_EQ(where.getCWorker(), 1u);
        // Only a refused row has a target that differs from where the fighter stands; that target
        // must not have taken it in halfway.
        if (c.kmonster != &where) {
            EXPECT_FALSE(c.kmonster->fHasWorker(fighter0()));
        }
    }
}

TEST_F(FighterTest, MovingAFighterTellsBothMonsters) {
    ASSERT_TRUE(fighter0().assignToMonster(Kmonster::Skeleton()).fDone);
    // The listeners are attached after the first assignment, so they count the move alone: one
    // event for leaving the Skeleton and one for reaching the Mummy.
    MonsterEvents skeleton(Kmonster::Skeleton(), {"event_worker_change"});
    MonsterEvents mummy(Kmonster::Mummy(), {"event_worker_change"});
    ASSERT_TRUE(fighter0().assignToMonster(Kmonster::Mummy()).fDone);
    EXPECT_EQ(skeleton.count("event_worker_change"), 1);
    EXPECT_EQ(mummy.count("event_worker_change"), 1);
    EXPECT_EQ(Kmonster::Skeleton().getCWorker(), 0u);
    // A monster with a fighter on it listens to the timer; that is how the work of each second
    // reaches it.
    EXPECT_TRUE(Kmonster::Mummy().fListensToTimer());
    fighter0().remove(Kmonster::Mummy());
    EXPECT_EQ(fighter0().kmonsterAssigned(), nullptr);
    // The fighter has just been taken off, so a second removal names a monster it is not on. That
    // throws and is not passed over in silence.
    EXPECT_THROW(fighter0().remove(Kmonster::Mummy()), std::logic_error) << "Worker not here";
}

TEST_F(FighterTest, DamageIsTheBaseTimesThePermanentBoostTimesTheMonstersOwnFactorAndIgnoresArmor) {
    struct Case {
        const char* name;
        double damage;
        double boost;
        int cCandyCorn;
        // Expected as damage x boost x 1.25 for each Candy Corn: with two Perks and two Corns, 2 x
        // 4 x 1.25 x 1.25 = 12.5.
        double dworkSec;
    };
    const std::vector<Case> cases = {
        {"the start, on the Zombie's armor of 5,000", 2, 1, 0, 2},
        {"one Candy Corn", 2, 1, 1, 2.5},
        {"one Company Perks", 2, 2, 0, 4},
        {"two Company Perks and two Candy Corns", 2, 4, 2, 12.5},
        {"three Hunter Trainings", 12, 1, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new zombie for each row, because multiplyWork changes the monster and the factors
        // would otherwise pile up from row to row.
        Kmonster zombie(monster_table::rgrow[monster_table::Zombie]);
        zombie.setKresource(event, event.resources->kresourceHand);
        for (int i = 0; i < c.cCandyCorn; ++i) zombie.multiplyWork(1.25);
        event.player.percentWorkBoostPermanent = c.boost;
        roster.setWork(c.damage);
        ASSERT_TRUE(fighter0().assignToMonster(zombie).fDone);
        EXPECT_DOUBLE_EQ(fighter0().dworkSec(), c.dworkSec);
        // The zombie ends with this pass of the loop, so the fighter is taken off first and keeps
        // no pointer to it.
        fighter0().remove(zombie);
    }
}

TEST_F(FighterTest, EachSecondAFighterPaysItsDamageAndTheFallTakesEveryFighterOff) {
    // Five hit points against a damage of 2 do not divide evenly, so the third second has to be
    // cut short: 2, 2, then 1.
    Kmonster ogre(rowOgre(5));
    ogre.setKresource(event, event.resources->kresourceBones, &event.resources->kresourceSkull);
    ASSERT_TRUE(fighter0().assignToMonster(ogre).fDone);
    std::vector<double> gains;
    // Records the Bones paid in each work event. The listener is declared after ogre and gains, so
    // it is removed before either of them goes.
    const plat::ScopedListener heard(ogre.events(), "worker_change", [&](plat::Event& e) {
        const MpKresourceValue& map = *eventData(e).mpkresource_value;
        gains.push_back(map.at(&event.resources->kresourceBones));
    });

    TimerGlobalSeconds::advanceTime(1);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(gains, (std::vector<double>{2, 2}));
    EXPECT_EQ(ogre.getHpCurrent(), 1);

    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(gains.back(), 1) << "the last second takes only what is left";
    // The payments add up to the hit points, 2 + 2 + 1 = 5, and the same sum is counted as earned
    // by fighters.
    EXPECT_EQ(event.resources->kresourceBones.getValue(), 5);
    EXPECT_EQ(event.resourceFighter, 5);
    EXPECT_TRUE(ogre.fDead());
    EXPECT_EQ(fighter0().kmonsterAssigned(), nullptr);
    // The order matters: the fall takes the fighters off first and announces the defeat after
    // that.
    EXPECT_EQ(event.notices->bottomTexts(),
              (std::vector<std::string>{"Hunter removed from Ogres!", "You've defeated Ogres!"}));

    // One more second after the fall: no further payment is heard, and the ogre has left the
    // timer.
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(gains.size(), 3u) << "a monster without fighters stops working";
    EXPECT_FALSE(ogre.fListensToTimer());
}

TEST_F(FighterTest, TakingAllFightersOffTellsItOnceOrNotAtAllWhenSkipped) {
    // Two more beside the fixture's own make three fighters, the number expected as pending
    // further down.
    for (int i = 0; i < 2; ++i) roster.add(2);
    for (const auto& fighter : roster.rg()) ASSERT_TRUE(fighter->assignToMonster(Kmonster::Skeleton()).fDone);
    // With true the fighters leave without a notice, and nothing is kept to be told later.
    Kmonster::Skeleton().removeWorkers(true);
    EXPECT_TRUE(event.notices->bottoms.empty());
    EXPECT_EQ(Kmonster::Skeleton().cWorkerRemovedPending(), 0);
    for (const auto& fighter : roster.rg()) EXPECT_EQ(fighter->kmonsterAssigned(), nullptr);

    for (const auto& fighter : roster.rg()) ASSERT_TRUE(fighter->assignToMonster(Kmonster::Skeleton()).fDone);
    // Three fighters leave but one notice appears. The count of three stays pending after it.
    Kmonster::Skeleton().removeWorkers();
    EXPECT_EQ(event.notices->bottomTexts(), std::vector<std::string>{"Hunter removed from Skeletons!"});
    EXPECT_EQ(Kmonster::Skeleton().cWorkerRemovedPending(), 3) << "told again at the next tick with fighters";

    // The pending removal is told on a tick, and the monster needs a fighter again to work on one.
    // That tick repeats the notice and brings the count back to 0.
    ASSERT_TRUE(fighter0().assignToMonster(Kmonster::Skeleton()).fDone);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(event.notices->bottomTexts(),
              (std::vector<std::string>{"Hunter removed from Skeletons!", "Hunter removed from Skeletons!"}));
    EXPECT_EQ(Kmonster::Skeleton().cWorkerRemovedPending(), 0);
}

TEST_F(FighterTest, TheSingleRemovalTakesTheFirstFighterOff) {
    roster.add(2);
    for (const auto& fighter : roster.rg()) ASSERT_TRUE(fighter->assignToMonster(Kmonster::Mummy()).fDone);
    int cHub = 0;
    // Counts the removal on the global dispatcher as well, where the event has to name the monster
    // that lost the fighter.
    const plat::ScopedListener hub = Dispatcher::listen(hub::workersRemoved, [&](const EventData& data) {
        EXPECT_EQ(data.workable, &Kmonster::Mummy());
        ++cHub;
    });
    // Unlike removeWorkers(true), this call does leave its removal pending, with a count of 1.
    Kmonster::Mummy().removeWorker(true);
    EXPECT_EQ(fighter0().kmonsterAssigned(), nullptr);
    EXPECT_EQ(roster.rg()[1]->kmonsterAssigned(), &Kmonster::Mummy());
    EXPECT_EQ(Kmonster::Mummy().cWorkerRemovedPending(), 1);
    EXPECT_EQ(cHub, 1);
}

TEST_F(FighterTest, PlayOffersFightersUpToSevenOrEightWithTheWardAndTheRosterHoldsNoMore) {
    struct Case {
        std::size_t cFighter;
        bool fWard;
        bool fMax;
    };
    // The limit is 7 without the ward and 8 with it. Seven fighters with the ward leave one place
    // open, and eight without it still count as full.
    const std::vector<Case> cases = {
        {1, false, false}, {6, false, false}, {7, false, true}, {7, true, false}, {8, true, true}, {8, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cFighter) + (c.fWard ? " with the ward" : ""));
        // A new roster already holds one fighter, so the first row adds none.
        FighterRoster fighters(event.player, 2);
        while (fighters.size() < c.cFighter) ASSERT_NE(fighters.add(2), nullptr);
        EXPECT_EQ(fighters.fMaxFighter(c.fWard), c.fMax);
    }
    while (roster.size() < FighterRoster::cFighterMaxWard) roster.add(2);
    // Past eight, add returns null and leaves the size alone. Names count from 0, which makes the
    // eighth fighter fighter7.
    EXPECT_EQ(roster.add(2), nullptr);
    EXPECT_EQ(roster.size(), 8u);
    EXPECT_EQ(roster.rg().back()->name(), "fighter7");
}

TEST_F(FighterTest, TheRosterRecordComesBackWithItsFightersOnTheirMonstersButNeverTheGhost) {
    // The damage of 7 differs from the first fighter's 2 and from the 12 passed at load, so each
    // value can be traced to its source.
    roster.add(7);
    roster.add(7);
    ASSERT_TRUE(roster.rg()[1]->assignToMonster(Kmonster::Mummy()).fDone);
    // The Ghost takes a fighter only while the trap is open, so the flag must be set before the
    // assignment.
    event.fTrapOpen = true;
    ASSERT_TRUE(roster.rg()[2]->assignToMonster(Kmonster::Ghost()).fDone);

    const SaveObject workers = roster.getObjectSave();
    // The whole text is compared, so the order of keys and the form 2.0 count too. The keys end in
    // a space while the names do not, and an idle fighter has no kmonster entry.
    EXPECT_EQ(workers.dump(), R"({"fighter0 ":{"dworkSec":2.0,"name":"fighter0"},)"
                              R"("fighter1 ":{"dworkSec":7.0,"name":"fighter1","kmonster":"mumm"},)"
                              R"("fighter2 ":{"dworkSec":7.0,"name":"fighter2","kmonster":"gost"}})");
    ASSERT_EQ(FighterRoster::checkObject(workers), "");

    // A second roster for the same player, so what it holds comes from the record and not from the
    // fighters above.
    FighterRoster loaded(event.player, 2);
    loaded.loadFromObject(workers, 12);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded.rg()[0]->kmonsterAssigned(), nullptr);
    EXPECT_EQ(loaded.rg()[1]->kmonsterAssigned(), &Kmonster::Mummy());
    // fTrapOpen is still true at this point, so it is the load itself that leaves the Ghost's
    // fighter idle.
    EXPECT_EQ(loaded.rg()[2]->kmonsterAssigned(), nullptr) << "the Ghost's trap is shut at load";
    EXPECT_EQ(loaded.rg()[1]->dworkSecRaw(), 12) << "the damage is the player's, not the record's";
    // Numbering goes on from the loaded count: three fighters are there, so the next is fighter3.
    EXPECT_EQ(loaded.add(12)->name(), "fighter3");
}

TEST_F(FighterTest, AFighterSavedOnACthulhuOrAnUnknownMonsterLoadsOnNone) {
    for (const char* id : {"cthul", "cthul5", "nobody"}) {
        SCOPED_TRACE(id);
        SaveObject workers = {{"fighter0 ", {{"dworkSec", 2}, {"name", "fighter0"}, {"kmonster", id}}}};
        // The check accepts all three ids, since an unusable monster is no reason to refuse the
        // record. The load then keeps the fighter and drops the assignment.
        ASSERT_EQ(FighterRoster::checkObject(workers), "");
        roster.loadFromObject(workers, 2);
        EXPECT_EQ(fighter0().kmonsterAssigned(), nullptr);
    }
}

TEST_F(FighterTest, ARecordWithAFighterCountOrNumberOutOfRangeIsRefusedWithItsReason) {
    auto fighter = [](const std::string& name) {
        return SaveObject{{"dworkSec", 2}, {"name", name}};
    };
    SaveObject nine = SaveObject::object();
    // Nine well-formed fighters with distinct names, so their number is the one thing left to
    // object to.
    for (int i = 0; i < 9; ++i) nine["fighter" + std::to_string(i) + " "] = fighter("fighter" + std::to_string(i));
    struct Case {
        const char* name;
        SaveObject workers;
        std::string why;
    };
    // A name must be fighter and a number below the count, written plainly: two fighters allow 0
    // and 1, so fighter2 is refused. The twenty-digit number does not fit in 64 bits and must be
    // refused without wrapping round, and fighter00 is not taken as another spelling of fighter0.
    // For a faulty entry the reason gives its key in the map, here a, because its name may be
    // missing.
    const std::vector<Case> cases = {
        {"not a map", SaveObject::array(), "the fighters are not a map"},
        {"no fighter", SaveObject::object(), "the record holds no fighter"},
        {"nine fighters", nine, "the record holds 9 fighters, more than the 8 play can give"},
        {"a number past the count",
         {{"a", fighter("fighter0")}, {"b", fighter("fighter2")}},
         "the fighter name fighter2 is out of range for 2 fighters"},
        {"a huge number", {{"a", fighter("fighter99999999999999999999")}},
         "the fighter name fighter99999999999999999999 is out of range for 1 fighters"},
        {"a leading zero", {{"a", fighter("fighter00")}}, "the fighter name fighter00 is out of range for 1 fighters"},
        {"another name", {{"a", fighter("hunter0")}}, "the fighter name hunter0 is out of range for 1 fighters"},
        {"the same fighter twice", {{"a", fighter("fighter0")}, {"b", fighter("fighter0")}},
         "the fighter fighter0 is there twice"},
        {"no name", {{"a", {{"dworkSec", 2}}}}, "fighter a: name is missing"},
        {"a name that is no text", {{"a", {{"name", 0}}}}, "fighter a: name is not a text"},
        {"a negative damage", {{"a", {{"dworkSec", -2}, {"name", "fighter0"}}}}, "fighter a: dworkSec is out of range"},
        {"a monster that is no text", {{"a", {{"name", "fighter0"}, {"kmonster", 3}}}},
         "fighter a: kmonster is not a text"},
        {"a record that is no map", {{"a", 3}}, "fighter a: the record is not a map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FighterRoster::checkObject(c.workers), c.why);
    }
}

}  // namespace
