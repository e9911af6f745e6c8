#pragma once
// The later chapters of the play-through of a new game, by taps alone: nothing is granted, given,
// set or finished by a driver verb; the game only waits on its virtual clock, the test store
// answers purchases and the local server's clock may move a day on. Each chapter starts and ends
// on the settled home screen and checks what the player sees and the model behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "ScreenClassTable.h"
#include "app/AppConfig.h"
#include "helpers/SaveHelper.h"
#include "platform/core/Digest.h"
#include "platform/files/Files.h"

namespace drivertest::later {

// Puts a gem code made afresh by the run, so none is ever written down, on the server's list of
// codes worth `gems` Gem stones. The code.
inline std::string offerFreshGemCode(GameSetup& setup, int gems) {
    std::mt19937 generator(53);
    std::string code = "harbour-";
    for (int i = 0; i < 10; ++i) code += static_cast<char>('a' + generator() % 26);
    plat::Files::writeAtomic(setup.server.folder() / "assets" / "coupon.xml",
                             "<coupons><coupon digest=\"" + plat::sha256Hex(AppConfig::defaults().couponSalt + code) +
                                 "\" gems=\"" + std::to_string(gems) + "\" until=\"2099-12-31\"/></coupons>");
    return code;
}

inline bool fNodeShown(ChildDriver& game, const std::string& type, const std::string& name = "") {
    return shownOfType(treeOf(game), type, name) != nullptr;
}

// Steps the game up to a minute, a second at a time, until the node shows.
inline bool waitForShown(ChildDriver& game, const std::string& type, const std::string& name = "") {
    for (int i = 0; i < 60; ++i) {
        if (fNodeShown(game, type, name)) return true;
        game.ask("wait 1");
    }
    return false;
}

// Taps the first shown node of the type (and name), then lets a second of play pass.
inline void tapNode(ChildDriver& game, const std::string& type, const std::string& name = "") {
    ask(game, "tap-node " + type + (name.empty() ? "" : " " + name));
    ask(game, "wait 1");
}

inline void tapText(ChildDriver& game, const std::string& text) {
    ask(game, "tap-text \"" + text + "\"");
    ask(game, "wait 1");
}

inline int stonesHeld(ChildDriver& game, const std::string& kind) {
    auto answer = game.ask("stone 0 " + kind);
    return answer ? answer->value("count", -1) : -1;
}

// Closes what play brings up by itself over the scene: found artifacts, first explanations and
// the question whether a guest with loot would register.
inline void closeWhatPoppedUp(ChildDriver& game) {
    for (int i = 0; i < 10; ++i) {
        const bool fClosed = closeInterruptions(game);
        const bool fAsked = fShows(game, "NO") && fNodeShown(game, "DlgYesNo");
        if (fAsked) tapText(game, "NO");
        if (!fClosed && !fAsked) return;
    }
}

// Back on the home panel, through the HUD's home button, once nothing stands over the scene.
inline void goHome(ChildDriver& game) {
    closeWhatPoppedUp(game);
    for (int i = 0; i < 3 && fNodeShown(game, "Button", "close"); ++i) tapNode(game, "Button", "close");
    if (!fNodeShown(game, "SpriteJobInfoLogo")) tapNode(game, "ButtonTouchExtendable", "home");
    EXPECT_TRUE(waitForShown(game, "SpriteJobInfoLogo")) << "the home panel";
    EXPECT_TRUE(waitSettled(game));
}

// The middle of the button of that name in the row of the list that shows the label.
inline std::string tapInRow(ChildDriver& game, const std::string& rowType, const std::string& label, const std::string& button) {
    const nlohmann::json tree = treeOf(game);
    const auto* row = shownNode(tree, [&](const nlohmann::json& node) {
        return node.value("type", "") == rowType && shownWithText(node, label) != nullptr;
    });
    const auto* found = row ? shownOfType(*row, "Button", button) : nullptr;
    return found ? tapOn(*found) : std::string();
}

// The information dialogs of the home panel, each opened from its button and closed, and the
// settings with a box ticked and unticked, which the save follows.
inline void playHomePanel(ChildDriver& game) {
    SCOPED_TRACE("home panel");
    goHome(game);
    struct Opening {
        const char* button;
        const char* dialog;
        const char* text;
        const char* close;
    };
    for (const Opening& c : {Opening{"STATS", "DlgStats", "Your Stats:", "tap-text OKAY"},
                             Opening{"NEWS - 9/2/2021", "DlgNews", "News", "key Escape"},
                             Opening{"CREDITS", "DlgCredits", "Music", "key Escape"},
                             Opening{"GAME LINKS", "DlgLinks", "Game Links", "key Escape"},
                             Opening{"OTHER GAMES", "DlgOtherGames", "Play these Other Fun Games I made!", "key Escape"}}) {
        SCOPED_TRACE(c.dialog);
        tapText(game, c.button);
        EXPECT_TRUE(waitForShown(game, c.dialog)) << "opens";
        EXPECT_TRUE(fShows(game, c.text));
        ask(game, c.close);
        ask(game, "wait 1");
        EXPECT_FALSE(fNodeShown(game, c.dialog)) << "closes";
    }
    const auto fOldNumbersSaved = [&game](bool fWanted) {
        // The autosave writes the flipped box within seconds.
        for (int i = 0; i < 60; ++i) {
            auto saved = game.ask("save");
            const auto* flag = saved ? findKey(saved->at("save"), "fOldNumbers") : nullptr;
            if (flag && flag->is_boolean() && flag->get<bool>() == fWanted) return true;
            game.ask("wait 1");
        }
        return false;
    };
    tapNode(game, "Button", "settings");
    ASSERT_TRUE(waitForShown(game, "DlgSettings"));
    for (const char* text : {"Settings:", "RESET GAME", "REDEEM GEM CODE", "Display Big Numbers the old way"})
        EXPECT_TRUE(fShows(game, text)) << text;
    tapText(game, "Display Big Numbers the old way");
    EXPECT_TRUE(fOldNumbersSaved(true)) << "the ticked box is saved";
    tapText(game, "Display Big Numbers the old way");
    EXPECT_TRUE(fOldNumbersSaved(false)) << "and unticked again";
    ask(game, "key Escape");
    ask(game, "wait 1");
    EXPECT_FALSE(fNodeShown(game, "DlgSettings"));
    goHome(game);
}

// A Pouch of Gems bought in the Cart's shop through the test store: the gems come once, through
// the bag's reveal, and the store holds nothing pending.
inline void playShopPurchase(ChildDriver& game) {
    SCOPED_TRACE("shop");
    goHome(game);
    const int cGemBefore = stonesHeld(game, "Gem");
    tapNode(game, "ButtonBottom", "Cart");
    ASSERT_TRUE(waitForShown(game, "SpriteMenuBuy2"));
    EXPECT_TRUE(fShows(game, "Pouch of Gems"));
    tapNode(game, "Button", "buy_vornhall.pouch_of_gems");
    ASSERT_TRUE(waitForShown(game, "DlgBuyBag")) << "the bag's reveal";
    EXPECT_TRUE(fShows(game, "Congrats!\nLet's see what you got..."));
    const int cGem = stonesHeld(game, "Gem");
    // 10 to 12 gem stones, raised by 30%.
    EXPECT_GE(cGem - cGemBefore, 13);
    EXPECT_LE(cGem - cGemBefore, 15);
    auto store = game.ask("store");
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->at("pending").empty()) << "the purchase was consumed once granted";
    tapNode(game, "Image", "container");
    ask(game, "wait 8");
    for (int i = 0; i < 5 && fNodeShown(game, "DlgBuyBag"); ++i) {
        closeWhatPoppedUp(game);
        game.ask("tap-text OKAY");
        ask(game, "wait 2");
    }
    EXPECT_FALSE(fNodeShown(game, "DlgBuyBag"));
    closeWhatPoppedUp(game);
    EXPECT_EQ(stonesHeld(game, "Gem"), cGem) << "the reveal grants nothing again";
    goHome(game);
}

