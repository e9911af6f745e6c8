// The Zombie's meter played by taps in the Gravenwick edition: the Mummies and then the Zombies
// discovered from the Upgrades menu, and ten levels of "Self Training"; the Zombie's fight shows the
// meter, a tap while the arrow is in a cool band is stopped by the Zombie's armor, one while it is
// in the hot band gets through with forty times the power, and a second tap at once finds the
// arrow resting; "Lengthen Scope" bought on the Zombie's
// screen puts a second arrow on the meter.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

bool fMenuShown(ChildDriver& game) { return drivertest::shownOfType(drivertest::treeOf(game), "SpriteMenuUpgradeHalloween"); }

// The mascot's and the monster's first words, each sent off by its Okay.
void closeDialogs(ChildDriver& game) {
    for (int i = 0; i < 20 && drivertest::fShows(game, "OKAY"); ++i) {
        // The one drawn last lies on top and takes the tap.
        const nlohmann::json tree = drivertest::treeOf(game);
        const nlohmann::json* okay = nullptr;
        if (!tree.contains("children")) return;
        for (const auto& child : tree.at("children"))
            if (child.value("type", "") == "DlgSpecialEvent" && child.value("visible", true))
                if (const auto* button = drivertest::shownWithText(child, "OKAY")) okay = button;
        if (!okay) return;
        // A dialog still growing in has no bounds yet.
        if (okay->value("bounds", nlohmann::json()).is_array()) drivertest::ask(game, drivertest::tapOn(*okay));
        drivertest::ask(game, "wait 1");
    }
}

void openUpgradesTab(ChildDriver& game, const std::string& tab) {
    closeDialogs(game);
    if (!fMenuShown(game)) {
        drivertest::ask(game, "tap-node ButtonBottom Upgrades");
        drivertest::ask(game, "wait 1");
    }
    drivertest::ask(game, "tap-node ToggleButton " + tab);
    drivertest::ask(game, "wait 1");
}

// Taps the Upgrade button of the row with that name; whether the row was shown. While the first
// run's tutorial runs, a purchase may have the mascot speak and the menu close: her Okay then.
bool buy(ChildDriver& game, const std::string& tab, const std::string& name) {
    openUpgradesTab(game, tab);
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* button = drivertest::shownNear(tree, "Button", "upgradeButton", name);
    if (!button) return false;
    // The menu runs on under the bottom bar: the row is dragged up into view first.
    drivertest::ask(game, "drag 120 " + std::to_string(button->at("bounds")[1].get<double>()) + " 120 300");
    drivertest::ask(game, "wait 1");
    const nlohmann::json treeAfter = drivertest::treeOf(game);
    button = drivertest::shownNear(treeAfter, "Button", "upgradeButton", name);
    if (!button) return false;
    drivertest::ask(game, drivertest::tapOn(*button));
    drivertest::ask(game, "wait 0.5");
    if (!fMenuShown(game)) drivertest::dismissEventTutorial(game);
    return true;
}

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

// What the layout check finds wrong with the meter on the screen as it stands, one a line.
std::string meterFindings(ChildDriver& game) {
    const auto answer = game.ask("layout fight");
    if (!answer || !answer->contains("findings")) return "no answer";
    std::string findings;
    for (const auto& finding : answer->at("findings"))
        if (finding.dump().find("meter") != std::string::npos) findings += finding.dump() + "\n";
    return findings;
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
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForEventHome(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::waitForDownloads(game);
    drivertest::dismissEventTutorial(game);
    drivertest::ask(game, "give Bones 1000000000000");
    drivertest::ask(game, "give Gauze 100000000");

    ASSERT_TRUE(buy(game, "tab_1", "Cursed World")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(waitForFight(game, "Mummies", false));
    // From the event's home.
    closeDialogs(game);
    drivertest::ask(game, "tap-node ButtonTouchExtendable home");
    drivertest::ask(game, "wait 2");
    ASSERT_TRUE(buy(game, "tab_1", "Zombie Outbreak")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(waitForFight(game, "Zombies", true)) << "the Zombies' fight with its meter: "
                                               << nlohmann::json(drivertest::textsOf(game)).dump();
    // 2 x 1.6^10 is some 220: under the Zombie's armor of 5,000, over it forty times.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(buy(game, "tab_1", "Self Training")) << "level " << i;
    if (fMenuShown(game)) {
        drivertest::ask(game, "tap-node Button close");
        drivertest::ask(game, "wait 1");
    }
    ASSERT_FALSE(fMenuShown(game)) << "the menu closed";

    std::optional<MeterShown> shown = meterShown(game);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->carrow, 1);
    EXPECT_EQ(meterFindings(game), "") << "the meter reads on the fight";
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
    ASSERT_TRUE(buy(game, "tab_0", "Lengthen Scope")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(drivertest::amountOf(game, "Hands"), handsBefore - 3'000'000);
    shown = meterShown(game);
    ASSERT_TRUE(shown) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(shown->carrow, 2) << "Lengthen Scope adds an arrow";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
