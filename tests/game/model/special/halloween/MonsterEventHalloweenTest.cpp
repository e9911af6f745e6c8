/*
 * Tests that binding ties the shared monsters to one event: its resources, sounds, click rules and
 * player. The fixture builds the data, then the player on top of it, then the event that binds the
 * monsters. The monsters are static and outlive each fixture, so the destructor undoes what a test
 * changed on them. The tests read the results through the monsters themselves, which shows that
 * they ask this event's data and player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "helpers/Dispatcher.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/WorkerTypeHalloween.h"
#include "special/Kspecialevent.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterEventHalloween.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "support/RecordedNotices.h"

namespace {

// The event's data and player made as the framework makes them, and the monsters bound to them.
class MonsterEventHalloweenTest : public testing::Test {
protected:
    MonsterEventHalloweenTest() {
        // The flag is static, so it is on only while the data and the player are built and is
        // cleared before the monsters are bound.
        Kspecialevent::fOverrideInit = true;
        data = std::make_unique<SpecialDataHalloween>();
        player = std::make_unique<SpecialPlayerHalloween>(*data);
        // The two refer to each other: the player needs the data to be built, and the data gets
        // the player afterwards.
        data->setSpecialPlayer(*player);
        Kspecialevent::fOverrideInit = false;
        monsterevent = std::make_unique<MonsterEventHalloween>(*data, 7);
        monsterevent->bindMonsters();
    }
    // Runs while the data still exists. It brings back the fresh lock state, with the Skeleton
    // alone unlocked, and takes the click rules off each monster because they belong to the data
    // about to be destroyed.
    ~MonsterEventHalloweenTest() override {
        for (Kmonster* kmonster : Kmonster::rg()) {
            const bool fLocked = kmonster != &Kmonster::Skeleton();
            // Called only where the state differs, since setLocked does more than set a flag:
            // unlocking the Werewolf also brings out a stone.
            if (kmonster->fLocked() != fLocked) kmonster->setLocked(fLocked);
            kmonster->setClickHelper(nullptr);
        }
        RecordedNotices::uninstall();
    }

    // Members are set up in this order, so the notices are recorded before the constructor body
    // builds the event. They are destroyed in reverse: the event first, then the player, then the
    // data both were built on.
    std::shared_ptr<RecordedNotices> notices = RecordedNotices::install();
    std::unique_ptr<SpecialDataHalloween> data;
    std::unique_ptr<SpecialPlayerHalloween> player;
    std::unique_ptr<MonsterEventHalloween> monsterevent;
};

TEST_F(MonsterEventHalloweenTest, AFreshEventBindsEveryMonsterToItsResourcesSoundsAndClickRules) {
    struct Case {
        const char* id;
        const char* kresource;
        const char* kresourceSpecial;
        const char* ksoundStart;
    };
    // An empty second resource means the monster has no special one; its null pointer is turned
    // into an empty name for the comparison.
    const std::vector<Case> cases = {
        {"skel", "Bones", "Skulls", "SkeletonLong"},   {"mumm", "Gauze", "Ankhs", "Mummy"},
        {"zomb", "Hands", "Brains", "Zombie1"},        {"cthul", "Tentacles", "", "CthulhuLong"},
        {"were", "Claws", "Silver", "WerewolfGrowl"},  {"cthul2", "Tentacles", "", "CthulhuLong"},
        {"vamp", "Blood", "Bat Wings", "Vampire1"},    {"cthul3", "Tentacles", "", "CthulhuLong"},
        {"alien", "Rayguns", "UFOs", "Alien"},         {"cthul4", "Tentacles", "", "CthulhuLong"},
        {"orvd", "Clicks", "Games", "Laugh"},          {"cthul5", "Tentacles", "", "CthulhuLong"},
        {"gost", "Ectoplasm", "", "Wraith1"},
        {"demon", "Souls", "", "DemonMain"},           {"kramp", "Coal", "", "KrampHiss"},
        {"trex", "Jawbone", "", "RexGrowl"},
    };
    std::vector<std::string> played;
    const DispatcherHooks saved = Dispatcher::hooks();
    DispatcherHooks hooks = saved;
    hooks.playSound = [&](const std::string& name) { played.push_back(name); };
    Dispatcher::setHooks(hooks);
    // A monster added without a row in the table fails here and does not go unchecked.
    ASSERT_EQ(Kmonster::rg().size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Kmonster& kmonster = *Kmonster::fromId(c.id);
        ASSERT_TRUE(kmonster.fBound());
        EXPECT_EQ(kmonster.kresource()->getName(), c.kresource);
        EXPECT_EQ(kmonster.kresourceSpecial() ? kmonster.kresourceSpecial()->getName() : "", c.kresourceSpecial);
        EXPECT_EQ(kmonster.getClickHelper(), &data->getClickHelper());
        // Cleared for each monster, so the list must hold its start sound and nothing else.
        played.clear();
        kmonster.playSoundStart();
        EXPECT_EQ(played, std::vector<std::string>{c.ksoundStart});
    }
    Dispatcher::setHooks(saved);
}

TEST_F(MonsterEventHalloweenTest, TheMonstersAskTheEventsPlayer) {
    Kmonster& zombie = Kmonster::Zombie();
    // The factor is set on the player and not on the monster, so the armor can follow it only by
    // asking the player at the time of the call.
    player->setPercentArmorDecreasePerm(0.8);
    EXPECT_EQ(zombie.valueArmor(), 4'000);
    EXPECT_EQ(zombie.multiplierClick(), SpecialPlayerHalloween::multiplierBuildingBase) << "the player's click power";

    player->iNewGame = 1;
    EXPECT_TRUE(Kmonster::Werewolf().fShow());
    EXPECT_FALSE(Kmonster::Vampire().fShow());

    // The stone must be hidden first, or the check after the unlocking would prove nothing.
    EXPECT_TRUE(data->kstoneFullMoon.fHidden());
    Kmonster::Werewolf().setLocked(false);
    EXPECT_FALSE(data->kstoneFullMoon.fHidden()) << "the Werewolf brings the Moon Cookie";
}

TEST_F(MonsterEventHalloweenTest, AFightersSecondPaysTheResourceTheExperienceAndThePlayersCount) {
    WorkerTypeHalloween fighter("fighter0", player->cHunterDamage, *player);
    ASSERT_TRUE(fighter.assignToMonster(Kmonster::Skeleton()).fDone);
    const double experience = data->resources.kresourceExperience.getValue();
    TimerGlobalSeconds::advanceTime(1);
    // One second pays the fighter's full damage of 2. Unlike a tap, it loses nothing to the
    // Skeleton's armor.
    EXPECT_EQ(data->resources.kresourceBones.getValue(), 2);
    EXPECT_EQ(data->resources.kresourceExperience.getValue() - experience, 2);
    EXPECT_EQ(player->cResourceFighter, 2);
    // The fighter is local while the Skeleton lives on, so it is taken off the monster before it
    // is destroyed.
    fighter.remove(Kmonster::Skeleton());
    TimerGlobalSeconds::resetForTests();
}

}  // namespace
