// Halloween's candies in the running game, by taps: a candy used from the candy menu on the fight
// on show, and a candy bag bought in the menu's shop through the test store, whose reveal shows
// what it held, granted once and kept across a kill.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// The candies in the order of the menu.
constexpr const char* kCandies[] = {"Pixie Sticks", "Candy Corn", "Free Cupcake", "Power Apple",
                                    "Jawbreaker",   "Surprise Egg", "Moon Cookie"};

ChildDriver& startGravenwick(ChildDriver& game) {
    EXPECT_TRUE(game.started());
    EXPECT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special")) << "the event's HUD";
    drivertest::waitForDownloads(game);
    return game;
}

std::vector<std::string> gravenwick(const GameSetup& setup) {
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    return args;
}

double held(ChildDriver& game, const std::string& candy) {
    const auto answer = game.ask("stone 0 " + candy);
    return answer ? answer->value("count", -1.0) : -1;
}

double heldAll(ChildDriver& game) {
    double total = 0;
    for (const char* candy : kCandies) total += held(game, candy);
    return total;
}

bool fShown(ChildDriver& game, const std::string& type, const std::string& name = "") {
    return drivertest::shownOfType(drivertest::treeOf(game), type, name) != nullptr;
}

// The Ghost's option opens its fight; a tap while the home still loads is dropped, so it is tapped again.
bool openGhostFight(ChildDriver& game) {
    for (int i = 0; i < 300; ++i) {
        if (i % 10 == 0) drivertest::ask(game, "tap-node ButtonBottom Ghost");
        drivertest::ask(game, "wait 0.2");
        if (fShown(game, "SpriteBackgroundMonster") && fShown(game, "SpriteJobInfoMonster")) return true;
    }
    return false;
}

bool openCandyMenu(ChildDriver& game) {
    drivertest::ask(game, "tap-node ButtonBottom Stones");
    return drivertest::waitForNode(game, "SpriteMenuStonesHalloween").has_value();
}

}  // namespace

TEST(HalloweenCandyEndToEnd, ACandyIsUsedFromTheCandyMenuOnTheFightOnShow) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(gravenwick(setup));
    startGravenwick(game);
    EXPECT_EQ(held(game, "Pixie Sticks"), 0);
    ASSERT_EQ(game.ask("stone 1 Pixie Sticks")->value("count", -1.0), 1);

    // On the home screen no monster is on show: the Pixie Sticks cannot be used there.
    ASSERT_TRUE(openCandyMenu(game));
    ASSERT_TRUE(drivertest::waitForNode(game, "Button", "candyUse")) << "the rows of the candies";
    drivertest::ask(game, "tap-node Button candyUse");
    drivertest::ask(game, "wait 0.5");
    EXPECT_EQ(held(game, "Pixie Sticks"), 1) << "nothing is used without a monster";
    drivertest::ask(game, "tap-node Button close");
    drivertest::ask(game, "wait 0.5");

    ASSERT_TRUE(openGhostFight(game));
    ASSERT_TRUE(openCandyMenu(game));
    ASSERT_TRUE(drivertest::waitForNode(game, "Button", "candyUse"));
    drivertest::ask(game, "tap-node Button candyUse");
    drivertest::ask(game, "wait 1");
    EXPECT_EQ(held(game, "Pixie Sticks"), 0) << "used on the Ghost";
    EXPECT_FALSE(fShown(game, "SpriteMenuStonesHalloween")) << "using a candy closes the menu";
    EXPECT_TRUE(fShown(game, "SpriteBackgroundMonster")) << "the fight goes on";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(HalloweenCandyEndToEnd, ABagBoughtInTheCandyShopShowsItsCandiesOnceAndKeepsThemAcrossAKill) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // No flash sale and no winter: the Bite Size Bag's 8 candies raised by 30 %.
    ASSERT_TRUE(setup.server.setClock(drivertest::quietNoon()));
    constexpr double kBiteSize = 11;
    {
        ChildDriver game(gravenwick(setup));
        startGravenwick(game);
        ASSERT_EQ(heldAll(game), 0);
        ASSERT_TRUE(openCandyMenu(game));
        drivertest::ask(game, "tap-node ToggleButton tab_1");
        const auto buy = drivertest::waitForNode(game, "Button", "buy_vornhall.special_event_micro_bag");
        ASSERT_TRUE(buy) << "the Bite Size Bag in the shop";
        drivertest::ask(game, *buy);
        ASSERT_TRUE(drivertest::waitForNode(game, "DlgBuyBag")) << "the reveal shows the bag's candies";
        EXPECT_EQ(heldAll(game), kBiteSize);
        EXPECT_EQ(held(game, "Surprise Egg") + held(game, "Moon Cookie"), 0) << "locked in a first game";
        EXPECT_TRUE(game.ask("store")->at("pending").empty()) << "consumed once granted";
        game.kill();
    }
    ChildDriver game(gravenwick(setup));
    startGravenwick(game);
    drivertest::ask(game, "wait 3");
    EXPECT_EQ(heldAll(game), kBiteSize) << "saved with the grant, and not granted again";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
