// The Ghost's trap played by taps in the Gravenwick edition: a first-time player waits for the
// ghost's first return, taps the trap on the bottom bar, and the first tap on the ghost opens the
// window: its bar counts down from ten seconds, taps pay Ectoplasm and a fighter sent from its
// check box fights for it; when the window closes the fighter is sent home and the ghost fades
// away. "Ghost Bait" bought from the Upgrades menu shortens the trap's wait on the bottom bar at
// once, and after "Stronger Traps" the next window lasts eleven seconds.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// The first text shown inside the node, depth first; "" without one.
std::string textIn(const nlohmann::json& node) {
    if (const std::string text = node.value("text", ""); !text.empty()) return text;
    if (node.contains("children"))
        for (const auto& child : node.at("children"))
            if (std::string text = textIn(child); !text.empty()) return text;
    return "";
}

// The window's time left on its bar; none while no window is shown.
std::optional<std::string> windowShown(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* bar = drivertest::shownOfType(tree, "SpriteFillbar", "ghostWindow");
    if (!bar) return std::nullopt;
    return textIn(*bar);
}

// The window's length in seconds as its bar shows it: the time left on it over the share of the
// bar still to fill (the fill being the time passed); none while no window is shown.
std::optional<double> windowLengthShown(ChildDriver& game, int secondsLeft) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* bar = drivertest::shownOfType(tree, "SpriteFillbar", "ghostWindow");
    if (!bar || !bar->contains("children") || !bar->contains("bounds")) return std::nullopt;
    double widthFill = 0;
    for (const auto& child : bar->at("children"))
        if (child.value("type", "") == "Image") {
            // The fill is drawn first; a bar at 0 shows none of it.
            if (child.value("visible", true) && child.contains("bounds")) widthFill = child.at("bounds")[2].get<double>();
            break;
        }
    const double shareLeft = 1 - widthFill / bar->at("bounds")[2].get<double>();
    return shareLeft > 0 ? std::optional<double>(secondsLeft / shareLeft) : std::nullopt;
}

// The wait the trap on the bottom bar shows, "" while the ghost is back.
std::string trapWaitShown(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* trap = drivertest::shownOfType(tree, "SpriteButtonGhost");
    const nlohmann::json* label = trap ? drivertest::shownOfType(*trap, "TextField", "ghostTime") : nullptr;
    return label ? label->value("text", "") : "";
}

// Seconds of a countdown "HH:MM:SS" or "MM:SS".
int secondsOf(const std::string& countdown) {
    static const std::regex fields("^(?:([0-9]{2}):)?([0-9]{2}):([0-9]{2})$");
    std::smatch match;
    if (!std::regex_match(countdown, match, fields)) return -1;
    const int hours = match[1].matched ? std::stoi(match[1]) : 0;
    return hours * 3600 + std::stoi(match[2]) * 60 + std::stoi(match[3]);
}

