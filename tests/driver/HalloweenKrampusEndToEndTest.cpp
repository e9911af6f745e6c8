// Krampus's catching game played by drags in the Gravenwick edition: a save in the third world
// opens Krampus, whose fight is chosen from the special bosses' menu. With six levels of "Snow
// Ball Power" for a tap of 128, "Hide and Seeker" bought to its end so a kid falls every half
// second, "Jail Break" to its end so two kids start the bonus, and one level of "Eviler Children"
// bought from the Upgrades menu, the player drags sideways so the basket stands under the falling
// kids: a catch floats "768x" (six times the click factor of 128) and pays six taps' worth, the
// second starts the bonus shown "3x!" on the cane, and a tap then pays three times the power.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HalloweenKrampusPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;
namespace krampus = drivertest::halloween::krampus;

namespace krampustest {
namespace {

bool fCatchShown(const nlohmann::json& tree) { return drivertest::shownOfType(tree, "TextField", "labelCatch") != nullptr; }

TEST(HalloweenKrampusEndToEnd, KidsCaughtInTheDraggedBasketPayTheirMultiplierAndFillTheCaneForTheBonus) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    ASSERT_EQ(krampus::patchToThirdWorld(setup), "");
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, false);
    halloween::closeEventDialogs(game);
    ASSERT_TRUE(krampus::openKrampusFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();

    const nlohmann::json tree = drivertest::treeOf(game);
    const std::optional<krampus::Box> stage = krampus::boxOf(tree, "SpriteBackgroundMonster");
    const std::optional<krampus::Box> area = krampus::boxOf(tree, "Sprite", "touchArea");
    const std::optional<krampus::Box> basket = krampus::boxOf(tree, "Image", "basket");
    const std::optional<krampus::Box> cane = krampus::boxOf(tree, "Image", "caneBack");
    ASSERT_TRUE(stage && area && basket && cane);
    EXPECT_GT(basket->y, area->y) << "the basket stands low on the screen";
    EXPECT_NEAR(cane->y, area->y, 1) << "the cane's top at Krampus's touch area";
    EXPECT_TRUE(drivertest::fShows(game, "0 / 20"));
    EXPECT_EQ(halloween::fightFindingsAbout(game, "krampusGame"), "") << "the game reads on the fight";

    // A tap's power raised well over the Coal the fixed fighter brings meanwhile: 2 x 2^6.
    drivertest::ask(game, "give Coal 3e14");
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Snow Ball Power")) << "level " << i;
    for (int i = 0; i < 23; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Hide and Seeker")) << "level " << i;
    for (int i = 0; i < 18; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Jail Break")) << "level " << i;
    halloween::closeUpgrades(game);
    // Krampus's armor is taken from every tap.
    const double paidPlain = halloween::paidByTap(game, "Coal");
    const double armor = 128 - paidPlain;
    ASSERT_GE(armor, 0) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_LT(armor, 128) << "a tap gets through";
    ASSERT_TRUE(drivertest::fShows(game, "0 / 2")) << nlohmann::json(drivertest::textsOf(game)).dump();
    const double coalBefore = drivertest::amountOf(game, "Coal");
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Eviler Children"));
    EXPECT_NEAR(drivertest::amountOf(game, "Coal"), coalBefore - 100, 10) << "its first cost";
    halloween::closeUpgrades(game);
    ASSERT_FALSE(halloween::fUpgradesShown(game));

    const double coalBeforeCatch = drivertest::amountOf(game, "Coal");
    ASSERT_TRUE(krampus::catchUntil(game, stage->width, stage->height * 0.3, fCatchShown)) << "no kid caught";
    EXPECT_TRUE(drivertest::fShows(game, "768x")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_TRUE(drivertest::fShows(game, "1 / 2"));
    // The catch's tap, and the fighter's Coal meanwhile.
    EXPECT_NEAR(drivertest::amountOf(game, "Coal") - coalBeforeCatch, 128 * 6 - armor, 30) << "six times the power for the catch";

    ASSERT_TRUE(krampus::catchUntil(game, stage->width, stage->height * 0.3, [&game](const nlohmann::json&) {
        return drivertest::fShows(game, "3x!");
    })) << "the second kid never came";
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "Image", "basket")) << "the basket hides in the bonus";
    EXPECT_NEAR(halloween::paidByTap(game, "Coal"), 128 * 3 - armor, 5) << "three times the power during the bonus";
    EXPECT_EQ(halloween::fightFindingsAbout(game, "krampusGame"), "") << "the bonus reads on the fight";

    ASSERT_TRUE(krampus::waitForShown(game, "Image", "basket", 60)) << "the basket back after the bonus";
    EXPECT_TRUE(drivertest::fShows(game, "0 / 2"));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
}  // namespace krampustest
