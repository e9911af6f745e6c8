// The home panel's information dialogs open from their buttons and close again: Stats, News,
// Credits, Game Links and Other Games.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

namespace {

using namespace drivertest;

struct Opening {
    const char* button;  // the caption as the button shows it
    const char* dialog;  // the dialog's type
    const char* text;    // a text it shows
    const char* close;   // what closes it
};

}  // namespace

TEST(HomeDialogsEndToEnd, EachInformationDialogOpensFromItsButtonAndCloses) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game{setup.args()};
    ASSERT_TRUE(game.started());
    waitReady(game);
    for (const Opening& c : {Opening{"STATS", "DlgStats", "Your Stats:", "tap-text OK"},
                             Opening{"NEWS - 9/2/2021", "DlgNews", "News", "key Escape"},
                             Opening{"CREDITS", "DlgCredits", "Music", "key Escape"},
                             Opening{"GAME LINKS", "DlgLinks", "Game Links", "key Escape"},
                             Opening{"OTHER GAMES", "DlgOtherGames", "Play these Other Fun Games I made!", "key Escape"}}) {
        SCOPED_TRACE(c.dialog);
        ask(game, std::string("tap-text \"") + c.button + "\"");
        ask(game, "wait 1");
        EXPECT_TRUE(shownOfType(treeOf(game), c.dialog)) << "opens";
        EXPECT_TRUE(fShows(game, c.text));
        ask(game, c.close);
        ask(game, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(game), c.dialog)) << "closes";
    }
    ASSERT_TRUE(game.ask("quit"));
}
