// The Vampire's stakes played by drags in the Gravenwick edition: a player in the second new game
// with the Vampires unlocked fights them from the chooser, buys "Quick Hands" from the Upgrades
// menu for quicker stakes, and drags each stake that shows up back like a slingshot, aimed ahead
// of the wandering heart, until one crosses it: its label shows the multiplier, and the next tap
// pays that many times a plain tap's power; "Sharpen Spikes" bought from the menu raises the
// multiplier of the next hit from 150 to 180 (75 to 90 on the ring).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// The Vampire's armor; a fresh player's armor factor is 1.
constexpr double kArmor = 2.5e8;
// The drag that flings a stake at full power, in stage units.
constexpr double kDrag = 80;

struct Point {
    double x = 0;
    double y = 0;
};

Point centreOf(const nlohmann::json& node) {
    const auto& b = node.at("bounds");
    return {b[0].get<double>() + b[2].get<double>() / 2, b[1].get<double>() + b[3].get<double>() / 2};
}

// What the fight shows of the stakes' game: the heart's centre, its home, the asset scale read
// from the inner disc, and a stake standing untouched, if one does.
struct StakesShown {
    Point heart;
    Point home;
    double scale = 1;
    std::optional<Point> grip;
};

std::optional<StakesShown> stakesShown(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* heart = drivertest::shownOfType(tree, "SpriteTarget");
    const nlohmann::json* area = drivertest::findNode(tree, "Sprite", "touchArea");
    if (!heart || !area || !area->contains("children") || area->at("children").empty()) return std::nullopt;
    const nlohmann::json* disc = drivertest::findNode(*heart, "Image", "disc");
    if (!disc) return std::nullopt;
    StakesShown shown;
    shown.heart = centreOf(*heart);
    shown.scale = 50 / disc->at("bounds")[2].get<double>();
    // The touch area's first child is the rectangle of the figure, from the area's origin.
    const auto& room = area->at("children")[0].at("bounds");
    shown.home = {room[0].get<double>() + 360 / shown.scale, room[1].get<double>() + 500 / shown.scale};
    // A stake the player can take: on the stage, above the bottom bar, which would take the touch.
    const nlohmann::json* bar = drivertest::shownOfType(tree, "SpriteBottomBar");
    if (!bar) return std::nullopt;
    const auto& b = bar->at("bounds");
    const double margin = 10;
    for (const auto& child : area->at("children")) {
        if (child.value("type", "") != "SpriteStake" || !child.value("touchable", false) || !child.value("visible", false))
            continue;
        const Point grip = centreOf(child);
        if (grip.x > b[0].get<double>() + margin && grip.x < b[0].get<double>() + b[2].get<double>() - margin &&
            grip.y > margin && grip.y < b[1].get<double>() - margin)
            shown.grip = grip;
    }
    return shown;
}

// The label of the multiplier waiting, "" while none shows.
std::string labelShown(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* label = drivertest::findNode(tree, "TextField", "labelStake");
    return label && label->value("visible", false) ? label->value("text", "") : "";
}

// Waits for a standing stake and flings it where the heart will be when the stake gets there,
// the heart's course read from two looks a few frames apart; the label it leaves, "" for a miss.
std::string flingAtHeart(ChildDriver& game, double speedStake) {
    std::optional<StakesShown> before;
    for (int i = 0; i < 240 && !(before && before->grip); ++i) {
        drivertest::ask(game, "wait 0.25");
        before = stakesShown(game);
    }
    if (!before || !before->grip) return "";
    drivertest::ask(game, "wait 0.05");
    const std::optional<StakesShown> now = stakesShown(game);
    if (!now || !now->grip) return "";
    const Point velocity{(now->heart.x - before->heart.x) / 0.05, (now->heart.y - before->heart.y) / 0.05};
    // The stake stands 380 from the home, on the line through its picture, and is pulled back
    // outwards by the drag to the power 0.7 before it flies.
    const Point grip = *now->grip;
    const double outwards = std::atan2(grip.y - now->home.y, grip.x - now->home.x);
    const double from = 380 / now->scale + std::pow(kDrag, 0.7);
    const Point start{now->home.x + from * std::cos(outwards), now->home.y + from * std::sin(outwards)};
    Point aim = now->heart;
    for (int i = 0; i < 4; ++i) {
        const double seconds = std::hypot(aim.x - start.x, aim.y - start.y) / (speedStake * 20) + 1.0 / 60;
        aim = {now->heart.x + velocity.x * seconds, now->heart.y + velocity.y * seconds};
    }
    const double heading = std::atan2(aim.y - start.y, aim.x - start.x);
    // Dragged the other way: it flies opposite to the drag.
    drivertest::ask(game, "drag " + std::to_string(grip.x) + " " + std::to_string(grip.y) + " " +
                              std::to_string(grip.x - kDrag * std::cos(heading)) + " " +
                              std::to_string(grip.y - kDrag * std::sin(heading)));
    for (int i = 0; i < 12; ++i) {
        drivertest::ask(game, "wait 0.1");
        if (const std::string label = labelShown(game); !label.empty()) return label;
    }
    return "";
}

