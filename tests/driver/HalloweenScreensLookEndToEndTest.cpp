// The Halloween screens as a player sees them in the Gravenwick edition, at every size of the screen
// catalogue: the home stands on the fights' night background, not the city's meadow; that picture,
// lifted over the stage, leaves no strip of the stage showing above the HUD's bottom bar; and the
// fight's armor badge stands on the bar, not under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

struct Box {
    double x, y, width, height;
    double bottom() const { return y + height; }
};

Box boxOf(const nlohmann::json& node) {
    const auto& b = node.at("bounds");
    return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

// The background picture of the scene shown, the first picture of the scene's first container.
std::optional<Box> backgroundOf(const nlohmann::json& tree, const std::string& scene) {
    const auto* shown = drivertest::shownOfType(tree, scene);
    if (!shown || shown->at("children").empty()) return std::nullopt;
    const auto& container = shown->at("children").at(0);
    if (container.at("children").empty()) return std::nullopt;
    return boxOf(container.at("children").at(0));
}

// Taps as a player does until what the tap opens shows, closing the mascot's lines on the way.
bool tapUntil(ChildDriver& game, const std::string& tap, const std::function<bool(const nlohmann::json&)>& fOpened) {
    for (int i = 0; i < 120; ++i) {
        if (fOpened(drivertest::treeOf(game))) return true;
        if (drivertest::fShows(game, "OKAY")) drivertest::ask(game, "tap-text OKAY");
        else if (i % 6 == 0) drivertest::ask(game, tap);
        drivertest::ask(game, "wait 0.5");
    }
    return false;
}

class HalloweenScreensLookEndToEnd : public testing::TestWithParam<std::string> {};

TEST_P(HalloweenScreensLookEndToEnd, TheEventsNightCoversTheStageAndTheArmorBadgeStandsOnTheBar) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.back() = GetParam();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special")) << "the event's bottom bar";
    drivertest::waitForDownloads(game);
    drivertest::dismissEventTutorial(game);
    drivertest::ask(game, "wait 2");

    nlohmann::json tree = drivertest::treeOf(game);
    const auto* bar = drivertest::shownOfType(tree, "SpriteBottomBar");
    ASSERT_TRUE(bar);
    const double yBar = boxOf(*bar).y;
    const auto home = backgroundOf(tree, "SpriteBackgroundLogo");
    ASSERT_TRUE(home) << "the home's picture";
    EXPECT_LT(home->y, 0) << "lifted as the fights' picture is";
    EXPECT_GE(home->bottom(), yBar) << "no strip of the stage above the bar";

    ASSERT_TRUE(tapUntil(game, "tap-node ButtonTouchExtendable fight",
                         [](const nlohmann::json& shown) { return drivertest::shownOfType(shown, "SpriteMenuMonster"); }));
    ASSERT_TRUE(tapUntil(game, "tap-text Skeletons", [](const nlohmann::json& shown) {
        return drivertest::shownOfType(shown, "SpriteJobInfoMonster") && drivertest::shownOfType(shown, "Sprite", "badgeArmor");
    })) << "the Skeletons' fight";
    drivertest::ask(game, "wait 2");
    tree = drivertest::treeOf(game);
    const auto fight = backgroundOf(tree, "SpriteBackgroundMonster");
    ASSERT_TRUE(fight) << "the fight's picture";
    EXPECT_NEAR(fight->y, home->y, 0.5) << "the home stands on the fight's picture";
    EXPECT_NEAR(fight->height, home->height, 0.5);
    const auto* badge = drivertest::shownOfType(tree, "Sprite", "badgeArmor");
    ASSERT_TRUE(badge);
    EXPECT_LE(boxOf(*badge).bottom(), yBar + 0.5) << "the armor badge above the bar";

    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, HalloweenScreensLookEndToEnd,
                         testing::Values("400x640", "500x800", "540x960", "720x1280", "800x1280", "768x1024"),
                         [](const testing::TestParamInfo<std::string>& size) {
                             std::string name = size.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

}  // namespace
