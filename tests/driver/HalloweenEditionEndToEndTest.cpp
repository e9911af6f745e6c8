// The Halloween event in the running game: the Gravenwick edition starts straight into the event's
// home, with the event's HUD and home panel, which the driver's tree and texts see, and its Ghost
// option opens the Ghost's fight; the base
// edition inside Halloween's window enters the event through the entry, whose home tells when the
// event ends, and leaves it back to the city. Each run quits with the event still up, and the game ends cleanly.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::noonUtc;

namespace {

// The event's HUD and home panel stand, with the six options of its bottom bar; the edition's page
// is linked in the Gravenwick edition only.
void expectEventHome(ChildDriver& game, bool fStandalone) {
    const nlohmann::json tree = drivertest::treeOf(game);
    EXPECT_TRUE(drivertest::shownOfType(tree, "SpriteUIHalloween")) << "the event's HUD";
    EXPECT_TRUE(drivertest::shownOfType(tree, "SpriteJobInfoHomeHalloween")) << "the event's home panel";
    for (const char* option : {"Upgrades", "Stones", "Updates", "Cheevo", "Ghost", "Special"})
        EXPECT_TRUE(drivertest::shownOfType(tree, "ButtonBottom", option)) << option;
    for (const char* text : {"RESET GAME", "CANDY CODE"})
        EXPECT_TRUE(drivertest::fShows(game, text)) << text << " in " << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(drivertest::fShows(game, "FACEBOOK PAGE"), fStandalone);
}

// Whether the home tells how long the event has left, stepping the game a little while the
// event's pictures come in.
bool fShowsEventEnd(ChildDriver& game) {
    for (int i = 0; i < 10; ++i) {
        for (const auto& text : drivertest::textsOf(game))
            if (text.starts_with("Event Ends In:\n")) return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

// The event entered as the home screen's Go does, once the files on their way are in.
std::optional<nlohmann::json> enterEvent(ChildDriver& game) {
    std::optional<nlohmann::json> entered;
    for (int i = 0; i < 300; ++i) {
        entered = game.ask("goto-event");
        if (!entered || !entered->value("refused", "").starts_with("Loading some files")) break;
        drivertest::ask(game, "wait 1");
    }
    return entered;
}

TEST(HalloweenEditionEndToEnd, GravenwickOpensOnTheEventsHome) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForEventHome(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::waitForDownloads(game);
    drivertest::dismissEventTutorial(game);
    expectEventHome(game, true);
    EXPECT_FALSE(fShowsEventEnd(game)) << "the edition's own event never ends";
    const auto event = game.ask("event");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->value("edition", ""), "Gravenwick") << *event;
    EXPECT_EQ(event->value("running", ""), "halloween") << *event;

    // The Ghost's option opens the Ghost's fight with its panel; the home button brings the home back.
    // A screen asked for while the one before still loads is dropped: a player taps again.
    bool fFight = false;
    for (int i = 0; i < 300 && !fFight; ++i) {
        if (i % 10 == 0) drivertest::ask(game, "tap-node ButtonBottom Ghost");
        drivertest::ask(game, "wait 0.2");
        const nlohmann::json tree = drivertest::treeOf(game);
        fFight = drivertest::shownOfType(tree, "SpriteBackgroundMonster") && drivertest::shownOfType(tree, "SpriteJobInfoMonster");
    }
    EXPECT_TRUE(fFight) << "the Ghost's fight";
    drivertest::ask(game, "tap-node ButtonTouchExtendable home");
    EXPECT_TRUE(drivertest::waitForEventHome(game));
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteJobInfoMonster")) << "the fight's panel went";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(HalloweenEditionEndToEnd, TheBaseEditionEntersHalloweenInItsWindowAndLeavesItCleanly) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 10, 20)));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    drivertest::waitReady(game);
    // The events open at level 7.
    drivertest::ask(game, "give Experience 100000");
    drivertest::ask(game, "wait 1");

    const auto entered = enterEvent(game);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->value("done", false), true) << *entered;
    ASSERT_TRUE(drivertest::waitForEventHome(game));
    expectEventHome(game, false);
    EXPECT_TRUE(fShowsEventEnd(game)) << "inside the base edition the home tells when the event ends";

    const auto left = game.ask("leave-event");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->value("done", false), true) << *left;
    drivertest::ask(game, "wait 2");
    const nlohmann::json tree = drivertest::treeOf(game);
    EXPECT_FALSE(drivertest::shownOfType(tree, "SpriteUIHalloween")) << "the event's HUD went";
    EXPECT_TRUE(drivertest::shownOfType(tree, "SpriteJobInfoLogo")) << "the city's home is back";

    // In again, and the game quit with the event up.
    const auto again = enterEvent(game);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->value("done", false), true) << *again;
    ASSERT_TRUE(drivertest::waitForEventHome(game));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
