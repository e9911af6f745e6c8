// The build menu's rows in the running game: a row whose kind the player has just built opens
// its page, whatever the player saw of the menu before.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using namespace drivertest;

namespace {

// The shown build-menu row whose name reads the text, or none.
const nlohmann::json* rowNamed(const nlohmann::json& tree, const std::string& name) {
    return shownNode(tree, [&name](const nlohmann::json& node) {
        return node.value("type", "") == "ItemRendererKbuildable" && shownWithText(node, name) != nullptr;
    });
}

}  // namespace

// A first Farm placed and finished before the build menu was ever opened: its row shows the Farm,
// without a padlock, and a tap on it opens the Farm's page.
TEST(BuildMenuEndToEnd, TheFirstFarmsRowOpensItsPageRightAfterTheFarmIsFinished) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    ask(game, "build Farm");
    ask(game, "finish");
    ask(game, "wait 2");
    if (fShows(game, "OK")) ask(game, "tap-text OK");
    ask(game, "wait 1");
    ask(game, "menu build");
    ask(game, "wait 2");
    ask(game, "drag 200 400 200 800");
    const nlohmann::json* row = nullptr;
    nlohmann::json tree;
    for (int i = 0; i < 10 && !row; ++i) {
        ask(game, "wait 1");
        tree = treeOf(game);
        row = rowNamed(tree, "Farm ");
    }
    ASSERT_TRUE(row) << "the Farm's row reads Farm";
    EXPECT_FALSE(findNode(*row, "Image", "lockMark")) << "and carries no padlock";
    ask(game, tapOn(*row));
    EXPECT_TRUE(waitForNode(game, "SpriteBuildingData", "Farm@0")) << "the Farm's page";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
