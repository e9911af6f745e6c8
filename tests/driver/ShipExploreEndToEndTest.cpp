// A finished Knarr sent to look for a mine through its panel's exploration chooser, followed on the
// game's clock until it comes home with the mine; and one sent after a map's chest, which lies under
// the map until a tap burns the map away.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DriverPlay.h"

namespace {

using drivertest::ask;
using drivertest::ChildDriver;
using drivertest::treeOf;

// Asks the game afresh at each call and hands back a copy, so a ship held in a test goes stale as
// the clock moves. With no answer or no ship it gives an empty object, whose state reads as ""
// through value, so a loop waiting on "exploring" ends instead of throwing.
nlohmann::json firstShip(ChildDriver& game) {
    auto ships = game.ask("ships");
    if (!ships || ships->at("ships").empty()) return nlohmann::json::object();
    return ships->at("ships").front();
}

// A lost answer counts as 0, which cannot pass for the earlier count plus one that the mine test
// expects.
std::size_t cMines(ChildDriver& game) {
    auto mines = game.ask("mines");
    return mines ? mines->at("mines").size() : 0;
}

// Depth first, a node before its children. The result points into the tree passed in, so the
// caller has to keep that tree in a variable for as long as the pointer is used.
const nlohmann::json* firstNodeWhere(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& fWanted) {
    if (fWanted(node)) return &node;
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node.at("children"))
        if (const auto* found = firstNodeWhere(child, fWanted)) return found;
    return nullptr;
}

// Appends in the same depth-first order, a parent before its children; picking a wheel group by
// its index rests on this order.
void collectOfType(const nlohmann::json& node, const std::string& type, std::vector<const nlohmann::json*>& found) {
    if (node.value("type", "") == type) found.push_back(&node);
    if (!node.contains("children")) return;
    for (const auto& child : node.at("children")) collectOfType(child, type, found);
}

std::vector<const nlohmann::json*> nodesOfType(const nlohmann::json& node, const std::string& type) {
    std::vector<const nlohmann::json*> found;
    collectOfType(node, type, found);
    return found;
}

// The trip's length the chooser shows, or -1.
double metersShown(ChildDriver& game) {
    const std::string prefix = "Meters To Travel: ";
    for (const std::string& text : drivertest::textsOf(game)) {
        // Searching backwards from position 0 can match just there, which makes this a test for a
        // leading prefix.
        if (text.rfind(prefix, 0) != 0) continue;
        std::string digits;
        // stod stops at the first comma, so "1,020" would read as 1 if the commas stayed in.
        for (char ch : text.substr(prefix.size()))
            if (ch != ',') digits += ch;
        return std::stod(digits);
    }
    return -1;
}

using ShipExploreEndToEnd = drivertest::SettledGame;

}  // namespace