// Flings stake after stake until one crosses the heart; its label, "" when none did.
std::string hitHeart(ChildDriver& game, double speedStake) {
    for (int i = 0; i < 40; ++i)
        if (const std::string label = flingAtHeart(game, speedStake); !label.empty()) return label;
    return "";
}

// The multiplier the label shows ("150x": 150), 0 when it is not one.
double multiplierOf(const std::string& label) {
    if (label.size() < 2 || label.back() != 'x') return 0;
    try {
        return std::stod(label.substr(0, label.size() - 1));
    } catch (const std::exception&) {
        return 0;
    }
}

// What a tap on the Vampire pays in Blood: at the upper left of its figure, where no stake stands
// (they stand 380 to 520 from the heart's home, which lies low on the figure).
double paidByTap(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* area = drivertest::findNode(tree, "Sprite", "touchArea");
    if (!area || !area->contains("children") || area->at("children").empty()) return -1;
    const auto& room = area->at("children")[0].at("bounds");
    const double before = drivertest::amountOf(game, "Blood");
    drivertest::ask(game, "tap " + std::to_string(room[0].get<double>() + 0.1 * room[2].get<double>()) + " " +
                              std::to_string(room[1].get<double>() + 0.1 * room[3].get<double>()));
    drivertest::ask(game, "wait 0.3");
    return drivertest::amountOf(game, "Blood") - before;
}

}  // namespace

TEST(HalloweenStakeEndToEnd, AStakeFlungAtTheHeartMultipliesTheNextTapAndSharpenSpikesRaisesTheMultiplier) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const auto args = halloween::gravenwickArgs(setup);
    halloween::writeFirstSave(setup);
    // The second new game, the Vampires unlocked and a tap past their armor.
    ASSERT_EQ(halloween::patchEventSave(setup, {{"iNewGame", "2"},
                                                {"kmonster.vamp.fLocked", "false"},
                                                {"kmonster.vamp.multiplierClick", "1e9"}}),
              "");

    ChildDriver game(args);
    halloween::startGravenwick(game, false);
    drivertest::ask(game, "give Blood 10000000000000");
    ASSERT_TRUE(halloween::openMonsterFight(game, "Vampires", "SpriteTarget")) << nlohmann::json(drivertest::textsOf(game)).dump();
    halloween::closeEventDialogs(game);

    // Five levels of quicker stakes: 10 x 1.2^5.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Quick Hands")) << "level " << i;
    halloween::closeUpgrades(game);
    ASSERT_FALSE(halloween::fUpgradesShown(game));
    const double speedStake = 10 * std::pow(1.2, 5);

    const double paidPlain = paidByTap(game);
    ASSERT_GT(paidPlain, 0) << "a plain tap gets through the armor";
    const double power = paidPlain + kArmor;

    const std::string label = hitHeart(game, speedStake);
    const double multiplier = multiplierOf(label);
    ASSERT_TRUE(multiplier == 150 || multiplier == 75) << "the label: " << label;
    // Once the release's damage has floated away.
    drivertest::ask(game, "wait 1.2");
    EXPECT_EQ(halloween::fightFindingsAbout(game, "Stake"), "") << "the stakes' game reads on the fight";
    const double paidHit = paidByTap(game);
    EXPECT_NEAR(paidHit, multiplier * power - kArmor, 1e-6 * paidHit) << label;
    EXPECT_EQ(labelShown(game), "") << "the tap spent it";
    EXPECT_NEAR(paidByTap(game), paidPlain, 1e-6 * paidPlain) << "the next tap is plain again";

    // Its row lies further down the Vampire's list, below "Stake Production".
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Stake Production"));
    drivertest::ask(game, "drag 120 400 120 200");
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_0", "Sharpen Spikes")) << nlohmann::json(drivertest::textsOf(game)).dump();
    halloween::closeUpgrades(game);
    const std::string labelSharp = hitHeart(game, speedStake);
    const double multiplierSharp = multiplierOf(labelSharp);
    ASSERT_TRUE(multiplierSharp == 180 || multiplierSharp == 90) << "the label: " << labelSharp;
    EXPECT_NEAR(paidByTap(game), multiplierSharp * power - kArmor, 1e-6 * multiplierSharp * power)
        << labelSharp;

    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
