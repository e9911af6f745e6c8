// The guided first game, played as a new player plays it: by tapping only where its arrow points,
// three taps a second, from the first screen to its end, and at a person's slower pace. Taps
// elsewhere reach nothing while a step blocks, and a loaded save starts without it and without
// the reward for finishing it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "ShownNodes.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

nlohmann::json tutorialOf(ChildDriver& game) {
    auto answer = game.ask("tutorial");
    EXPECT_TRUE(answer && answer->contains("running")) << (answer ? answer->dump() : "no answer");
    return answer ? *answer : nlohmann::json::object();
}

std::string tapMiddleOf(const nlohmann::json& bounds) {
    std::ostringstream line;
    line << "tap " << bounds[0].get<double>() + bounds[2].get<double>() / 2 << " "
         << bounds[1].get<double>() + bounds[3].get<double>() / 2;
    return line.str();
}

// The tutorial's first arrow, once the home screen stands after the first pictures came in real
// time; its state then. Counted in steps, each taking real time, not in game seconds.
nlohmann::json waitForFirstArrow(ChildDriver& game) {
    for (int i = 0; i < 1200; ++i) {
        nlohmann::json state = tutorialOf(game);
        if (state.contains("target")) return state;
        if (!game.ask("wait 0.5")) break;
    }
    ADD_FAILURE() << "the tutorial's arrow never showed";
    return nlohmann::json::object();
}

// How a person takes the arrow's steps: the game seconds spent looking at a control before each
// tap, those before a dialog's button, and on the first tap of every so many steps a real pause
// of thought too.
struct Pace {
    double secondsLook = 0.333;
    double secondsLookDialog = 0.333;
    int everyRealPause = 0;
};

bool fDialogButton(const nlohmann::json& target) {
    const std::string text = target.value("text", "");
    return text == "OK" || text == "OKAY";
}

std::string waitFor(double seconds) { return "wait " + std::to_string(seconds); }

