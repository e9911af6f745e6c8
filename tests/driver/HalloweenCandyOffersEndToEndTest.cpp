// What the Gravenwick player is handed and offered around the candies, by taps: an older save's
// notice about purchases, whose close button waits four seconds; the Cthulhu reward's candies,
// shown in their bag's reveal and kept across a kill; and the discount bag offered to a player out
// of candy, which comes once a few seconds after the candy list showed, though the menu was closed
// and opened again meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "HalloweenPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace hw = drivertest::halloween;

namespace {

constexpr const char* kCandies[] = {"Pixie Sticks", "Candy Corn",   "Free Cupcake", "Power Apple",
                                    "Jawbreaker",   "Surprise Egg", "Moon Cookie"};

double heldAll(ChildDriver& game) {
    double total = 0;
    for (const char* candy : kCandies) {
        const auto answer = game.ask(std::string("stone 0 ") + candy);
        total += answer ? answer->value("count", 0.0) : 0;
    }
    return total;
}

int cShown(const nlohmann::json& tree, const std::string& type) {
    int c = 0;
    drivertest::shownNode(tree, [&](const nlohmann::json& node) {
        c += node.value("type", "") == type;
        return false;
    });
    return c;
}

// Taps the node and steps until the node of the second type shows; whether it did.
bool tapUntil(ChildDriver& game, const std::string& tap, const std::string& type) {
    for (int i = 0; i < 60; ++i) {
        if (drivertest::shownOfType(drivertest::treeOf(game), type)) return true;
        if (i % 5 == 0) game.ask(tap);
        game.ask("wait 0.2");
    }
    return drivertest::shownOfType(drivertest::treeOf(game), type) != nullptr;
}

}  // namespace

