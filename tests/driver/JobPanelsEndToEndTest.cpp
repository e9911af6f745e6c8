// The job panels in the running game: the harvest panel counts what taps bring in, and a finished
// refinery's panel switches the fuel every refinery burns.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

void waitForGame(ChildDriver& game) {
    waitForHomePanel(game);
    waitForDownloads(game);
}

double amountOf(ChildDriver& game, const std::string& resource) {
    auto answer = game.ask("amount " + resource);
    return answer ? answer->value("value", -1.0) : -1.0;
}

// The centre of the first object of the type in the display tree, as a tap command.
std::optional<std::string> tapOn(const nlohmann::json& node, const std::string& type) {
    if (node.value("type", "") == type && node.contains("bounds")) {
        const auto& b = node.at("bounds");
        return "tap " + std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
               std::to_string(b[1].get<double>() + b[3].get<double>() / 2);
    }
    if (node.contains("children"))
        for (const auto& child : node.at("children"))
            if (auto found = tapOn(child, type)) return found;
    return std::nullopt;
}

}  // namespace

TEST(JobPanelsEndToEnd, TheHarvestPanelShowsTheAmountThatTapsBroughtIn) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForGame(game);
    ask(game, "job Lumber");
    ask(game, "wait 3");
    EXPECT_TRUE(fShows(game, "Max Supply: 300"));
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto tapTree = tapOn(tree->at("tree"), "SpriteClickable");
    ASSERT_TRUE(tapTree) << "the tree is on the scene";
    for (int i = 0; i < 3; ++i) ask(game, *tapTree);
    ask(game, "wait 1");
    const double lumber = amountOf(game, "Lumber");
    ASSERT_GT(lumber, 0);
    EXPECT_TRUE(fShows(game, std::to_string(static_cast<long>(lumber)))) << "the panel's amount";
}

TEST(JobPanelsEndToEnd, AFinishedRefinerysPanelSwitchesItsFuelOnceOilIsKnown) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForGame(game);
    // The construction scene first, then its finished scene once that one is in.
    const auto buildFinished = [&game] {
        ask(game, "place Cloth Factory");
        ask(game, "wait 3");
        ask(game, "finish");
        ask(game, "wait 3");
    };
    buildFinished();
    ASSERT_TRUE(fShows(game, "Cloth")) << "the refinery's product";
    EXPECT_FALSE(fShows(game, "USE OIL")) << "no Oil found yet";

    ask(game, "give Oil 5");
    buildFinished();
    ASSERT_TRUE(fShows(game, "USE OIL"));
    ask(game, "tap-text USE OIL");
    ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "USE COAL")) << "the panel was built again for Oil";
    EXPECT_FALSE(fShows(game, "USE OIL"));
}

// Workers on Lumber go home once its supply is full; the player watching the Lumber scene is told
// so at the bottom, as anywhere else, and the scene's worker count drops to none.
TEST(JobPanelsEndToEnd, LumberWorkersSentHomeByAFullSupplyAreToldOnTheLumberScene) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForGame(game);
    ask(game, "give Coin 1000000");
    ask(game, "give Population 20");
    ask(game, "job Lumber");
    ask(game, "wait 3");
    auto hired = game.ask("hire Lumber 2");
    ASSERT_TRUE(hired);
    ASSERT_EQ(hired->value("workers", 0), 2) << hired->dump();
    ask(game, "give Lumber " + std::to_string(300 - amountOf(game, "Lumber") - 1));
    bool fTold = false;
    for (int i = 0; i < 40 && !fTold; ++i) {
        ask(game, "wait 0.5");
        const auto notices = game.ask("notices");
        ASSERT_TRUE(notices);
        for (const auto& notice : notices->at("notices")) fTold = fTold || notice.get<std::string>().find(" removed") != std::string::npos;
    }
    EXPECT_TRUE(fTold) << "the worker notice shows over the Lumber scene";
    EXPECT_NEAR(amountOf(game, "Lumber"), 300, 1e-6) << "the workers filled the supply";
    const auto workers = game.ask("hire Lumber 1");
    ASSERT_TRUE(workers);
    EXPECT_EQ(workers->value("hired", 1), 0) << "a full supply takes no new worker";
}
