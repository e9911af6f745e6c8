// The game as the Linux build plays it, a desktop game, beside the phone's and the browser's rules
// where they differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using namespace drivertest;

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool fShowsPart(ChildDriver& game, const std::string& part) {
    const auto texts = textsOf(game);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return lower(text).find(lower(part)) != std::string::npos; });
}

struct Rules {
    const char* name;
    const char* platform;
    int cCountedInASecond;
    bool fQuitQuestion;
    // The taps a press held on the tree for a little over a second makes, its release included.
    int cTapsHeld;
};

void PrintTo(const Rules& rules, std::ostream* os) { *os << rules.name; }

class DesktopRulesEndToEnd : public testing::TestWithParam<Rules> {
protected:
    std::vector<std::string> args() const {
        auto args = setup.args();
        args.push_back("--platform");
        args.push_back(GetParam().platform);
        return args;
    }

    // The tree's tap once it is on the scene, or none.
    std::optional<std::string> showTheTree(ChildDriver& game) {
        // A switch asked for while the home screen still loads its pictures (in the browser they
        // come on demand) is dropped, as a tap then is: asked again, as a player taps again.
        for (int i = 0; i < 60 && !shownOfType(treeOf(game), "SpriteClickable"); ++i) {
            ask(game, "job Lumber");
            ask(game, "wait 1");
        }
        return waitForNode(game, "SpriteClickable");
    }

    GameSetup setup{"false"};
};

}  // namespace

// Thirty taps on the tree within one second: the desktop and the browser count ten of them, a
// phone twenty.
TEST_P(DesktopRulesEndToEnd, TapsCountedInOneSecondOnTheLumberScene) {
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    const auto tapTree = showTheTree(game);
    ASSERT_TRUE(tapTree) << "the tree is on the scene";
    const double before = amountOf(game, "Lumber");
    ask(game, *tapTree);
    const double gain = amountOf(game, "Lumber") - before;
    ASSERT_GT(gain, 0);
    ask(game, "wait 1");

    const double start = amountOf(game, "Lumber");
    // No frame runs between them, so all thirty fall in one second of the game's timer.
    for (int i = 0; i < 30; ++i) ask(game, *tapTree);
    EXPECT_NEAR((amountOf(game, "Lumber") - start) / gain, GetParam().cCountedInASecond, 1e-6);
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// The left mouse button held on the tree taps for the player every fifth of a second on the
// desktop and in the browser, as the first lumber's hint tells; a phone taps once, at release.
TEST_P(DesktopRulesEndToEnd, HoldingTheMouseOnTheTreeRepeatsTheTap) {
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    const auto tapTree = showTheTree(game);
    ASSERT_TRUE(tapTree) << "the tree is on the scene";
    const double before = amountOf(game, "Lumber");
    ask(game, *tapTree);
    const double gain = amountOf(game, "Lumber") - before;
    ASSERT_GT(gain, 0);
    ask(game, "wait 1");

    const double start = amountOf(game, "Lumber");
    ask(game, "hold" + tapTree->substr(3) + " 1.1");
    EXPECT_NEAR((amountOf(game, "Lumber") - start) / gain, GetParam().cTapsHeld, 1e-6);
    ask(game, "wait 1");
    const double released = amountOf(game, "Lumber");
    ask(game, "wait 1");
    EXPECT_NEAR(amountOf(game, "Lumber"), released, 1e-6) << "the release ends the repeats";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// Escape closes the dialog on top; with none open the desktop game asks whether to quit, and
// Escape takes that question away too. A phone has no such question, nor a page, which cannot quit.
TEST_P(DesktopRulesEndToEnd, EscapeClosesTheTopDialog) {
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    ask(game, "settings-dialog");
    ask(game, "wait 0.5");
    ASSERT_TRUE(fShowsPart(game, "Reset Game")) << "the settings are open";
    ask(game, "key Escape");
    ask(game, "wait 0.5");
    EXPECT_FALSE(fShowsPart(game, "Reset Game"));

    ask(game, "key Escape");
    ask(game, "wait 0.5");
    const bool fAsked = fShowsPart(game, "Are you sure you want to quit?");
    EXPECT_EQ(fAsked, GetParam().fQuitQuestion);
    ask(game, "key Escape");
    ask(game, "wait 0.5");
    EXPECT_FALSE(fShowsPart(game, "Are you sure you want to quit?"));
    auto alive = game.ask("texts");
    ASSERT_TRUE(alive) << "the game goes on";
    EXPECT_FALSE(alive->contains("exited"));
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// Escape closes an open menu as it closes a dialog, on every build, and asks nothing.
TEST_P(DesktopRulesEndToEnd, EscapeClosesTheOpenMenu) {
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    for (const char* menu : {"build", "workers"}) {
        SCOPED_TRACE(menu);
        ask(game, std::string("menu ") + menu);
        ask(game, "wait 0.5");
        const auto fMenuShown = [&game] {
            const nlohmann::json tree = treeOf(game);
            const auto* hud = shownOfType(tree, "SpriteUI");
            return hud && shownNode(*hud, [](const nlohmann::json& node) {
                       return node.value("type", "").rfind("SpriteMenu", 0) == 0;
                   }) != nullptr;
        };
        ASSERT_TRUE(fMenuShown()) << "the menu is open";
        ask(game, "key Escape");
        ask(game, "wait 0.5");
        EXPECT_FALSE(fMenuShown());
        EXPECT_FALSE(fShowsPart(game, "Are you sure you want to quit?"));
    }
    auto alive = game.ask("texts");
    ASSERT_TRUE(alive) << "the game goes on";
    EXPECT_FALSE(alive->contains("exited"));
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, DesktopRulesEndToEnd,
                         testing::Values(Rules{"Desktop", "desktop", 10, true, 6}, Rules{"Phone", "mobile", 20, false, 1},
                                         Rules{"Web", "web", 10, false, 6}),
                         [](const testing::TestParamInfo<Rules>& each) { return std::string(each.param.name); });

// Far cities buy what their kind buys, not always Lumber; each trip carries a good its city buys,
// and the ships list, which asks every trip what it fetches, answers for every ship.
TEST(DesktopRulesEndToEndShips, TripsToFarCitiesSailWithWhatTheyBuyAndTheShipsListAnswers) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    for (int i = 0; i < 10; ++i) {
        auto sent = game.ask("ship Knarr 5000");
        ASSERT_TRUE(sent);
        ASSERT_FALSE(sent->contains("error")) << sent->dump();
        EXPECT_TRUE(sent->value("sailing", false)) << sent->dump();
    }
    for (int i = 0; i < 3; ++i) {
        auto ships = game.ask("ships");
        ASSERT_TRUE(ships) << "the game is still there";
        ASSERT_FALSE(ships->contains("error")) << ships->dump();
        ASSERT_EQ(ships->at("ships").size(), 10u);
        for (const auto& ship : ships->at("ships")) EXPECT_EQ(ship.value("state", ""), "shipping") << ship.dump();
        ask(game, "wait 2");
    }
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
