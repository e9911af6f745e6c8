// The cities menu in the running game: the bottom bar opens it on the starting city with its price,
// its picture is kept for people to look at, and its row leads to the city's scene and panel.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::fHasNode;
using drivertest::findNode;
using drivertest::tapOn;

TEST(CitiesMenuEndToEnd, TheMenuListsTheStartingCityWithItsPriceAndItsRowShowsTheCity) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    waitReady(game);

    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* option = findNode(tree->at("tree"), "ButtonBottom", "Cities");
    ASSERT_TRUE(option);
    ask(game, tapOn(*option));
    // The menu's pictures come from the server in real time.
    ask(game, "until Distance:  500 m 30");
    EXPECT_TRUE(fShows(game, "1 : 9")) << "the starting city buys Lumber for 9";

    photograph(game, setup, "cities_menu_scale2.png");

    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* row = findNode(tree->at("tree"), "ItemRendererCity");
    ASSERT_TRUE(row);
    ask(game, tapOn(*row));
    for (int i = 0; i < 30; ++i) {
        tree = game.ask("tree");
        ASSERT_TRUE(tree);
        if (findNode(tree->at("tree"), "SpriteJobInfoCity")) break;
        ask(game, "wait 1");
    }
    EXPECT_FALSE(findNode(tree->at("tree"), "SpriteMenuCities")) << "the menu closed";
    EXPECT_TRUE(findNode(tree->at("tree"), "SpriteBackgroundCity"));
    EXPECT_TRUE(findNode(tree->at("tree"), "SpriteJobInfoCity"));
    EXPECT_TRUE(fShows(game, "Village"));
    EXPECT_TRUE(fShows(game, "Distance:  500"));
    EXPECT_TRUE(fShows(game, "1 : 9"));
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
