// Cthulhu beaten by taps in the Gravenwick edition: the fight's last tap brings the mascot's story
// of the game won, which neither its close button nor Escape sends off before its lines have had
// their time; then the next game begins, and a restart finds it.
#include <gtest/gtest.h>

#include <string>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

constexpr const char* kStoryFirst = "We did it! Cthulhu is beaten and this town is finally free!";

// Taps the monster until the story shows; whether it did. Once Cthulhu falls its touch area goes.
bool tapUntilStory(ChildDriver& game) {
    for (int i = 0; i < 40; ++i) {
        if (drivertest::fShows(game, kStoryFirst)) return true;
        game.ask("tap-node Sprite touchArea");
        drivertest::ask(game, "wait 0.5");
    }
    return drivertest::waitForText(game, kStoryFirst);
}

}  // namespace

TEST(HalloweenStoryEndToEnd, CthulhuBeatenByTapsTellsTheLockedStoryAndTheNextGameBegins) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const auto args = halloween::gravenwickArgs(setup);
    halloween::writeFirstSave(setup);
    // Cthulhu met, and a tap past its armor and through its hit points at once.
    ASSERT_EQ(halloween::patchEventSave(setup, {{"kmonster.cthul.fLocked", "false"}, {"kmonster.cthul.multiplierClick", "1e12"}}),
              "");

    ChildDriver game(args);
    halloween::startGravenwick(game, false);
    ASSERT_TRUE(halloween::openMonsterFight(game, "Cthulhu")) << nlohmann::json(drivertest::textsOf(game)).dump();
    // The mascot's lines on Cthulhu, her Okay shown after the last.
    drivertest::ask(game, "until OKAY 10");
    halloween::closeEventDialogs(game);
    ASSERT_TRUE(tapUntilStory(game)) << nlohmann::json(drivertest::textsOf(game)).dump();

    // Five lines: four seconds before the story can be sent off.
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "key Escape");
    game.ask("tap-node Button close");
    drivertest::ask(game, "wait 0.5");
    EXPECT_TRUE(drivertest::fShows(game, kStoryFirst)) << "the story stays for its lines";
    drivertest::ask(game, "wait 4");
    drivertest::ask(game, "tap-node Button close");
    drivertest::ask(game, "wait 2");
    EXPECT_FALSE(drivertest::fShows(game, kStoryFirst)) << "then its close sends it off";

    halloween::closeEventDialogs(game);
    drivertest::ask(game, "flush");
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);

    EXPECT_EQ(halloween::eventSaveValue(setup, "iNewGame"), "1") << "the next game began";

    // A restart finds it, Cthulhu locked again until the new game's upgrades open it.
    ChildDriver again(args);
    halloween::startGravenwick(again, false);
    drivertest::ask(again, "flush");
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
    EXPECT_EQ(halloween::eventSaveValue(setup, "iNewGame"), "1");
    EXPECT_EQ(halloween::eventSaveValue(setup, "kmonster.cthul.fLocked"), "1");
}
