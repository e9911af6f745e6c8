// The Zombie's meter played by taps in the Gravenwick edition: the Mummies and then the Zombies
// discovered from the Upgrades menu, and ten levels of "Self Training"; the Zombie's fight shows the
// meter, a tap while the arrow is in a cool band is stopped by the Zombie's armor, one while it is
// in the hot band gets through with forty times the power, and a second tap at once finds the
// arrow resting; "Lengthen Scope" bought on the Zombie's
// screen puts a second arrow on the meter.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// Steps until the fight of the monster with that title shows (with its meter, when asked).
bool waitForFight(ChildDriver& game, const std::string& title, bool fMeter) {
    for (int i = 0; i < 300; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteBackgroundMonster") && (!fMeter || drivertest::shownOfType(tree, "SpriteMeter")) &&
            drivertest::fShows(game, title))
            return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

struct MeterShown {
    int carrow = 0;
    // The first arrow's centre as a share of the bar's height, 0 at its top.
    double yArrow = 0;
};

std::optional<MeterShown> meterShown(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* meter = drivertest::shownOfType(tree, "SpriteMeter");
    if (!meter) return std::nullopt;
    const nlohmann::json* bar = drivertest::findNode(*meter, "Image", "bar");
    const nlohmann::json* arrow = drivertest::findNode(*meter, "Image", "arrow");
    if (!bar || !arrow) return std::nullopt;
    MeterShown shown;
    for (const auto& child : meter->at("children")) shown.carrow += child.value("name", "") == "arrow";
    const auto& b = bar->at("bounds");
    const auto& a = arrow->at("bounds");
    shown.yArrow = (a[1].get<double>() + a[3].get<double>() / 2 - b[1].get<double>()) / b[3].get<double>();
    return shown;
}

// The Hands one tap on the Zombie pays.
double tapZombie(ChildDriver& game) {
    const double before = drivertest::amountOf(game, "Hands");
    drivertest::ask(game, "tap-node Sprite touchArea");
    return drivertest::amountOf(game, "Hands") - before;
}

TEST(HalloweenMeterEndToEnd, TheZombiesMeterMultipliesATapInTheHotBandAndItsUpgradeAddsAnArrow) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, true);
    drivertest::ask(game, "give Bones 1000000000000");
    drivertest::ask(game, "give Gauze 100000000");

    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Cursed World")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(waitForFight(game, "Mummies", false));
    // From the event's home.
    halloween::closeEventDialogs(game);
    drivertest::ask(game, "tap-node ButtonTouchExtendable home");
    drivertest::ask(game, "wait 2");
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Zombie Outbreak")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(waitForFight(game, "Zombies", true)) << "the Zombies' fight with its meter: "
                                               << nlohmann::json(drivertest::textsOf(game)).dump();
    // 2 x 1.6^10 is some 220: under the Zombie's armor of 5,000, over it forty times.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Self Training")) << "level " << i;
    halloween::closeUpgrades(game);
    ASSERT_FALSE(halloween::fUpgradesShown(game)) << "the menu closed";

    std::optional<MeterShown> shown = meterShown(game);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->carrow, 1);
    EXPECT_EQ(halloween::fightFindingsAbout(game, "meter"), "") << "the meter reads on the fight";
    if (shown->yArrow < 0.6) {
        // Round to the bottom again, well below the warm bands.
        drivertest::ask(game, "wait " + std::to_string((shown->yArrow + 0.2) * 20));
        shown = meterShown(game);
        ASSERT_TRUE(shown);
    }
    ASSERT_GT(shown->yArrow, 0.5) << "the arrow is in the lower cool band";
    const double handsCool = tapZombie(game);

    // One climb takes 20 s: wait until the arrow's centre reaches the hot band's centre.
    drivertest::ask(game, "wait 0.6");
    shown = meterShown(game);
    ASSERT_TRUE(shown);
    drivertest::ask(game, "wait " + std::to_string((shown->yArrow - 0.31) * 20));
    shown = meterShown(game);
    ASSERT_TRUE(shown);
    ASSERT_GT(shown->yArrow, 0.285) << "in the hot band";
    ASSERT_LT(shown->yArrow, 0.335) << "in the hot band";
    const double handsHot = tapZombie(game);
    EXPECT_EQ(handsCool, 0) << "the plain tap is stopped by the armor";
    EXPECT_GT(handsHot, 0) << "the hot band gets through the Zombie's armor";
    EXPECT_EQ(tapZombie(game), 0) << "the resting arrow is worth 1";

    drivertest::ask(game, "give Hands 100000000");
    const double handsBefore = drivertest::amountOf(game, "Hands");
    ASSERT_GE(handsBefore, 100'000'000);
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Lengthen Scope")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(drivertest::amountOf(game, "Hands"), handsBefore - 3'000'000);
    shown = meterShown(game);
    ASSERT_TRUE(shown) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(shown->carrow, 2) << "Lengthen Scope adds an arrow";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
