#pragma once
// The chapters of the play-through that grow the city toward its end, by taps alone, as
// PlayThroughLater.h's do: nothing is granted by a driver verb, the game only waits on its
// virtual clock and the test store answers purchases. Each chapter ends on the settled home screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "PlayThroughLater.h"

namespace drivertest::cityend {

using later::fNodeShown;
using later::stonesHeld;
using later::tapText;
using later::waitForShown;

// The stones the Time Wonders cost, of any kind but time stones.
inline constexpr int kStonesForTheTimeWonders = 7;

// What play brings up over the scene: later::closeWhatPoppedUp's, a level's reward chooser (a
// Stone Mine, coin or population taken when offered, else its own preselection), a reward's
// "What you Got:" and the achievements' side tab.
inline void settle(ChildDriver& game) {
    for (int i = 0; i < 20; ++i) {
        later::closeWhatPoppedUp(game);
        const nlohmann::json tree = treeOf(game);
        if (const auto* chooser = shownOfType(tree, "DlgLevelBonus")) {
            for (const char* reward : {"Stone Mine", "Coin", "Pop."}) {
                const auto* tile = shownNode(*chooser, [reward](const nlohmann::json& node) {
                    return node.value("text", "").find(reward) != std::string::npos;
                });
                if (tile) {
                    ask(game, tapOn(*tile));
                    break;
                }
            }
            ask(game, "wait 0.5");
            ask(game, "tap-text CHOOSE");
            ask(game, "wait 2");
        } else if (fShows(game, "What you Got:")) {
            ask(game, "tap-text OK");
            ask(game, "wait 3");
        } else if (shownOfType(tree, "SpriteCheevo")) {
            later::tapNode(game, "Sprite", "cheevoTab");
        } else {
            return;
        }
    }
    ADD_FAILURE() << "the game kept bringing things up: " << testing::PrintToString(textsOf(game));
}

// The bottom bar's button, a second and a half after any other tap, as a quicker one is ignored.
inline void tapBottom(ChildDriver& game, const std::string& option) {
    settle(game);
    ask(game, "wait 1.5");
    later::tapNode(game, "ButtonBottom", option);
}

// Taps a second's worth at a time on the shown node of the type until fDone holds, settling what
// comes up, for at most so many seconds.
inline void tapOnUntil(ChildDriver& game, const std::string& type, const std::string& name,
                       const std::function<bool()>& fDone, int seconds = 600) {
    for (int second = 0; second < seconds && !fDone(); ++second) {
        const nlohmann::json tree = treeOf(game);
        const auto* node = shownOfType(tree, type, name);
        if (!node) {
            settle(game);
            ask(game, "wait 1");
            continue;
        }
        const auto& b = node->at("bounds");
        ask(game, "tap-repeat " + std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
                      std::to_string(b[1].get<double>() + b[3].get<double>() / 2) + " 10");
        settle(game);
    }
    ASSERT_TRUE(fDone()) << type << " " << name << ": " << testing::PrintToString(textsOf(game));
}

// Lumber by taps on its job's scene, from the resources menu's row, up to the amount.
inline void harvestLumberUpTo(ChildDriver& game, double target) {
    if (amountOf(game, "Lumber") >= target) return;
    later::goHome(game);
    for (int i = 0; i < 30 && !fNodeShown(game, "SpriteJobInfoHarvest"); ++i) {
        settle(game);
        if (!fNodeShown(game, "ItemRendererResource")) later::tapNode(game, "ButtonTouchExtendable", "resources");
        const nlohmann::json tree = treeOf(game);
        const auto* row = shownNode(tree, [](const nlohmann::json& node) {
            return node.value("type", "") == "ItemRendererResource" && shownWithText(node, "Lumber");
        });
        if (const auto* harvest = row ? shownOfType(*row, "ButtonTouchExtendable", "resourceHarvest") : nullptr)
            ask(game, tapOn(*harvest));
        ask(game, "wait 1");
    }
    ASSERT_TRUE(fNodeShown(game, "SpriteJobInfoHarvest")) << "the Lumber scene: " << testing::PrintToString(textsOf(game));
    ASSERT_NO_FATAL_FAILURE(tapOnUntil(game, "SpriteClickable", "", [&] { return amountOf(game, "Lumber") >= target; }));
}

// Stone by taps in the Stone mines, each chosen from the mines menu filtered to Stone, until the
// player holds the amount; a mine whose taps bring nothing more is spent.
inline void mineStoneUpTo(ChildDriver& game, double target) {
    for (int mine = 0; mine < 20 && amountOf(game, "Stone") < target; ++mine) {
        tapBottom(game, "Mines");
        later::tapNode(game, "Button", "pickerButton");
        tapText(game, "Stone");
        const nlohmann::json tree = treeOf(game);
        const auto* row = shownNode(tree, [](const nlohmann::json& node) {
            return node.value("type", "") == "ItemRendererListMine" && shownWithText(node, "Stone Mine") &&
                   !shownNode(node, [](const nlohmann::json& value) { return value.value("text", "").rfind("0/", 0) == 0; });
        });
        ASSERT_TRUE(row) << "a Stone Mine with Stone left: " << game.ask("mines")->dump();
        ask(game, tapOn(*shownWithText(*row, "Stone Mine")));
        ASSERT_TRUE(waitForNode(game, "SpriteClickable", "Stone Mine")) << "the mine's scene";
        double last = -1;
        ASSERT_NO_FATAL_FAILURE(tapOnUntil(game, "SpriteClickable", "Stone Mine", [&] {
            const double now = amountOf(game, "Stone");
            const bool fDone = now >= target || now == last;
            last = now;
            return fDone;
        }));
    }
    ASSERT_GE(amountOf(game, "Stone"), target) << game.ask("mines")->dump();
}

// The kind's page from the build menu's Basic list, dragged from its top down until the row
// shows, and its Build: the construction scene.
inline void openConstruction(ChildDriver& game, const std::string& kind) {
    tapBottom(game, "Build");
    ASSERT_TRUE(waitForShown(game, "ListKbuildableCat")) << "the build menu lists the kinds";
    later::tapNode(game, "ToggleButton", "tab_0");
    const auto dragList = [&game](double from, double to) {
        const nlohmann::json tree = treeOf(game);
        const auto* list = shownOfType(tree, "ListKbuildableCat");
        if (!list) return;
        const auto& b = list->at("bounds");
        const std::string x = std::to_string(b[0].get<double>() + b[2].get<double>() / 2);
        const auto y = [&b](double part) { return std::to_string(b[1].get<double>() + part * b[3].get<double>()); };
        ask(game, "drag " + x + " " + y(from) + " " + x + " " + y(to));
        ask(game, "wait 1");
    };
    for (int i = 0; i < 3; ++i) dragList(0.2, 0.9);
    for (int i = 0; i < 12 && !fNodeShown(game, "SpriteBuildingData"); ++i) {
        const nlohmann::json tree = treeOf(game);
        const auto* list = shownOfType(tree, "ListKbuildableCat");
        ASSERT_TRUE(list);
        const auto& b = list->at("bounds");
        const auto* row = shownNode(*list, [&](const nlohmann::json& node) {
            const std::string text = node.value("text", "");
            if (text.rfind(kind, 0) != 0 || text.size() > kind.size() + 1) return false;
            const double y = node.at("bounds")[1].get<double>() + node.at("bounds")[3].get<double>() / 2;
            return y > b[1].get<double>() && y < b[1].get<double>() + b[3].get<double>();
        });
        if (row) {
            ask(game, tapOn(*row));
            ask(game, "wait 1");
        } else {
            dragList(0.8, 0.4);
        }
    }
    ASSERT_TRUE(waitForShown(game, "SpriteBuildingData")) << kind << "'s page: " << testing::PrintToString(textsOf(game));
    later::tapNode(game, "Button", "build");
    ASSERT_TRUE(waitForNode(game, "SpriteClickableBuild")) << "the construction scene of " << kind;
}

// The finished building's scene: what its level gives collected.
inline void collectFinished(ChildDriver& game) {
    ASSERT_TRUE(waitForShown(game, "SpriteBackgroundBuildFinished")) << testing::PrintToString(textsOf(game));
    ask(game, "wait 2");
    settle(game);
}

inline std::vector<std::string> kindsBuilt(ChildDriver& game) {
    std::vector<std::string> kinds;
    ask(game, "wait 6");
    const auto save = game.ask("save");
    if (save && save->at("save").is_object())
        for (const auto& [index, record] : save->at("save").at("Player").at("buildings").items())
            if (record.value("fPhaseFinished", false)) kinds.push_back(record.value("kbuildable", ""));
    return kinds;
}

inline bool fBuilt(ChildDriver& game, const std::string& kind) {
    const auto kinds = kindsBuilt(game);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The time the city has spent waiting for the player, as its save records it: away, or moved on
// by a time stone.
inline double waited(ChildDriver& game) {
    ask(game, "wait 6");
    const auto save = game.ask("save");
    return save && save->at("save").is_object() ? save->at("save").at("Player").value("dtickWaited", -1.0) : -1.0;
}

// The stones held of every kind but time stones, which the Time Wonders' site takes.
inline int cStonesForSites(ChildDriver& game) {
    int count = 0;
    for (const char* kind : {"Gem", "Common Power", "Rare Power", "Majestic Power", "Treasure", "Sheep", "Sailing",
                             "Super Sailing", "City", "Mine", "Super Mine"})
        count += std::max(0, stonesHeld(game, kind));
    return count;
}

// Stones enough for the Time Wonders: the shop's free gem of the day, then a Pouch of Gems bought
// through the test store when the stones held still fall short.
inline void gatherStones(ChildDriver& game) {
    tapBottom(game, "Cart");
    ASSERT_TRUE(waitForShown(game, "SpriteMenuBuy2")) << "the shop";
    if (fNodeShown(game, "Button", "buyFreeGem")) {
        const int cGem = stonesHeld(game, "Gem");
        later::tapNode(game, "Button", "buyFreeGem");
        ask(game, "wait 2");
        EXPECT_EQ(stonesHeld(game, "Gem"), cGem + 1) << "the free gem of the day";
        EXPECT_TRUE(fShows(game, "You got a Free Gem Stone! Come back tomorrow for another!"));
        tapText(game, "OKAY");
    }
    if (cStonesForSites(game) < kStonesForTheTimeWonders) {
        const int cGem = stonesHeld(game, "Gem");
        later::tapNode(game, "Button", "buy_vornhall.pouch_of_gems");
        ASSERT_TRUE(waitForShown(game, "DlgBuyBag")) << "the bag's reveal: " << testing::PrintToString(textsOf(game));
        EXPECT_GE(stonesHeld(game, "Gem"), cGem + 13) << "10 to 12 gem stones, raised by 30%";
        auto store = game.ask("store");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->at("pending").empty()) << "the purchase was consumed once granted";
        later::tapNode(game, "Image", "container");
        ask(game, "wait 8");
        for (int i = 0; i < 5 && fNodeShown(game, "DlgBuyBag"); ++i) {
            later::closeWhatPoppedUp(game);
            game.ask("tap-text OKAY");
            ask(game, "wait 2");
        }
        EXPECT_FALSE(fNodeShown(game, "DlgBuyBag"));
    }
    ASSERT_GE(cStonesForSites(game), kStonesForTheTimeWonders);
    later::goHome(game);
}

// A point of the node that none of the others lies over, where a finger reaches the node itself:
// the stones take their places as their pictures come in, so the site may lie over part of a
// stone, and a stone over the site's middle.
inline std::optional<std::string> uncoveredPointOf(const nlohmann::json& node, const std::vector<const nlohmann::json*>& others) {
    const auto& b = node.at("bounds");
    for (const double fy : {0.5, 0.35, 0.65, 0.2, 0.8})
        for (const double fx : {0.5, 0.3, 0.7, 0.15, 0.85}) {
            const double x = b[0].get<double>() + fx * b[2].get<double>();
            const double y = b[1].get<double>() + fy * b[3].get<double>();
            const bool fCovered = std::any_of(others.begin(), others.end(), [x, y](const nlohmann::json* other) {
                const auto& o = other->at("bounds");
                return x >= o[0].get<double>() && x <= o[0].get<double>() + o[2].get<double>() &&
                       y >= o[1].get<double>() && y <= o[1].get<double>() + o[3].get<double>();
            });
            if (!fCovered) return std::to_string(x) + " " + std::to_string(y);
        }
    return std::nullopt;
}

// Drags held stones, one at a time, from the construction scene's stones onto its site until the
// level stands.
inline void dragStonesOntoTheSite(ChildDriver& game) {
    for (int drop = 0; drop < 3 * kStonesForTheTimeWonders && !fNodeShown(game, "SpriteBackgroundBuildFinished"); ++drop) {
        const nlohmann::json tree = treeOf(game);
        const auto* site = shownOfType(tree, "SpriteClickableBuild");
        ASSERT_TRUE(site) << "the site";
        std::vector<const nlohmann::json*> stones;
        shownNode(tree, [&stones](const nlohmann::json& node) {
            if (node.value("type", "") == "SpriteKstoneDraggable") stones.push_back(&node);
            return false;
        });
        const auto held = std::find_if(stones.begin(), stones.end(), [](const nlohmann::json* stone) {
            const auto* count = shownOfType(*stone, "TextField");
            return count && count->value("text", "0") != "0";
        });
        ASSERT_NE(held, stones.end()) << "a stone held lies beside the site: " << testing::PrintToString(textsOf(game));
        const auto from = uncoveredPointOf(**held, {site});
        const auto to = uncoveredPointOf(*site, stones);
        ASSERT_TRUE(from && to) << "the stone and the site lie over each other";
        ask(game, "drag " + *from + " " + *to);
        ask(game, "wait 1");
    }
}

// The Dragon Forge from the Basic list, paid with Stone mined and Lumber harvested by taps; then
// the Time Wonders it opens, paid with seven stones dragged onto its site. Its Common Time stone,
// used from the stones menu's Time tab, charges up on screen and moves time an hour on for a Gem.
inline void buildTheTimeWondersAndUseATimeStone(ChildDriver& game) {
    SCOPED_TRACE("time stones");
    later::goHome(game);
    if (!fBuilt(game, "Dragon Forge")) {
        ASSERT_NO_FATAL_FAILURE(mineStoneUpTo(game, 2000));
        ASSERT_NO_FATAL_FAILURE(harvestLumberUpTo(game, 3000));
        ASSERT_NO_FATAL_FAILURE(openConstruction(game, "Dragon Forge"));
        ASSERT_NO_FATAL_FAILURE(tapOnUntil(game, "SpriteClickableBuild", "",
                                           [&] { return fNodeShown(game, "SpriteBackgroundBuildFinished"); }));
        ASSERT_NO_FATAL_FAILURE(collectFinished(game));
        EXPECT_TRUE(fBuilt(game, "Dragon Forge"));
        later::goHome(game);
    }
    ASSERT_NO_FATAL_FAILURE(gatherStones(game));
    const int cStones = cStonesForSites(game);
    ASSERT_NO_FATAL_FAILURE(openConstruction(game, "Time Wonders"));
    EXPECT_TRUE(fNodeShown(game, "SpriteKstoneDraggable")) << "the stones it takes lie beside the site";
    ASSERT_NO_FATAL_FAILURE(dragStonesOntoTheSite(game));
    EXPECT_EQ(cStonesForSites(game), cStones - kStonesForTheTimeWonders) << "seven stones paid";
    const int cGem = stonesHeld(game, "Gem");
    ASSERT_NO_FATAL_FAILURE(collectFinished(game));
    EXPECT_TRUE(fBuilt(game, "Time Wonders"));
    EXPECT_EQ(stonesHeld(game, "Common Time"), 1) << "its Common Time stone";
    EXPECT_EQ(stonesHeld(game, "Gem"), cGem + 2) << "and its two Gem stones";
    later::goHome(game);

    later::tapNode(game, "ButtonTouchExtendable", "stones");
    ASSERT_TRUE(waitForShown(game, "SpriteMenuStones"));
    // The first time stone held explains itself over the menu, which may take the tab's tap.
    std::string use;
    for (int i = 0; i < 3 && use.empty(); ++i) {
        later::tapNode(game, "ToggleButton", "tab_2");
        ask(game, "wait 2");
        later::closeWhatPoppedUp(game);
        if (fShows(game, "Time Stones move time forward. Use them to finish Buildings and Research sooner!"))
            tapText(game, "OKAY");
        use = later::tapInRow(game, "ItemRendererListStone", "Common Time Stone", "stoneUseTime");
    }
    ASSERT_FALSE(use.empty()) << "the Time tab lists it: " << testing::PrintToString(textsOf(game));
    const int cGemBefore = stonesHeld(game, "Gem");
    const double dtickWaited = waited(game);
    ask(game, use);
    ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "These Stones are so powerful that they require Gem Stones to charge.  Pay 1 Gem Stones to use?"))
        << testing::PrintToString(textsOf(game));
    tapText(game, "YES");
    ASSERT_TRUE(waitForShown(game, "DlgStoneTimeUse")) << "the stone charges up on screen";
    for (int i = 0; i < 30 && fNodeShown(game, "DlgStoneTimeUse"); ++i) ask(game, "wait 1");
    EXPECT_FALSE(fNodeShown(game, "DlgStoneTimeUse")) << "and closes once charged";
    EXPECT_EQ(stonesHeld(game, "Common Time"), 0) << "used";
    EXPECT_EQ(stonesHeld(game, "Gem"), cGemBefore - 1) << "for one Gem stone";
    // The hour on, and the seconds since the last autosave.
    const double dtickMoved = waited(game) - dtickWaited;
    EXPECT_GE(dtickMoved, 3'600'000) << "time moved an hour on";
    EXPECT_LT(dtickMoved, 3'660'000);
    later::goHome(game);
}

}  // namespace drivertest::cityend
