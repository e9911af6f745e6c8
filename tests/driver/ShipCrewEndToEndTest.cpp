// Sailors on a ship, put aboard by the arrows of its screen while it is under way: a resting ship
// takes none, an exploring Knarr takes one, who adds his work to the ship's speed and draws his
// wage each second, and goes home with his population when the trip ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"

namespace {

using namespace drivertest;

const std::string kFull = "This Ship has all the Sailors it can take!";

nlohmann::json firstShip(ChildDriver& game) {
    auto ships = game.ask("ships");
    if (!ships || ships->at("ships").empty()) return nlohmann::json::object();
    return ships->at("ships").front();
}

std::string textNamed(ChildDriver& game, const std::string& name) {
    const nlohmann::json tree = treeOf(game);
    const auto* node = shownOfType(tree, "TextField", name);
    return node ? node->value("text", "") : std::string("<none>");
}

bool fNoticed(ChildDriver& game, const std::string& text) {
    const auto notices = game.ask("notices");
    if (!notices) return false;
    for (const auto& notice : notices->at("notices"))
        if (notice.get<std::string>() == text) return true;
    return false;
}

// The metres the ship covers over ten seconds of the game's clock.
double metersInTenSeconds(ChildDriver& game) {
    const double before = firstShip(game).value("meters", 0.0);
    ask(game, "wait 10");
    return firstShip(game).value("meters", 0.0) - before;
}

// A Knarr at rest on its screen, with coin and room for a few workers.
void showRestingKnarr(ChildDriver& game) {
    ask(game, "give Coin 100000");
    ask(game, "give Population 5");
    ask(game, "ship Knarr");
    ask(game, "ship-scene 1");
    ASSERT_TRUE(waitForNode(game, "SpriteJobInfoBuildFinished")) << "the ship's panel";
    if (fShows(game, "OK")) ask(game, "tap-text OK");
    ask(game, "wait 1");
}

// The panel's Explore, the chooser's Mine and its Explore: the seven minutes it offers first.
void exploreForAMine(ChildDriver& game) {
    ASSERT_TRUE(tapTextIn(game, "SpriteJobInfoBuildFinished", "EXPLORE"));
    ASSERT_TRUE(waitForNode(game, "DlgExplore")) << "the exploration chooser";
    ask(game, "tap-node CheckBox Mine");
    ask(game, "wait 0.5");
    EXPECT_TRUE(fShows(game, "Meters To Travel: 420"));
    EXPECT_TRUE(fShows(game, "Time with Full Workers (02:20)")) << "420 m at the Knarr's 1 m/s and a sailor's 2";
    ASSERT_TRUE(tapTextIn(game, "DlgExplore", "EXPLORE"));
    ask(game, "wait 2");
    ASSERT_EQ(firstShip(game).value("state", ""), "exploring");
}

using ShipCrewEndToEnd = SettledGame;

}  // namespace

TEST_F(ShipCrewEndToEnd, ASailorPutAboardByTheArrowsSpeedsTheTripAndGoesHomeAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(showRestingKnarr(game));
    EXPECT_FALSE(shownOfType(treeOf(game), "ButtonTouchExtendable", "worker_add")) << "a resting ship takes no sailors";

    ASSERT_NO_FATAL_FAILURE(exploreForAMine(game));
    const auto add = waitForNode(game, "ButtonTouchExtendable", "worker_add");
    ASSERT_TRUE(add) << "the travelling ship's arrows";
    const auto remove = waitForNode(game, "ButtonTouchExtendable", "worker_remove");
    ASSERT_TRUE(remove);
    EXPECT_TRUE(fShows(game, "0 / 1")) << "the crew box: none of the Knarr's one";
    EXPECT_NEAR(metersInTenSeconds(game), 10, 1e-6) << "the Knarr alone";

    ask(game, *add);
    ask(game, "wait 1");
    EXPECT_EQ(textNamed(game, "worker_count"), "1");
    EXPECT_TRUE(fShows(game, "1 / 1"));
    EXPECT_EQ(textNamed(game, "population_used"), "1");
    ask(game, *add);
    EXPECT_TRUE(fNoticed(game, kFull)) << "the Knarr's crew is one";
    ask(game, "wait 1");
    EXPECT_EQ(textNamed(game, "worker_count"), "1");

    const double coin = amountOf(game, "Coin");
    EXPECT_NEAR(metersInTenSeconds(game), 10 + 2 * 10, 1e-6) << "the sailor's 2 m a second on top";
    EXPECT_NEAR(coin - amountOf(game, "Coin"), 10, 1e-6) << "a coin a second";

    ask(game, *remove);
    ask(game, "wait 1");
    EXPECT_EQ(textNamed(game, "worker_count"), "0");
    EXPECT_TRUE(fShows(game, "0 / 1"));
    EXPECT_EQ(textNamed(game, "population_used"), "0");
    EXPECT_NEAR(metersInTenSeconds(game), 10, 1e-6) << "the Knarr alone again";

    // Aboard again until the mine is found: the sailor leaves with the trip's end.
    ask(game, *add);
    ask(game, "wait 1");
    EXPECT_EQ(textNamed(game, "population_used"), "1");
    for (int i = 0; i < 30 && firstShip(game).value("state", "") == "exploring"; ++i) ask(game, "wait 10");
    EXPECT_NE(firstShip(game).value("state", ""), "exploring") << "420 m at 3 m/s end within five minutes";
    ASSERT_TRUE(waitForText(game, "You've discovered a new Mine!"));
    EXPECT_EQ(textNamed(game, "population_used"), "0") << "the sailor's population is free again";
    EXPECT_FALSE(shownOfType(treeOf(game), "ButtonTouchExtendable", "worker_add")) << "an ended trip takes no sailors";
    EXPECT_TRUE(game.ask("quit"));
}