TEST(HalloweenCandyOffersEndToEnd, AnOlderSavesPaymentNoticeTakesItsCloseOnlyAfterFourSeconds) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    hw::writeFirstSave(setup);
    ASSERT_EQ(hw::dropFromEventSave(setup, {"paymentfix"}), "");
    const std::string notice = "Payments were not working in this app until this version.";

    ChildDriver game(hw::gravenwickArgs(setup));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgOkay")) << nlohmann::json(drivertest::textsOf(game)).dump();
    const auto shownNotice = [&game, &notice] {
        for (const std::string& text : drivertest::textsOf(game))
            if (text.rfind(notice, 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(shownNotice());
    for (const std::string& text : drivertest::textsOf(game))
        if (text.rfind(notice, 0) == 0) EXPECT_NE(text.find("email me at "), std::string::npos) << text;

    // The close button counts down from 4 and takes no tap meanwhile.
    const nlohmann::json tree = drivertest::treeOf(game);
    const auto* dialog = drivertest::shownOfType(tree, "DlgOkay");
    ASSERT_NE(dialog, nullptr);
    const auto* close = drivertest::shownOfType(*dialog, "Button", "close");
    ASSERT_NE(close, nullptr);
    EXPECT_NE(drivertest::shownWithText(*close, "4"), nullptr) << close->dump();
    drivertest::ask(game, drivertest::tapOn(*close));
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(shownNotice()) << "closed before it was read";
    drivertest::ask(game, "wait 3.5");
    drivertest::ask(game, "tap-node Button close");
    drivertest::ask(game, "wait 1");
    EXPECT_FALSE(shownNotice()) << "the close button takes a tap after its four seconds";
    drivertest::ask(game, "flush");
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
    EXPECT_EQ(hw::eventSaveValue(setup, "paymentfix"), "1") << "saved as shown";

    ChildDriver again(hw::gravenwickArgs(setup));
    hw::startGravenwick(again, false);
    again.ask("wait 2");
    EXPECT_FALSE(shownNotice()) << "once a save";
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

// The reward is chosen from the inbox; its candies come out of their bag in the reveal, earned,
// and the game killed right after still has them, the reward spent.
TEST(HalloweenCandyOffersEndToEnd, TheCthulhuRewardsCandiesAreRevealedFromTheirBagAndKeptAcrossAKill) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // No flash sale and no winter: the big reward bag's 2 candies raised by 30 %.
    ASSERT_TRUE(setup.server.setClock(drivertest::quietNoon()));
    hw::writeFirstSave(setup);
    // A token whose offer, in a first game's state, holds the candies.
    ASSERT_EQ(hw::patchEventSave(setup, {{"levelbonusSpecial", "[{\"level\": -1, \"seed\": 2}]"}}), "");
    {
        ChildDriver game(hw::gravenwickArgs(setup));
        hw::startGravenwick(game, false);
        ASSERT_EQ(heldAll(game), 0);
        ASSERT_TRUE(tapUntil(game, "tap-node ButtonBottom Updates", "SpriteMenuUpdatesHalloween"));
        ASSERT_TRUE(drivertest::waitForNode(game, "ItemRendererListUpdateH", "token"));
        ASSERT_TRUE(tapUntil(game, "tap-node ItemRendererListUpdateH token", "DlgLevelBonusCthulhu"));
        game.ask("wait 1");
        ASSERT_TRUE(drivertest::fShows(game, "3 Candies!")) << nlohmann::json(drivertest::textsOf(game)).dump();
        ASSERT_TRUE(drivertest::tapTextIn(game, "DlgLevelBonusCthulhu", "3 Candies!"));
        ASSERT_TRUE(drivertest::tapTextIn(game, "DlgLevelBonusCthulhu", "CHOOSE"));
        ASSERT_TRUE(drivertest::waitForNode(game, "DlgAttrBCollect"));
        EXPECT_TRUE(drivertest::fShows(game, "3 Candies!")) << "what was chosen";
        game.ask("wait 1");
        EXPECT_EQ(heldAll(game), 0) << "nothing before the collection";
        ASSERT_TRUE(drivertest::tapTextIn(game, "DlgAttrBCollect", "OK"));
        ASSERT_TRUE(drivertest::waitForNode(game, "DlgBuyBag")) << "the bag's reveal shows its candies";
        EXPECT_EQ(heldAll(game), 3);
        game.kill();
    }
    EXPECT_EQ(hw::eventSaveValue(setup, "levelbonusSpecial"), "[]") << "spent in the save that holds the candies";
    ChildDriver game(hw::gravenwickArgs(setup));
    hw::startGravenwick(game, false);
    game.ask("wait 2");
    EXPECT_EQ(heldAll(game), 3) << "kept, and not given again";
    for (const char* candy : kCandies) {
        const std::string bought = hw::eventSaveValue(setup, std::string("stoneBought.\"") + candy + "\"");
        EXPECT_TRUE(bought.empty() || bought == "0") << candy << " is a gift, not bought: " << bought;
    }
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// A player past level 7 without candy opens the candy menu and closes it at once: the offer still
// comes 3 seconds later, once. Opened and closed again while an offer waits, the menu adds no second.
TEST(HalloweenCandyOffersEndToEnd, TheOfferToAPlayerOutOfCandyComesOnceThoughTheMenuClosedMeanwhile) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(drivertest::quietNoon()));
    ChildDriver game(hw::gravenwickArgs(setup));
    hw::startGravenwick(game, true);
    // Level 9.
    drivertest::ask(game, "give Experience 160000");
    drivertest::ask(game, "wait 1");
    hw::closeEventDialogs(game);
    ASSERT_EQ(heldAll(game), 0);

    // Opens the candy menu and closes it; whether it showed the candy list, whose first showing may
    // schedule the offer.
    const auto openAndClose = [&game] {
        if (!tapUntil(game, "tap-node ButtonBottom Stones", "SpriteMenuStonesHalloween")) return false;
        const bool fCandies = drivertest::shownOfType(drivertest::treeOf(game), "ListStonesSimple", "candyList") != nullptr;
        drivertest::ask(game, "tap-node Button close");
        drivertest::ask(game, "wait 0.2");
        return fCandies;
    };
    const auto cOffersSeen = [&setup, &game] {
        drivertest::ask(game, "flush");
        const std::string value = hw::eventSaveValue(setup, "cUpsellBought");
        return value.empty() ? 0 : std::stoi(value);
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        int cOffered = 0;
        for (int i = 0; i < 40 && cOffered == 0; ++i) {
            if (!openAndClose()) continue;
            // The second round opens the menu again during the wait, which may schedule nothing more.
            if (round == 2) openAndClose();
            EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteMenuStonesHalloween"));
            drivertest::ask(game, "wait 4");
            cOffered = cShown(drivertest::treeOf(game), "DlgSpecialUpsell");
        }
        ASSERT_EQ(cOffered, 1) << "one offer, after its menu had closed";
        EXPECT_TRUE(drivertest::fShows(game, "Uh oh, looks like you're out of Candy!"));
        EXPECT_EQ(cOffersSeen(), round) << "each offer counted once";
        drivertest::ask(game, "wait 4");
        EXPECT_EQ(cShown(drivertest::treeOf(game), "DlgSpecialUpsell"), 1) << "no second one follows";
        const nlohmann::json tree = drivertest::treeOf(game);
        const auto* offer = drivertest::shownOfType(tree, "DlgSpecialUpsell");
        const auto* close = offer ? drivertest::shownOfType(*offer, "Button", "close") : nullptr;
        ASSERT_NE(close, nullptr);
        drivertest::ask(game, drivertest::tapOn(*close));
        drivertest::ask(game, "wait 1");
        ASSERT_EQ(cShown(drivertest::treeOf(game), "DlgSpecialUpsell"), 0);
    }
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
