// The Orvids' pie played by taps in the Gravenwick edition: a player in the fourth new game with
// the Orvids unlocked, a strong tap and a baker who sees a slice every second buys "Fruit
// Injection" from the Upgrades menu, then catches six thrown slices by tapping them; each shows
// the raised base's value, the full pie shows their sum, a tap while it waits pays as before, and
// for the ten seconds of the bonus a tap pays the sum times as much; after it, a tap pays as before.
// Slices caught and not yet eaten are still in the pie after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// The multipliers printed on the slices settled in the pie, in the pie's order.
std::vector<std::string> settledLabels(const nlohmann::json& tree) {
    std::vector<std::string> labels;
    const nlohmann::json* holder = drivertest::shownOfType(tree, "Sprite", "pieHolder");
    if (!holder || !holder->contains("children")) return labels;
    for (const auto& piece : holder->at("children"))
        if (const auto* label = drivertest::findNode(piece, "TextField", "label")) labels.push_back(label->value("text", ""));
    return labels;
}

// Taps the touch target of the slice in flight once it is wholly in the open middle of the fight
// screen, clear of the HUD's bars and the job panel, which lie over the screen; whether it tapped.
bool tapSliceInSight(ChildDriver& game, const nlohmann::json& tree) {
    const nlohmann::json* touch = drivertest::shownOfType(tree, "TouchTriangle", "pieTouch");
    const nlohmann::json* screen = drivertest::shownOfType(tree, "SpriteBackgroundMonster");
    if (!touch || !screen || !touch->contains("bounds")) return false;
    const auto& b = touch->at("bounds");
    const auto& s = screen->at("bounds");
    const auto within = [](double from, double length, double fromOuter, double lengthOuter) {
        return from >= fromOuter && from + length <= fromOuter + lengthOuter;
    };
    const double width = s[2].get<double>(), height = s[3].get<double>();
    if (!within(b[0].get<double>(), b[2].get<double>(), s[0].get<double>() + 0.05 * width, 0.9 * width) ||
        !within(b[1].get<double>(), b[3].get<double>(), s[1].get<double>() + 0.25 * height, 0.45 * height))
        return false;
    drivertest::ask(game, drivertest::tapOn(*touch));
    return true;
}

// Taps slices as they come, at most two minutes of play, until the pie holds that many; its labels.
std::vector<std::string> catchSlices(ChildDriver& game, std::size_t cSlice) {
    std::vector<std::string> labels;
    for (int i = 0; i < 600; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        labels = settledLabels(tree);
        if (labels.size() >= cSlice) break;
        tapSliceInSight(game, tree);
        drivertest::ask(game, "wait 0.2");
    }
    return labels;
}

// The Orvids' fight from the chooser, the mascot's words at their first sight read.
bool openOrvidsFight(ChildDriver& game) {
    if (!halloween::openMonsterFight(game, "Orvids", "Image", "pieEmpty")) return false;
    game.ask("until OKAY 10");
    for (int i = 0; i < 5 && drivertest::fShows(game, "OKAY"); ++i) {
        drivertest::ask(game, "tap-text OKAY");
        drivertest::ask(game, "wait 1");
    }
    return true;
}

// A save of the fourth new game with the Orvids unlocked, "Efficient Baker" at its top and the
// Orvids' click factor as given.
void writeOrvidsSave(const GameSetup& setup, const std::string& multiplierClick) {
    halloween::writeFirstSave(setup);
    ASSERT_EQ(halloween::patchEventSave(
                  setup, {{"iNewGame", "4"},
                          {"kmonster.orvd.fLocked", "false"},
                          {"kmonster.orvd.multiplierClick", multiplierClick},
                          {"kmonster.orvd.rgclickmod", R"([{"rgupgradeitem":[{"level":12,"name":"Efficient Baker"}]}])"}}),
              "");
}

}  // namespace

