// The scenes of finished buildings in the running game: a finished Farm offers its wool once, and a
// finished Cloth Factory refines on a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlatHelper.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// Steps the game until start-up has ended: no download screen and no loading label.
bool waitStartUp(ChildDriver& game) {
    // At most 120 rounds of 5 s, ten minutes of game time. A screen with no text yet counts as
    // still starting, and a driver that stops answering ends the wait with false.
    for (int i = 0; i < 120; ++i) {
        const auto texts = drivertest::textsOf(game);
        // rfind with position 0 tests for a prefix, so "Loading 40%" counts as busy, while
        // "Downloading..." must match whole.
        const bool fStarting = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t == "Downloading..." || t.rfind("Loading", 0) == 0 || t.rfind("Getting Time", 0) == 0;
        });
        if (!texts.empty() && !fStarting) return true;
        if (!game.ask("wait 5")) return false;
    }
    return false;
}

// The bounds of the first node of the display tree that fits.
std::optional<std::vector<double>> boundsWhere(const nlohmann::json& node, const std::string& key, const std::string& value) {
    // The node itself is tried before its children, depth first. A node without the key reads as
    // "" and does not match a non-empty value.
    if (node.value(key, "") == value) return node.at("bounds").get<std::vector<double>>();
    if (!node.contains("children")) return std::nullopt;
    for (const auto& child : node.at("children"))
        if (auto found = boundsWhere(child, key, value)) return found;
    return std::nullopt;
}

std::optional<std::vector<double>> boundsNow(ChildDriver& game, const std::string& key, const std::string& value) {
    auto tree = game.ask("tree");
    if (!tree) return std::nullopt;
    // The bounds come back as a copy, so they outlive the tree read here, but they do not follow a
    // node that moves later.
    return boundsWhere(tree->at("tree"), key, value);
}

std::string tapMiddle(const std::vector<double>& bounds) {
    // Bounds are x, y, width, height: {10, 20, 100, 40} gives a tap at 60, 40.
    return "tap " + std::to_string(bounds[0] + bounds[2] / 2) + " " + std::to_string(bounds[1] + bounds[3] / 2);
}

nlohmann::json amount(ChildDriver& game, const std::string& resource) {
    auto answer = game.ask("amount " + resource);
    // Without an answer the object is empty, so callers reading a field with the default -1.0 get
    // -1 instead of an exception.
    return answer ? *answer : nlohmann::json::object();
}

// Places the kind and taps its construction until its finished scene takes over, a minute at most.
void buildByTaps(ChildDriver& game, const std::string& kind, const std::string& sceneFinished) {
    // The caller must have given the building's price beforehand.
    drivertest::ask(game, "build " + kind);
    ASSERT_TRUE(game.ask("wait 3"));
    // Read once and used for each tap below, as the site is expected to stay in place while it is
    // built.
    const auto site = boundsNow(game, "type", "SpriteClickableBuild");
    ASSERT_TRUE(site) << "the construction scene of " << kind;
    const int cMax = ClickHelper::cClickSecondMax(PlatHelper::fMobile());
    for (int second = 0; second < 60; ++second) {
        // Looked for before each round of taps, so a scene already finished gets no further round;
        // a tap on a finished factory would refine.
        if (boundsNow(game, "type", sceneFinished)) return;
        for (int i = 0; i < cMax; ++i) ASSERT_TRUE(game.ask(tapMiddle(*site)));
        ASSERT_TRUE(game.ask("wait 1"));
        drivertest::closeInterruptions(game);
    }
    FAIL() << kind << " was not finished";
}

}  // namespace

TEST(FinishedSceneEndToEnd, AFinishedFarmOffersItsWoolOnceAndAFinishedClothFactoryRefinesOnATap) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));

    drivertest::ask(game, "give Lumber 250");
    // An ASSERT inside the helper only leaves the helper; this wrapper stops the test too, so
    // nothing below runs without the farm.
    ASSERT_NO_FATAL_FAILURE(buildByTaps(game, "Farm", "SpriteBackgroundBuildFinished"));
    // Read before OK is tapped, since the wool pool is expected to be added by then: a capacity of
    // 50 must become 150.
    const double capacityBefore = amount(game, "Wool").value("capacity", -1.0);
    drivertest::ask(game, "until OK 10");
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "tap-text OK");
    drivertest::ask(game, "wait 3");
    EXPECT_NEAR(amount(game, "Wool").value("capacity", -1.0), capacityBefore + 100, 1e-6) << "the farm's wool pool";
    EXPECT_FALSE(drivertest::fShows(game, "OK")) << "the dialog has closed";
    // Time for a second collection to show itself: it would bring the capacity to 200 above the
    // start instead of 100.
    drivertest::ask(game, "wait 3");
    EXPECT_NEAR(amount(game, "Wool").value("capacity", -1.0), capacityBefore + 100, 1e-6) << "collected once";
    EXPECT_TRUE(drivertest::fShows(game, "BUILD ANOTHER")) << "a farm may be built again";

    drivertest::ask(game, "give Wool 100");
    drivertest::ask(game, "give Lumber 100");
    ASSERT_NO_FATAL_FAILURE(buildByTaps(game, "Cloth Factory", "SpriteBackgroundRefinery"));
    drivertest::ask(game, "until OK 10");
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "tap-text OK");
    drivertest::ask(game, "wait 3");

    drivertest::ask(game, "give Coal 20");
    // Both amounts are read after the gifts and right before the tap, so the differences below
    // come from the refining.
    const double clothBefore = amount(game, "Cloth").value("value", -1.0);
    const double woolBefore = amount(game, "Wool").value("value", -1.0);
    ASSERT_GE(woolBefore, 1);
    const auto factory = boundsNow(game, "name", "Cloth Factory");
    ASSERT_TRUE(factory) << "the factory's picture is on the scene";
    drivertest::ask(game, tapMiddle(*factory));
    // Read with no wait in between: the refining must be done by the time the tap is answered.
    const double clothAfter = amount(game, "Cloth").value("value", -1.0);
    EXPECT_GT(clothAfter, clothBefore) << "the tap refined";
    // If cloth goes from 0 to 2, wool must go from 100 to 98.
    EXPECT_NEAR(amount(game, "Wool").value("value", -1.0), woolBefore - (clothAfter - clothBefore), 1e-6)
        << "one wool for each cloth, coal being the fuel";
    EXPECT_TRUE(game.ask("quit"));
}
