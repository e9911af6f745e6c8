// The Halloween mascot's dialogs in the running game: the city's game that played Halloween in its
// window is met, at the first start after the window, by the event's end: the mascot's thanks and
// the level reached; closing it by its Okay goes home to the city and points to the event's own
// edition, whose message closes again; the finish is not offered a second time.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::noonUtc;

namespace {

bool waitForEventHome(ChildDriver& game) {
    for (int i = 0; i < 300; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteJobInfoHomeHalloween") && drivertest::shownOfType(tree, "ButtonBottom", "Special"))
            return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

std::optional<nlohmann::json> enterEvent(ChildDriver& game) {
    std::optional<nlohmann::json> entered;
    for (int i = 0; i < 300; ++i) {
        entered = game.ask("goto-event");
        if (!entered || !entered->value("refused", "").starts_with("Loading some files")) break;
        drivertest::ask(game, "wait 1");
    }
    return entered;
}

TEST(HalloweenDialogsEndToEnd, AfterItsWindowTheCitysHalloweenEndsWithTheMascotsThanksAndPointsToGravenwick) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 10, 20)));
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        drivertest::waitReady(game);
        drivertest::ask(game, "give Experience 100000");
        drivertest::ask(game, "wait 1");
        const auto entered = enterEvent(game);
        ASSERT_TRUE(entered);
        ASSERT_EQ(entered->value("done", false), true) << *entered;
        ASSERT_TRUE(waitForEventHome(game));
        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        ASSERT_EQ(game.waitExit(), 0);
    }

    // A month on, the window has closed: the next start finishes the event.
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 11, 20)));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForText(game, "Ha, we really gave 'em hell!")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgHalloweenFinish"));
    for (const char* text : {"They won't be coming back around these parts for a long time!", "Thanks for helping me out!",
                             "Level: 1"})
        EXPECT_TRUE(drivertest::waitForText(game, text)) << text;
    // The reward artifact's dialog and what the city's levels brought come up with it: each is
    // read and closed, the top one first, the mascot's last.
    const std::string stApp =
        "If you'd like to keep playing this game, download the Gravenwick separate app! Make sure you login to "
        "your Vornhall account!";
    for (int i = 0; i < 12 && !drivertest::fShows(game, stApp); ++i) {
        drivertest::ask(game, "wait 2");
        drivertest::ask(game, "key Escape");
        // The next dialog fades in.
        drivertest::ask(game, "wait 1");
    }
    ASSERT_TRUE(drivertest::waitForText(game, stApp)) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_FALSE(drivertest::fShows(game, "Ha, we really gave 'em hell!"));
    EXPECT_TRUE(drivertest::waitForText(game, "Play Now!")) << "the edition's logo and its store page";
    EXPECT_FALSE(drivertest::fShows(game, "Each bought Candy has been traded for ")) << "no candy was bought";
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteJobInfoLogo")) << "the city's home is back";
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteUIHalloween")) << "the event's HUD went";
    drivertest::ask(game, "key Escape");
    drivertest::ask(game, "wait 2");
    EXPECT_FALSE(drivertest::fShows(game, "Ha, we really gave 'em hell!")) << "the finish runs once";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
