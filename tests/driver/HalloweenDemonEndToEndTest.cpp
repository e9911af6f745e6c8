// The Demon's ball-and-paddle game played by drags in the Gravenwick edition: a save in the first
// world opens the special bosses, the Demonic Portal stands finished (placed by the driver) and a
// tap on it opens the Demon's fight with the ball, the paddle and the flask over the Demon. With
// six levels of "Holy Cleansing" for a tap of 128, "Breakable Flask" bought to its end and one
// level of "Holy Water Purity" bought from the Upgrades menu, the player steers the paddle under
// the ball by dragging sideways until the ball touches the flask; the flask breaks at that first
// touch and, after its burst, the gun meter shows "4x!" and a tap pays four times the power,
// until the meter has drained and a new game begins.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HalloweenDemonPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace demontest {
namespace {

TEST(HalloweenDemonEndToEnd, TheFlaskBrokenByThePaddlesBallFiresTheBonusItsUpgradeRaised) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    ASSERT_EQ(halloween::patchToFirstWorld(setup), "");
    // Played as this build's phone plays it: the finger steers the paddle by the distance it moves.
    ChildDriver game(drivertest::onPhone(halloween::gravenwickArgs(setup)));
    halloween::startGravenwick(game, false);
    halloween::closeEventDialogs(game);
    ASSERT_TRUE(halloween::openDemonFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();

    const nlohmann::json tree = drivertest::treeOf(game);
    const std::optional<halloween::Box> stage = halloween::boxOf(tree, "SpriteBackgroundMonster");
    const std::optional<halloween::Box> area = halloween::boxOf(tree, "Sprite", "touchArea");
    const std::optional<halloween::Box> paddle = halloween::boxOf(tree, "Quad", "paddle");
    const std::optional<halloween::Box> flask = halloween::boxOf(tree, "Image", "flask");
    ASSERT_TRUE(stage && area && paddle && flask);
    EXPECT_NEAR(paddle->y, area->y + area->height, 1) << "the paddle hangs under the Demon";
    EXPECT_LT(flask->y, area->y) << "the flask stands over the Demon's head";
    EXPECT_EQ(halloween::fightFindingsAbout(game, "pong"), "") << "the game reads on the fight";

    // A tap's power raised well over the Souls the Demon's angel brings meanwhile: 2 x 2^6.
    halloween::closeEventDialogs(game);
    drivertest::ask(game, "give Souls 100000000000");
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Holy Cleansing")) << "level " << i;
    halloween::closeUpgrades(game);
    const double paidPlain = halloween::paidByTap(game, "Souls");
    ASSERT_NEAR(paidPlain, 127, 3) << nlohmann::json(drivertest::textsOf(game)).dump();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Breakable Flask")) << "level " << i;
    const double soulsBefore = drivertest::amountOf(game, "Souls");
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Holy Water Purity"));
    // The Demon's angel fights on meanwhile, a Soul or two a second.
    EXPECT_NEAR(drivertest::amountOf(game, "Souls"), soulsBefore - 100, 10) << "its first cost";
    halloween::closeUpgrades(game);
    ASSERT_FALSE(halloween::fUpgradesShown(game));

    const auto fBonusShown = [](const nlohmann::json& shown) { return drivertest::shownOfType(shown, "Sprite", "gunMeter") != nullptr; };
    // The ball flew on under the menu, whose drags steered the paddle too: a bonus its break began
    // before the upgrade runs out first.
    const auto fGameOn = [&] {
        const nlohmann::json shown = drivertest::treeOf(game);
        return !fBonusShown(shown) && drivertest::shownOfType(shown, "SpritePong", "pong");
    };
    for (int i = 0; i < 100 && !fGameOn(); ++i) drivertest::ask(game, "wait 0.2");
    ASSERT_TRUE(fGameOn());
    ASSERT_TRUE(halloween::playUntil(game, stage->width, stage->height * 0.3, fBonusShown)) << "the flask never broke";
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpritePong", "pong")) << "the game gave way";
    EXPECT_TRUE(drivertest::fShows(game, "4x!")) << nlohmann::json(drivertest::textsOf(game)).dump();
    const double paidBonus = halloween::paidByTap(game, "Souls");
    // One armor of the Demon's is taken from every tap: 128 x 4 - 1.
    EXPECT_NEAR(paidBonus, 511, 3) << "four times the power during the bonus";
    EXPECT_EQ(halloween::fightFindingsAbout(game, "gun"), "") << "the meter reads on the fight";

    ASSERT_TRUE(halloween::waitForShown(game, "SpritePong", "pong", 60)) << "a new game after the bonus";
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "Sprite", "gunMeter"));
    EXPECT_NEAR(halloween::paidByTap(game, "Souls"), 127, 3);
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
}  // namespace demontest
