// The first-use explanations in the running game: the first Sheep stone found (its copy gliding to
// where it works before Okay shows) and the first Gem stone, the first chest, the first Coal and
// the first population each explain themselves once; a second find, also after the game was closed
// and started again, explains nothing. Each stone's example plays on the game's own pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

namespace {

using namespace drivertest;

struct Explanation {
    const char* find;
    const char* type;
    const char* name;
};

const std::vector<Explanation> kExplanations = {
    {"find stone 1 Sheep", "DlgOkay", "DlgStoneTutorial"},
    {"find stone 1 Gem", "DlgOkay", "DlgStoneTutSimple"},
    {"find chest Common", "DlgOkay", "DlgTreasureTutorial"},
    {"find resource Coal 10", "DlgOkay", "DlgResourceTutorial"},
    {"find population 5", "Dlg", "DlgPopTutorial"},
};

// The stone at the top right counts 1 until its copy has glided to where it works; until then the
// explanation has no Okay and Escape leaves it open.
void expectTheStoneLands(ChildDriver& game) {
    const auto countShown = [&game] {
        const nlohmann::json tree = treeOf(game);
        const auto* count = shownOfType(tree, "TextField", "stoneTutorialCount");
        return count ? count->value("text", "") : std::string();
    };
    for (int second = 0; second < 10 && countShown() != "1"; ++second) ask(game, "wait 1");
    ASSERT_EQ(countShown(), "1") << "the stone shows with its count";
    ask(game, "key Escape");
    const nlohmann::json gliding = treeOf(game);
    const auto* dlg = shownOfType(gliding, "DlgOkay", "DlgStoneTutorial");
    ASSERT_TRUE(dlg) << "Escape waits for the stone";
    EXPECT_FALSE(shownOfType(*dlg, "Button")) << "no Okay while the stone glides";
    for (int second = 0; second < 10 && countShown() != "0"; ++second) ask(game, "wait 1");
    EXPECT_EQ(countShown(), "0") << "the stone's copy has landed";
}

// Whether the explanation comes within the seconds given (a stone's waits 3 s for the stone's own
// pop-up); when it does, its Okay closes it.
bool fExplainedAndClosed(ChildDriver& game, const Explanation& e, int seconds) {
    for (int second = 0; second <= seconds; ++second) {
        if (shownOfType(treeOf(game), e.type, e.name)) {
            if (std::string(e.name) == "DlgStoneTutorial") expectTheStoneLands(game);
            const nlohmann::json tree = treeOf(game);
            const auto* dlg = shownOfType(tree, e.type, e.name);
            const auto* okay = dlg ? shownOfType(*dlg, "Button") : nullptr;
            EXPECT_TRUE(okay) << e.name << " has its Okay";
            if (okay) ask(game, tapOn(*okay));
            ask(game, "wait 1");
            EXPECT_FALSE(shownOfType(treeOf(game), e.type, e.name)) << e.name << ": Okay closes it";
            return true;
        }
        ask(game, "wait 1");
    }
    return false;
}

TEST(ExplanationsEndToEnd, EachFirstFindExplainsItselfOnceAlsoAcrossARestart) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game{setup.args()};
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(waitSettled(game));
        for (const Explanation& e : kExplanations) {
            SCOPED_TRACE(e.find);
            ask(game, e.find);
            EXPECT_TRUE(fExplainedAndClosed(game, e, 8)) << "the first find explains itself";
            ask(game, e.find);
            EXPECT_FALSE(fExplainedAndClosed(game, e, 5)) << "a second find explains nothing";
        }
        ask(game, "flush");
        ASSERT_TRUE(game.ask("quit"));
    }
    ChildDriver game{setup.args()};
    ASSERT_TRUE(waitSettled(game));
    for (const Explanation& e : kExplanations) {
        SCOPED_TRACE(e.find);
        ask(game, e.find);
        EXPECT_FALSE(fExplainedAndClosed(game, e, 5)) << "the save remembers it was explained";
    }
    ASSERT_TRUE(game.ask("quit"));
}

// A stone's example: the pictures named in it from the start, those that are there once the stone
// has landed and done its work, and the one it took away.
struct Example {
    const char* kind;
    std::vector<std::string> before, after;
    std::string gone;
};

const std::vector<Example> kExamples = {
    {"Sheep", {"stoneTutorialSheep"}, {"stoneTutorialSheep"}, ""},
    {"Treasure", {"stoneTutorialChest", "stoneTutorialChestOpen"}, {"stoneTutorialChestOpen"}, ""},
    {"City", {"stoneTutorialCity", "stoneTutorialPrices"}, {"stoneTutorialCity", "stoneTutorialPrices"}, ""},
    {"Mine", {"stoneTutorialCoalMine", "stoneTutorialStoneMine"}, {"stoneTutorialCoalMine"}, "stoneTutorialStoneMine"},
};

bool fNamedIn(const nlohmann::json& node, const std::string& name) {
    return shownNode(node, [&name](const nlohmann::json& n) { return n.value("name", "") == name; }) != nullptr;
}

TEST(ExplanationsEndToEnd, EachStonesExamplePlaysOnceTheStoneHasLanded) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game{setup.args()};
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitSettled(game));
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.kind);
        ask(game, std::string("find stone 1 ") + e.kind);
        const auto dlgShown = [&game] {
            const nlohmann::json tree = treeOf(game);
            const auto* dlg = shownOfType(tree, "DlgOkay", "DlgStoneTutorial");
            return dlg ? *dlg : nlohmann::json();
        };
        for (int second = 0; second < 10 && dlgShown().is_null(); ++second) ask(game, "wait 1");
        // The example's pictures come from the local server in real time, which a busy machine
        // slows while the game's clock runs on: a frame at a time, with a pause between, until
        // they are in, well before the stone lands.
        const auto fBeforeIn = [&e](const nlohmann::json& dlg) {
            return !dlg.is_null() && std::all_of(e.before.begin(), e.before.end(),
                                                 [&dlg](const std::string& name) { return fNamedIn(dlg, name); });
        };
        nlohmann::json opened = dlgShown();
        for (int frame = 0; frame < 100 && !fBeforeIn(opened); ++frame) {
            ask(game, "wait 0.02");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            opened = dlgShown();
        }
        ASSERT_FALSE(opened.is_null()) << "the first stone explains itself";
        for (const std::string& name : e.before) EXPECT_TRUE(fNamedIn(opened, name)) << name << " from the start";
        expectTheStoneLands(game);
        // The example plays for a few seconds after the landing.
        ask(game, "wait 4");
        const nlohmann::json played = dlgShown();
        ASSERT_FALSE(played.is_null());
        for (const std::string& name : e.after) EXPECT_TRUE(fNamedIn(played, name)) << name << " after the example";
        if (!e.gone.empty()) {
            EXPECT_FALSE(fNamedIn(played, e.gone)) << e.gone << " gone";
        }
        const auto* okay = shownOfType(played, "Button");
        ASSERT_TRUE(okay) << "Okay once the stone has landed";
        ask(game, tapOn(*okay));
        ask(game, "wait 1");
        EXPECT_TRUE(dlgShown().is_null()) << "Okay closes it";
    }
    ASSERT_TRUE(game.ask("quit"));
}

}  // namespace
