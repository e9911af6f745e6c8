#include <gtest/gtest.h>

#include "HalloweenWorld.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

// The special bosses in a fresh Halloween event.
class KmonsterSoloTest : public HalloweenWorld {
protected:
    void TearDown() override {
        // The table lives for the run: the next test meets every boss as a new player does.
        for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) boss->reset(true);
        HalloweenWorld::TearDown();
    }
};

TEST_F(KmonsterSoloTest, ANewGameOrWorldLeavesABossFightAsItStandsAndOnlyACompleteEraseStartsItAgain) {
    startFreshEvent();
    const struct Case {
        KmonsterSolo& boss;
        double hp;
    } cases[] = {{KmonsterSolo::Demon(), 1'000}, {KmonsterSolo::Krampus(), 1'000}, {KmonsterSolo::Trex(), 2'000}};
    WorkerTypeHalloween& fighter = *hplayer().getRgWorkertype().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss.name());
        EXPECT_TRUE(c.boss.fLocked()) << "locked until the worlds open it";
        EXPECT_EQ(c.boss.getHpTotal(), c.hp);
        c.boss.setLocked(false);
        EXPECT_EQ(c.boss.removeHp(400), 400);
        ASSERT_TRUE(MonsterCommands::setFighter(fighter, c.boss, true).fDone);

        data().addNewGame();
        data().addNewWorld();
        EXPECT_FALSE(c.boss.fLocked());
        EXPECT_EQ(c.boss.getHpCurrent(), c.hp - 400);
        EXPECT_TRUE(c.boss.fHasWorker(fighter)) << "its fighter keeps working";
        EXPECT_EQ(c.boss.name().find("Red "), std::string::npos) << "no world step reaches a boss";

        data().resetProgress();
        EXPECT_TRUE(c.boss.fLocked());
        EXPECT_EQ(c.boss.getHpCurrent(), c.hp);
        EXPECT_FALSE(c.boss.fHasWorker(fighter));
    }
}

}  // namespace
