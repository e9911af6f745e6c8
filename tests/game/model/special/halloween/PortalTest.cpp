// The Demonic Portal: built from twenty of the event's candies, one a drop, and from nothing else.
#include <gtest/gtest.h>

#include "HalloweenWorld.h"
#include "data/Player.h"
#include "data/building/AttrCStones.h"
#include "data/building/Building.h"
#include "data/stones/Kstone.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/PortalCommands.h"

namespace {

class PortalTest : public HalloweenWorld {
protected:
    // The Demon is static and the tests open it, so it is reset here, before the base class takes
    // the event down.
    void TearDown() override {
        KmonsterSolo::Demon().reset(true);
        HalloweenWorld::TearDown();
    }
};

TEST_F(PortalTest, ThePortalTakesTwentyOfTheEventsCandiesOneADropAndNoOtherStone) {
    startFreshEvent();
    KmonsterSolo::Demon().setLocked(false);
    const CommandResult<Building*> entered = PortalCommands::enterPortal(*data().kbuildingPortal);
    // Stops the test before the pointer is followed, and shows the reason given for the refusal.
    ASSERT_TRUE(entered.fDone) << entered.refusal;
    Building& portal = *entered.changed;
    AttrCStones& cost = *portal.getAttrCStone();
    EXPECT_FALSE(cost.fAllowAll()) << "the event's own candies, not every stone";
    EXPECT_EQ(cost.rgkstoneAllow(), data().rgkstone);

    Kstone& stoneBase = *Kstone::rg().front();
    // The player is given the city stone first, so the missing progress comes from its kind and
    // not from an empty stock.
    Player::inst().addStone(stoneBase, 1);
    portal.addBuildStoneProgress(stoneBase);
    EXPECT_EQ(portal.getValueBuiltForAttrCStone(cost), 0) << "a stone of the city pays nothing";

    Kstone& candy = data().kstoneClick;
    Kspecialevent::addStone(candy, 20);
    // The check for an unfinished portal stands before the drop, so it covers 0 to 19 candies
    // built in. After drop i there are 20 - i left: 19 after the first, none after the last.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_FALSE(portal.fPhaseFinished()) << i;
        portal.addBuildStoneProgress(candy);
        EXPECT_EQ(Kspecialevent::getStoneValue(candy), 20 - i);
    }
    EXPECT_TRUE(portal.fPhaseFinished()) << "the twentieth finishes it";
}

TEST_F(PortalTest, TheFinishedPortalIsKeptInTheEventsRecordAndGoesWithTheEvent) {
    startFreshEvent();
    KmonsterSolo::Demon().setLocked(false);
    Building& portal = *PortalCommands::enterPortal(*data().kbuildingPortal).changed;
    Kspecialevent::addStone(data().kstoneClick, 20);
    for (int i = 0; i < 20; ++i) portal.addBuildStoneProgress(data().kstoneClick);
    ASSERT_TRUE(portal.fPhaseFinished());
    // Taken while the run still lives, as the portal is gone from the player's buildings once it
    // ends.
    const SaveObject record = hplayer().getObjectSave();
    ASSERT_TRUE(record.contains("portal"));

    endRun();
    EXPECT_EQ(Player::inst().rgbuilding.size(), 0U) << "no portal is left without its kind";
    storeRecord(record);
    startEvent();
    KmonsterSolo::Demon().setLocked(false);
    const Building* restored = Player::inst().findBuilding(*data().kbuildingPortal, 0);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->fPhaseFinished());
    // The addresses are compared: entering again must hand back the building that was loaded.
    EXPECT_EQ(PortalCommands::enterPortal(*data().kbuildingPortal).changed, restored) << "the same portal, not a second";

    SaveObject broken = record;
    // A number where an object belongs has to be reported by the check of the record, with the
    // field's name.
    broken["portal"] = 20;
    EXPECT_EQ(SpecialPlayerHalloween::checkObject(broken), "portal is not an object");
}

}  // namespace
