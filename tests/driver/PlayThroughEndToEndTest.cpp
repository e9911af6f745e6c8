// A new city played from the first screen the way a player plays it, by taps on the screens the
// game shows, against the local server on the virtual clock; the driver's model verbs only read
// what the screens should have done, or stand in for what a new city cannot earn yet.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "ShipVoyage.h"
#include "helpers/ClickHelper.h"

namespace {

using namespace drivertest;

// The taps of one second: as many as the click rules count.
const int kTapsPerSecond = ClickHelper::cClickSecondMax(true);

std::string textIn(const nlohmann::json& root, const std::string& type, const std::string& name) {
    const auto* node = shownOfType(root, type, name);
    return node ? node->value("text", "") : std::string("<none>");
}

// The finished buildings of a kind in a save.
int cFinished(const nlohmann::json& save, const std::string& kind) {
    int count = 0;
    for (const auto& [index, record] : save.at("Player").at("buildings").items())
        count += record.value("kbuildable", "") == kind && record.value("fPhaseFinished", false) ? 1 : 0;
    return count;
}

// Each building's kind, level and state. What a finished level cost is not kept past a load.
std::vector<std::string> buildingsOf(const nlohmann::json& save) {
    std::vector<std::string> buildings;
    for (const auto& [index, record] : save.at("Player").at("buildings").items())
        buildings.push_back(record.value("kbuildable", "") + "@" + std::to_string(record.value("ibuildPhase", -1)) +
                            (record.value("fPhaseFinished", false) ? " finished" : " building") +
                            (record.value("fAttrbCollected", false) ? " collected" : ""));
    return buildings;
}

double heldStones(const nlohmann::json& save, const std::string& kind) {
    for (const auto& record : save.at("Player").at("stone"))
        if (record.value("name", "") == kind) return record.value("value", 0.0);
    return 0;
}

class PlayThroughEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(setup.server.error(), "");
        ASSERT_NO_FATAL_FAILURE(start());
    }

    void start() {
        // A phone's game catches up a day in the background when it comes back.
        game = std::make_unique<ChildDriver>(onPhone(argsAtScale2(setup)));
        ASSERT_TRUE(game->started());
        // The first start downloads its pictures behind their own cover.
        waitForDownloads(*game);
        ASSERT_TRUE(waitSettled(*game));
    }

    // The stored save, once an autosave has written it.
    nlohmann::json stored() {
        for (int second = 0; second < 60; ++second) {
            auto save = game->ask("save");
            if (save && save->at("save").is_object()) return save->at("save");
            if (!game->ask("wait 1")) break;
        }
        ADD_FAILURE() << "no save was written";
        return nlohmann::json::object({{"Player", {{"buildings", nlohmann::json::object()}, {"stone", nlohmann::json::array()}}}});
    }

    void tapNode(const std::string& type, const std::string& name = "") {
        const auto tap = waitForNode(*game, type, name);
        ASSERT_TRUE(tap) << type << " " << name << " among " << nlohmann::json(textsOf(*game)).dump();
        ask(*game, *tap);
    }

    // Taps one place a second's worth at a time until fDone holds, two minutes at most.
    void tapUntil(const std::string& tap, const std::function<bool()>& fDone) {
        for (int second = 0; second < 120 && !fDone(); ++second) {
            for (int i = 0; i < kTapsPerSecond; ++i) ASSERT_TRUE(game->ask(tap));
            ASSERT_TRUE(game->ask("wait 1"));
            closeInterruptions(*game);
        }
        ASSERT_TRUE(fDone());
    }

    // The resources button drops the resources menu, whose row of the resource leads to its job.
    void openJob(const std::string& resource) {
        ask(*game, "wait 1.5");
        ASSERT_NO_FATAL_FAILURE(tapNode("ButtonTouchExtendable", "resources"));
        ask(*game, "wait 1");
        const nlohmann::json tree = treeOf(*game);
        const auto* row = shownNode(tree, [&](const nlohmann::json& node) {
            return node.value("type", "") == "ItemRendererResource" && shownWithText(node, resource);
        });
        ASSERT_TRUE(row) << "the resources menu lists " << resource;
        const auto* harvest = shownOfType(*row, "ButtonTouchExtendable", "resourceHarvest");
        ASSERT_TRUE(harvest) << resource << " has its way to the job";
        ask(*game, tapOn(*harvest));
        tapScene = waitForNode(*game, "SpriteClickable");
        ASSERT_TRUE(tapScene) << "the " << resource << " scene is on";
        ASSERT_TRUE(shownOfType(treeOf(*game), "SpriteJobInfoHarvest")) << "with its panel";
    }

    // The bottom bar's button, a second and a half after any other, as a quicker tap is ignored.
    void tapBottom(const std::string& option) {
        ask(*game, "wait 1.5");
        ASSERT_NO_FATAL_FAILURE(tapNode("ButtonBottom", option));
        ask(*game, "wait 1");
    }

    // The build menu's Basic list, its kind's page, and that page's Build.
    void placeFromBuildMenu(const std::string& kind, const std::string& page, const std::string& photo = "") {
        ASSERT_NO_FATAL_FAILURE(tapBottom("Build"));
        ASSERT_TRUE(shownOfType(treeOf(*game), "ListKbuildableCat")) << "the build menu lists the kinds";
        if (!photo.empty()) photograph(*game, photo);
        bool fTapped = false;
        for (int i = 0; i < 10 && !fTapped; ++i) {
            auto tapped = game->ask("tap-text " + kind);
            fTapped = tapped && tapped->value("found", false);
            ask(*game, "wait 0.5");
        }
        ASSERT_TRUE(fTapped) << "the " << kind << " row among " << nlohmann::json(textsOf(*game)).dump();
        ASSERT_TRUE(waitForNode(*game, "SpriteBuildingData", page)) << "the kind's page at its first level";
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "build"));
        tapScene = waitForNode(*game, "SpriteClickableBuild");
        ASSERT_TRUE(tapScene) << "the construction scene took over";
        ASSERT_FALSE(shownOfType(treeOf(*game), "SpriteMenuBuilding")) << "the menu closed";
    }

    GameSetup setup{"false"};
    std::unique_ptr<ChildDriver> game;
    std::optional<std::string> tapScene;
};

}  // namespace

