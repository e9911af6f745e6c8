// The Aliens' UFO played by presses in the Gravenwick edition: a player in the fourth new game with
// the Aliens unlocked and a tap too weak for their armor fights them from the chooser; sheep come
// onto the field under the sweeping UFO, a press held on the monster lowers the hook and, held
// until the hook is back, the release's tap is multiplied by what it caught (a hundred times the
// sheep's worth) and gets through the armor; the next tap is plain again. "Harvest Efficiency"
// bought from the Upgrades menu makes the next catch worth 120 times the sheep's worth.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "DriverTree.h"
#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

constexpr double armorAlien = 2e10;

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    double xCentre() const { return x + width / 2; }
    double yCentre() const { return y + height / 2; }
};

std::optional<Box> boxOf(const nlohmann::json* node) {
    if (!node || !node->value("bounds", nlohmann::json()).is_array()) return std::nullopt;
    const auto& b = node->at("bounds");
    return Box{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

void collectSheep(const nlohmann::json& node, std::vector<Box>& rgsheep) {
    if (node.value("type", "") == "SpriteSheepUfo")
        if (auto box = boxOf(&node)) rgsheep.push_back(*box);
    if (node.contains("children"))
        for (const auto& child : node.at("children")) collectSheep(child, rgsheep);
}

std::vector<Box> sheepShown(const nlohmann::json& tree) {
    std::vector<Box> rgsheep;
    collectSheep(tree, rgsheep);
    return rgsheep;
}

// The power of a plain tap, read from the hint a blocked tap shows: "Need 10x More Damage".
std::optional<double> powerFromHint(ChildDriver& game) {
    for (const std::string& text : drivertest::textsOf(game)) {
        const std::string head = "Need ", tail = "x More Damage";
        if (!text.starts_with(head) || !text.ends_with(tail)) continue;
        std::string ratio = text.substr(head.size(), text.size() - head.size() - tail.size());
        std::erase(ratio, ',');
        return armorAlien / std::stod(ratio);
    }
    return std::nullopt;
}

// Steps a frame at a time, at most two sweeps, until the UFO stands over the sheep nearest the
// field's top, which the hook meets first.
void aimAtSheep(ChildDriver& game) {
    for (int i = 0; i < 120; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        const std::optional<Box> ufo = boxOf(drivertest::findNode(tree, "Sprite", "ufo"));
        const std::vector<Box> rgsheep = sheepShown(tree);
        if (!ufo || rgsheep.empty()) return;
        const Box* top = &rgsheep.front();
        for (const Box& sheep : rgsheep)
            if (sheep.y < top->y) top = &sheep;
        if (std::abs(top->xCentre() - ufo->xCentre()) < top->width / 3) return;
        drivertest::ask(game, "wait 0.0167");
    }
}

// The multiplier of the tap that ends a press held on the monster until the hook came back, for a
// plain tap of that power; 1 for an empty hook.
double holdUntilHookBack(ChildDriver& game, double power) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const std::optional<Box> area = boxOf(drivertest::findNode(tree, "Sprite", "touchArea"));
    const std::optional<Box> ufo = boxOf(drivertest::findNode(tree, "Sprite", "ufo"));
    if (!area || !ufo || !tree.value("bounds", nlohmann::json()).is_array()) return 0;
    // Down to the foot of the stage and back at 240 layout units a second, with time to spare: a
    // layout unit is the UFO's 0.7 share of its picture's 360.
    const double unit = ufo->width / 0.7 / 360;
    const double seconds = 2 * (tree.at("bounds")[3].get<double>() - ufo->y) / (240 * unit) + 1;
    const double before = drivertest::amountOf(game, "Rayguns");
    drivertest::ask(game, "hold " + std::to_string(area->xCentre()) + " " + std::to_string(area->yCentre()) + " " +
                              std::to_string(seconds));
    drivertest::ask(game, "wait 0.3");
    const double paid = drivertest::amountOf(game, "Rayguns") - before;
    return paid > 0 ? (paid + armorAlien) / power : 1;
}

// Holds presses, aimed, until one brings a sheep back; its tap's multiplier, or 1 for none in ten.
double catchASheep(ChildDriver& game, double power) {
    for (int i = 0; i < 10; ++i) {
        aimAtSheep(game);
        const double multiplier = holdUntilHookBack(game, power);
        if (multiplier > 1) return multiplier;
    }
    return 1;
}

// Whether the multiplier is the value of one sheep of a colour (worth 1, 3, 10 or 50) at the base.
bool fOneSheepAt(double multiplier, double base) {
    for (const double worth : {1, 3, 10, 50})
        if (std::abs(multiplier - worth * base) < 1e-6 * multiplier) return true;
    return false;
}

// Buys the upgrade of that name of the Aliens' tab of the Upgrades menu, which may lie below the
// rows shown, under the row named above it: that row is dragged up first, as far as a row is
// dragged into view.
bool buyAlienUpgrade(ChildDriver& game, const std::string& name, const std::string& nameAbove) {
    if (halloween::buyUpgrade(game, "tab_0", name)) return true;
    const nlohmann::json tree = drivertest::treeOf(game);
    const std::optional<Box> above = boxOf(drivertest::shownNear(tree, "Button", "upgradeButton", nameAbove));
    if (!above) return false;
    drivertest::ask(game, "drag 120 " + std::to_string(above->yCentre()) + " 120 300");
    drivertest::ask(game, "wait 1");
    const nlohmann::json treeAfter = drivertest::treeOf(game);
    const nlohmann::json* button = drivertest::shownNear(treeAfter, "Button", "upgradeButton", name);
    if (!button) return false;
    drivertest::ask(game, drivertest::tapOn(*button));
    drivertest::ask(game, "wait 0.5");
    return true;
}

TEST(HalloweenUfoEndToEnd, TheHooksCatchMultipliesTheReleasesTapAndHarvestEfficiencyRaisesIt) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    // The fourth new game, the Aliens unlocked and a tap a tenth of their armor.
    ASSERT_EQ(halloween::patchEventSave(setup, {{"iNewGame", "3"},
                                                {"kmonster.alien.fLocked", "false"},
                                                {"kmonster.alien.multiplierClick", "1e9"}}),
              "");
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, false);
    ASSERT_TRUE(halloween::openMonsterFight(game, "Aliens", "Sprite", "ufoField"))
        << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::ask(game, "until OKAY 10");
    halloween::closeEventDialogs(game);
    EXPECT_EQ(halloween::fightFindingsAbout(game, "ufo"), "") << "the UFO reads on the fight";

    EXPECT_EQ(halloween::paidByTap(game, "Rayguns"), 0) << "a plain tap is stopped by the armor";
    const std::optional<double> power = powerFromHint(game);
    ASSERT_TRUE(power) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::ask(game, "wait 10");
    const std::size_t cSheep = sheepShown(drivertest::treeOf(game)).size();
    EXPECT_GE(cSheep, 5u) << "a sheep a second";
    EXPECT_LE(cSheep, 6u) << "one more than the field's five";

    const double multiplier = catchASheep(game, *power);
    EXPECT_TRUE(fOneSheepAt(multiplier, 100)) << multiplier;
    EXPECT_EQ(halloween::paidByTap(game, "Rayguns"), 0) << "the catch was spent by the release's tap";

    drivertest::ask(game, "give Rayguns 30000000000000");
    const double rayguns = drivertest::amountOf(game, "Rayguns");
    ASSERT_TRUE(buyAlienUpgrade(game, "Harvest Efficiency", "Sheep Bait")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_EQ(drivertest::amountOf(game, "Rayguns"), rayguns - 25'000'000'000'000);
    halloween::closeUpgrades(game);
    const double multiplierUp = catchASheep(game, *power);
    EXPECT_TRUE(fOneSheepAt(multiplierUp, 120)) << multiplierUp;
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
