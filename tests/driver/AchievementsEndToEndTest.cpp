// Achievements in the running base game: a new game has three current, playing to one's goal
// completes it once, collecting grants once and brings the next, a restart restores their states,
// and a kill during a collect never grants twice. The side tab shows them as cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "data/achievements/CheevoDaily.h"
#include "data/achievements/ConditionDaily.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::findNode;
using drivertest::tapOn;

namespace {

// If the game gives no answer, this records a failure and returns an empty object. A caller's
// at("current") then throws, so the test ends there instead of passing on nothing.
nlohmann::json achievements(ChildDriver& game) {
    auto answer = game.ask("achievements");
    EXPECT_TRUE(answer);
    return answer ? *answer : nlohmann::json::object();
}

// Keeps the order in which the game lists them, so the comparisons below check positions as well
// as names.
std::vector<std::string> currentNames(ChildDriver& game) {
    std::vector<std::string> names;
    const auto state = achievements(game);
    for (const auto& cheevo : state.at("current")) names.push_back(cheevo.at("name").get<std::string>());
    return names;
}

// The result points into the caller's state, so that state must be a named variable that outlives
// it. A null result means the achievement isn't current, which is also how the kill test
// recognises a collected one.
const nlohmann::json* current(const nlohmann::json& state, const std::string& name) {
    for (const auto& cheevo : state.at("current"))
        if (cheevo.at("name") == name) return &cheevo;
    return nullptr;
}

// Returns -1, along with a recorded failure, when the game gives no amount.
double lumberOf(ChildDriver& game) {
    auto answer = game.ask("amount Lumber");
    EXPECT_TRUE(answer && answer->contains("value")) << (answer ? answer->dump() : "");
    return answer && answer->contains("value") ? answer->at("value").get<double>() : -1;
}

// Taps the tree until Lumberjack's 50 Lumber are harvested.
void harvestForLumberjack(ChildDriver& game) {
    drivertest::ask(game, "job Lumber");
    const auto tapTree = drivertest::waitForNode(game, "SpriteClickable");
    ASSERT_TRUE(tapTree) << "the tree is on the scene";
    // One tap at a time, so that none lands on the side tab that the completion opens.
    const std::string tapOnce = "tap-repeat" + tapTree->substr(3) + " 1";
    // The state is read before each tap, so tapping stops as soon as the completion is seen. The
    // bound of 400 taps turns a harvest that never counts into a failure instead of a hang.
    for (int i = 0; i < 400; ++i) {
        const auto state = achievements(game);
        const auto* lumberjack = current(state, "Lumberjack");
        // An ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(lumberjack);
        if (lumberjack->at("completed").get<bool>()) return;
        drivertest::ask(game, tapOnce);
        // Runs after taps 10, 20, 30 and so on, since a dialog left standing could take the taps
        // meant for the tree.
        if (i % 10 == 9) drivertest::closeInterruptions(game);
    }
    FAIL() << "Lumberjack never completed";
}

}  // namespace

TEST(AchievementsEndToEnd, ANewGameCompletesCollectsOnceAndARestartRestoresTheStates) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        // The braces end this first process before a second one starts on the same arguments and
        // so on the same saved game.
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitReady(game);
        const auto state = achievements(game);
        EXPECT_TRUE(state.at("loaded").get<bool>());
        EXPECT_EQ(currentNames(game), (std::vector<std::string>{"Lumberjack", "A New Beginning", "Sealegs"}));
        EXPECT_FALSE(state.at("daily").is_null()) << "a new game draws today's quest";

        harvestForLumberjack(game);
        const double before = lumberOf(game);
        // Slot 1 is the first current achievement, here Lumberjack. Slot 0 is the daily quest, as
        // the last test uses it.
        auto collected = game.ask("collect-achievement 1");
        ASSERT_TRUE(collected);
        // The default of false makes an answer without the field count as a failed collect.
        EXPECT_TRUE(collected->value("done", false)) << collected->dump();
        EXPECT_EQ(collected->value("next", ""), "VH Certificate");
        EXPECT_GT(lumberOf(game), before) << "the reward was granted";
        const double after = lumberOf(game);
        // The collected one leaves the front, the other two move up and the new one joins at the
        // end. Slot 1 therefore means another achievement after each collect.
        EXPECT_EQ(currentNames(game), (std::vector<std::string>{"A New Beginning", "Sealegs", "VH Certificate"}));
        // Gives a late second grant three seconds to show before the amount is compared again.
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
    // Completed but not collected, it must come back both in the list and with its flag set.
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
    // The two waits bracket the drawer's stay: it must be open one second after the completion and
    // closed again three seconds later.
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "COLLECT")) << "a completion opens the drawer on its Collect button";
    drivertest::ask(game, "wait 3");
    EXPECT_FALSE(fShows(game, "COLLECT")) << "and closes it again, out of the way of play";
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(findNode(tree->at("tree"), "CheevoSideTab"));
    drivertest::ask(game, "tap-text Achievements");
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "COLLECT")) << "and opens it again";
    // The trailing space belongs to the text on the card. The name in the achievement's state has
    // none.
    EXPECT_TRUE(fShows(game, "A New Beginning "));
    photograph(game, setup, "achievements_side_tab_scale2.png");
    // Read just before the tap, so that the rise can only be laid to the button and not to the
    // harvest.
    const double before = lumberOf(game);
    drivertest::ask(game, "tap-text COLLECT");
    drivertest::ask(game, "wait 1");
    EXPECT_GT(lumberOf(game), before);
    EXPECT_EQ(currentNames(game), (std::vector<std::string>{"A New Beginning", "Sealegs", "VH Certificate"}));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// The drawer a completion opens stands over the scene for a few seconds: taps on the scene beneath
