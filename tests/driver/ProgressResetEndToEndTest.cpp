// The progress reset in the running game: from the reset chooser through its summary, paid in
// Reset Stones.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

nlohmann::json ngpState(ChildDriver& game, const std::string& line = "ngp-state") {
    auto answer = game.ask(line);
    return answer ? *answer : nlohmann::json::object();
}

int resetStones(ChildDriver& game) { return ngpState(game).value("resetStones", -1); }

// A run at new game plus 6 with its Reset Stone, progress-reset through the chooser and its
// summary, then left to its autosave.
void progressResetFromTheChooser(const GameSetup& setup) {
    ChildDriver game(setup.args());
    EXPECT_TRUE(game.started());
    ask(game, "until REGISTER 3600");
    waitForDownloads(game);

    const auto reached = ngpState(game, "ngp-state 6");
    EXPECT_EQ(reached.value("level", -1), 6) << reached.dump();
    // Reaching a new highest level past the first gives a Reset Stone.
    const int cStoneBefore = resetStones(game);
    EXPECT_GE(cStoneBefore, 1);

    ask(game, "reset-chooser");
    ask(game, "until \"PROGRESS RESET\" 2");
    ask(game, "tap-text \"PROGRESS RESET\"");
    ask(game, "until \"Starting New Game Plus: 2\" 2");
    EXPECT_TRUE(fShows(game, "Highest New Game Plus: 6"));
    ask(game, "tap-text RESET");
    ask(game, "wait 1");

    const auto after = ngpState(game);
    EXPECT_EQ(after.value("level", -1), 2) << after.dump();
    EXPECT_EQ(after.value("price", -1), 2);
    EXPECT_EQ(after.value("resets", -1), 1);
    EXPECT_EQ(after.value("saveLocks", nlohmann::json()), nlohmann::json::array()) << "saving goes on";
    EXPECT_EQ(resetStones(game), cStoneBefore - 1);
    EXPECT_FALSE(fShows(game, "Resetting...")) << "the wait dialog is gone";
    // The autosave comes every fifth second and the store is written out 3 s after it.
    ask(game, "wait 10");
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace

TEST(ProgressResetEndToEnd, AProgressResetFromTheChooserMovesTheRunBackForItsPrice) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    progressResetFromTheChooser(setup);
}

// The reset rebuilds the ships at the new round's first level, which the save's check must accept
// before that round's levels are made.
TEST(ProgressResetEndToEnd, AProgressResetSurvivesARestart) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    progressResetFromTheChooser(setup);
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ask(game, "until REGISTER 3600");
    const auto restarted = ngpState(game);
    EXPECT_EQ(restarted.value("level", -1), 2) << restarted.dump();
    EXPECT_EQ(restarted.value("highest", -1), 6);
    EXPECT_EQ(restarted.value("price", -1), 2);
    EXPECT_EQ(restarted.value("resets", -1), 1);
}

