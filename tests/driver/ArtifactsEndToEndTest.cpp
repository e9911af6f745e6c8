// Artifacts in the running game: granted as the game grants them, kept across restarts.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"

using drivertest::ChildDriver;
using drivertest::fOwnsArtifact;
using drivertest::GameSetup;

namespace {

void startedAndReady(ChildDriver& game) {
    ASSERT_TRUE(game.started());
    waitReady(game);
}

// One new new game plus, from a run brought to new game plus 50 and started again so that the
// home panel offers it.
void newNewGamePlus(const GameSetup& setup) {
    {
        ChildDriver game(setup.args());
        startedAndReady(game);
        ask(game, "ngp-state 50");
        ask(game, "flush");
        ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    ChildDriver game(setup.args());
    startedAndReady(game);
    ask(game, "until \"New New Game Plus\" 10");
    ask(game, "tap-text \"New New Game Plus\"");
    ask(game, "until \"DO IT!\" 5");
    ask(game, "tap-text \"DO IT!\"");
    ask(game, "wait 1");
    // Killed right after the grant: it was written out with it.
    game.kill();
}

}  // namespace

TEST(ArtifactsEndToEnd, TheNewNewGamePlusLadderGoesRubyEmeraldDiamondAcrossRestarts) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const std::vector<std::string> ladder{"ruby", "emerald", "diamond"};
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        newNewGamePlus(setup);
        ChildDriver game(setup.args());
        startedAndReady(game);
        for (std::size_t j = 0; j < ladder.size(); ++j)
            EXPECT_EQ(fOwnsArtifact(game, ladder[j]), j <= i) << "after restart " << i + 1 << ": " << ladder[j];
        ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
}

TEST(ArtifactsEndToEnd, AnArtifactGrantedByIdIsOwnedAtOnceAndAfterAKill) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args());
        startedAndReady(game);
        EXPECT_FALSE(fOwnsArtifact(game, "lockpick"));
        ask(game, "artifact lockpick");
        EXPECT_TRUE(fOwnsArtifact(game, "lockpick"));
        const auto unknown = game.ask("artifact no_such_artifact");
        ASSERT_TRUE(unknown);
        EXPECT_TRUE(unknown->contains("error"));
        game.kill();
    }
    ChildDriver game(setup.args());
    startedAndReady(game);
    EXPECT_TRUE(fOwnsArtifact(game, "lockpick"));
}
