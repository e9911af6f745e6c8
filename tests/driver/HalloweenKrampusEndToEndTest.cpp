// Krampus in the Gravenwick edition: a save in the third world opens Krampus, whose fight is
// chosen from the special bosses' menu. With six levels of "Snow Ball Power" for a tap of 128,
// "Jail Break" bought to its end so two kids start the bonus, "Hide and Seeker" to its end so a
// kid falls every half second, and one level of "Eviler Children" bought from the Upgrades menu,
// the player drags sideways so the basket stands under the falling kids: a catch floats "768x"
// (six times the click factor of 128) and pays six taps' worth, the second starts the bonus shown
// "3x!" on the cane, and a tap then pays three times the power. With the power bought on, taps
// fell Krampus ten times, each fall with its taunt, to the closing words and the spoils in the
// inbox; its kid fights it, circling it in the kid head's picture. With a mouse, the basket
// follows the pointer. Krampus's season closing sends the player home off its fight.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HalloweenKrampusPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;
namespace krampus = drivertest::halloween::krampus;

namespace krampustest {
namespace {

bool fCatchShown(const nlohmann::json& tree) { return drivertest::shownOfType(tree, "TextField", "labelCatch") != nullptr; }

// Krampus's words at each fall, in order.
const std::vector<std::string> kTaunts = {
    "You'll never defeat me! I will grow more powerful than ever!",
    "Impossible! Your children will be mine!",
    "I'll make sure this never happens again! Give me my Candy back!",
    "Struggling, are you! Aha, give up now!",
    "You fool, I'll make sure you regret fighting me!",
    "I'm growing weak, but this isn't over! Christmas is mine!",
    "You think you can best me! Krampus is forever!",
    "No, this can't be happening! Leave me be!",
    "So weary, but I refuse to be stopped!",
    "I've only only one life left! Please, have mercy!",
};

// The circling fighters' pictures on the fight.
int cFighterShown(const nlohmann::json& tree) {
    const nlohmann::json* rotator = drivertest::shownOfType(tree, "SpriteWorkerRotator", "worker_rotator");
    std::vector<halloween::Box> figures;
    if (rotator) halloween::collectShown(*rotator, "Image", "", figures);
    return static_cast<int>(figures.size());
}

// Krampus's fight opened from the special bosses' menu, from a first run's save moved on to the
// third world, played by a phone's rules or the desktop's.
class HalloweenKrampusEndToEnd : public testing::Test {
protected:
    void openFight(bool fPhone) {
        ASSERT_EQ(setup.server.error(), "");
        halloween::writeFirstSave(setup);
        ASSERT_EQ(krampus::patchToThirdWorld(setup), "");
        const auto args = halloween::gravenwickArgs(setup);
        driver = std::make_unique<ChildDriver>(fPhone ? drivertest::onPhone(args) : args);
        halloween::startGravenwick(*driver, false);
        halloween::closeEventDialogs(*driver);
        ASSERT_TRUE(krampus::openKrampusFight(*driver)) << nlohmann::json(drivertest::textsOf(*driver)).dump();
    }

