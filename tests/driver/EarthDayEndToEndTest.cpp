// The Earth Day trade, played by taps from the Updates menu: too little Lumber is refused and the
// offer stays; with the price in Lumber the Green Energy is the player's, saved, and the row goes.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

namespace {

using namespace drivertest;


bool fRowShown(ChildDriver& game) {
    // The text is one string with the line break inside it, so both lines must be in the same
    // node.
    return shownWithText(treeOf(game), "Happy Earth Day!\nLearn new Tech!") != nullptr;
}

}  // namespace

TEST(EarthDayEndToEnd, TheTradeRefusesTooLittleLumberThenTakesThePriceForTheGreenEnergy) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    // The clock is set before the game starts, so start-up already sees the Earth Day date; the
    // second start below uses the same server.
    ASSERT_TRUE(setup.server.setClock(earthDayNoon()));
    {
        ChildDriver game{setup.args()};
        ASSERT_TRUE(game.started());
        waitReady(game);
        ASSERT_TRUE(waitSettled(game));
        const double lumber = amountOf(game, "Lumber");
        // Giving the negative of what is held empties the stock: with 500 held, "give Lumber -500"
        // leaves 0. The 300 given later is then exactly the price, and the final amount must be 0.
        ask(game, "give Lumber " + std::to_string(-lumber));
        ask(game, "menu updates");
        ask(game, "wait 1");
        ASSERT_TRUE(fRowShown(game)) << "the row is listed during Earth Day";
        auto row = waitForNode(game, "ItemRendererListUpdate");
        ASSERT_TRUE(row);
        ask(game, *row);
        auto trade = waitForNode(game, "Button", "trade");
        ASSERT_TRUE(trade) << "the trade opens";
        EXPECT_TRUE(fShows(game, "Would you like to trade 300 Lumber for this Artifact?")) << "a new player's price";

        ask(game, *trade);
        ask(game, "wait 1");
        EXPECT_TRUE(fShows(game, "You don't have enough Lumber to trade! Come back later!"));
        EXPECT_FALSE(fOwnsArtifact(game, "green_energy"));
        ask(game, "tap-text OK");
        ask(game, "wait 1");
        ASSERT_TRUE(shownOfType(treeOf(game), "DlgEarthDay")) << "the offer stays open";

        ask(game, "give Lumber 300");
        // This is the tap worked out from the button's bounds before the refusal; it still fits
        // because the dialog was just checked to be open.
        ask(game, *trade);
        ask(game, "wait 1");
        EXPECT_TRUE(fOwnsArtifact(game, "green_energy"));
        EXPECT_DOUBLE_EQ(amountOf(game, "Lumber"), 0) << "exactly the price taken";
        EXPECT_FALSE(shownOfType(treeOf(game), "DlgEarthDay")) << "the trade closes";
        closeInterruptions(game);
        EXPECT_FALSE(fRowShown(game)) << "the row goes once the artifact is owned";
        // Killed without a flush or a quit, so the second start can know of the trade only if it
        // was already saved.
        game.kill();
    }
    ChildDriver again{setup.args()};
    ASSERT_TRUE(again.started());
    waitReady(again);
    EXPECT_TRUE(fOwnsArtifact(again, "green_energy")) << "saved with the trade, before any autosave";
    EXPECT_DOUBLE_EQ(amountOf(again, "Lumber"), 0);
    ASSERT_TRUE(again.ask("quit"));
}
