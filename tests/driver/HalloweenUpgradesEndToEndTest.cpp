// The Halloween event's Upgrades menu played by taps in the Gravenwick edition: the two trainings
// bought from the Upgrades tab, then "Cursed World", which discovers the Mummies and opens their
// fight; each purchase takes its price at once, and the save has it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// Taps the Upgrade button of the row with that name; whether the row was shown.
bool tapUpgrade(ChildDriver& game, const std::string& name) {
    const std::optional<std::string> tap = drivertest::atShownNodes(game, "tap @Button/upgradeButton[" + name + "]");
    if (!tap) return false;
    drivertest::ask(game, *tap);
    drivertest::ask(game, "wait 0.5");
    return true;
}

// While a first run's tutorial runs, a purchase has the mascot speak and the menu close: her Okay,
// then the Upgrades menu on its Upgrades tab again.
void reopenAfterTutorial(ChildDriver& game) {
    if (drivertest::shownOfType(drivertest::treeOf(game), "SpriteMenuUpgradeHalloween")) return;
    drivertest::dismissEventTutorial(game);
    drivertest::ask(game, "tap-node ButtonBottom Upgrades");
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "tap-node ToggleButton tab_1");
    drivertest::ask(game, "wait 1");
}

TEST(HalloweenUpgradesEndToEnd, TheTrainingsAndCursedWorldAreBoughtByTapsAndTheMummysFightOpens) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForEventHome(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::waitForDownloads(game);
    drivertest::dismissEventTutorial(game);
    drivertest::ask(game, "give Bones 100000");

    drivertest::ask(game, "tap-node ButtonBottom Upgrades");
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteMenuUpgradeHalloween")) << "the Upgrades menu";
    EXPECT_TRUE(drivertest::fShows(game, "Go to a Monster screen to\nUpgrade Monster skills!"))
        << "Skills on the home screen: " << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::ask(game, "tap-node ToggleButton tab_1");
    drivertest::ask(game, "wait 1");

    ASSERT_TRUE(tapUpgrade(game, "Hunter Training")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(drivertest::amountOf(game, "Bones"), 100'000 - 300);
    reopenAfterTutorial(game);
    EXPECT_TRUE(drivertest::fShows(game, "Current: 4")) << "the fighters' damage, 2 x 1.6 rounded up";
    ASSERT_TRUE(tapUpgrade(game, "Self Training"));
    EXPECT_EQ(drivertest::amountOf(game, "Bones"), 100'000 - 600);
    reopenAfterTutorial(game);

    ASSERT_TRUE(tapUpgrade(game, "Cursed World")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(drivertest::amountOf(game, "Bones"), 100'000 - 600 - 70'000);
    bool fFight = false;
    for (int i = 0; i < 300 && !fFight; ++i) {
        drivertest::ask(game, "wait 0.2");
        const nlohmann::json tree = drivertest::treeOf(game);
        fFight = drivertest::shownOfType(tree, "SpriteBackgroundMonster") && drivertest::shownOfType(tree, "SpriteJobInfoMonster") &&
                 drivertest::fShows(game, "Mummies");
    }
    EXPECT_TRUE(fFight) << "the Mummies' fight: " << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteMenuUpgradeHalloween")) << "the menu closed";

    // What the purchases bought is saved: quit and start again, and the Bones stay spent.
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
    ChildDriver again(args);
    ASSERT_TRUE(again.started());
    ASSERT_TRUE(drivertest::waitForEventHome(again));
    EXPECT_EQ(drivertest::amountOf(again, "Bones"), 100'000 - 600 - 70'000);
    drivertest::ask(again, "tap-node ButtonBottom Upgrades");
    drivertest::ask(again, "wait 1");
    drivertest::ask(again, "tap-node ToggleButton tab_1");
    drivertest::ask(again, "wait 1");
    EXPECT_TRUE(drivertest::fShows(again, "Current: 4")) << "the trainings' levels came back";
    EXPECT_TRUE(drivertest::fShows(again, "900")) << "and their next prices";
    EXPECT_FALSE(drivertest::fShows(again, "Cursed World")) << "the Mummies stay discovered";
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

}  // namespace
