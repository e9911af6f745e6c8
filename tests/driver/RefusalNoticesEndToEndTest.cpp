// What the running game tells the player at the bottom of the screen when a tap cannot do what
// it asks, or ends something: a worker the coin cannot pay, from the job on show and from the
// workers menu, and a mine tapped empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DriverPlay.h"

namespace {

using namespace drivertest;

const std::string kNoCoin = "You don't have enough Coin to pay another Worker!";

std::vector<std::string> noticesOf(ChildDriver& game) {
    std::vector<std::string> notices;
    if (auto answer = game.ask("notices"))
        for (const auto& notice : answer->at("notices")) notices.push_back(notice.get<std::string>());
    return notices;
}

bool fNoticed(ChildDriver& game, const std::string& text) {
    const auto notices = noticesOf(game);
    return std::find(notices.begin(), notices.end(), text) != notices.end();
}

// Steps the game until no notice is up or waiting, so the next one is not dropped behind it.
bool waitNoNotice(ChildDriver& game) {
    for (int i = 0; i < 60; ++i) {
        if (noticesOf(game).empty()) return true;
        if (!game.ask("wait 1")) return false;
    }
    return false;
}

using RefusalNoticesEndToEnd = SettledGame;

}  // namespace

TEST_F(RefusalNoticesEndToEnd, APlusWithoutTheCoinForAWorkerSaysSoOnTheJobAndInTheWorkersMenu) {
    // Room for a worker but, as in a new game, no coin to pay one.
    ask(game, "give Population 5");
    // The herding game on the download screen may have paid a few coins.
    if (const double herded = amountOf(game, "Coin"); herded > 0) ask(game, "give Coin " + std::to_string(-herded));
    ASSERT_EQ(amountOf(game, "Coin"), 0);
    ask(game, "job Lumber");
    const auto tapAdd = waitForNode(game, "ButtonTouchExtendable", "worker_add");
    ASSERT_TRUE(tapAdd) << "the Lumber scene offers workers";
    ASSERT_TRUE(waitNoNotice(game));
    ask(game, *tapAdd);
    EXPECT_TRUE(fNoticed(game, kNoCoin)) << "the job on show";

    ASSERT_TRUE(waitNoNotice(game));
    ask(game, "menu workers");
    ask(game, "wait 1");
    const nlohmann::json tree = treeOf(game);
    const auto* row = shownNode(tree, [](const nlohmann::json& node) {
        return node.value("type", "") == "ItemRendererWorkable" && shownWithText(node, "Lumber");
    });
    ASSERT_TRUE(row) << "the workers menu lists Lumber";
    const auto* add = shownOfType(*row, "ButtonTouchExtendable", "worker_add");
    ASSERT_TRUE(add);
    ask(game, tapOn(*add));
    EXPECT_TRUE(fNoticed(game, kNoCoin)) << "the workers menu";
    EXPECT_TRUE(game.ask("quit"));
}

TEST_F(RefusalNoticesEndToEnd, AMineTappedEmptyIsNamedOnceInItsNotice) {
    ask(game, "reward-mine Stone 3");
    ask(game, "mine 1");
    const auto tapMine = waitForNode(game, "SpriteClickable", "Stone Mine");
    ASSERT_TRUE(tapMine) << "the mine's scene is on";
    ASSERT_TRUE(waitNoNotice(game));
    for (int i = 0; i < 8 && fNoticed(game, "Stone Mine is depleted!") == false; ++i) {
        ask(game, *tapMine);
        ask(game, "wait 0.2");
    }
    EXPECT_TRUE(fNoticed(game, "Stone Mine is depleted!")) << testing::PrintToString(noticesOf(game));
    auto mines = game.ask("mines");
    ASSERT_TRUE(mines);
    EXPECT_TRUE(mines->at("mines").empty()) << "the empty mine has left the list";
    EXPECT_TRUE(game.ask("quit"));
}