// The trip's length is read off the chooser after the wheel is turned and then compared with the
// ship's own total, so the test does not depend on how far one step of the wheel goes.
TEST_F(ShipExploreEndToEnd, AKnarrSentForAMineComesBackWithOne) {
    ask(game, "ship Knarr");
    ask(game, "ship-scene 1");
    ASSERT_TRUE(game.ask("wait 3"));
    if (drivertest::fShows(game, "OK")) ask(game, "tap-text OK");
    ASSERT_TRUE(drivertest::fHasNode(treeOf(game), "SpriteJobInfoBuildFinished")) << "the ship's panel is shown";
    ask(game, "tap-text EXPLORE");
    ASSERT_TRUE(game.ask("wait 1"));
    // The dialog, the wheels and the button found below all point into this snapshot. It does not
    // follow the screen, so the tree is fetched again once the tap has changed the time.
    const nlohmann::json tree = treeOf(game);
    const auto* dlg = drivertest::findNode(tree, "DlgExplore");
    ASSERT_TRUE(dlg) << "the exploration chooser is open";
    EXPECT_TRUE(drivertest::fShows(game, "Meters To Travel: 420")) << "seven minutes at 1 m/s";

    // One step up on the minutes' first wheel; the metres shown follow the time chosen.
    const std::vector<const nlohmann::json*> flippers = nodesOfType(*dlg, "SpriteNumberFlipper");
    ASSERT_EQ(flippers.size(), 3u) << "days, hours and minutes";
    // The first button met inside the third wheel group, the minutes; the longer trip checked
    // below confirms that it steps upwards.
    const auto* up = firstNodeWhere(*flippers[2], [](const nlohmann::json& node) {
        return node.value("type", "").find("Button") != std::string::npos;
    });
    ASSERT_TRUE(up);
    ask(game, drivertest::tapOn(*up));
    ASSERT_TRUE(game.ask("wait 0.5"));
    const double meters = metersShown(game);
    EXPECT_GT(meters, 420) << "a longer trip was chosen";

    const nlohmann::json chosen = treeOf(game);
    const auto* dlgChosen = drivertest::findNode(chosen, "DlgExplore");
    ASSERT_TRUE(dlgChosen);
    // Searched from the dialog down, because the ship's panel carries the same word on the button
    // tapped earlier.
    const auto* explore = firstNodeWhere(*dlgChosen, [](const nlohmann::json& node) { return node.value("text", "") == "EXPLORE"; });
    ASSERT_TRUE(explore);
    // Counted before the ship leaves, since the mine is added on arrival without a further tap.
    const std::size_t cMinesBefore = cMines(game);
    ask(game, drivertest::tapOn(*explore));
    ASSERT_TRUE(game.ask("wait 2"));
    nlohmann::json ship = firstShip(game);
    ASSERT_EQ(ship.value("state", ""), "exploring") << ship.dump();
    EXPECT_DOUBLE_EQ(ship.value("total", 0.0), meters);
    // The caption's dots vary from one to three, so whichever is on at this moment will do.
    EXPECT_TRUE(drivertest::fShows(game, "Searching for Mines...") || drivertest::fShows(game, "Searching for Mines..") ||
                drivertest::fShows(game, "Searching for Mines."));

    // Shown as it arrives, the find is handed out at once and the ship rests again.
    for (int i = 0; i < 30 && ship.value("state", "") == "exploring"; ++i) {
        // Thirty rounds of 60 seconds cover 1,800 m at 1 m/s, which bounds the trip the wheel may
        // choose; the unchanged 420 m would take seven rounds.
        ASSERT_TRUE(game.ask("wait 60"));
        ship = firstShip(game);
    }
    EXPECT_EQ(ship.value("state", ""), "resting") << meters << " m at 1 m/s";
    ASSERT_TRUE(drivertest::fHasNode(treeOf(game), "SpriteJobInfoTripFinished")) << "the arrival shows without a tap";
    EXPECT_TRUE(drivertest::fShows(game, "You've discovered a new Mine!"));
    EXPECT_EQ(cMines(game), cMinesBefore + 1) << "the mine is the player's";

    // The card stands over the found mine, shown to be looked at, not over the ship, once the
    // ship's scene has faded away.
    ASSERT_TRUE(game.ask("wait 3"));
    const nlohmann::json arrived = treeOf(game);
    const auto* scene = drivertest::findNode(arrived, "SpriteBackgroundMine");
    ASSERT_TRUE(scene) << "the found mine's scene";
    EXPECT_FALSE(drivertest::fHasNode(arrived, "SpriteBackgroundBuildFinished"));
    // Looked for under the mine's scene, so that a picture of the same type elsewhere on the
    // screen is not tapped by mistake.
    const auto* picture = drivertest::findNode(*scene, "SpriteClickable");
    ASSERT_TRUE(picture);
    // The new mine is taken to be the last in the list. Its value is read just before the tap, so
    // that an unchanged value afterwards shows the tap had no effect.
    const double left = game.ask("mines")->at("mines").back().value("left", 0.0);
    ask(game, drivertest::tapOn(*picture));
    ask(game, "wait 0.5");
    EXPECT_EQ(game.ask("mines")->at("mines").back().value("left", 0.0), left) << "the found mine takes no taps yet";

    ask(game, "tap-text OKAY");
    ASSERT_TRUE(game.ask("wait 3"));
    const nlohmann::json back = treeOf(game);
    EXPECT_TRUE(drivertest::fHasNode(back, "SpriteBackgroundBuildFinished")) << "back to the resting ship";
    EXPECT_TRUE(drivertest::fHasNode(back, "SpriteJobInfoBuildFinished"));
    EXPECT_FALSE(drivertest::fHasNode(back, "SpriteBackgroundMine"));
    EXPECT_TRUE(game.ask("quit"));
}

