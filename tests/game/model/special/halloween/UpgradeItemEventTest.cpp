/*
 * Checks two effects of buying that need a running event: which levels count toward the player's
 * upgrade total, and which stock a bought candy goes into. The upgrades are built by hand on the
 * event's own resources, and counts are compared with values read beforehand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HalloweenWorld.h"
#include "data/Player.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/UpgradeItemStone.h"

namespace {

// Upgrades in the running event.
class UpgradeItemEventTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        startEvent();
    }
};

TEST_F(UpgradeItemEventTest, APaidLevelCountsAsAnUpgradeForThePlayerAndAFreeOneDoesNot) {
    Kresource& bones = data().resources.kresourceBones;
    UpgradeItemMonster training("Hunter Training", {}, nullptr, nullptr, {std::make_shared<AttrCRes>(bones, 300)},
                                std::make_unique<CostIncreaserMultHallow>(Kmonster::costLadder(), 3, 5));
    const double cUpgradeBefore = hplayer().cUpgradeComplete;
    // Exactly one level's price, so the free level that follows is gained with an empty stock.
    bones.setValue(300);
    ASSERT_TRUE(training.buy());
    EXPECT_EQ(hplayer().cUpgradeComplete, cUpgradeBefore + 1);
    ASSERT_TRUE(training.buyFree());
    EXPECT_EQ(hplayer().cUpgradeComplete, cUpgradeBefore + 1) << "a free level counts for nothing";
    training.load(SaveObject{{"level", 2}}, false);
    EXPECT_EQ(hplayer().cUpgradeComplete, cUpgradeBefore + 1) << "nor does a replayed one";
}

TEST_F(UpgradeItemEventTest, ACandyBoughtFromTheGhostGoesToTheEventsStockNotTheCitys) {
    Kstone& pixieSticks = data().kstoneClick;
    UpgradeItemStone offer(pixieSticks);
    Kresource* ectoplasm = &data().resources.kresourcePlasma;
    offer.bindToMonster(*ectoplasm);
    const double cEvent = hplayer().getStoneValue(pixieSticks);
    // The city's stock is read as well, because a candy handed to both stocks would still pass the
    // event's check.
    const int cCity = Player::inst().getStoneValue(pixieSticks);
    // The first Pixie Sticks cost 50, so the purchase leaves no Ectoplasm.
    ectoplasm->setValue(50);
    ASSERT_TRUE(offer.buy());
    EXPECT_EQ(ectoplasm->getValue(), 0);
    EXPECT_EQ(hplayer().getStoneValue(pixieSticks), cEvent + 1);
    EXPECT_EQ(Player::inst().getStoneValue(pixieSticks), cCity);
}

}  // namespace