TEST(HalloweenOrvidEndToEnd, SixCaughtSlicesMakeAPieWhoseBonusMultipliesTapsByTheirSum) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const auto args = halloween::gravenwickArgs(setup);
    // So strong a tap that the Orvids' armor is lost in it.
    writeOrvidsSave(setup, "1e20");
    ChildDriver game(args);
    halloween::startGravenwick(game, false);
    ASSERT_TRUE(openOrvidsFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(halloween::fightFindingsAbout(game, "pie"), "") << "the pie reads on the fight";

    drivertest::ask(game, "give Clicks 3000000000000000");
    const double clicksBefore = drivertest::amountOf(game, "Clicks");
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Fruit Injection")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_NEAR(drivertest::amountOf(game, "Clicks"), clicksBefore - 2.5e15, 1e6) << "its first cost";
    EXPECT_TRUE(drivertest::fShows(game, "Current: 3x")) << nlohmann::json(drivertest::textsOf(game)).dump();
    halloween::closeUpgrades(game);
    halloween::closeEventDialogs(game);
    const double paidPlain = halloween::paidByTap(game, "Clicks");
    ASSERT_GT(paidPlain, 0);

    const std::vector<std::string> labels = catchSlices(game, 6);
    ASSERT_EQ(labels.size(), 6u) << "six slices caught by taps";
    double total = 0;
    for (const std::string& label : labels) {
        EXPECT_TRUE(label == "3x" || label == "4x" || label == "7x" || label == "12x") << label << ": the base of 3's tiers";
        total += std::stod(label);
    }
    EXPECT_NEAR(halloween::paidByTap(game, "Clicks"), paidPlain, paidPlain * 1e-6) << "the full pie waits: not yet multiplied";
    drivertest::ask(game, "wait 2");
    const nlohmann::json treeBonus = drivertest::treeOf(game);
    const nlohmann::json* pieFull = drivertest::shownOfType(treeBonus, "Image", "pieFull");
    ASSERT_TRUE(pieFull) << "the flattened pie";
    const double heightFull = pieFull->at("bounds")[3].get<double>();
    const nlohmann::json* labelTotal = drivertest::shownOfType(treeBonus, "TextField", "pieTotal");
    ASSERT_TRUE(labelTotal);
    EXPECT_EQ(labelTotal->value("text", ""), std::to_string(static_cast<int>(total)) + "x");
    EXPECT_EQ(halloween::fightFindingsAbout(game, "pie"), "") << "the eaten pie and its total read on the fight";
    EXPECT_NEAR(halloween::paidByTap(game, "Clicks") / paidPlain, total, total * 1e-5) << "the bonus multiplies the tap";

    drivertest::ask(game, "wait 5");
    const nlohmann::json treeDrained = drivertest::treeOf(game);
    const nlohmann::json* pieDrained = drivertest::shownOfType(treeDrained, "Image", "pieFull");
    ASSERT_TRUE(pieDrained);
    EXPECT_NEAR(pieDrained->at("bounds")[3].get<double>() / heightFull, 0.45, 0.1) << "drained from the top, half the time on";
    drivertest::ask(game, "wait 5");
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "Image", "pieFull")) << "eaten";
    EXPECT_NEAR(halloween::paidByTap(game, "Clicks"), paidPlain, paidPlain * 1e-6) << "the bonus is over";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(HalloweenOrvidEndToEnd, CaughtSlicesStayInThePieAfterARestart) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const auto args = halloween::gravenwickArgs(setup);
    writeOrvidsSave(setup, "1");
    std::vector<std::string> labels;
    {
        ChildDriver game(args);
        halloween::startGravenwick(game, false);
        ASSERT_TRUE(openOrvidsFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
        labels = catchSlices(game, 2);
        ASSERT_EQ(labels.size(), 2u) << "two slices caught by taps";
        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    ChildDriver again(args);
    halloween::startGravenwick(again, false);
    ASSERT_TRUE(openOrvidsFight(again)) << nlohmann::json(drivertest::textsOf(again)).dump();
    std::vector<std::string> restored = settledLabels(drivertest::treeOf(again));
    std::sort(labels.begin(), labels.end());
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(restored, labels) << "the pie as it was left";
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}