// The trip is started by command instead of through the chooser. A chest, unlike a mine, keeps the
// ship in "arrived" until the map is tapped.
TEST_F(ShipExploreEndToEnd, AKnarrSentWithAMapBringsAChestThatATapOnTheMapGrantsOnce) {
    ask(game, "ship Knarr");
    ask(game, "find map 100");
    ask(game, "explore 1 Treasure");
    nlohmann::json ship = firstShip(game);
    for (int i = 0; i < 30 && ship.value("state", "") == "exploring"; ++i) {
        // At most 30 rounds of 30 seconds, 900 seconds in all.
        ASSERT_TRUE(game.ask("wait 30"));
        ship = firstShip(game);
    }
    // The loop also ends when its rounds run out or an answer is lost, so the state is checked
    // before going on.
    ASSERT_EQ(ship.value("state", ""), "arrived") << "the find waits under the map: " << ship.dump();
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgTreasureFound"));
    EXPECT_TRUE(drivertest::fShows(game, "Your Map has led you to a Treasure!  What did you get?"));
    // What comes back is itself the command that taps the node, so it can be sent again without
    // another search.
    const auto map = drivertest::waitForNode(game, "Button", "treasureMap");
    ASSERT_TRUE(map) << "the map comes with its picture";
    EXPECT_TRUE(game.ask("chests")->at("chests").empty()) << "nothing before the tap";

    ask(game, *map);
    ask(game, "wait 0.5");
    // The same spot again half a second later; a count of exactly one chest then proves both that
    // the first tap granted it and that this one added none.
    ask(game, *map);
    EXPECT_EQ(game.ask("chests")->at("chests").size(), 1u) << "the tap grants one chest, the second nothing";
    EXPECT_EQ(firstShip(game).value("state", ""), "resting") << "and ends the trip";
    // The first chest of the game explains chests over the find.
    const auto explanation = drivertest::waitForNode(game, "DlgOkay", "DlgTreasureTutorial");
    ASSERT_TRUE(explanation);
    ask(game, "tap-text OKAY");
    // Waited for after the explanation is closed, as that dialog stands over the find.
    const auto okay = drivertest::waitForNode(game, "Button", "treasureOkay");
    ASSERT_TRUE(okay) << "the map burns away to the chest, its name and Okay";
    EXPECT_FALSE(drivertest::fHasNode(treeOf(game), "Button", "treasureMap"));
    EXPECT_TRUE(drivertest::fHasNode(treeOf(game), "TextField", "treasureCaption")) << "the chest's name";
    ASSERT_TRUE(game.ask("wait 1.5")) << "Okay fades in";
    // Searched for again after the fade, so the tap goes to where the button stands now.
    ask(game, *drivertest::waitForNode(game, "Button", "treasureOkay"));
    ASSERT_TRUE(game.ask("wait 3"));
    EXPECT_TRUE(drivertest::fHasNode(treeOf(game), "SpriteJobInfoBuildFinished")) << "back to the resting ship";
    EXPECT_TRUE(game.ask("quit"));
}