// A gem code of the server's list redeemed from the settings: its gems come once.
inline void playGemCode(ChildDriver& game, const std::string& code, int cGemOfCode) {
    SCOPED_TRACE("gem code");
    goHome(game);
    const int cGemBefore = stonesHeld(game, "Gem");
    tapNode(game, "Button", "settings");
    ASSERT_TRUE(waitForShown(game, "DlgSettings"));
    tapText(game, "REDEEM GEM CODE");
    EXPECT_TRUE(fShows(game, "Input your Gem Code:"));
    ask(game, "type " + code);
    ask(game, "key Return");
    ask(game, "until \"Congrats!  You've added " + std::to_string(cGemOfCode) + " Gem Stones!\" 3600");
    tapText(game, "OKAY");
    EXPECT_EQ(stonesHeld(game, "Gem"), cGemBefore + cGemOfCode);
    ask(game, "key Escape");
    ask(game, "wait 1");
    goHome(game);
}

// Forges from the stones list's row through its forge dialog: the chooser's units wheel turned
// up once, or with fMost every wheel turned to the most the gems pay for; the question answered
// Yes and the trade counted out. The question's words.
inline std::string forgeFromRow(ChildDriver& game, const std::string& row, const std::string& button, bool fMost,
                                const std::string& dialog = "DlgTradeStone") {
    closeWhatPoppedUp(game);
    const std::string tap = tapInRow(game, "ItemRendererListStone", row, button);
    EXPECT_FALSE(tap.empty()) << "the row's forge button: " << testing::PrintToString(textsOf(game));
    if (tap.empty()) return {};
    ask(game, tap);
    EXPECT_TRUE(waitForShown(game, dialog));
    // Each wheel's first child turns it up; the rightmost wheel counts the units.
    const nlohmann::json tree = treeOf(game);
    const auto* flipper = findNode(tree, "SpriteNumberFlipper", "forgeAmount");
    EXPECT_NE(flipper, nullptr);
    if (!flipper) return {};
    std::vector<std::pair<double, std::string>> ups;
    for (const auto& wheel : flipper->at("children"))
        if (wheel.contains("children") && !wheel.at("children").empty())
            ups.emplace_back(wheel.at("bounds")[0].get<double>(), tapOn(wheel.at("children").at(0)));
    std::sort(ups.begin(), ups.end());
    if (fMost)
        for (const auto& [x, up] : ups)
            for (int i = 0; i < 9; ++i) ask(game, up);
    else if (!ups.empty())
        ask(game, ups.back().second);
    ask(game, "wait 0.5");
    tapText(game, "FORGE");
    std::string question;
    for (const auto& text : textsOf(game))
        if (text.rfind("Trade ", 0) == 0 && text.back() == '?') question = text;
    tapText(game, "YES");
    const auto fFinishShown = [&game] {
        const auto texts = textsOf(game);
        return std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return text.rfind("You traded ", 0) == 0; });
    };
    EXPECT_TRUE(fFinishShown()) << testing::PrintToString(textsOf(game));
    // Okay counts the trade out on the dialog, and once it is counted closes it.
    for (int i = 0; i < 10 && fFinishShown(); ++i) {
        ask(game, "tap-text OKAY");
        ask(game, "wait 2");
    }
    EXPECT_FALSE(fFinishShown());
    return question;
}

