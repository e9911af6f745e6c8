// The leaderboards against the local server, reached by taps: a registered player with a finished
// Farm joins from the Updates menu's Leaderboard tab, names themself in the name dialog, and finds
// their score on the board's page and their rank above it. A server that stops answering leaves
// the game taking taps, and the board comes back once it answers again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "ScreenCatalogue.h"

namespace {

using namespace drivertest;

const std::string kRegistered = "Your Email has been registered!  You can now play your game from multiple devices";

bool fShowsPart(ChildDriver& game, const std::string& part) {
    const auto texts = textsOf(game);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Steps the game until a text holding part shows; what comes from the server comes in real time.
bool waitForPart(ChildDriver& game, const std::string& part) {
    for (int i = 0; i < 600; ++i) {
        if (fShowsPart(game, part)) return true;
        if (!game.ask("wait 1")) return false;
    }
    return false;
}

// Closes the message dialog showing the text by its button.
void closeMessage(ChildDriver& game, const std::string& text) {
    for (const char* line : {"tap-text OKAY", "tap-text OK"})
        if (fShows(game, text)) game.ask(line);
    ask(game, "wait 1");
    EXPECT_FALSE(fShows(game, text));
}

void registerPlayer(ChildDriver& game) {
    ask(game, "open register");
    ask(game, "type ann@example.com");
    ask(game, "key Tab");
    ask(game, "type secret1");
    ask(game, "key Tab");
    ask(game, "type secret1");
    ask(game, "key Return");
    ASSERT_TRUE(waitForText(game, kRegistered));
    closeMessage(game, kRegistered);
}

// The Updates menu on its Leaderboard tab, as the player opens it.
void openLeaderboard(ChildDriver& game) {
    ask(game, "menu updates");
    ask(game, "wait 1");
    auto tab = waitForNode(game, "ToggleButton", "tab_1");
    ASSERT_TRUE(tab);
    ask(game, *tab);
    ask(game, "wait 1");
}

std::vector<std::string> layoutFaults(ChildDriver& game, const std::string& screen) {
    std::vector<std::string> faults;
    auto answer = game.ask("layout \"" + screen + "\"");
    if (!answer) return {"no answer"};
    for (const auto& finding : answer->at("findings")) faults.push_back(finding.dump());
    return faults;
}

}  // namespace

TEST(LeaderboardEndToEnd, AJoinedPlayersScoreShowsOnThePageWithTheirRankAndSurvivesAServerThatHangs) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game{setup.args()};
    ASSERT_TRUE(game.started());
    waitReady(game);

    // A guest is asked to register first, and the name dialog does not open.
    openLeaderboard(game);
    ASSERT_TRUE(fShows(game, "Join the Rankings!"));
    auto join = waitForNode(game, "Button", "leaderJoin");
    ASSERT_TRUE(join);
    ask(game, *join);
    const std::string guest = "Sorry, you must register your game before joining the Leaderboard.";
    ASSERT_TRUE(waitForText(game, guest));
    EXPECT_FALSE(fShows(game, "Enter Name"));
    closeMessage(game, guest);
    ask(game, "tap-node Button close");

    ASSERT_NO_FATAL_FAILURE(registerPlayer(game));
    // A finished Farm is a level built in this round: a score of 1.
    ask(game, "give Coin 100000");
    ask(game, "build Farm");
    ask(game, "finish");
    ask(game, "tap-node ButtonTouchExtendable home");
    ask(game, "wait 1");

    openLeaderboard(game);
    join = waitForNode(game, "Button", "leaderJoin");
    ASSERT_TRUE(join);
    ask(game, *join);
    ASSERT_TRUE(waitForText(game, "Enter Name"));
    const auto faults = layoutFaults(game, "leaderboard-name");
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    // Markup in a name is shown as typed, never read.
    ask(game, "type <b>Ann</b>");
    ask(game, "key Return");
    ASSERT_TRUE(waitForPart(game, "<b>Ann</b>: Rank 1 / 1")) << testing::PrintToString(textsOf(game));
    EXPECT_TRUE(fShowsPart(game, "Score: 1"));
    auto tree = treeOf(game);
    const auto* row = shownOfType(tree, "ItemRendererListLeader");
    ASSERT_NE(row, nullptr) << "the page has the player's row";
    EXPECT_NE(findNode(*row, "TextField", "leaderName"), nullptr);
    EXPECT_TRUE(fShows(game, "<b>Ann</b>"));
    EXPECT_FALSE(fShows(game, "Join the Rankings!"));
    EXPECT_TRUE(fShows(game, "REFRESH"));

    // The server stops answering the page and the rank: Refresh sends the score and waits on them.
    ASSERT_TRUE(setup.server.hangScript("get_scores", 90));
    ASSERT_TRUE(setup.server.hangScript("get_rank", 90));
    ask(game, "tap-text REFRESH");
    ask(game, "wait 1");
    EXPECT_FALSE(fShows(game, "<b>Ann</b>")) << "the rows wait for the page";
    // The game takes taps meanwhile: the menu closes, another opens and closes, a scene shows.
    ask(game, "tap-node Button close");
    ask(game, "menu build");
    ask(game, "wait 1");
    EXPECT_TRUE(fHasNode(treeOf(game), "SpriteMenuBuilding"));
    ask(game, "tap-node Button close");
    ask(game, "job Lumber");
    ask(game, "wait 1");
    ask(game, "tap-node ButtonTouchExtendable home");

    // Once the server answers again, the board is back when the menu is next opened after the
    // hung request has timed out.
    ASSERT_TRUE(setup.server.clearFault("get_scores"));
    ASSERT_TRUE(setup.server.clearFault("get_rank"));
    ask(game, "menu updates");
    const bool fBack = testsupport::waitUntil([&] { return fShows(game, "<b>Ann</b>"); },
                                              [&] {
                                                  ask(game, "tap-node Button close");
                                                  ask(game, "menu updates");
                                                  ask(game, "wait 1");
                                              });
    EXPECT_TRUE(fBack) << "the page is asked for again";
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}
