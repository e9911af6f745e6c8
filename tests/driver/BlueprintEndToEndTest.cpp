// A blueprint from a level's reward, spent from the Updates menu's row: the blueprint dialog
// shows a locked level's silhouette, and a touch on the blueprint unlocks that level. The spend
// and its save are one step, so a game killed around it has either both or neither.
#include <gtest/gtest.h>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

namespace {

using namespace drivertest;

struct BlueprintState {
    int held = 0;
    int used = 0;
    int locked = 0;
};

BlueprintState blueprints(ChildDriver& game, const std::string& line = "blueprints") {
    auto answer = game.ask(line);
    EXPECT_TRUE(answer && !answer->contains("error")) << line;
    if (!answer || answer->contains("error")) return {};
    return {answer->value("held", -1), answer->value("used", -1), answer->value("locked", -1)};
}

// Opens the Updates menu and taps the blueprint row; the dialog's blueprint, or none.
std::optional<std::string> openBlueprintDialog(ChildDriver& game) {
    ask(game, "menu updates");
    ask(game, "wait 1");
    auto row = waitForNode(game, "TextField", "updateBlueprints");
    if (!row) return std::nullopt;
    ask(game, *row);
    return waitForNode(game, "Button", "blueprint");
}

}  // namespace

TEST(BlueprintEndToEnd, ABlueprintFromTheUpdatesRowUnlocksALockedLevelOnceAcrossAKill) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    BlueprintState before;
    {
        ChildDriver game{setup.args()};
        ASSERT_TRUE(game.started());
        waitReady(game);
        before = blueprints(game, "blueprints 1");
        ASSERT_EQ(before.held, 1);
        ASSERT_GT(before.locked, 0);
        ask(game, "flush");
        auto blueprint = openBlueprintDialog(game);
        ASSERT_TRUE(blueprint) << "the blueprint dialog shows its blueprint";
        ask(game, *blueprint);
        // Killed straight after the touch, before any autosave.
        game.kill();
    }
    {
        ChildDriver game{setup.args()};
        waitReady(game);
        const BlueprintState after = blueprints(game);
        EXPECT_EQ(after.held, before.held - 1) << "the blueprint is spent";
        EXPECT_EQ(after.used, before.used + 1);
        EXPECT_EQ(after.locked, before.locked - 1) << "and exactly one level unlocked with it";
        EXPECT_FALSE(game.ask("menu updates")->contains("error"));
        ASSERT_TRUE(game.ask("quit"));
    }
}

TEST(BlueprintEndToEnd, TheLevelIsNamedAfterTheBurnAndOkayClosesTheDialog) {
    GameSetup setup{"false"};
    ChildDriver game{setup.args()};
    ASSERT_TRUE(game.started());
    waitReady(game);
    blueprints(game, "blueprints 2");
    auto blueprint = openBlueprintDialog(game);
    ASSERT_TRUE(blueprint);
    ask(game, *blueprint);
    ask(game, *blueprint);
    EXPECT_EQ(blueprints(game).held, 1) << "a second touch spends nothing: the blueprint is gone";
    auto name = waitForNode(game, "TextField", "blueprintLevel");
    EXPECT_TRUE(name) << "the unlocked level is named";
    ask(game, "wait 2");
    ask(game, "tap-text OK");
    ask(game, "wait 1");
    EXPECT_FALSE(shownOfType(treeOf(game), "DlgBlueprint"));
    ASSERT_TRUE(game.ask("quit"));
}