// The trap on the bottom bar, and steps until the ghost stands on its fight; whether it stood.
bool openGhostFight(ChildDriver& game) {
    drivertest::ask(game, "tap-node ButtonBottom Ghost");
    for (int i = 0; i < 100; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteBackgroundMonster") && drivertest::shownOfType(tree, "Sprite", "touchArea"))
            return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

// The Upgrades menu at the tab of the monster on show.
void openSkills(ChildDriver& game) {
    if (!halloween::fUpgradesShown(game)) {
        drivertest::ask(game, "tap-node ButtonBottom Upgrades");
        drivertest::ask(game, "wait 1");
    }
    drivertest::ask(game, "tap-node ToggleButton tab_0");
    drivertest::ask(game, "wait 1");
}

bool fGhostShown(ChildDriver& game) { return drivertest::shownOfType(drivertest::treeOf(game), "Sprite", "touchArea"); }

}  // namespace

TEST(HalloweenGhostEndToEnd, TheFirstTapOnTheGhostOpensItsWindowForTapsAndAFighterAndItsUpgradesChangeTheTrap) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, true);

    // A fresh start has the ghost back four minutes in.
    EXPECT_GT(secondsOf(trapWaitShown(game)), 0) << trapWaitShown(game);
    drivertest::ask(game, "clock +300");
    drivertest::ask(game, "wait 2");
    EXPECT_EQ(trapWaitShown(game), "") << "the trap shut: the ghost is back";
    ASSERT_TRUE(openGhostFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    // The mascot speaks at the first sight of the ghost; Okay sends her off.
    drivertest::ask(game, "until OKAY 10");
    halloween::closeEventDialogs(game);
    EXPECT_FALSE(windowShown(game)) << "no window before the first tap";

    const double paidFirst = halloween::paidByTap(game, "Ectoplasm");
    EXPECT_GT(paidFirst, 0) << "the tap pays Ectoplasm";
    const std::optional<std::string> window = windowShown(game);
    ASSERT_TRUE(window) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_GE(secondsOf(*window), 9);
    EXPECT_LE(secondsOf(*window), 10);
    const std::optional<double> length = windowLengthShown(game, secondsOf(*window));
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 10, 0.2) << "a window of ten seconds";
    EXPECT_EQ(halloween::fightFindingsAbout(game, "ghostWindow"), "") << "the bar reads on the fight";
    EXPECT_GT(secondsOf(trapWaitShown(game)), 7 * 3600 + 59 * 60) << "the trap waits eight hours again: " << trapWaitShown(game);

    // A fighter joins while the window counts, and fights for Ectoplasm each second.
    ASSERT_TRUE(drivertest::waitForNode(game, "CheckBox"));
    drivertest::ask(game, "tap-node CheckBox");
    drivertest::ask(game, "wait 1");
    const double beforeFighter = drivertest::amountOf(game, "Ectoplasm");
    drivertest::ask(game, "wait 2");
    EXPECT_GT(drivertest::amountOf(game, "Ectoplasm"), beforeFighter) << "the fighter fights in the window";
    EXPECT_GT(halloween::paidByTap(game, "Ectoplasm"), 0) << "later taps pay too";

    // The window closes: the bar goes, the fighter is sent home, the ghost fades away.
    drivertest::ask(game, "wait 8");
    EXPECT_FALSE(windowShown(game));
    drivertest::ask(game, "wait 2");
    EXPECT_FALSE(fGhostShown(game)) << "the ghost escaped";
    const double afterWindow = drivertest::amountOf(game, "Ectoplasm");
    drivertest::ask(game, "wait 3");
    EXPECT_EQ(drivertest::amountOf(game, "Ectoplasm"), afterWindow) << "no fighter fights on";

    // Ghost Bait shortens the wait shown at once; Stronger Traps lengthens the next window.
    drivertest::ask(game, "give Ectoplasm 1000000");
    const int waitBefore = secondsOf(trapWaitShown(game));
    ASSERT_GT(waitBefore, 7 * 3600);
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Ghost Bait")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Stronger Traps"));
    // The rows show the trap's new numbers.
    openSkills(game);
    EXPECT_TRUE(drivertest::fShows(game, "Current: 07:12:00")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_TRUE(drivertest::fShows(game, "Current: 00:11"));
    EXPECT_EQ(drivertest::amountOf(game, "Ectoplasm"), 1'000'000 + afterWindow - 100'000) << "50,000 each";
    halloween::closeUpgrades(game);
    const int waitAfter = secondsOf(trapWaitShown(game));
    EXPECT_NEAR(waitAfter, waitBefore - 2880, 20) << "a tenth of eight hours off the wait";

    drivertest::ask(game, "clock +" + std::to_string(waitAfter + 5));
    drivertest::ask(game, "wait 2");
    ASSERT_TRUE(openGhostFight(game)) << "the ghost is back on its fight";
    ASSERT_GT(halloween::paidByTap(game, "Ectoplasm"), 0);
    const std::optional<std::string> windowLonger = windowShown(game);
    ASSERT_TRUE(windowLonger);
    const std::optional<double> lengthLonger = windowLengthShown(game, secondsOf(*windowLonger));
    ASSERT_TRUE(lengthLonger);
    EXPECT_NEAR(*lengthLonger, 11, 0.2) << "a tenth longer, rounded up";
    drivertest::ask(game, "wait 12");
    EXPECT_FALSE(windowShown(game));
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