// Taps where the arrow points at the pace, until the tutorial is over or its step is `stepStop`;
// the steps met. A step that waits on time (a building going up, the wool growing back) may take
// minutes of play, never eight.
std::set<std::string> followTheArrow(ChildDriver& game, const Pace& pace, const std::string& stepStop = "") {
    std::set<std::string> rgstepSeen;
    std::string stepLast;
    double tStepStart = 0;
    int cStep = 0;
    for (int i = 0; i < 5000; ++i) {
        nlohmann::json state = tutorialOf(game);
        if (!state.value("running", false)) return rgstepSeen;
        const std::string step = state.value("step", "");
        if (step == stepStop) return rgstepSeen;
        rgstepSeen.insert(step);
        const double t = state.at("t").get<double>();
        const bool fNewStep = step != stepLast;
        if (fNewStep) stepLast = step, tStepStart = t, ++cStep;
        if (t - tStepStart > 8 * 60 * 1000) {
            ADD_FAILURE() << "stuck at " << step << ": " << state.dump();
            return rgstepSeen;
        }
        if (!state.contains("target")) {
            if (!game.ask("wait 1")) break;
            continue;
        }
        const bool fDialog = fDialogButton(state.at("target"));
        if (!game.ask(waitFor(fDialog ? pace.secondsLookDialog : pace.secondsLook))) break;
        if (fNewStep && pace.everyRealPause > 0 && cStep % pace.everyRealPause == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // The tap lands where the arrow points once the player has looked, as a person's does.
        state = tutorialOf(game);
        if (state.contains("target") && !game.ask(tapMiddleOf(state.at("target").at("bounds")))) break;
        if (!game.ask("wait 0.333")) break;
    }
    ADD_FAILURE() << "the game stopped answering, or the tutorial never ended; last step " << stepLast;
    return rgstepSeen;
}

std::optional<nlohmann::json> currentCheevo(ChildDriver& game, const std::string& name) {
    const auto answer = game.ask("achievements");
    if (answer && answer->contains("current"))
        for (const auto& cheevo : answer->at("current"))
            if (cheevo.value("name", "") == name) return cheevo;
    return std::nullopt;
}

// The achievement "Finish the Tutorial".
constexpr const char* kCheevoTutorial = "VH Certificate";

class TutorialEndToEndTest : public testing::Test {
protected:
    // A first start played up to its first arrow and as far as `play` takes it, written out and quit.
    void playAndQuit(const std::function<void(ChildDriver&)>& play) {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitForFirstArrow(game);
        play(game);
        ASSERT_TRUE(game.ask("flush"));
        game.send("quit");
        game.waitExit();
    }

    GameSetup setup{"false", std::nullopt, true};
};

TEST_F(TutorialEndToEndTest, ANewPlayerFollowsTheArrowFromTheFirstScreenToTheEnd) {
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    const nlohmann::json first = waitForFirstArrow(game);
    ASSERT_EQ(first.value("step", ""), "HarvestLumberClick") << first.dump();
    ASSERT_TRUE(first.value("blocking", false));
    const double tFirst = first.at("t").get<double>();

    // The Farm stands when its achievement's card takes the arrow from the wait for the building.
    std::optional<double> tFirstPaid, tFarm;
    std::set<std::string> rgstepSeen;
    std::string stepLast;
    int cTapSameStep = 0;
    // 3 taps a second: each tap, then a third of a second of play.
    for (int tap = 0; tap < 3 * 60 * 30; ++tap) {
        const nlohmann::json state = tutorialOf(game);
        if (!state.value("running", false)) break;
        const std::string step = state.value("step", "");
        if (!tFarm && rgstepSeen.contains("FarmBuildComplete") && step != "FarmBuildComplete") tFarm = state.at("t").get<double>();
        rgstepSeen.insert(step);
        cTapSameStep = step == stepLast ? cTapSameStep + 1 : 0;
        stepLast = step;
        // A step that waits on time (a building going up, the wool growing back) may take many taps,
        // but never this many.
        ASSERT_LT(cTapSameStep, 3 * 60 * 8) << "stuck at " << step << ": " << state.dump();
        if (state.contains("target")) {
            ASSERT_TRUE(game.ask(tapMiddleOf(state.at("target").at("bounds"))));
        }
        ASSERT_TRUE(game.ask("wait 0.333"));
        const double t = state.at("t").get<double>();
        if (!tFirstPaid && drivertest::amountOf(game, "Lumber") > 0) tFirstPaid = t;
    }
    const nlohmann::json end = tutorialOf(game);
    EXPECT_FALSE(end.value("running", true)) << "the tutorial ended: " << end.dump();
    EXPECT_FALSE(end.value("blocking", true));
    EXPECT_FALSE(end.contains("target")) << "the arrow is gone";
    ASSERT_TRUE(tFirstPaid) << "last step " << stepLast;
    EXPECT_LE(*tFirstPaid - tFirst, 10000) << "the first paying tap within 10 s of the first screen";
    ASSERT_TRUE(tFarm) << "last step " << stepLast;
    EXPECT_LE(*tFarm - tFirst, 3 * 60 * 1000) << "the first Farm within 3 minutes";
    RecordProperty("ms_first_paid", std::to_string(*tFirstPaid - tFirst));
    RecordProperty("ms_first_farm", std::to_string(*tFarm - tFirst));
    for (const char* step : {"HarvestLumberComplete", "FarmBuildComplete", "HarvestWoolComplete", "ClothHarvested",
                             "KnarrBuildComplete", "SailButton", "FindPower", "UseCommonPower"})
        EXPECT_TRUE(rgstepSeen.contains(step)) << step;

    // Thirty seconds after the last step the tutorial is over and says so.
    ASSERT_TRUE(game.ask("wait 30.5"));
    const auto notices = game.ask("notices");
    ASSERT_TRUE(notices);
    EXPECT_NE(notices->dump().find("The world is your's now... build an Empire!"), std::string::npos) << notices->dump();
}

// Pictures are fetched one at a time, so a new player on a slow link waits behind the download
// screen for as long as it takes; five minutes of it lose nothing, and the tutorial starts once the
// first pictures are in.
TEST_F(TutorialEndToEndTest, APlayerOnASlowLinkWaitsBehindTheDownloadAndThenGetsTheTutorial) {
    ASSERT_TRUE(setup.server.setAssetDelay(0.5));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    for (int minute = 0; minute < 5; ++minute) {
        ASSERT_TRUE(game.ask("wait 60"));
        // Real time for a few pictures to come in.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    }
    EXPECT_TRUE(drivertest::fShows(game, "Downloading...")) << "the download screen stands while pictures are missing";
    EXPECT_FALSE(tutorialOf(game).value("running", true)) << "the tutorial waits for its pictures";

    ASSERT_TRUE(setup.server.setAssetDelay(0));
    const nlohmann::json first = waitForFirstArrow(game);
    EXPECT_EQ(first.value("step", ""), "HarvestLumberClick") << first.dump();
    EXPECT_FALSE(drivertest::fShows(game, "Downloading...")) << "the download screen went with the last picture";
}

// Achievements complete along the way and their drawer opens by itself; the arrow's Collect in it
// stays in view however long the player looks, also when it opened behind a dialog.
TEST_F(TutorialEndToEndTest, APlayerWhoLooksAtEachStepAWhileReachesTheEnd) {
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForFirstArrow(game);
    const std::set<std::string> rgstepSeen = followTheArrow(game, {.secondsLook = 5, .secondsLookDialog = 5, .everyRealPause = 4});
    const nlohmann::json end = tutorialOf(game);
    ASSERT_FALSE(end.value("running", true)) << end.dump();
    EXPECT_FALSE(end.value("blocking", true));
    for (const char* step : {"BuildButton", "HarvestWoolClick", "ExploreButton", "UseCommonPower"})
        EXPECT_TRUE(rgstepSeen.contains(step)) << step;
    // The tutorial played to its end earns its achievement.
    ASSERT_TRUE(game.ask("wait 30.5"));
    const auto cheevo = currentCheevo(game, kCheevoTutorial);
    ASSERT_TRUE(cheevo);
    EXPECT_TRUE(cheevo->value("completed", false)) << cheevo->dump();
}

TEST_F(TutorialEndToEndTest, APlayerWhoClosesEveryDialogSlowlyReachesTheEnd) {
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForFirstArrow(game);
    const std::set<std::string> rgstepSeen = followTheArrow(game, {.secondsLookDialog = 6, .everyRealPause = 0});
    const nlohmann::json end = tutorialOf(game);
    EXPECT_FALSE(end.value("running", true)) << end.dump();
    for (const char* step : {"BuildButton", "HarvestWoolClick", "ExploreButton", "UseCommonPower"})
        EXPECT_TRUE(rgstepSeen.contains(step)) << step;
}

// The build menu the arrow opens after the first Farm stood keeps the Farm's page it was left on
// before the Farm was finished, drawn as the Farm stands now: one built, its picture in place of
// the silhouette.
TEST_F(TutorialEndToEndTest, TheBuildMenuOpenedAfterTheFirstFarmShowsTheFarmAsItStands) {
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForFirstArrow(game);
    followTheArrow(game, {}, "ClothFactoryClick");
    ASSERT_EQ(tutorialOf(game).value("step", ""), "ClothFactoryClick");
    ASSERT_TRUE(game.ask("wait 1"));
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* page = drivertest::shownOfType(tree, "SpriteBuildingData", "Farm@0");
    ASSERT_TRUE(page) << "the page left open";
    const nlohmann::json* level = drivertest::shownNode(*page, [](const nlohmann::json& node) {
        return node.value("type", "") == "ItemRendererBuildLevel" && drivertest::shownWithText(node, "x1");
    });
    ASSERT_TRUE(level) << "the first level counts the Farm built";
    EXPECT_FALSE(drivertest::findNode(*level, "Image", "lock")) << "without a padlock";
    const nlohmann::json* tile = drivertest::findNode(*level, "CheckBox", "tile");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->value("touchable", false));
}

TEST_F(TutorialEndToEndTest, AGameRestartedDuringTheTutorialEarnsNotItsAchievement) {
    // Past the first achievement's collect: the tutorial is well under way.
    ASSERT_NO_FATAL_FAILURE(playAndQuit([](ChildDriver& game) {
        followTheArrow(game, {}, "FarmClick");
        ASSERT_EQ(tutorialOf(game).value("step", ""), "FarmClick");
    }));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    drivertest::waitForHomePanel(game);
    ASSERT_FALSE(tutorialOf(game).value("running", true));
    for (const char* wait : {"wait 1", "wait 31"}) {
        ASSERT_TRUE(game.ask(wait));
        const auto cheevo = currentCheevo(game, kCheevoTutorial);
        ASSERT_TRUE(cheevo) << "the achievement is current";
        EXPECT_FALSE(cheevo->value("completed", true)) << wait << ": " << cheevo->dump();
    }
}

TEST_F(TutorialEndToEndTest, TapsOutsideTheArrowsTargetReachNothingWhileAStepBlocks) {
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    const nlohmann::json first = waitForFirstArrow(game);
    ASSERT_TRUE(first.contains("target"));
    const auto b = first.at("target").at("bounds");
    // Far from the Resources button: the home scene's middle, the bottom bar's Build button.
    for (const char* tap : {"tap 270 480", "tap 100 900", "tap 500 900", "tap 270 100"}) {
        ASSERT_TRUE(game.ask(tap));
        ASSERT_TRUE(game.ask("wait 0.5"));
        const nlohmann::json state = tutorialOf(game);
        EXPECT_EQ(state.value("step", ""), "HarvestLumberClick") << tap;
        EXPECT_FALSE(drivertest::fShows(game, "Build")) << tap << ": no menu opened";
    }
    ASSERT_TRUE(game.ask(tapMiddleOf(b)));
    ASSERT_TRUE(game.ask("wait 0.5"));
    EXPECT_NE(tutorialOf(game).value("step", ""), "HarvestLumberClick") << "the arrow's target takes the tap";
}

TEST_F(TutorialEndToEndTest, ALoadedSaveStartsWithoutTheTutorial) {
    ASSERT_NO_FATAL_FAILURE(playAndQuit([](ChildDriver&) {}));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    drivertest::waitForHomePanel(game);
    const nlohmann::json state = tutorialOf(game);
    EXPECT_FALSE(state.value("running", true)) << state.dump();
    EXPECT_FALSE(state.value("blocking", true));
}

}  // namespace
