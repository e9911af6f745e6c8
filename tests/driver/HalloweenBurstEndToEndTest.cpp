// The Mummies' burst played by taps in the Gravenwick edition: a player with the Mummies unlocked,
// eight gun pieces on the meter and "Scavenger" bought to its end (a piece every second) fights
// them from the chooser, taps the two falling pieces that complete the gun, and for the bonus's ten
// seconds each tap deals three times the power; "Flame Potency" bought from the Upgrades menu while
// it runs makes that four times, and once the bonus ends the meter starts again from empty.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// The Mummy's armor in a first world.
constexpr double kArmor = 100;

// Whether a shown text is exactly this.
bool fShowsText(ChildDriver& game, const std::string& text) { return drivertest::fShows(game, text); }

// Steps the game until a gun piece falls level with the monster, clear of the HUD above, and taps
// it where it is; whether one was tapped.
bool tapFallingPiece(ChildDriver& game) {
    for (int i = 0; i < 40; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        const nlohmann::json* piece = drivertest::shownOfType(tree, "SpriteBurstPiece", "piece");
        const nlohmann::json* area = drivertest::shownOfType(tree, "Sprite", "touchArea");
        if (piece && area && piece->value("bounds", nlohmann::json()).is_array() &&
            area->value("bounds", nlohmann::json()).is_array()) {
            const auto& b = piece->at("bounds");
            const auto& a = area->at("bounds");
            const double y = b[1].get<double>() + b[3].get<double>() / 2;
            const double top = a[1].get<double>() - a[3].get<double>(), bottom = a[1].get<double>() + a[3].get<double>();
            if (y > top && y < bottom) {
                drivertest::ask(game, "tap-node SpriteBurstPiece piece");
                return true;
            }
        }
        drivertest::ask(game, "wait 0.1");
    }
    return false;
}

// What one tap on the monster pays in Gauze, tapped on the touch area where no falling piece lies
// (a tap on a piece collects it instead); none when every spot tried is covered.
std::optional<double> paidByTapBesidePieces(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* area = drivertest::shownOfType(tree, "Sprite", "touchArea");
    if (!area || !area->value("bounds", nlohmann::json()).is_array()) return std::nullopt;
    const auto& a = area->at("bounds");
    const nlohmann::json* piece = drivertest::shownOfType(tree, "SpriteBurstPiece", "piece");
    const double y = a[1].get<double>() + a[3].get<double>() / 2;
    for (const double share : {0.5, 0.15, 0.85}) {
        const double x = a[0].get<double>() + a[2].get<double>() * share;
        if (piece && piece->value("bounds", nlohmann::json()).is_array()) {
            const auto& b = piece->at("bounds");
            // The piece falls on while the tap is made: its column is kept clear whatever its height.
            const double margin = b[2].get<double>() / 2;
            if (x > b[0].get<double>() - margin && x < b[0].get<double>() + b[2].get<double>() + margin) continue;
        }
        const double before = drivertest::amountOf(game, "Gauze");
        drivertest::ask(game, "tap " + std::to_string(x) + " " + std::to_string(y));
        drivertest::ask(game, "wait 0.3");
        return drivertest::amountOf(game, "Gauze") - before;
    }
    return std::nullopt;
}

// Buys the Mummy's upgrade of that name from the Upgrades menu's own tab, its list dragged up
// until the row shows; whether it showed.
bool buyFromMummysTab(ChildDriver& game, const std::string& name) {
    if (!halloween::fUpgradesShown(game)) {
        drivertest::ask(game, "tap-node ButtonBottom Upgrades");
        drivertest::ask(game, "wait 1");
    }
    drivertest::ask(game, "tap-node ToggleButton tab_0");
    drivertest::ask(game, "wait 1");
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownNear(tree, "Button", "upgradeButton", name)) break;
        drivertest::ask(game, "drag 120 450 120 150");
        drivertest::ask(game, "wait 1");
    }
    return halloween::buyUpgrade(game, "tab_0", name);
}