// its cards still reach the scene, while its Collect button keeps its own.
TEST(AchievementsEndToEnd, TapsOnTheSceneReachItWhileTheDrawerShowsACompletion) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    waitReady(game);
    harvestForLumberjack(game);
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(fShows(game, "COLLECT")) << "the completion opened the drawer";

    // A point of the tree that a card of the drawer covers, away from its Collect button.
    const nlohmann::json tree = drivertest::treeOf(game);
    // These point into the tree above, which is const and lives to the end of the test.
    std::vector<const nlohmann::json*> cards, buttons;
    // Walks the tree depth first. fInCard is true for everything below a card, so a Button
    // elsewhere on the screen isn't gathered.
    std::function<void(const nlohmann::json&, bool)> gather = [&](const nlohmann::json& node, bool fInCard) {
        // An invisible node hides its whole subtree, so nothing beneath it can cover the scene.
        if (!node.value("visible", true)) return;
        const bool fCard = node.value("type", "") == "SpriteCheevo";
        if (fCard) cards.push_back(&node);
        if (fInCard && node.value("type", "") == "Button") buttons.push_back(&node);
        if (node.contains("children"))
            for (const auto& child : node.at("children")) gather(child, fInCard || fCard);
    };
    gather(tree, false);
    // Bounds hold left, top, width and height, and the edges count as inside. For example, [10,
    // 20, 30, 40] holds x from 10 to 40 and y from 20 to 60.
    const auto inside = [](const nlohmann::json& node, double x, double y) {
        const auto& b = node.at("bounds");
        return x >= b[0].get<double>() && x <= b[0].get<double>() + b[2].get<double>() && y >= b[1].get<double>() &&
               y <= b[1].get<double>() + b[3].get<double>();
    };
    const auto* sceneTree = drivertest::shownOfType(tree, "SpriteClickable");
    ASSERT_TRUE(sceneTree);
    const auto& t = sceneTree->at("bounds");
    std::string tapScene;
    // Tries a grid of 9 by 9 points at tenths of the tree's bounds, leaving out its edges, and
    // stops at the first that fits. For a tree at x 100 with width 200, x runs from 120 to 280.
    for (int i = 1; i < 10 && tapScene.empty(); ++i) {
        for (int j = 1; j < 10 && tapScene.empty(); ++j) {
            const double x = t[0].get<double>() + t[2].get<double>() * i / 10, y = t[1].get<double>() + t[3].get<double>() * j / 10;
            const bool fCovered = std::any_of(cards.begin(), cards.end(), [&](const auto* card) { return inside(*card, x, y); });
            const bool fButton = std::any_of(buttons.begin(), buttons.end(), [&](const auto* button) { return inside(*button, x, y); });
            // The point must lie under a card, or the tap would prove nothing, and off the card's
            // buttons, or it would collect and raise the Lumber that way.
            if (fCovered && !fButton) tapScene = "tap " + std::to_string(x) + " " + std::to_string(y);
        }
    }
    ASSERT_FALSE(tapScene.empty()) << "a card stands over the tree at this size";

    // The waits are kept to a tenth of a second so that all three taps fall within the few seconds
    // the drawer stays open.
    for (int i = 0; i < 3; ++i) {
        const double before = lumberOf(game);
        drivertest::ask(game, tapScene);
        drivertest::ask(game, "wait 0.1");
        EXPECT_GT(lumberOf(game), before) << "tap " << i << " reached the tree";
    }
    // Shows that the taps landed while the drawer was still there, not after it had closed.
    EXPECT_TRUE(fShows(game, "COLLECT")) << "the drawer still shows";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// A kill at a seeded moment of a collect: after the restart the achievement is collected with its
