// The Halloween event's monster menus played by taps in the Gravenwick edition: the fight button
// opens the chooser with the first game's monsters, the Skeletons' row opens their fight; the
// Special option opens the bosses' menu, whose locked rows tell what opens each fight and take no
// taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// Taps as a player does until what the tap opens shows: the mascot's lines of the first run are
// read and closed first, and a tap dropped while a screen still loaded is tapped again.
bool tapUntil(ChildDriver& game, const std::string& tap, const std::function<bool(const nlohmann::json&)>& fOpened) {
    for (int i = 0; i < 120; ++i) {
        if (fOpened(drivertest::treeOf(game))) return true;
        if (drivertest::fShows(game, "OKAY")) drivertest::ask(game, "tap-text OKAY");
        else if (i % 6 == 0) drivertest::ask(game, tap);
        drivertest::ask(game, "wait 0.5");
    }
    return false;
}

bool fShown(const nlohmann::json& tree, const char* type) { return drivertest::shownOfType(tree, type) != nullptr; }

TEST(HalloweenMonsterMenusEndToEnd, TheChooserLeadsToAFightAndTheBossesMenuShowsEveryBossLocked) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special")) << "the event's bottom bar";
    drivertest::waitForDownloads(game);

    ASSERT_TRUE(tapUntil(game, "tap-node ButtonTouchExtendable fight",
                         [](const nlohmann::json& tree) { return fShown(tree, "SpriteMenuMonster"); }))
        << "the fight button opens the chooser";
    ASSERT_TRUE(drivertest::waitForText(game, "Skeletons"));
    for (const char* text : {"????", "LOCKED", "Bones"})
        EXPECT_TRUE(drivertest::fShows(game, text)) << text;

    ASSERT_TRUE(tapUntil(game, "tap-text Skeletons", [](const nlohmann::json& tree) {
        return fShown(tree, "SpriteBackgroundMonster") && fShown(tree, "SpriteJobInfoMonster");
    })) << "the Skeletons' row opens their fight";
    EXPECT_FALSE(fShown(drivertest::treeOf(game), "SpriteMenuMonster")) << "the chooser closed";

    ASSERT_TRUE(tapUntil(game, "tap-node ButtonBottom Special",
                         [](const nlohmann::json& tree) { return fShown(tree, "SpriteMenuMonSpecial"); }))
        << "the Special option opens the bosses' menu";
    ASSERT_TRUE(drivertest::waitForText(game, "Defeat Red Cthulhu Forever"));
    EXPECT_TRUE(drivertest::fShows(game, "Defeat Gold Cthulhu Forever"));
    drivertest::ask(game, "tap-text \"Defeat Red Cthulhu Forever\"");
    drivertest::ask(game, "wait 1");
    const nlohmann::json tree = drivertest::treeOf(game);
    EXPECT_TRUE(fShown(tree, "SpriteMenuMonSpecial")) << "a locked boss takes no tap";
    EXPECT_TRUE(fShown(tree, "SpriteBackgroundMonster")) << "the fight stays";

    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