bool waitForText(ChildDriver& game, const std::string& text, int cStep) {
    for (int i = 0; i < cStep && !fShowsText(game, text); ++i) drivertest::ask(game, "wait 0.5");
    return fShowsText(game, text);
}

}  // namespace

TEST(HalloweenBurstEndToEnd, TappedPiecesCompleteTheGunWhoseBonusTriplesTapsAndFlamePotencyRaisesIt) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const auto args = halloween::gravenwickArgs(setup);
    halloween::writeFirstSave(setup);
    ASSERT_EQ(halloween::patchEventSave(
                  setup, {{"kmonster.mumm.fLocked", "false"},
                          {"kmonster.mumm.multiplierClick", "1000"},
                          {"kmonster.mumm.rgclickmod",
                           R"([{"rgupgradeitem":[{"level":0,"name":"Technician"},{"level":15,"name":"Scavenger"},)"
                           R"({"level":0,"name":"Flame Potency"},{"level":0,"name":"Fuel Canister"}],"cPieceCurrent":8}])"}}),
              "");

    ChildDriver game(args);
    halloween::startGravenwick(game, false);
    ASSERT_TRUE(halloween::openMonsterFight(game, "Mummies", "SpriteBurstMeter", "burstMeter"))
        << nlohmann::json(drivertest::textsOf(game)).dump();
    // The mascot speaks at the first sight of the Mummies; Okay sends her off once it shows.
    drivertest::ask(game, "until OKAY 10");
    for (int i = 0; i < 5 && fShowsText(game, "OKAY"); ++i) {
        drivertest::ask(game, "tap-text OKAY");
        drivertest::ask(game, "wait 1");
    }
    ASSERT_FALSE(fShowsText(game, "OKAY"));
    ASSERT_TRUE(fShowsText(game, "8 / 10")) << "the saved pieces: " << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(halloween::fightFindingsAbout(game, "burst"), "") << "the meter reads on the fight";
    const std::optional<double> paidPlain = paidByTapBesidePieces(game);
    ASSERT_TRUE(paidPlain);
    ASSERT_GT(*paidPlain, 0);

    ASSERT_TRUE(tapFallingPiece(game));
    EXPECT_TRUE(waitForText(game, "9 / 10", 2)) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(tapFallingPiece(game));
    // The last piece flies a second to the meter; then the gun fires.
    ASSERT_TRUE(waitForText(game, "3x!", 6)) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(halloween::fightFindingsAbout(game, "burst"), "") << "the bonus reads on the fight";
    const double paidBonus = halloween::paidByTap(game, "Gauze");
    EXPECT_DOUBLE_EQ(paidBonus + kArmor, 3 * (*paidPlain + kArmor)) << "three times the power";

    drivertest::ask(game, "give Gauze 1000000000");
    drivertest::ask(game, "give Bones 1000000000");
    const double gauzeBefore = drivertest::amountOf(game, "Gauze");
    ASSERT_TRUE(buyFromMummysTab(game, "Flame Potency")) << nlohmann::json(drivertest::textsOf(game)).dump();
    halloween::closeUpgrades(game);
    EXPECT_EQ(drivertest::amountOf(game, "Gauze"), gauzeBefore - 50'000) << "paid in Gauze";
    ASSERT_TRUE(fShowsText(game, "3x!")) << "still the same bonus";
    const double paidFlame = halloween::paidByTap(game, "Gauze");
    EXPECT_DOUBLE_EQ(paidFlame + kArmor, 4 * (*paidPlain + kArmor)) << "Flame Potency: four times";

    ASSERT_TRUE(waitForText(game, "0 / 10", 24)) << "the bonus ends after ten seconds";
    EXPECT_EQ(paidByTapBesidePieces(game), paidPlain) << "the power alone after";
    ASSERT_TRUE(tapFallingPiece(game)) << "collecting again";
    EXPECT_TRUE(waitForText(game, "1 / 10", 2));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
