// The Demon played by taps and drags in the Gravenwick edition, from a save moved on to world 1:
// the Demonic Portal built from the special bosses' menu by dragging twenty candies onto its
// construction, a tap on the finished portal into the Demon's fight, "Holy Cleansing" bought
// from the Upgrades menu doubling what a tap pays; then, with that upgrade bought on to the power,
// the Demon felled ten times, each fall with its taunt in the bubble, the closing words after
// the last, and the spoils of the falls held and waiting in the inbox; the built portal found
// again after a restart; the T-Rex, from world 2, felled ten times too, to the caveman's thanks.
// The tap power is bought with the boss's resource given by the driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HalloweenPlay.h"
#include "support/Waiting.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// The Demon's words at each fall, in order.
const std::vector<std::string> kTaunts = {
    "Ha, you think true evil can be stopped?",
    "Your soul is mine!",
    "Those are my souls! Give them back!",
    "I will inflict true terror on you!",
    "Step down and return to your own world...",
    "I can feel the weakness in me growing...",
    "Mortal, you've no right to be here. Leave now.",
    "No, this can't be happening! Leave me be!",
    "So weary, but I refuse to be stopped!",
    "I will offer you your hearts desires if you leave now...",
};

const nlohmann::json* shownNamed(const nlohmann::json& tree, const std::string& name) {
    return drivertest::shownNode(tree, [&](const nlohmann::json& node) { return node.value("name", "") == name; });
}

// Steps until a boss's fight stands, its figure in.
bool waitForBossFight(ChildDriver& game) {
    for (int i = 0; i < 100; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteBackgroundMonster") && drivertest::shownOfType(tree, "SpriteJobInfoMonster") &&
            shownNamed(tree, "touchArea"))
            return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

// The special bosses' menu, the Demon's row: the portal's screen, built or not.
void openPortal(ChildDriver& game) {
    drivertest::ask(game, "tap-node ButtonBottom Special");
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteMenuMonSpecial"));
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(drivertest::fShows(game, "Demon")) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::ask(game, "tap-text Demon");
}

// A tap on the finished portal's picture; whether the Demon's fight then stood. The first time
// the mascot's words on the Demon are read and sent off.
bool enterDemonFight(ChildDriver& game, bool fFirstSight) {
    if (!drivertest::waitForNode(game, "SpriteBackgroundPortal")) return false;
    for (int i = 0; i < 50 && !shownNamed(drivertest::treeOf(game), "portal"); ++i) drivertest::ask(game, "wait 0.2");
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* portal = shownNamed(tree, "portal");
    if (!portal) return false;
    drivertest::ask(game, drivertest::tapOn(*portal));
    if (!waitForBossFight(game)) return false;
    if (fFirstSight && !drivertest::waitForText(game, "OKAY")) return false;
    halloween::closeEventDialogs(game);
    return true;
}

TEST(HalloweenBossesEndToEnd, ThePortalBuiltWithCandiesLeadsToTheDemonFoughtToItsLastLifeWithItsTauntsAndSpoils) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    ASSERT_EQ(halloween::patchEventSave(setup, {{"iNewWorld", "1"}, {"kmonster.demon.fLocked", "false"}}), "");
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, false);
    halloween::closeEventDialogs(game);
    ASSERT_EQ(game.ask("stone 20 Pixie Sticks")->value("count", -1.0), 20);
    openPortal(game);
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteBackgroundBuilding")) << "the portal's construction";
    // The candies' pictures may still be on their way from the server.
    testsupport::waitUntil([&] {
        return drivertest::shownOfType(drivertest::treeOf(game), "SpriteKstoneDraggable") || !game.ask("wait 0.5");
    });
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const auto drag = drivertest::atShownNodes(game, "drag @SpriteKstoneDraggable @SpriteClickableBuild");
        ASSERT_TRUE(drag) << "a candy beside the portal";
        drivertest::ask(game, *drag);
        drivertest::ask(game, "wait 0.3");
    }
    EXPECT_EQ(game.ask("stone 0 Pixie Sticks")->value("count", -1.0), 0) << "each drop took one";
    // The finished portal shows what it gave.
    ASSERT_TRUE(drivertest::waitForText(game, "Transport to Hell"));
    drivertest::ask(game, "tap-text OK");
    ASSERT_TRUE(enterDemonFight(game, true)) << nlohmann::json(drivertest::textsOf(game)).dump();

    // Armor 1 and the Demon's own click factor 2: a tap pays 1 Soul, the fixed fighter 1 a second.
    EXPECT_NEAR(halloween::paidByTap(game, "Souls"), 1, 1);
    drivertest::ask(game, "give Souls 100");
    ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Holy Cleansing")) << nlohmann::json(drivertest::textsOf(game)).dump();
    halloween::closeUpgrades(game);
    EXPECT_NEAR(halloween::paidByTap(game, "Souls"), 3, 1) << "the click factor doubled to 4";

    // Enough Souls for the power to fell every life with one tap: 4 x 2^48 passes 5.12 x 10^14.
    drivertest::ask(game, "give Souls 1e40");
    for (int level = 2; level <= 49; ++level) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Holy Cleansing")) << level;
    halloween::closeUpgrades(game);
    const double candies = halloween::candiesHeld(game);
    std::vector<std::string> taunts;
    for (int fall = 1; fall <= 10; ++fall) {
        SCOPED_TRACE(fall);
        drivertest::ask(game, "tap-node Sprite touchArea");
        drivertest::ask(game, "wait 1");
        const std::vector<std::string> shown = halloween::tauntsShown(game);
        ASSERT_EQ(shown.size(), 1u) << nlohmann::json(drivertest::textsOf(game)).dump();
        taunts.push_back(shown.front());
        if (fall == 1) EXPECT_EQ(halloween::fightFindingsAbout(game, "taunt"), "") << "the bubble reads on the fight";
        // The boss comes back 4.6 s after its fall.
        drivertest::ask(game, "wait 4");
    }
    EXPECT_EQ(taunts, kTaunts);
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(drivertest::fShows(game, "This realm is no longer in danger of evil.")) << "the closing words";
    EXPECT_DOUBLE_EQ(halloween::candiesHeld(game) - candies, 9 * 2 + 5) << "two candies a fall, five for the last";
    ASSERT_TRUE(drivertest::waitForText(game, "OKAY"));
    halloween::closeEventDialogs(game);

    halloween::expectSpoilsWaiting(game, "demon");
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace

