// The first-use explanations in the running game: the first Sheep stone found (its copy gliding to
// where it works) and the first Gem stone, the first
// chest, the first Coal and the first population each explain themselves once; a second find, also
// after the game was closed and started again, explains nothing.
#include <gtest/gtest.h>

#include <string>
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

// The stone at the top right counts 1 until its copy has glided to where it works.
void expectTheStoneLands(ChildDriver& game) {
    const auto countShown = [&game] {
        const nlohmann::json tree = treeOf(game);
        const auto* count = shownOfType(tree, "TextField", "stoneTutorialCount");
        return count ? count->value("text", "") : std::string();
    };
    for (int second = 0; second < 10 && countShown() != "1"; ++second) ask(game, "wait 1");
    EXPECT_EQ(countShown(), "1") << "the stone shows with its count";
    for (int second = 0; second < 10 && countShown() != "0"; ++second) ask(game, "wait 1");
    EXPECT_EQ(countShown(), "0") << "the stone's copy has landed";
}

// Whether the explanation comes within the seconds given (a stone's waits 3 s for the stone's own
// pop-up); when it does, its Okay closes it.
bool fExplainedAndClosed(ChildDriver& game, const Explanation& e, int seconds) {
    for (int second = 0; second <= seconds; ++second) {
        const nlohmann::json tree = treeOf(game);
        if (const auto* dlg = shownOfType(tree, e.type, e.name)) {
            if (std::string(e.name) == "DlgStoneTutorial") expectTheStoneLands(game);
            const auto* okay = shownOfType(*dlg, "Button");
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

}  // namespace
