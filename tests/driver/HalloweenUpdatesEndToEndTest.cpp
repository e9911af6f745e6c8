// The Halloween event's inbox and achievements played by taps in the Gravenwick edition: levels
// gained bank their rewards in the Updates menu, one is chosen and paid there, and the level
// achievement the same levels complete is collected from the achievements menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// Taps the node, again each second while it stays, until the node of the second type shows.
bool tapUntil(ChildDriver& game, const std::string& tap, const std::string& type, const std::string& name = "") {
    for (int i = 0; i < 60; ++i) {
        if (drivertest::shownOfType(drivertest::treeOf(game), type, name)) return true;
        if (i % 5 == 0) game.ask(tap);
        game.ask("wait 0.2");
    }
    return drivertest::shownOfType(drivertest::treeOf(game), type, name) != nullptr;
}

TEST(HalloweenUpdatesEndToEnd, ALevelsRewardIsChosenFromTheInboxAndTheLevelAchievementPays) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForEventHome(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::waitForDownloads(game);
    drivertest::dismissEventTutorial(game);

    // Experience for level 3: a reward for each of levels 1 to 3, and "Brawler" is met.
    drivertest::ask(game, "give Experience 2200");
    drivertest::ask(game, "wait 1");

    ASSERT_TRUE(tapUntil(game, "tap-node ButtonBottom Updates", "SpriteMenuUpdatesHalloween"));
    ASSERT_TRUE(drivertest::waitForNode(game, "ItemRendererListUpdateH", "levelbonus_1"));
    for (const char* name : {"levelbonus_2", "levelbonus_3"})
        EXPECT_TRUE(drivertest::shownOfType(drivertest::treeOf(game), "ItemRendererListUpdateH", name)) << name;

    ASSERT_TRUE(tapUntil(game, "tap-node ItemRendererListUpdateH levelbonus_1", "DlgLevelBonusCandy"));
    EXPECT_TRUE(drivertest::fShows(game, "Pixie Sticks")) << "level 1 offers the Pixie Sticks";
    ASSERT_TRUE(drivertest::tapTextIn(game, "DlgLevelBonusCandy", "CHOOSE"));
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgAttrBCollect"));
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(drivertest::tapTextIn(game, "DlgAttrBCollect", "OK"));
    drivertest::ask(game, "wait 1");
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "DlgAttrBCollect")) << "collected";
    // The tutorial's first reward taken, the mascot speaks of it.
    EXPECT_TRUE(drivertest::fShows(game, "Trick or treat! Let's use our new Power to really slay these creatures!"))
        << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::dismissEventTutorial(game);
    // The inbox follows: the chosen reward's row is gone, the others wait.
    const nlohmann::json tree = drivertest::treeOf(game);
    EXPECT_FALSE(drivertest::shownOfType(tree, "ItemRendererListUpdateH", "levelbonus_1"));
    EXPECT_TRUE(drivertest::shownOfType(tree, "ItemRendererListUpdateH", "levelbonus_2"));

    ASSERT_TRUE(tapUntil(game, "tap-node ButtonBottom Cheevo", "SpriteMenuCheevo"));
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteCheevo"));
    // Named as every achievement is, with the blank before a level numeral that events leave out.
    EXPECT_TRUE(drivertest::fShows(game, "Brawler ")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(drivertest::tapTextIn(game, "SpriteMenuCheevo", "COLLECT")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgAttrBCollect"));
    EXPECT_TRUE(drivertest::fShows(game, "+10% XP Gain")) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(drivertest::tapTextIn(game, "DlgAttrBCollect", "OK"));
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(drivertest::fShows(game, "Reach Level 8")) << "Brawler starts over one level up";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);

    // The next start finds both as they were left: the reward spent, the achievement a level up.
    ChildDriver again(args);
    ASSERT_TRUE(again.started());
    ASSERT_TRUE(drivertest::waitForEventHome(again));
    ASSERT_TRUE(tapUntil(again, "tap-node ButtonBottom Cheevo", "SpriteMenuCheevo"));
    ASSERT_TRUE(drivertest::waitForNode(again, "SpriteCheevo"));
    EXPECT_TRUE(drivertest::fShows(again, "Reach Level 8")) << nlohmann::json(drivertest::textsOf(again)).dump();
    EXPECT_FALSE(drivertest::fShows(again, "COLLECT"));
    ASSERT_TRUE(tapUntil(again, "tap-node ButtonBottom Updates", "SpriteMenuUpdatesHalloween"));
    ASSERT_TRUE(drivertest::waitForNode(again, "ItemRendererListUpdateH", "levelbonus_2"));
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(again), "ItemRendererListUpdateH", "levelbonus_1"));
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

// The game killed with the reward's collect screen up keeps the reward pending; killed right after
// its OK, the reward is spent on the next start: the choice and its save are one step.
TEST(HalloweenUpdatesEndToEnd, AKillAroundTheCollectionNeitherLosesNorDoublesTheReward) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    auto openReward = [](ChildDriver& game, const std::string& row) {
        ASSERT_TRUE(tapUntil(game, "tap-node ButtonBottom Updates", "SpriteMenuUpdatesHalloween"));
        ASSERT_TRUE(drivertest::waitForNode(game, "ItemRendererListUpdateH", row));
        ASSERT_TRUE(tapUntil(game, "tap-node ItemRendererListUpdateH " + row, "DlgLevelBonusCandy"));
        ASSERT_TRUE(drivertest::tapTextIn(game, "DlgLevelBonusCandy", "CHOOSE"));
        ASSERT_TRUE(drivertest::waitForNode(game, "DlgAttrBCollect"));
        drivertest::ask(game, "wait 1");
    };
    auto rows = [](ChildDriver& game) {
        std::vector<std::string> names;
        if (!tapUntil(game, "tap-node ButtonBottom Updates", "SpriteMenuUpdatesHalloween")) return names;
        drivertest::waitForNode(game, "ItemRendererListUpdateH");
        const nlohmann::json tree = drivertest::treeOf(game);
        for (const char* name : {"levelbonus_1", "levelbonus_2", "levelbonus_3"})
            if (drivertest::shownOfType(tree, "ItemRendererListUpdateH", name)) names.push_back(name);
        return names;
    };
    {
        ChildDriver game(args);
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(drivertest::waitForEventHome(game));
        drivertest::waitForDownloads(game);
        drivertest::dismissEventTutorial(game);
        drivertest::ask(game, "give Experience 2200");
        drivertest::ask(game, "wait 1");
        drivertest::ask(game, "flush");
        openReward(game, "levelbonus_1");
        game.kill();
    }
    {
        ChildDriver game(args);
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(drivertest::waitForEventHome(game));
        EXPECT_EQ(rows(game), (std::vector<std::string>{"levelbonus_1", "levelbonus_2", "levelbonus_3"}))
            << "the reward not taken waits";
        drivertest::ask(game, "tap-node Button close");
        drivertest::ask(game, "wait 1");
        openReward(game, "levelbonus_1");
        ASSERT_TRUE(drivertest::tapTextIn(game, "DlgAttrBCollect", "OK"));
        game.kill();
    }
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForEventHome(game));
    EXPECT_EQ(rows(game), (std::vector<std::string>{"levelbonus_2", "levelbonus_3"})) << "the reward taken is spent";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
