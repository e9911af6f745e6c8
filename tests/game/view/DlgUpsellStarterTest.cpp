/*
 * Opens the starter offer once with no event running and once during an event, then compares the
 * shown counter, the player's flag, the countdown and the messages heard. The offer's state is
 * global, so the fixture puts it back before and after each test.
 */
#include "view/dialog/DlgUpsellStarter.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/Player.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/Kspecialevent.h"

namespace {

class DlgUpsellStarterTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        reset();
    }
    void TearDown() override {
        reset();
        Kspecialevent::current = nullptr;
        TimerGlobalSeconds::resetForTests();
    }
    static void reset() {
        Player& player = Player::inst();
        player.fSeenStarterPack = false;
        player.timeleftStarterPack.reset();
        DlgUpsellStarter::cShown = 0;
    }
    int cHeard = 0;
    // Declared after cHeard, so on destruction the listener goes before the counter it increments.
    plat::ScopedListener sub = Dispatcher::listen(hub::starterPack, [this] { ++cHeard; });
};

}  // namespace

TEST_F(DlgUpsellStarterTest, TheOfferStartsItsTwoDayCountdownAndTellsTheShop) {
    DlgUpsellStarter::show();
    const Player& player = Player::inst();
    EXPECT_EQ(DlgUpsellStarter::cShown, 1);
    EXPECT_TRUE(player.fSeenStarterPack);
    ASSERT_NE(player.timeleftStarterPack, nullptr);
    // Two days in milliseconds: 2 x 86,400 x 1,000 = 172,800,000.
    EXPECT_NEAR(player.timeleftStarterPack->dtick(), 172'800'000, 1e-6);
    EXPECT_EQ(cHeard, 1);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_NEAR(player.timeleftStarterPack->dtick(), 172'799'000, 1e-6) << "it counts the game's seconds";

    // One second has already passed, so 172,800 - 1 = 172,799 more seconds use up the countdown
    // exactly.
    Player::inst().updateSinceSave(172'799);
    EXPECT_EQ(player.timeleftStarterPack, nullptr) << "the countdown is hooked: it runs out while away";
    EXPECT_EQ(cHeard, 2);
}

TEST_F(DlgUpsellStarterTest, DuringAnEventTheOfferStaysShut) {
    Kspecialevent::current = &Kspecialevent::Halloween;
    DlgUpsellStarter::show();
    EXPECT_EQ(DlgUpsellStarter::cShown, 0);
    EXPECT_FALSE(Player::inst().fSeenStarterPack);
    EXPECT_EQ(Player::inst().timeleftStarterPack, nullptr);
    EXPECT_EQ(cHeard, 0);
}