TEST_F(PlayThroughEndToEnd, ANewCityIsPlayedFromTheFirstScreenAndComesBackWholeAfterADayAwayAndARestart) {
    ChildDriver& g = *game;
    const auto amount = [this](const std::string& resource) { return amountOf(*game, resource); };
    const auto capacity = [this](const std::string& resource) {
        auto answer = game->ask("amount " + resource);
        return answer ? answer->value("capacity", -1.0) : -1.0;
    };

    // The home screen: the logo's panel for a guest under the HUD, and nothing earned yet but the
    // few coins the herding game on the download screen may have paid.
    ask(g, "wait 2");
    for (const char* text : {"REGISTER", "LOAD GAME", "CREDITS", "GAME LINKS"}) EXPECT_TRUE(fShows(g, text)) << text;
    ASSERT_TRUE(shownOfType(treeOf(g), "SpriteBackgroundLogo"));
    EXPECT_EQ(textIn(treeOf(g), "TextField", "coins"), std::to_string(static_cast<long long>(amount("Coin"))));
    EXPECT_LE(amount("Coin"), 500) << "herding pays at most 500 coins a run";
    EXPECT_DOUBLE_EQ(amount("Lumber"), 0);
    photograph(g, "play_home_scale2.png");

    // Lumber by taps on the tree, up to the supply's cap.
    ASSERT_NO_FATAL_FAILURE(openJob("Lumber"));
    EXPECT_TRUE(fShows(g, "Max Supply: 300"));
    ask(g, *tapScene);
    const double gainPerTap = amount("Lumber");
    ASSERT_GT(gainPerTap, 0);
    ASSERT_NO_FATAL_FAILURE(tapUntil(*tapScene, [&] { return amount("Lumber") >= 300; }));
    EXPECT_DOUBLE_EQ(amount("Lumber"), 300) << "no more than the supply holds";
    EXPECT_TRUE(fShows(g, "300")) << "the panel counts it";
    photograph(g, "play_harvest_scale2.png");

    // The first Farm through the build menu, built by taps on its site.
    ASSERT_NO_FATAL_FAILURE(placeFromBuildMenu("Farm", "Farm@0", "play_build_menu_scale2.png"));
    EXPECT_TRUE(fShows(g, "0 / 150")) << "nothing of its Lumber paid yet";
    photograph(g, "play_construction_scale2.png");
    ASSERT_NO_FATAL_FAILURE(tapUntil(*tapScene, [&] { return shownOfType(treeOf(g), "SpriteBackgroundBuildFinished") != nullptr; }));
    EXPECT_DOUBLE_EQ(amount("Lumber"), 150) << "the Farm took its 150 Lumber and no more";

    // Collecting the finished Farm gives the sheep their pool.
    ASSERT_TRUE(fShows(g, "What you Got:"));
    EXPECT_DOUBLE_EQ(capacity("Wool"), 0) << "nothing is given before OK";
    ask(g, "tap-text OK");
    ask(g, "wait 3");
    EXPECT_DOUBLE_EQ(capacity("Wool"), 100);
    EXPECT_TRUE(fShows(g, "BUILD ANOTHER")) << "the finished Farm's scene";

    // Wool by taps on the sheep, until the pool is shorn.
    ASSERT_NO_FATAL_FAILURE(openJob("Wool"));
    EXPECT_TRUE(fShows(g, "Sheep are Fully Grown!"));
    ASSERT_NO_FATAL_FAILURE(tapUntil(*tapScene, [&] { return amount("Wool") >= 100; }));
    EXPECT_DOUBLE_EQ(amount("Wool"), 100);

    // The first level's reward, a Rare Power stone, chosen in its dialog.
    auto level = g.ask("levelup");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->value("level", -1.0), 1) << level->dump();
    ask(g, "until \"Choose your Level 1 Reward:\" 2");
    ask(g, "tap-choice \"Rare Power\"");
    ask(g, "tap-text CHOOSE");
    ask(g, "until \"What you Got:\" 2");
    ask(g, "wait 1");
    ask(g, "tap-text OK");
    ask(g, "wait 6");
    EXPECT_DOUBLE_EQ(heldStones(stored(), "Rare Power"), 1) << "the reward was paid";

    // Used from the stones menu, the stone multiplies what a tap brings.
    ASSERT_NO_FATAL_FAILURE(openJob("Lumber"));
    ask(g, "wait 1.5");
    ASSERT_NO_FATAL_FAILURE(tapNode("ButtonTouchExtendable", "stones"));
    ask(g, "until \"Rare Power Stone\" 2");
    ask(g, "tap-text USE");
    ask(g, "until 5x 10");
    const double lumberStone = amount("Lumber");
    ask(g, *tapScene);
    EXPECT_DOUBLE_EQ(amount("Lumber") - lumberStone, 5 * gainPerTap) << "a Rare Power stone gives five times";
    ASSERT_NO_FATAL_FAILURE(tapUntil(*tapScene, [&] { return amount("Lumber") >= 300; }));
    ask(g, "wait 6");
    EXPECT_DOUBLE_EQ(heldStones(stored(), "Rare Power"), 0) << "the stone was spent";

    // The first Knarr from the ships menu. A new city makes no Cloth before its Cloth Factory, so
    // the Knarr's is given.
    ask(g, "give Cloth 50");
    ASSERT_NO_FATAL_FAILURE(tapBottom("Ships"));
    ask(g, "wait 1");
    ASSERT_NO_FATAL_FAILURE(tapNode("SpriteShipMenuSmall", "slot Knarr 0"));
    ask(g, "wait 1");
    ASSERT_NO_FATAL_FAILURE(tapNode("Button", "build"));
    ASSERT_NO_FATAL_FAILURE(tapShipBuilt(g));
    EXPECT_DOUBLE_EQ(amount("Lumber"), 200) << "the Knarr took its 100 Lumber";
    EXPECT_DOUBLE_EQ(amount("Cloth"), 0);

    // It sails all the Lumber to the starting city and sells it there.
    ASSERT_NO_FATAL_FAILURE(loadLumberAndSail(g));
    ask(g, "wait 5");
    photograph(g, "play_ship_scale2.png");
    bool fArrived = false;
    for (int i = 0; i < 12 && !fArrived; ++i) {
        ask(g, "wait 60");
        fArrived = firstShip(g).value("state", "") == "arrived";
    }
    ASSERT_TRUE(fArrived) << "500 m at 1 m/s";
    ask(g, "wait 2");
    ASSERT_TRUE(shownOfType(treeOf(g), "SpriteJobInfoTripFinished")) << "the arrival shows without a tap";
    EXPECT_NEAR(collectSale(g), 1800, 1e-6) << "200 Lumber at 9";

    // Workers on the Lumber job, placed with the arrows, paid from the sale's coin. A new city
    // has no room for them before its first Keep, so the room is given.
    ask(g, "give Population 5");
    ASSERT_NO_FATAL_FAILURE(openJob("Lumber"));
    const auto tapAdd = waitForNode(g, "ButtonTouchExtendable", "worker_add");
    ASSERT_TRUE(tapAdd) << "the chooser shows once there is room";
    for (int i = 0; i < 2; ++i) {
        ask(g, *tapAdd);
        ask(g, "wait 1.5");
    }
    EXPECT_EQ(textIn(treeOf(g), "TextField", "worker_count"), "2");
    const double coinHired = amount("Coin");
    ask(g, "wait 3");
    EXPECT_NEAR(coinHired - amount("Coin"), 2 * 3, 1e-6) << "two workers, a coin a second each";
    ASSERT_NO_FATAL_FAILURE(tapBottom("Workers"));
    EXPECT_TRUE(fShows(g, "Lumber")) << "the workers menu lists the job";
    photograph(g, "play_workers_menu_scale2.png");
    ASSERT_NO_FATAL_FAILURE(tapNode("Button", "close"));

    // A Lumber Yard, with a builder put on it by its scene's arrows, then a day away.
    ASSERT_NO_FATAL_FAILURE(placeFromBuildMenu("Lumber Yard", "Lumber Yard@0"));
    const auto tapBuilder = waitForNode(g, "ButtonTouchExtendable", "worker_add");
    ASSERT_TRUE(tapBuilder) << "the construction scene takes workers";
    ask(g, *tapBuilder);
    EXPECT_EQ(textIn(treeOf(g), "TextField", "worker_count"), "1");
    ask(g, "wait 6");
    ASSERT_EQ(cFinished(stored(), "Lumber Yard"), 0) << "the Lumber Yard is still being built";
    const double lumberBefore = amount("Lumber");
    const double coinBefore = amount("Coin");
    ask(g, "deactivate");
    ASSERT_TRUE(setup.server.setClock(static_cast<long long>(std::time(nullptr)) + 24 * 3600));
    ask(g, "activate");
    ASSERT_TRUE(waitSettled(g));
    ask(g, "wait 6");
    EXPECT_EQ(cFinished(stored(), "Lumber Yard"), 1) << "the builder finished it while the game was away";
    EXPECT_GT(amount("Lumber"), lumberBefore) << "the workers harvested while away";
    EXPECT_LT(amount("Coin"), coinBefore - 100) << "and were paid for the time away";
    EXPECT_GE(amount("Coin"), 0) << "as long as the coin lasted";
    // The work done away may have brought a level, whose reward is left for the Updates inbox.
    const nlohmann::json back = treeOf(g);
    if (const auto* chooser = shownOfType(back, "DlgLevelBonus")) {
        const auto* close = shownOfType(*chooser, "Button", "close");
        ASSERT_TRUE(close);
        ask(g, tapOn(*close));
        ask(g, "wait 1");
    }
    // Under it the welcome-back summary tells of the day; its Okay lets the game go on.
    if (auto okay = waitForNode(g, "Button", "returnOkay")) ask(g, *okay);
    ask(g, "wait 1");
    // The Lumber Yard finished away is collected as one finished in play.
    ASSERT_TRUE(fShows(g, "What you Got:")) << nlohmann::json(textsOf(g)).dump();
    ask(g, "wait 1");
    ask(g, "tap-text OK");
    ask(g, "wait 6");
    EXPECT_FALSE(fShows(g, "What you Got:")) << nlohmann::json(textsOf(g)).dump();
    // Paid once the collect effect has played, and saved by the next autosave.
    const auto maxSupply = [this] { return stored().at("Lumber").value("valueMaxSupply", 0.0); };
    for (int second = 0; second < 30 && maxSupply() != 800; ++second) ask(*game, "wait 1");
    EXPECT_DOUBLE_EQ(maxSupply(), 800) << "its 500 on top of the first 300";

    // Saved, quit and started again, the city is the same.
    ask(g, "wait 6");
    const nlohmann::json last = stored();
    ask(g, "quit");
    ASSERT_EQ(g.waitExit(), 0);
    ASSERT_NO_FATAL_FAILURE(start());
    ChildDriver& again = *game;
    EXPECT_FALSE(fShows(again, "Load Error"));
    EXPECT_TRUE(fShows(again, "LOAD GAME")) << "the home screen: " << nlohmann::json(textsOf(again)).dump();
    const nlohmann::json reloaded = stored();
    EXPECT_EQ(buildingsOf(reloaded), buildingsOf(last));
    EXPECT_EQ(reloaded.at("Player").at("ships").size(), 1u);
    EXPECT_EQ(reloaded.at("Experience"), last.at("Experience"));
    EXPECT_DOUBLE_EQ(capacity("Wool"), 100) << "the Farm's sheep";
    EXPECT_DOUBLE_EQ(reloaded.at("Lumber").value("valueMaxSupply", 0.0), 800);
    EXPECT_DOUBLE_EQ(amountOf(again, "Cloth"), 0);
    EXPECT_EQ(firstShip(again).value("state", ""), "resting");
    ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

namespace {

int cShown(const nlohmann::json& node, const std::string& type) {
    if (!node.value("visible", true)) return 0;
    int count = node.value("type", "") == type ? 1 : 0;
    if (node.contains("children"))
        for (const auto& child : node.at("children")) count += cShown(child, type);
    return count;
}

}  // namespace

// Levels reached while the first level's chooser waits, as workers bring them to an idle player,
// leave their rewards in the inbox: one chooser stays up, not one more for every level.
TEST(LevelChooserEndToEnd, LevelsReachedWhileTheChooserIsUpOpenNoSecondOne) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForDownloads(game);
    ASSERT_TRUE(waitSettled(game));
    for (int level = 1; level <= 3; ++level) {
        auto reached = game.ask("levelup");
        ASSERT_TRUE(reached);
        ASSERT_EQ(reached->value("level", -1.0), level) << reached->dump();
        ask(game, "wait 1");
        EXPECT_EQ(cShown(treeOf(game), "DlgLevelBonus"), 1) << "level " << level;
    }
    EXPECT_TRUE(fShows(game, "Choose your Level 1 Reward:")) << "the oldest reward first";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