// The stones menu of the top bar: a Treasure Stone, a Rare Power stone and a bonus level-up
// forged from Gem stones, the Rare Power stone used, then as many Rare Power stones as the gems
// pay for, after which the forge offers more gems.
inline void playStones(ChildDriver& game) {
    SCOPED_TRACE("stones");
    goHome(game);
    tapNode(game, "ButtonTouchExtendable", "stones");
    ASSERT_TRUE(waitForShown(game, "SpriteMenuStones"));
    EXPECT_TRUE(fShows(game, "Common Power Stone"));
    const auto forgeOne = [&game](const std::string& row, const std::string& kind, int cGemEach) {
        SCOPED_TRACE(row);
        const int cGem = stonesHeld(game, "Gem");
        const int cStone = stonesHeld(game, kind);
        EXPECT_EQ(forgeFromRow(game, row, "stoneTrade", false), "Trade " + std::to_string(cGemEach) + " Gem Stones for 1 " + row + "s?");
        // A first stone of its kind brings its explanation a moment after it lands.
        ask(game, "wait 5");
        closeWhatPoppedUp(game);
        EXPECT_EQ(stonesHeld(game, "Gem"), cGem - cGemEach);
        EXPECT_EQ(stonesHeld(game, kind), cStone + 1) << testing::PrintToString(textsOf(game));
    };
    tapNode(game, "ToggleButton", "tab_1");
    forgeOne("Treasure Stone", "Treasure", 4);
    {
        SCOPED_TRACE("bonus level-up");
        const int cGem = stonesHeld(game, "Gem");
        EXPECT_EQ(forgeFromRow(game, "Bonus Level Up!", "levelupTrade", false, "DlgTradeLevelup"), "Trade 10 Gem Stones for 1 Bonus Levelups?");
        ask(game, "wait 5");
        closeWhatPoppedUp(game);
        EXPECT_EQ(stonesHeld(game, "Gem"), cGem - 10);
    }
    tapNode(game, "ToggleButton", "tab_0");
    forgeOne("Rare Power Stone", "Rare Power", 2);
    // Play may have found Rare Power stones before. What pops up over the menu (a level's reward,
    // say) may take the tap: the stone is used again.
    const int cRareHeld = stonesHeld(game, "Rare Power");
    for (int i = 0; i < 3 && stonesHeld(game, "Rare Power") == cRareHeld; ++i) {
        if (!fNodeShown(game, "SpriteMenuStones")) tapNode(game, "ButtonTouchExtendable", "stones");
        const std::string use = tapInRow(game, "ItemRendererListStone", "Rare Power Stone", "stoneUse");
        ASSERT_FALSE(use.empty()) << "a stone held can be used";
        ask(game, use);
        ask(game, "wait 1");
        closeWhatPoppedUp(game);
    }
    EXPECT_EQ(stonesHeld(game, "Rare Power"), cRareHeld - 1) << "used: " << testing::PrintToString(textsOf(game));
    if (!fNodeShown(game, "SpriteMenuStones")) tapNode(game, "ButtonTouchExtendable", "stones");
    {
        SCOPED_TRACE("the most");
        const int cGem = stonesHeld(game, "Gem");
        const int most = std::min(999, cGem / 2);
        EXPECT_EQ(forgeFromRow(game, "Rare Power Stone", "stoneTrade", true),
                  "Trade " + std::to_string(2 * most) + " Gem Stones for " + std::to_string(most) + " Rare Power Stones?");
        EXPECT_EQ(stonesHeld(game, "Gem"), cGem - 2 * most);
        EXPECT_EQ(stonesHeld(game, "Rare Power"), cRareHeld - 1 + most);
        // Five gems or fewer left after a trade: the forge's apprentice offers more, once.
        EXPECT_TRUE(waitForShown(game, "DlgApprenticeUpsell"));
        EXPECT_TRUE(waitForText(game, "You could use some more Gem Stones!"));
        tapText(game, "NO THANKS");
        EXPECT_FALSE(fNodeShown(game, "DlgApprenticeUpsell"));
    }
    goHome(game);
}

