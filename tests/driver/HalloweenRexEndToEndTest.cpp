// The T-Rex's meteor played by taps in the Gravenwick edition, the T-Rex unlocked in a save from
// further on: opened from the Special menu, ten taps charge the meteor full ("10 / 10 Power",
// "5x"), "Summon Meteor" drops it and its landing floats one tap of five times the power; bought
// from the Upgrades menu, one level of "Focus Kamehameha" lets it charge to 11 for a blow of 5.5x.
#include <gtest/gtest.h>

#include <string>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

bool fShowsPart(ChildDriver& game, const std::string& part) {
    for (const std::string& text : drivertest::textsOf(game))
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// Steps until the T-Rex's fight stands with its meteor's controls; whether it did.
bool waitForRexFight(ChildDriver& game) {
    for (int i = 0; i < 100; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteBackgroundMonster") && drivertest::shownOfType(tree, "Sprite", "controlsRex"))
            return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

void tapTrex(ChildDriver& game, int cTap) {
    for (int i = 0; i < cTap; ++i) {
        drivertest::ask(game, "tap-node Sprite touchArea");
        drivertest::ask(game, "wait 0.1");
    }
}

// Summons the meteor and steps through its fall, up to the first frames after its landing, while
// the blow's amount still floats.
void summonAndLand(ChildDriver& game) {
    drivertest::ask(game, "tap-node Button buttonMeteor");
    drivertest::ask(game, "wait 0.5");
    EXPECT_TRUE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteMeteor")) << "falling";
    drivertest::ask(game, "wait 2.1");
}

}  // namespace

TEST(HalloweenRexEndToEnd, TheChargedMeteorLandsAsOneTapOfFiveTimesThePowerAndFocusKamehamehaRaisesIt) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    ASSERT_EQ(halloween::patchEventSave(setup, {{"fSpecialMonLocked", "false"}, {"kmonster.trex.fLocked", "false"}}), "");

    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, false);
    drivertest::ask(game, "tap-node ButtonBottom Special");
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteMenuMonSpecial"));
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "tap-text T-Rex");
    ASSERT_TRUE(waitForRexFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    // The caveman speaks at the first sight of the T-Rex; his Okay comes once his lines are in.
    ASSERT_TRUE(drivertest::waitForText(game, "OKAY"));
    halloween::closeEventDialogs(game);
    ASSERT_FALSE(drivertest::fShows(game, "OKAY"));
    // The T-Rex's fighter charges it too, a step a second.
    EXPECT_TRUE(fShowsPart(game, " / 10 Power")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_TRUE(fShowsPart(game, "SUMMON METEOR"));
    EXPECT_EQ(halloween::fightFindingsAbout(game, "Rex"), "") << "the controls read on the fight";
    EXPECT_EQ(halloween::fightFindingsAbout(game, "Meteor"), "");

    EXPECT_GT(halloween::paidByTap(game, "Jawbone"), 0);
    tapTrex(game, 9);
    EXPECT_TRUE(fShowsPart(game, "10 / 10 Power")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_TRUE(fShowsPart(game, "5x"));

    summonAndLand(game);
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteMeteor")) << "landed";
    // The T-Rex's click factor of 2 five times over, less its armor of 1.
    EXPECT_TRUE(fShowsPart(game, "x 9")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_FALSE(fShowsPart(game, "10 / 10 Power")) << "the charge is spent";

    // The T-Rex's Skills, the menu's first page: its three rows stand in view.
    drivertest::ask(game, "give Jawbone 1000");
    drivertest::ask(game, "tap-node ButtonBottom Upgrades");
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteMenuUpgradeHalloween"));
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(fShowsPart(game, "Increase Max Power of Meteor by 10%")) << nlohmann::json(drivertest::textsOf(game)).dump();
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* upgrade = drivertest::shownNear(tree, "Button", "upgradeButton", "Focus Kamehameha");
    ASSERT_NE(upgrade, nullptr);
    drivertest::ask(game, drivertest::tapOn(*upgrade));
    drivertest::ask(game, "wait 0.5");
    EXPECT_TRUE(fShowsPart(game, "Current: 11")) << nlohmann::json(drivertest::textsOf(game)).dump();
    halloween::closeUpgrades(game);
    ASSERT_FALSE(halloween::fUpgradesShown(game));
    tapTrex(game, 11);
    EXPECT_TRUE(fShowsPart(game, "11 / 11 Power")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_TRUE(fShowsPart(game, "5.5x"));
    summonAndLand(game);
    EXPECT_TRUE(fShowsPart(game, "x 10")) << "2 x 11 x 0.5 less the armor: " << nlohmann::json(drivertest::textsOf(game)).dump();

    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
