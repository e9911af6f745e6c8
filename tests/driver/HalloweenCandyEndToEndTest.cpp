// Halloween's candies in the running game, by taps: a candy used from the candy menu on the fight
// on show, and a candy bag bought in the menu's shop through the test store, whose reveal shows
// what it held, granted once and kept across a kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// The candies in the order of the menu.
constexpr const char* kCandies[] = {"Pixie Sticks", "Candy Corn", "Free Cupcake", "Power Apple",
                                    "Jawbreaker",   "Surprise Egg", "Moon Cookie"};

// A first run opens on the event's tutorial, whose mascot is sent off.
ChildDriver& startGravenwick(ChildDriver& game, bool fFirstRun = true) {
    EXPECT_TRUE(game.started());
    EXPECT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special")) << "the event's HUD";
    drivertest::waitForDownloads(game);
    if (fFirstRun) drivertest::dismissEventTutorial(game);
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

// Runs SQL on the store the game left; the error, or "" when it ran.
std::string onStore(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) error = "cannot open the store";
    else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return error;
}

// A Gravenwick game played to its first new game, as its save holds it.
void saveAtFirstNewGame(const GameSetup& setup) {
    {
        ChildDriver game(gravenwick(setup));
        startGravenwick(game);
        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    EXPECT_EQ(onStore(setup.dir.path() / "data" / "store.sqlite",
                      "UPDATE texts SET data = json_set(data, '$.Special_Event.halloween_event.iNewGame', 1) "
                      "WHERE name = 'save' AND key = 'objectSave'"),
              "");
}

// The line with its "@TYPE/NAME[TEXT]" nodes put in, sent; false while one is not shown.
bool askAt(ChildDriver& game, const std::string& line) {
    const auto placed = drivertest::atShownNodes(game, line);
    return placed && game.ask(*placed) && game.ask("wait 0.5");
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
    EXPECT_TRUE(game.ask("tutorial")->at("event").value("running", false)) << "a first run's tutorial";
    drivertest::ask(game, "tap-node Button candyUse");
    drivertest::ask(game, "wait 1");
    EXPECT_EQ(held(game, "Pixie Sticks"), 0) << "used on the Ghost";
    EXPECT_FALSE(game.ask("tutorial")->at("event").value("running", true)) << "the first Pixie Sticks end it";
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
    startGravenwick(game, false);
    drivertest::ask(game, "wait 3");
    EXPECT_EQ(heldAll(game), kBiteSize) << "saved with the grant, and not granted again";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(HalloweenCandyEndToEnd, TwoCandiesDraggedOntoTheEggMakeASurpriseEggThatHatchesARareResource) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    saveAtFirstNewGame(setup);
    ChildDriver game(gravenwick(setup));
    startGravenwick(game, false);
    ASSERT_EQ(game.ask("stone 2 Pixie Sticks")->value("count", -1.0), 2);
    ASSERT_TRUE(openCandyMenu(game));
    const auto trade = drivertest::waitForNode(game, "Button", "candyTradeButton");
    ASSERT_TRUE(trade);
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "Image", "candyTradeLock")) << "open from the first new game";
    drivertest::ask(game, *trade);
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgCandyTrade"));

    // The first candy of the trade is the Pixie Sticks; each is dragged onto the egg.
    // The candies' pictures come in first.
    drivertest::ask(game, "wait 2");
    const auto layout = game.ask("layout \"candy-trade\"");
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->at("findings").empty()) << layout->dump();
    EXPECT_TRUE(drivertest::fShows(game, "Drag 2 Candies you don't need into the center to get a Surprise Egg!"));
    ASSERT_TRUE(askAt(game, "drag @SpriteKstoneDraggable/tradeCandy @Sprite/tradeEgg"));
    EXPECT_EQ(held(game, "Pixie Sticks"), 1);
    EXPECT_EQ(held(game, "Surprise Egg"), 0) << "half an egg";
    ASSERT_TRUE(askAt(game, "drag @SpriteKstoneDraggable/tradeCandy @Sprite/tradeEgg"));
    EXPECT_EQ(held(game, "Pixie Sticks"), 0);
    EXPECT_EQ(held(game, "Surprise Egg"), 1) << "two candies make an egg";

    drivertest::ask(game, "key Escape");
    drivertest::ask(game, "wait 1");
    if (!drivertest::shownOfType(drivertest::treeOf(game), "SpriteMenuStonesHalloween")) ASSERT_TRUE(openCandyMenu(game));
    const double skulls = drivertest::amountOf(game, "Skulls");
    ASSERT_TRUE(drivertest::waitForNode(game, "Button", "candyUse"));
    // The Surprise Egg's row is further down the list: a finger drags the list up.
    const nlohmann::json tree = drivertest::treeOf(game);
    const auto* list = drivertest::shownOfType(tree, "ListStonesSimple", "candyList");
    ASSERT_NE(list, nullptr);
    const auto& b = list->at("bounds");
    const double x = b[0].get<double>() + b[2].get<double>() / 2;
    drivertest::ask(game, "drag " + std::to_string(x) + " " + std::to_string(b[1].get<double>() + 0.9 * b[3].get<double>()) + " " +
                              std::to_string(x) + " " + std::to_string(b[1].get<double>() + 0.1 * b[3].get<double>()));
    drivertest::ask(game, "wait 2");
    ASSERT_TRUE(askAt(game, "tap @Button/candyUse[Surprise Egg]")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgSurpriseEgg")) << "the egg hatches";
    EXPECT_EQ(held(game, "Surprise Egg"), 0);
    EXPECT_EQ(drivertest::amountOf(game, "Skulls"), skulls + 1) << "the Skeleton's is the only rare resource unlocked";
    drivertest::ask(game, "wait 2");
    EXPECT_TRUE(drivertest::fShows(game, "Found 1 Skulls")) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