TEST(HalloweenBossesEndToEnd, TheFinishedPortalOutlivesARestart) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    ASSERT_EQ(halloween::patchEventSave(setup, {{"iNewWorld", "1"}, {"kmonster.demon.fLocked", "false"}}), "");
    const auto args = halloween::gravenwickArgs(setup);
    {
        ChildDriver game(args);
        halloween::startGravenwick(game, false);
        halloween::closeEventDialogs(game);
        ASSERT_EQ(game.ask("stone 20 Pixie Sticks")->value("count", -1.0), 20);
        openPortal(game);
        ASSERT_TRUE(drivertest::waitForNode(game, "SpriteBackgroundBuilding"));
        testsupport::waitUntil([&] {
            return drivertest::shownOfType(drivertest::treeOf(game), "SpriteKstoneDraggable") || !game.ask("wait 0.5");
        });
        for (int i = 0; i < 20; ++i) {
            const auto drag = drivertest::atShownNodes(game, "drag @SpriteKstoneDraggable @SpriteClickableBuild");
            ASSERT_TRUE(drag);
            drivertest::ask(game, *drag);
            drivertest::ask(game, "wait 0.3");
        }
        ASSERT_TRUE(drivertest::waitForText(game, "Transport to Hell"));
        drivertest::ask(game, "tap-text OK");
        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    EXPECT_NE(halloween::eventSaveValue(setup, "portal"), "") << "kept in the event's record";
    ChildDriver again(args);
    halloween::startGravenwick(again, false);
    halloween::closeEventDialogs(again);
    openPortal(again);
    EXPECT_TRUE(enterDemonFight(again, true)) << "the portal stands finished: " << nlohmann::json(drivertest::textsOf(again)).dump();
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

// The T-Rex, opened from the bosses' menu (no portal before it), fought to its last fall.
TEST(HalloweenBossesEndToEnd, TheTRexFallsTenTimesToTheCavemansThanks) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    halloween::writeFirstSave(setup);
    ASSERT_EQ(halloween::patchEventSave(setup, {{"iNewWorld", "2"}, {"kmonster.trex.fLocked", "false"}}), "");
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, false);
    halloween::closeEventDialogs(game);
    drivertest::ask(game, "tap-node ButtonBottom Special");
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteMenuMonSpecial"));
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "tap-text T-Rex");
    ASSERT_TRUE(waitForBossFight(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(drivertest::waitForText(game, "OKAY"));
    halloween::closeEventDialogs(game);

    // Its last life has 2,000 x 20^9 hit points and armor 20^9: 2 x 2^50 fells each with a tap.
    drivertest::ask(game, "give Jawbone 1e40");
    for (int level = 1; level <= 50; ++level) ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Snow Ball Power")) << level;
    halloween::closeUpgrades(game);
    std::vector<std::string> taunts;
    for (int fall = 1; fall <= 10; ++fall) {
        SCOPED_TRACE(fall);
        drivertest::ask(game, "tap-node Sprite touchArea");
        drivertest::ask(game, "wait 1");
        const std::vector<std::string> shown = halloween::tauntsShown(game);
        ASSERT_EQ(shown.size(), 1u) << nlohmann::json(drivertest::textsOf(game)).dump();
        taunts.push_back(shown.front());
        drivertest::ask(game, "wait 4");
    }
    ASSERT_EQ(taunts.size(), 10u);
    EXPECT_EQ(taunts.front(), "Raaaaaaaaaawr");
    EXPECT_EQ(taunts.back(), "And now, I bid you adieu. \nMay your kind last as long as ours.");
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(drivertest::fShows(game, "Strange man do good, gives us room to breath.")) << "the caveman's thanks";
    const auto saved = game.ask("save");
    ASSERT_TRUE(saved && saved->contains("save"));
    EXPECT_EQ(saved->at("save").at("Special_Event").at("halloween_event").at("kmonster").at("trex").value("cRegenCurrent", 0.0), 10);
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