    GameSetup setup{"false"};
    std::unique_ptr<ChildDriver> driver;
};

TEST_F(HalloweenKrampusEndToEnd, KidsCaughtInTheDraggedBasketPayTheirMultiplierAndFillTheCaneForTheBonus) {
    // Played as this build's phone plays it: the finger steers the basket by the distance it moves.
    ASSERT_NO_FATAL_FAILURE(openFight(true));
    ChildDriver& game = *driver;

    const nlohmann::json tree = drivertest::treeOf(game);
    const std::optional<halloween::Box> stage = halloween::boxOf(tree, "SpriteBackgroundMonster");
    const std::optional<halloween::Box> area = halloween::boxOf(tree, "Sprite", "touchArea");
    const std::optional<halloween::Box> basket = halloween::boxOf(tree, "Image", "basket");
    const std::optional<halloween::Box> cane = halloween::boxOf(tree, "Image", "caneBack");
    ASSERT_TRUE(stage && area && basket && cane);
    EXPECT_GT(basket->y, area->y) << "the basket stands low on the screen";
    EXPECT_NEAR(cane->y, area->y, 1) << "the cane's top at Krampus's touch area";
    EXPECT_TRUE(drivertest::fShows(game, "0 / 20"));
    EXPECT_EQ(halloween::fightFindingsAbout(game, "krampusGame"), "") << "the game reads on the fight";

    // A tap's power raised well over the Coal the fixed fighter brings meanwhile: 2 x 2^6. Kids
    // fall on meanwhile, under the menu too, and one that happens to land in the basket taps for
    // itself: a tap that met a catch is tried again.
    drivertest::ask(game, "give Coal 3e14");
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Snow Ball Power")) << "level " << i;
    halloween::closeUpgrades(game);
    const double armorFirst = krampus::armorShown(game);
    ASSERT_GE(armorFirst, 0);
    ASSERT_NEAR(krampus::paidByTapAlone(game), 128 - armorFirst, 3) << nlohmann::json(drivertest::textsOf(game)).dump();
    for (int i = 0; i < 18; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Jail Break")) << "level " << i;
    for (int i = 0; i < 23; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Hide and Seeker")) << "level " << i;
    ASSERT_TRUE(drivertest::fShows(game, "Current: 5x"));
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Eviler Children"));
    EXPECT_TRUE(drivertest::fShows(game, "Current: 6x")) << "the kid multiplier raised";
    halloween::closeUpgrades(game);
    ASSERT_FALSE(halloween::fUpgradesShown(game));

    // Kids fell on while the menu was open: any bonus they started runs out, their labels fade, and
    // Krampus, which their taps may have felled, stands again, stronger.
    const auto fSettled = [&game] {
        const nlohmann::json shown = drivertest::treeOf(game);
        return !drivertest::fShows(game, "3x!") && !fCatchShown(shown) && drivertest::shownOfType(shown, "Image", "basket") &&
               krampus::armorShown(game) >= 0;
    };
    for (int i = 0; i < 200 && !fSettled(); ++i) drivertest::ask(game, "wait 0.2");
    ASSERT_TRUE(fSettled());
    const bool fOneCaught = drivertest::fShows(game, "1 / 2");
    ASSERT_TRUE(fOneCaught || drivertest::fShows(game, "0 / 2")) << nlohmann::json(drivertest::textsOf(game)).dump();
    const double armor = krampus::armorShown(game);
    ASSERT_GE(armor, 0);
    ASSERT_LT(armor, 128) << "a tap gets through";
    const double coalBeforeCatch = drivertest::amountOf(game, "Coal");
    ASSERT_TRUE(krampus::catchUntil(game, stage->width, stage->height * 0.3, fCatchShown)) << "no kid caught";
    EXPECT_TRUE(drivertest::fShows(game, "768x")) << nlohmann::json(drivertest::textsOf(game)).dump();
    if (!fOneCaught) {
        EXPECT_TRUE(drivertest::fShows(game, "1 / 2"));
        // The catch's tap, with the fighter's Coal meanwhile.
        EXPECT_GE(drivertest::amountOf(game, "Coal") - coalBeforeCatch, 128 * 6 - armor - 1) << "six times the power for the catch";
    }

    // The catches' taps may fell Krampus: its fall holds the taps 4.6 s of the bonus's 7, and it
    // comes back with more armor. A bonus spent so is followed by the next, two kids later.
    double paidBonus = 0, armorBonus = armor;
    std::string findingsBonus = "no bonus read";
    for (int bonus = 0; bonus < 5 && paidBonus <= 0; ++bonus) {
        SCOPED_TRACE(bonus);
        ASSERT_TRUE(krampus::catchUntil(game, stage->width, stage->height * 0.3, [&game](const nlohmann::json&) {
            return drivertest::fShows(game, "3x!");
        })) << "the second kid never came";
        EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "Image", "basket")) << "the basket hides in the bonus";
        // The catches' labels and gains float off first.
        drivertest::ask(game, "wait 2");
        if (drivertest::fShows(game, "3x!")) findingsBonus = halloween::fightFindingsAbout(game, "krampusGame");
        for (int i = 0; i < 20 && paidBonus <= 0 && drivertest::fShows(game, "3x!"); ++i) {
            armorBonus = krampus::armorShown(game);
            paidBonus = halloween::paidByTap(game, "Coal");
            if (paidBonus <= 0) drivertest::ask(game, "wait 0.5");
        }
        ASSERT_TRUE(halloween::waitForShown(game, "Image", "basket", 60)) << "the basket back after the bonus";
    }
    EXPECT_NEAR(paidBonus, 128 * 3 - armorBonus, 5) << "three times the power during the bonus";
    EXPECT_EQ(findingsBonus, "") << "the bonus reads on the fight";
    EXPECT_TRUE(drivertest::fShows(game, "0 / 2"));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST_F(HalloweenKrampusEndToEnd, KrampusFelledTenTimesByTapsTauntsAtEachFallThenThanksAndLeavesItsSpoilsInTheInbox) {
    ASSERT_NO_FATAL_FAILURE(openFight(true));
    ChildDriver& game = *driver;
    // Its fixed fighter circles it in the kid head's picture.
    for (int i = 0; i < 50 && cFighterShown(drivertest::treeOf(game)) == 0; ++i) drivertest::ask(game, "wait 0.2");
    EXPECT_EQ(cFighterShown(drivertest::treeOf(game)), 1) << "Krampus's kid fights it";

    // Enough Coal for the power to fell every life with one tap: 2 x 2^49 passes 5.12 x 10^14
    // and the last life's armor. A kid caught in the basket taps too, at five times the power, and
    // may fell a life meanwhile: the falls so far are read from the game's record.
    const double candies = halloween::candiesHeld(game);
    drivertest::ask(game, "give Coal 1e40");
    for (int level = 1; level <= 49; ++level) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Snow Ball Power")) << level;
    halloween::closeUpgrades(game);
    const auto cFallBefore =
        static_cast<std::size_t>(halloween::eventRecord(game).at("kmonster").at("kramp").value("cRegenCurrent", 0.0));
    ASSERT_LT(cFallBefore, kTaunts.size());

    // A tap fells a life, unless a kid's did first. Each fall shows its taunt for 4 s, and
    // Krampus takes taps again 4.6 s after it: the taunts, read as they change, count the falls.
    std::vector<std::string> taunts;
    for (int i = 0; i < 400 && cFallBefore + taunts.size() < kTaunts.size(); ++i) {
        drivertest::ask(game, "tap-node Sprite touchArea");
        drivertest::ask(game, "wait 0.25");
        for (const std::string& taunt : halloween::tauntsShown(game))
            if (taunts.empty() || taunts.back() != taunt) taunts.push_back(taunt);
    }
    EXPECT_EQ(taunts, std::vector<std::string>(kTaunts.begin() + static_cast<long>(cFallBefore), kTaunts.end()));
    EXPECT_EQ(halloween::fightFindingsAbout(game, "taunt"), "") << "the bubble reads on the fight";
    ASSERT_TRUE(drivertest::waitForText(game, "You've done it!  Krampus will terrorize us no more!")) << "the closing words";
    EXPECT_TRUE(drivertest::waitForText(game, "Enjoy the spoils you've got from disposing of him!")) << "a second later";
    EXPECT_DOUBLE_EQ(halloween::candiesHeld(game) - candies, 9 * 2 + 5) << "two candies a fall, five for the last";
    ASSERT_TRUE(drivertest::waitForText(game, "OKAY"));
    halloween::closeEventDialogs(game);
    EXPECT_EQ(cFighterShown(drivertest::treeOf(game)), 0) << "no fighter on a finished boss";

    halloween::expectSpoilsWaiting(game, "kramp");
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST_F(HalloweenKrampusEndToEnd, WithAMouseTheBasketFollowsThePointerAcrossThePlayColumn) {
    ASSERT_NO_FATAL_FAILURE(openFight(false));
    ChildDriver& game = *driver;
    const std::optional<halloween::Box> stage = halloween::boxOf(drivertest::treeOf(game), "SpriteBackgroundMonster");
    ASSERT_TRUE(stage);
    const double y = stage->height * 0.3;
    for (const double share : {0.3, 0.6, 0.45}) {
        SCOPED_TRACE(share);
        drivertest::ask(game, "hover " + std::to_string(stage->width * share) + " " + std::to_string(y));
        drivertest::ask(game, "wait 0.05");
        const std::optional<halloween::Box> basket = halloween::boxOf(drivertest::treeOf(game), "Image", "basket");
        ASSERT_TRUE(basket);
        EXPECT_NEAR(basket->centreX(), stage->width * share, 1) << "the basket's centre under the pointer, no button down";
    }
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST_F(HalloweenKrampusEndToEnd, KrampussSeasonClosingWhileItsFightIsOnSendsThePlayerHome) {
    ASSERT_NO_FATAL_FAILURE(openFight(true));
    ChildDriver& game = *driver;
    // Krampus's season runs from 1 December up to 3 January.
    drivertest::ask(game, "clock 2027-01-02T12:00");
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteBackgroundMonster")) << "the fight stays in the season";
    drivertest::ask(game, "clock 2027-01-03T12:00");
    const auto fHome = [&game] {
        const nlohmann::json tree = drivertest::treeOf(game);
        return drivertest::shownOfType(tree, "SpriteBackgroundLogo") && !drivertest::shownOfType(tree, "SpriteBackgroundMonster");
    };
    for (int i = 0; i < 150 && !fHome(); ++i) drivertest::ask(game, "wait 0.2");
    EXPECT_TRUE(fHome()) << "home, off the fight, at the season's end";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
}  // namespace krampustest
