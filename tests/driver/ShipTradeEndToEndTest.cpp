// A new game's first ship, built, loaded with Lumber, sailed to the starting city and sold there,
// through the running game's own panels and dialogs.
#include <gtest/gtest.h>

#include <ctime>

#include "ShipVoyage.h"

namespace {

using namespace drivertest;

class ShipTradeEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(setup.server.error(), "");
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(waitSettled(game));
    }

    // Pays for the first Knarr and builds it tap by tap.
    void buildKnarr() {
        ask(game, "give Lumber 100");
        ask(game, "give Cloth 50");
        ask(game, "build Knarr");
        tapShipBuilt(game);
    }

    // 100 Lumber to the starting city.
    void loadAndSail() {
        ask(game, "give Lumber 100");
        loadGoodsAndSail(game);
    }

    GameSetup setup{"false"};
    // A phone's game catches up the time it spent in the background when it comes back.
    ChildDriver game{onPhone(setup.args())};
};

}  // namespace

TEST_F(ShipTradeEndToEnd, TheFirstShipSailsLumberToTheStartingCityAndSellsIt) {
    ASSERT_NO_FATAL_FAILURE(buildKnarr());
    EXPECT_DOUBLE_EQ(lumberPrice(game), 9);
    ASSERT_NO_FATAL_FAILURE(loadAndSail());
    bool fArrived = false;
    for (int i = 0; i < 12 && !fArrived; ++i) {
        ASSERT_TRUE(game.ask("wait 60"));
        fArrived = firstShip(game).value("state", "") == "arrived";
    }
    ASSERT_TRUE(fArrived) << "500 m at 1 m/s";
    ASSERT_TRUE(game.ask("wait 3"));
    ASSERT_TRUE(shownOfType(treeOf(game), "SpriteJobInfoTripFinished")) << "the arrival shows without a tap";
    const nlohmann::json arrived = treeOf(game);
    EXPECT_TRUE(shownOfType(arrived, "SpriteBackgroundCity")) << "the sale stands over the city bought from";
    EXPECT_FALSE(shownOfType(arrived, "SpriteBackgroundBuildFinished")) << "not over the ship at sea";
    EXPECT_NEAR(collectSale(game), 900, 1e-6);
    EXPECT_DOUBLE_EQ(lumberPrice(game), 5) << "a price of 9 halves, rounded up";
    EXPECT_TRUE(game.ask("quit"));
}

TEST_F(ShipTradeEndToEnd, ATripUnderWayWhileTheGameIsAwayArrivesInTheCatchUpAndSellsAsLive) {
    ASSERT_NO_FATAL_FAILURE(buildKnarr());
    ASSERT_NO_FATAL_FAILURE(loadAndSail());
    // The save the time away is measured from.
    ASSERT_TRUE(game.ask("wait 10"));
    ask(game, "deactivate");
    ASSERT_TRUE(setup.server.setClock(static_cast<long long>(std::time(nullptr)) + 3600));
    ask(game, "activate");
    ASSERT_TRUE(waitSettled(game));
    // The welcome-back summary tells of the trip; once it has faded in, its Okay lets the game go on.
    ask(game, "wait 1");
    if (auto okay = waitForNode(game, "Button", "returnOkay")) ask(game, *okay);
    bool fArrived = false;
    for (int i = 0; i < 12 && !fArrived; ++i) {
        fArrived = firstShip(game).value("state", "") == "arrived";
        if (!fArrived) {
            ASSERT_TRUE(game.ask("wait 5"));
        }
    }
    ASSERT_TRUE(fArrived) << "an hour away carries the ship the whole 500 m";
    ask(game, "ship-scene 1");
    ASSERT_TRUE(game.ask("wait 3"));
    ASSERT_TRUE(shownOfType(treeOf(game), "SpriteJobInfoTripFinished"));
    EXPECT_NEAR(collectSale(game), 900, 1e-6) << "the same coin as a trip sailed live";
    EXPECT_DOUBLE_EQ(lumberPrice(game), 5);
    EXPECT_TRUE(game.ask("quit"));
}
