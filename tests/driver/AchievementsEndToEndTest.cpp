// Achievements in the running base game: a new game has three current, playing to one's goal
// completes it once, collecting grants once and brings the next, a restart restores their states,
// and a kill during a collect never grants twice. The side tab shows them as cards.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::findNode;
using drivertest::tapOn;

namespace {

nlohmann::json achievements(ChildDriver& game) {
    auto answer = game.ask("achievements");
    EXPECT_TRUE(answer);
    return answer ? *answer : nlohmann::json::object();
}

std::vector<std::string> currentNames(ChildDriver& game) {
    std::vector<std::string> names;
    for (const auto& cheevo : achievements(game).at("current")) names.push_back(cheevo.at("name").get<std::string>());
    return names;
}

const nlohmann::json* current(const nlohmann::json& state, const std::string& name) {
    for (const auto& cheevo : state.at("current"))
        if (cheevo.at("name") == name) return &cheevo;
    return nullptr;
}

double lumberOf(ChildDriver& game) {
    auto answer = game.ask("amount Lumber");
    EXPECT_TRUE(answer && answer->contains("value")) << (answer ? answer->dump() : "");
    return answer && answer->contains("value") ? answer->at("value").get<double>() : -1;
}

// Taps the tree until Lumberjack's 50 Lumber are harvested.
void harvestForLumberjack(ChildDriver& game) {
    drivertest::ask(game, "job Lumber");
    for (int i = 0; i < 40; ++i) {
        const auto* lumberjack = current(achievements(game), "Lumberjack");
        ASSERT_TRUE(lumberjack);
        if (lumberjack->at("completed").get<bool>()) return;
        drivertest::ask(game, "tap-repeat 270 480 10");
    }
    FAIL() << "Lumberjack never completed";
}

}  // namespace

TEST(AchievementsEndToEnd, ANewGameCompletesCollectsOnceAndARestartRestoresTheStates) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitReady(game);
        const auto state = achievements(game);
        EXPECT_TRUE(state.at("loaded").get<bool>());
        EXPECT_EQ(currentNames(game), (std::vector<std::string>{"Lumberjack", "A New Beginning", "Sealegs"}));
        EXPECT_FALSE(state.at("daily").is_null()) << "a new game draws today's quest";

        harvestForLumberjack(game);
        const double before = lumberOf(game);
        auto collected = game.ask("collect-achievement 1");
        ASSERT_TRUE(collected);
        EXPECT_EQ(collected->value("outcome", ""), "collected");
        EXPECT_EQ(collected->value("next", ""), "VH Certificate");
        EXPECT_GT(lumberOf(game), before) << "the reward was granted";
        const double after = lumberOf(game);
        EXPECT_EQ(currentNames(game), (std::vector<std::string>{"A New Beginning", "Sealegs", "VH Certificate"}));
        drivertest::ask(game, "wait 3");
        EXPECT_DOUBLE_EQ(lumberOf(game), after) << "granted once";
        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    ChildDriver again(setup.args());
    ASSERT_TRUE(again.started());
    waitReady(again);
    EXPECT_EQ(currentNames(again), (std::vector<std::string>{"A New Beginning", "Sealegs", "VH Certificate"}));
    const auto state = achievements(again);
    const auto* certificate = current(state, "VH Certificate");
    ASSERT_TRUE(certificate);
    EXPECT_TRUE(certificate->at("completed").get<bool>());
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

TEST(AchievementsEndToEnd, TheSideTabOpensOnItsCardsAndItsCollectButtonCollects) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    waitReady(game);
    harvestForLumberjack(game);
    drivertest::ask(game, "wait 1");
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(findNode(tree->at("tree"), "CheevoSideTab"));
    drivertest::ask(game, "tap-text Achievements");
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "Collect")) << "the completed Lumberjack shows its Collect button";
    EXPECT_TRUE(fShows(game, "A New Beginning "));
    photograph(game, "achievements_side_tab_scale2.png");
    const double before = lumberOf(game);
    drivertest::ask(game, "tap-text Collect");
    drivertest::ask(game, "wait 1");
    EXPECT_GT(lumberOf(game), before);
    EXPECT_EQ(currentNames(game), (std::vector<std::string>{"A New Beginning", "Sealegs", "VH Certificate"}));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// A kill at a seeded moment of a collect: after the restart the achievement is collected with its
// reward, or neither.
TEST(AchievementsEndToEnd, KillingTheGameDuringACollectNeverGrantsTwice) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    std::mt19937 random(48);
    double lumberFlushed = -1;
    for (int kill = 0; kill < 6; ++kill) {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitReady(game);
        const auto state = achievements(game);
        const auto* lumberjack = current(state, "Lumberjack");
        const double lumber = lumberOf(game);
        if (!lumberjack) {
            // Collected in an earlier run: its reward came with it, once.
            EXPECT_GT(lumber, lumberFlushed) << "kill " << kill;
            drivertest::ask(game, "quit");
            EXPECT_EQ(game.waitExit(), 0);
            return;
        }
        if (lumberFlushed >= 0) EXPECT_DOUBLE_EQ(lumber, lumberFlushed) << "no reward without the collect; kill " << kill;
        if (!lumberjack->at("completed").get<bool>()) harvestForLumberjack(game);
        drivertest::ask(game, "flush");
        lumberFlushed = lumberOf(game);
        game.send("collect-achievement 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 30)(random)));
        game.kill();
    }
}