// The treasure menu of the bottom bar: its chests, maps and artifacts tabs, and on the shelves the
// artifact the shop's bag brought, opened to read its power.
inline void playTreasure(ChildDriver& game) {
    SCOPED_TRACE("treasure");
    goHome(game);
    tapNode(game, "ButtonBottom", "Treasure");
    ASSERT_TRUE(waitForShown(game, "SpriteMenuTreasure")) << testing::PrintToString(textsOf(game));
    closeWhatPoppedUp(game);
    for (const char* tab : {"tab_0", "tab_1", "tab_2"}) {
        SCOPED_TRACE(tab);
        tapNode(game, "ToggleButton", tab);
        closeWhatPoppedUp(game);
        EXPECT_TRUE(fNodeShown(game, "SpriteMenuTreasure"));
    }
    // The first purchase brings the Royal Crown, whose power ends the ads.
    EXPECT_TRUE(fOwnsArtifact(game, "royal_crown"));
    ASSERT_TRUE(waitForShown(game, "Sprite", "artifact_royal_crown")) << "on the first shelf";
    // The shelves' first explanation of artifacts may stand over them.
    for (int i = 0; i < 5 && !fNodeShown(game, "DlgUnlockArtifact"); ++i) {
        closeWhatPoppedUp(game);
        if (fShows(game, "OKAY")) tapText(game, "OKAY");
        else tapNode(game, "Sprite", "artifact_royal_crown");
    }
    ASSERT_TRUE(fNodeShown(game, "DlgUnlockArtifact")) << testing::PrintToString(textsOf(game));
    // Its name comes with its picture; Okay waits for the picture's reveal.
    EXPECT_TRUE(waitForText(game, "Royal Crown"));
    for (int i = 0; i < 10 && fNodeShown(game, "DlgUnlockArtifact"); ++i) {
        tapTextIn(game, "DlgUnlockArtifact", "OKAY");
        ask(game, "wait 2");
    }
    EXPECT_FALSE(fNodeShown(game, "DlgUnlockArtifact"));
    goHome(game);
}

