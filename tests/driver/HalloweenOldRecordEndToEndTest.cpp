// An older save of the Halloween event played on by taps in the Gravenwick edition: saved in world
// 3 before Krampus's fight was rebuilt and before the bosses' permanent upgrades were repriced, with
// Krampus fallen twice and three levels of each of the T-Rex's two permanent upgrades bought.
// Krampus's fight, opened from the special bosses' menu, starts again at its first life; the
// T-Rex's Upgrades tab sells those two again at their first price, its own fighter upgrade as
// bought; a level bought then is still held after a restart, which changes nothing again. The
// Jawbone for that level is given by the driver.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "HalloweenKrampusPlay.h"
#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;
namespace krampus = drivertest::halloween::krampus;

namespace {

// The T-Rex's four fixed upgrades: one level of "Hunt and Gather", three of each permanent one.
constexpr const char* kTrexUpgradesBought =
    R"([{"level":1,"name":"Hunt and Gather"},{"level":0,"name":"Snow Ball Power"},)"
    R"({"level":3,"name":"Dino Sore"},{"level":3,"name":"Brute Power"}])";

// The shown texts under the node, joined by blanks.
std::string textsUnder(const nlohmann::json& node) {
    if (!node.value("visible", true)) return "";
    std::string texts = node.value("text", "");
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        const std::string inner = textsUnder(child);
        if (!inner.empty()) texts += (texts.empty() ? "" : " ") + inner;
    }
    return texts;
}

// The hit points the fight's bar shows; -1 without the bar.
double hpShown(ChildDriver& game) {
    for (const std::string& text : drivertest::textsOf(game))
        if (text.size() > 3 && text.ends_with(" hp")) {
            std::string digits;
            for (const char c : text)
                if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
            return digits.empty() ? -1 : std::stod(digits);
        }
    return -1;
}

// The price the Upgrades menu's row of that name shows, the list dragged up a third at a time
// until the row shows.
std::string priceShown(ChildDriver& game, const std::string& name) {
    for (int i = 0; i < 6; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (const nlohmann::json* cost = drivertest::shownNear(tree, "SpriteAttrCRes", "upgradeCost", name);
            cost && drivertest::shownWithText(tree, name))
            return textsUnder(*cost);
        const nlohmann::json* list = drivertest::shownOfType(tree, "ListUpgrade");
        if (!list) return "no list";
        const auto& b = list->at("bounds");
        const double x = b[0].get<double>() + 20, yBottom = b[1].get<double>() + b[3].get<double>() - 10;
        drivertest::ask(game, "drag " + std::to_string(x) + " " + std::to_string(yBottom) + " " + std::to_string(x) + " " +
                                  std::to_string(yBottom - b[3].get<double>() / 3));
        drivertest::ask(game, "wait 1");
    }
    return "no row " + name;
}

// The special bosses' menu, the T-Rex's row, its fight standing and the mascot's words read.
bool openTrexFight(ChildDriver& game) {
    drivertest::ask(game, "tap-node ButtonBottom Special");
    if (!drivertest::waitForNode(game, "SpriteMenuMonSpecial")) return false;
    if (!drivertest::waitForText(game, "T-Rex")) return false;
    drivertest::ask(game, "tap-text T-Rex");
    if (!krampus::waitForShown(game, "SpriteBackgroundMonster")) return false;
    drivertest::ask(game, "wait 5");
    halloween::closeEventDialogs(game);
    return true;
}

TEST(HalloweenOldRecordEndToEnd, KrampusStartsAgainAndTheTRexsPermanentUpgradesAreBackOnSaleAtTheirFirstPrice) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    ASSERT_EQ(krampus::patchToThirdWorld(setup), "");
    ASSERT_EQ(halloween::patchEventSave(setup, {{"kmonster.kramp.fSeen", "true"},
                                                {"kmonster.kramp.cRegenCurrent", "2"},
                                                {"kmonster.trex.fLocked", "false"},
                                                {"kmonster.trex.fSeen", "true"},
                                                {"kmonster.trex.rgupgradeStatic", kTrexUpgradesBought}}),
              "");
    ASSERT_EQ(halloween::dropFromEventSave(setup, {"fKrampusReset", "balanceFix7"}), "");

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the older save" : "after a restart");
        ChildDriver game(halloween::gravenwickArgs(setup));
        halloween::startGravenwick(game, false);
        halloween::closeEventDialogs(game);

        ASSERT_TRUE(krampus::openKrampusFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
        EXPECT_EQ(krampus::armorShown(game), 1) << "its first life's armor, not the third's 400";
        const double hp = hpShown(game);
        EXPECT_GT(hp, 0);
        EXPECT_LE(hp, 1'000) << "its first life's hit points, not the third's 400,000";
        drivertest::ask(game, "tap-node ButtonTouchExtendable home");
        ASSERT_TRUE(krampus::waitForShown(game, "SpriteJobInfoHomeHalloween"));

        ASSERT_TRUE(openTrexFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
        drivertest::ask(game, "tap-node ButtonBottom Upgrades");
        drivertest::ask(game, "wait 1");
        drivertest::ask(game, "tap-node ToggleButton tab_1");
        drivertest::ask(game, "wait 1");
        if (run == 0) {
            EXPECT_EQ(priceShown(game, "Hunt and Gather"), "300") << "its one level kept";
            EXPECT_EQ(priceShown(game, "Dino Sore"), "500,000") << "back on sale at its first price";
            drivertest::ask(game, "give Jawbone 500000");
            ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Dino Sore"));
        }
        EXPECT_EQ(priceShown(game, "Dino Sore"), "5,000,000") << "the level bought since, kept";
        EXPECT_EQ(priceShown(game, "Brute Power"), "500,000");
        halloween::closeUpgrades(game);

        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
        EXPECT_EQ(halloween::eventSaveValue(setup, "fKrampusReset"), "1") << "marked done";
        EXPECT_EQ(halloween::eventSaveValue(setup, "balanceFix7"), "1");
    }
}

}  // namespace
