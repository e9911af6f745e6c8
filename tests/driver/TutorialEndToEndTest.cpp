// The guided first game, played as a new player plays it: by tapping only where its arrow points,
// three taps a second, from the first screen to its end. Taps elsewhere reach nothing while a step
// blocks, and a loaded save starts without it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"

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

class TutorialEndToEndTest : public testing::Test {
protected:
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
        if (state.contains("target")) ASSERT_TRUE(game.ask(tapMiddleOf(state.at("target").at("bounds"))));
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
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitForFirstArrow(game);
        ASSERT_TRUE(game.ask("flush"));
        game.send("quit");
        game.waitExit();
    }
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    drivertest::waitForHomePanel(game);
    const nlohmann::json state = tutorialOf(game);
    EXPECT_FALSE(state.value("running", true)) << state.dump();
    EXPECT_FALSE(state.value("blocking", true));
}

}  // namespace
