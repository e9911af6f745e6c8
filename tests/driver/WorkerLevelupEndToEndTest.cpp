// The worker level-up dialog in the running game: a pending level-up waits in the Updates inbox,
// whose row opens the dialog, and spending it on a chosen kind raises that kind once and empties
// the inbox.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::findNode;
using drivertest::tapOn;

namespace {

// The bare line only reads the levels; a number after it, as in "worker-levels 1", grants that
// many level-ups first. No answer gives an empty object, so value("pending", -1) reads -1 and the
// caller's check fails instead of an empty optional being read.
nlohmann::json workerLevels(ChildDriver& game, const std::string& line = "worker-levels") {
    auto answer = game.ask(line);
    return answer ? *answer : nlohmann::json::object();
}

}  // namespace

TEST(WorkerLevelupEndToEnd, APendingLevelUpFromTheInboxRaisesTheChosenKindOnceAndLeavesTheInbox) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    waitReady(game);
    // One worker of the next level must fit the population and be paid for a minute.
    ask(game, "give Coin 100000");
    ask(game, "give Population 50");
    // The levels are kept from the same answer that confirms the grant, so they stand for the
    // state before anything is spent.
    const auto granted = workerLevels(game, "worker-levels 1");
    ASSERT_EQ(granted.value("pending", -1), 1) << granted.dump();
    const auto before = granted.at("levels");

    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* option = findNode(tree->at("tree"), "ButtonBottom", "Updates");
    ASSERT_TRUE(option);
    ask(game, tapOn(*option));
    ask(game, "wait 1");
    ASSERT_TRUE(fShows(game, "You have 1 Levelups\nready for your Workers!"));
    // The first tree predates the inbox, so its rows can only be found in a fresh one.
    tree = game.ask("tree");
    const auto* row = findNode(tree->at("tree"), "ItemRendererListUpdate", "");
    ASSERT_TRUE(row);
    ask(game, tapOn(*row));
    ask(game, "wait 1");
    ASSERT_TRUE(fShows(game, "Level up your Workers!"));
    EXPECT_TRUE(fShows(game, "You can Level Up 1 more times."));

    tree = game.ask("tree");
    const auto* dialog = findNode(tree->at("tree"), "DlgWorkerLevelup", "");
    ASSERT_TRUE(dialog);
    const auto* miner = findNode(*dialog, "CheckBox", "Miner ");
    ASSERT_TRUE(miner) << "a tile per kind, the Miner's among them";
    ask(game, tapOn(*miner));
    ask(game, "wait 0.5");
    photograph(game, setup, "worker_levelup_scale2.png");
    // The button is looked up in the tree read before the Miner's tile was tapped, so the tap
    // relies on the choice not moving it.
    const auto* single = findNode(*dialog, "Button", "levelup_1");
    ASSERT_TRUE(single);
    ask(game, tapOn(*single));
    ask(game, "wait 1");

    const auto after = workerLevels(game);
    EXPECT_EQ(after.value("pending", -1), 0);
    // A Miner at level 3 must now read 4, while a kind at 2 must still read 2. A kind gone from
    // the new answer makes at() throw, which also fails the test.
    for (const auto& [kind, level] : before.items())
        EXPECT_EQ(after.at("levels").at(kind), kind == "Miner" ? level.get<double>() + 1 : level.get<double>()) << kind;
    EXPECT_TRUE(fShows(game, "You can Level Up 0 more times."));

    // Spending the last level-up leaves the dialog open, so it is closed by hand to see the inbox
    // again.
    ask(game, "tap-text CLOSE");
    ask(game, "wait 1");
    EXPECT_FALSE(fShows(game, "Level up your Workers!"));
    EXPECT_FALSE(fShows(game, "You have 1 Levelups\nready for your Workers!")) << "the row went with the last level-up";
    EXPECT_TRUE(fShows(game, "You have no Updates right now..."));
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
