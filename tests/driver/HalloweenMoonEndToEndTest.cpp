// The Werewolf's full moon played by taps in the Gravenwick edition: a player in the first new game
// with the Werewolves unlocked moves the clock to the first seconds of an hour, fights them from
// the chooser under the moon gauge, and taps pay far more while the full moon lasts; as it ends,
// the bottom popup says so, the mascot offers the Moon Generator and the gauge counts down to the
// next one; the offer does not come back after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// Moves the game clock to `second` seconds into the next hour of the device's time zone.
bool clockToNextHour(ChildDriver& game, int second) {
    const auto now = game.ask("clock");
    if (!now || !now->contains("ms")) return false;
    const auto seconds = static_cast<std::time_t>(std::floor(now->at("ms").get<double>() / 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return false;
    const int secondsAhead = 3600 - (local.tm_min * 60 + local.tm_sec) + second;
    return game.ask("clock +" + std::to_string(secondsAhead)).has_value();
}

// Whether a shown text holds the part.
bool fShowsPart(ChildDriver& game, const std::string& part) {
    for (const std::string& text : drivertest::textsOf(game))
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// Steps the game until a shown text holds the part, at most `seconds` of game time.
bool waitForPart(ChildDriver& game, const std::string& part, int seconds) {
    for (int i = 0; i < seconds * 2; ++i) {
        if (fShowsPart(game, part)) return true;
        drivertest::ask(game, "wait 0.5");
    }
    return fShowsPart(game, part);
}

// Fight, the chooser scrolled down to the Werewolves' row, their fight with its moon gauge.
bool openWerewolfFight(ChildDriver& game) { return halloween::openMonsterFight(game, "Werewolves", "Sprite", "moonGauge"); }

}  // namespace

TEST(HalloweenMoonEndToEnd, TapsUnderTheFullMoonPayFarMoreAndItsEndOffersTheMoonGeneratorOnce) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const auto args = halloween::gravenwickArgs(setup);
    halloween::writeFirstSave(setup);
    // The first new game, the Werewolves unlocked and a tap strong enough for their armor.
    ASSERT_EQ(halloween::patchEventSave(setup, {{"iNewGame", "1"},
                                                {"kmonster.were.fLocked", "false"},
                                                {"kmonster.were.multiplierClick", "1e9"}}),
              "");

    ChildDriver game(args);
    halloween::startGravenwick(game, false);
    ASSERT_TRUE(clockToNextHour(game, 5));
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(openWerewolfFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    // The mascot speaks at the first sight of a monster; Okay sends her off.
    drivertest::ask(game, "until OKAY 10");
    for (int i = 0; i < 5 && drivertest::fShows(game, "OKAY"); ++i) {
        drivertest::ask(game, "tap-text OKAY");
        drivertest::ask(game, "wait 1");
    }
    ASSERT_TRUE(fShowsPart(game, "30x Bonus Now!!")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(halloween::fightFindingsAbout(game, "moonGauge"), "") << "the gauge reads on the fight";
    const double paidFull = halloween::paidByTap(game, "Claws");
    EXPECT_GT(paidFull, 0);

    // The full moon ends: the popup, the mascot's offer, and the gauge counting to the next.
    ASSERT_TRUE(waitForPart(game, "Unless...", 70)) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_TRUE(fShowsPart(game, "Damned Moons, we'll have to wait for the next Full one."));
    EXPECT_TRUE(fShowsPart(game, "Moon Generator"));
    drivertest::ask(game, "wait 4");
    drivertest::ask(game, "tap-node Button close");
    drivertest::ask(game, "wait 1");
    EXPECT_FALSE(fShowsPart(game, "Unless...")) << "closed";
    EXPECT_TRUE(fShowsPart(game, "30x Bonus Starts In:")) << nlohmann::json(drivertest::textsOf(game)).dump();
    const double paidAfter = halloween::paidByTap(game, "Claws");
    EXPECT_GT(paidAfter, 0);
    EXPECT_GT(paidFull, 20 * paidAfter) << "the full moon's taps pay thirty times the power";

    // After a restart the next full moon's end is announced without the offer.
    drivertest::ask(game, "flush");
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
    ChildDriver again(args);
    halloween::startGravenwick(again, false);
    ASSERT_TRUE(clockToNextHour(again, 5));
    drivertest::ask(again, "wait 1");
    ASSERT_TRUE(openWerewolfFight(again));
    EXPECT_TRUE(waitForPart(again, "30x Bonus Starts In:", 70));
    drivertest::ask(again, "wait 2");
    EXPECT_FALSE(fShowsPart(again, "Unless...")) << "offered once per save";
    EXPECT_TRUE(fShowsPart(again, "30x Bonus Starts In:"));
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}