// The game closed from the home screen and started again with the args once the server's clock
// has moved `secondsAway` past its last save. What the closed game had shown joins `shown`.
inline void comeBackAfter(GameSetup& setup, std::unique_ptr<ChildDriver>& game, const std::vector<std::string>& args,
                          long long secondsAway, std::set<std::string>& shown) {
    goHome(*game);
    const auto shownBefore = shownClassesOf(*game);
    shown.insert(shownBefore.begin(), shownBefore.end());
    ask(*game, "flush");
    // The game's clock ran on from the server's while it played: the time away counts from its save.
    const auto save = game->ask("save");
    ASSERT_TRUE(save && save->at("save").contains("date"));
    const auto dateLeft = SaveHelper::dateFromText(save->at("save").at("date").get<std::string>());
    ASSERT_TRUE(dateLeft);
    ask(*game, "quit");
    EXPECT_EQ(game->waitExit(), 0);
    ASSERT_TRUE(setup.server.setClock(static_cast<long long>(*dateLeft / 1000) + secondsAway));
    game = std::make_unique<ChildDriver>(args);
    ASSERT_TRUE(game->started());
    waitReady(*game);
    ASSERT_TRUE(waitSettled(*game));
}

// A day away with the game closed: the game started again shows the welcome-back summary of what
// went on meanwhile. What the closed game had shown joins `shown`.
inline void playDayAway(GameSetup& setup, std::unique_ptr<ChildDriver>& game, const std::vector<std::string>& args,
                        std::set<std::string>& shown) {
    SCOPED_TRACE("day away");
    ASSERT_NO_FATAL_FAILURE(comeBackAfter(setup, game, args, 24 * 3600, shown));
    ASSERT_TRUE(waitForShown(*game, "DlgReturnUpdates")) << "the summary, among " << testing::PrintToString(textsOf(*game));
    const auto texts = textsOf(*game);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.rfind("Welcome back! You've been gone for ", 0) == 0;
    })) << testing::PrintToString(texts);
    tapText(*game, "OK");
    EXPECT_FALSE(fNodeShown(*game, "DlgReturnUpdates")) << "OK closes it";
    goHome(*game);
}

// The full reset from the settings' reset chooser: progress starts over, the artifacts stay and
// every stone is turned into Gem stones.
inline void playFullReset(ChildDriver& game) {
    SCOPED_TRACE("resets");
    goHome(game);
    tapNode(game, "Button", "settings");
    ASSERT_TRUE(waitForShown(game, "DlgSettings"));
    tapText(game, "RESET GAME");
    ASSERT_TRUE(waitForShown(game, "DlgPrePreReset"));
    EXPECT_TRUE(fShows(game, "There are two possible ways to Reset your Game!"));
    tapText(game, "FULL RESET");
    EXPECT_TRUE(fShows(game, "This CANNOT be undone!  You'll keep all your Artifacts. All Stones will be converted to Gem "
                             "Stones, and you will only have 3,000 Gem Stones max.  Are you sure you want to do this?"));
    const int cTreasureStone = stonesHeld(game, "Treasure");
    const int cGem = stonesHeld(game, "Gem");
    tapText(game, "YES");
    ask(game, "wait 3");
    closeWhatPoppedUp(game);
    EXPECT_EQ(stonesHeld(game, "Treasure"), 0);
    EXPECT_GE(stonesHeld(game, "Gem"), cGem + cTreasureStone) << "the stones became gems";
    EXPECT_EQ(amountOf(game, "Lumber"), 0) << "progress starts over";
    goHome(game);
}

}  // namespace drivertest::later