// reward, or neither. Each kill plays a game of its own, from its own folder.
TEST(AchievementsEndToEnd, KillingTheGameDuringACollectNeverGrantsTwice) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // The fixed seed gives the same pauses on every run with the same standard library, so a
    // failing kill can be repeated.
    std::mt19937 random(48);
    for (int kill = 0; kill < 4; ++kill) {
        const std::string folder = "data" + std::to_string(kill);
        // Both ends are included, so the kill comes from 0 to 30 ms after the command is sent.
        const int pauseMs = std::uniform_int_distribution<int>(0, 30)(random);
        double lumberFlushed = 0;
        {
            ChildDriver game(setup.args(folder));
            ASSERT_TRUE(game.started());
            waitReady(game);
            harvestForLumberjack(game);
            drivertest::ask(game, "flush");
            // Read after the flush and with no taps to follow, this is the amount a restart must
            // bring back if the collect was lost.
            lumberFlushed = lumberOf(game);
            // Sent without waiting for the answer, since the kill has to be able to land in the
            // middle of the collect.
            game.send("collect-achievement 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            game.kill();
        }
        ChildDriver again(setup.args(folder));
        ASSERT_TRUE(again.started());
        waitReady(again);
        const auto state = achievements(again);
        // Collecting removes Lumberjack from the current list, so its absence is the sign that the
        // collect was kept.
        const bool fCollected = current(state, "Lumberjack") == nullptr;
        const double lumber = lumberOf(again);
        if (fCollected) {
            EXPECT_GT(lumber, lumberFlushed) << "collected without its reward; kill " << kill << " after " << pauseMs << " ms";
        } else {
            EXPECT_DOUBLE_EQ(lumber, lumberFlushed) << "a reward without the collect; kill " << kill << " after " << pauseMs << " ms";
        }
        // Collecting again after the restart grants nothing more.
        auto second = again.ask("collect-achievement 1");
        // Only the presence of an answer is checked, because slot 1 holds Lumberjack if the
        // collect was lost and A New Beginning if it was kept.
        ASSERT_TRUE(second);
        // If the collect was lost, this one is the first that counts and rightly grants the
        // reward, so there is nothing to compare.
        if (fCollected) {
            EXPECT_DOUBLE_EQ(lumberOf(again), lumber) << "granted twice; kill " << kill;
        }
        drivertest::ask(again, "quit");
        EXPECT_EQ(again.waitExit(), 0);
    }
}

namespace {

// Seconds since 1970 of 23:50 on the first day from 2026-03-01 whose quest is a stone-use quest,
// which plain commands can complete.
long long lateOnADayOfStoneUse() {
    std::tm tm{};
    // A tm counts years from 1900 and months from 0, so month 2 is March.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 1;
    tm.tm_hour = 23;
    tm.tm_min = 50;
    // The day simply counts on past the end of the month and mktime carries it over: March 32
    // becomes April 1.
    for (int day = 0; day < 200; ++day, ++tm.tm_mday) {
        // mktime rewrites the tm it is given, so it gets a copy and the running day count stays
        // untouched.
        std::tm probe = tm;
        const auto seconds = static_cast<long long>(std::mktime(&probe));
        // CheevoDaily takes its dates in milliseconds, hence the factor of 1000.
        const CheevoDaily* quest = CheevoDaily::buildCheevoDaily(CheevoDaily::seedFromDate(seconds * 1000.0), 0, seconds * 1000.0);
        const bool fStones = dynamic_cast<const ConditionDailyStoneUse*>(quest->condition().get()) != nullptr;
        // Comes after the cast, so the quest isn't read once the daily state has been cleared.
        // Each day then starts from a cleared state.
        CheevoDaily::clear();
        if (fStones) return seconds;
    }
    // Zero stands for no such day in the 200 tried, and the test below stops on it.
    return 0;
}

}  // namespace

TEST(AchievementsEndToEnd, OneDateGivesOneQuestAndANewDayOnTheServerClockBringsTheNext) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const long long late = lateOnADayOfStoneUse();
    ASSERT_GT(late, 0);
    // Set before the game starts, so that its first quest is already drawn for the chosen day.
    ASSERT_TRUE(setup.server.setClock(late));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    auto daily = achievements(game).at("daily");
    ASSERT_FALSE(daily.is_null());
    EXPECT_EQ(daily.at("seed").get<double>(), CheevoDaily::seedFromDate(late * 1000.0)) << "the day's own quest";
    const int target = static_cast<int>(daily.at("target").get<double>());
    // A power stone runs for 30 s, and another is refused while one runs.
    for (int i = 0; i < target; ++i) {
        drivertest::ask(game, "use-stone Common Power");
        drivertest::ask(game, "wait 31");
    }
    // The earlier value is a copy from before the stones were used, so it has to be asked for
    // again.
    daily = achievements(game).at("daily");
    ASSERT_TRUE(daily.at("completed").get<bool>()) << daily.dump();
    auto collected = game.ask("collect-achievement 0");
    ASSERT_TRUE(collected);
    EXPECT_TRUE(collected->value("done", false)) << collected->dump();
    EXPECT_TRUE(achievements(game).at("daily").is_null()) << "today's quest collected leaves none until tomorrow";
    // Past midnight of the game's clock.
    for (int i = 0; i < 80 && achievements(game).at("daily").is_null(); ++i) drivertest::ask(game, "wait 10");
    // The loop above waits up to 80 times 10 s, which is 800 s and more than the 600 s from 23:50
    // to midnight. It stops early once a quest appears.
    daily = achievements(game).at("daily");
    ASSERT_FALSE(daily.is_null()) << "a new day brings a new quest";
    // 1200 s after 23:50 is 00:10 on the next day, and any moment of that day gives the same seed.
    EXPECT_EQ(daily.at("seed").get<double>(), CheevoDaily::seedFromDate((late + 1200) * 1000.0));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
