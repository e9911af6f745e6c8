// The Halloween HUD played by taps in the Gravenwick edition: a first-time player meets the
// event's tutorial (the driver's tutorial verb sees it and its arrow), the fight button opens the
// monster chooser, the Skeleton's row its fight, taps pay Bones and experience, a fighter's check
// box makes the fighter pay each second, and the level bar and the ghost's countdown run.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// A shown text that reads as a countdown: two-digit fields joined by colons.
std::string countdownShown(ChildDriver& game) {
    static const std::regex countdown("^[0-9]{2}(:[0-9]{2}){1,3}$");
    for (const std::string& text : drivertest::textsOf(game))
        if (std::regex_match(text, countdown)) return text;
    return "";
}

// Steps until the fight of the Skeleton shows with its panel, tapping again what a loading scene dropped.
bool waitForFight(ChildDriver& game) {
    for (int i = 0; i < 300; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteBackgroundMonster") && drivertest::shownOfType(tree, "SpriteJobInfoMonster"))
            return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

TEST(HalloweenHudEndToEnd, AFirstTimePlayerFightsTheSkeletonFromTheChooserAndAFighterPaysEachSecond) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForEventHome(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::waitForDownloads(game);

    // The tutorial: the mascot's lines, and the arrow beside the fight button on the top layer.
    std::optional<nlohmann::json> tutorial;
    for (int i = 0; i < 50; ++i) {
        tutorial = game.ask("tutorial");
        if (!tutorial || tutorial->value("/event/running"_json_pointer, false)) break;
        drivertest::ask(game, "wait 0.2");
    }
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(tutorial->contains("event")) << *tutorial;
    EXPECT_EQ(tutorial->at("event").value("running", false), true) << *tutorial;
    ASSERT_TRUE(tutorial->at("event").at("arrow").is_object()) << *tutorial;
    EXPECT_EQ(tutorial->at("event").at("arrow").value("parent", ""), "topLayer");
    drivertest::ask(game, "until \"I'm doing all I can to vanquish this evil, but I'll need your help...\" 10");
    EXPECT_TRUE(drivertest::fShows(game, "Thank God you've arrived, our Town has been overrun with these damn Beasts."));
    drivertest::dismissEventTutorial(game);

    // The ghost's countdown runs on the trap.
    const std::string countdownFirst = countdownShown(game);
    EXPECT_NE(countdownFirst, "") << nlohmann::json(drivertest::textsOf(game)).dump();

    // Fight, the chooser, the Skeletons' row.
    drivertest::ask(game, "tap-node ButtonTouchExtendable fight");
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteMenuMonster")) << "the chooser";
    drivertest::ask(game, "wait 1");
    bool fFight = false;
    for (int i = 0; i < 10 && !fFight; ++i) {
        drivertest::ask(game, "tap-text Skeletons");
        fFight = waitForFight(game);
    }
    ASSERT_TRUE(fFight) << "the Skeleton's fight";
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteMenuMonster")) << "the chooser closed";

    // The mascot speaks at the first sight of a monster; Okay sends her off.
    drivertest::ask(game, "until OKAY 10");
    for (int i = 0; i < 5 && drivertest::fShows(game, "OKAY"); ++i) {
        drivertest::ask(game, "tap-text OKAY");
        drivertest::ask(game, "wait 1");
    }

    // Taps pay Bones and experience.
    const double bonesBefore = drivertest::amountOf(game, "Bones");
    const double xpBefore = drivertest::amountOf(game, "Experience");
    ASSERT_GE(bonesBefore, 0);
    for (int i = 0; i < 12; ++i) {
        drivertest::ask(game, "tap-node Sprite touchArea");
        drivertest::ask(game, "wait 0.3");
    }
    const double bonesTapped = drivertest::amountOf(game, "Bones");
    EXPECT_GT(bonesTapped, bonesBefore);
    EXPECT_GT(drivertest::amountOf(game, "Experience"), xpBefore);
    EXPECT_TRUE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteLevelbar")) << "the level bar";

    // A fighter's check box: it pays each second with no tap.
    ASSERT_TRUE(drivertest::waitForNode(game, "CheckBox"));
    drivertest::ask(game, "tap-node CheckBox");
    drivertest::ask(game, "wait 1");
    const double bonesBoxed = drivertest::amountOf(game, "Bones");
    drivertest::ask(game, "wait 3");
    EXPECT_GT(drivertest::amountOf(game, "Bones"), bonesBoxed) << "the fighter fights each second";

    const std::string countdownLater = countdownShown(game);
    EXPECT_NE(countdownLater, "");
    EXPECT_NE(countdownLater, countdownFirst) << "the countdown runs";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
