// The later chapters of the Gravenwick play-through: a Surprise Egg traded for candies and hatched,
// the new games up to the first world, moved through with the developer's debug panel; then by
// taps and drags alone the candies bought in the candy shop, the first world's Demonic Portal built with them and the Demon fought to its first
// fall, a restart that finds all of it, a day away that the mascot welcomes back with the
// fighters' loot (the Demon's own fighter fells it meanwhile), and the full reset from the home
// panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GravenwickPlayThrough.h"
#include "HalloweenPlay.h"
#include "ScreenClassTable.h"
#include "helpers/SaveHelper.h"

namespace {

using namespace drivertest;

constexpr const char* kCandies[] = {"Pixie Sticks", "Candy Corn", "Free Cupcake", "Power Apple",
                                    "Jawbreaker",   "Surprise Egg", "Moon Cookie"};
// What the Demonic Portal's construction takes, a candy a drop.
constexpr int kPortalCandies = 20;

// The candies of every kind an event record holds in a stock: "stone" earned, "stoneBought".
double candiesIn(const nlohmann::json& record, const std::string& stock) {
    double total = 0;
    const nlohmann::json stones = record.value(stock, nlohmann::json::object());
    for (const char* candy : kCandies) total += stones.value(candy, 0.0);
    return total;
}

double candiesHeldIn(const nlohmann::json& record) { return candiesIn(record, "stone") + candiesIn(record, "stoneBought"); }

// A whole amount as the game writes it, "19,978".
std::string withSeparators(double amount) {
    const std::string digits = std::to_string(std::llround(amount));
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// Whether a shown text holds the part.
bool fShowsPart(ChildDriver& game, const std::string& part) {
    const auto texts = textsOf(game);
    return std::any_of(texts.begin(), texts.end(), [&part](const std::string& text) { return text.find(part) != std::string::npos; });
}

// A tap on the middle of the shown text that reads exactly so (the driver's tap-text takes the
// first text holding it, "ADD NEW GAME PLUS" for "ADD NEW GAME"); whether it was there.
bool tapTheText(ChildDriver& game, const std::string& text) {
    const nlohmann::json tree = treeOf(game);
    const nlohmann::json* shown = shownWithText(tree, text);
    if (!shown || !shown->value("bounds", nlohmann::json()).is_array()) return false;
    ask(game, tapOn(*shown));
    ask(game, "wait 0.5");
    return true;
}

// The shown node of the name, laid out on the stage.
const nlohmann::json* shownNamed(const nlohmann::json& tree, const std::string& name) {
    return shownNode(tree, [&](const nlohmann::json& node) {
        return node.value("name", "") == name && node.value("bounds", nlohmann::json()).is_array();
    });
}

// A number shown as a text of the node or below it, "1,024" read as 1024; -1 for none.
double countShownIn(const nlohmann::json& node) {
    if (const std::string text = node.value("text", ""); !text.empty()) {
        std::string digits;
        for (char c : text)
            if (c != ',') digits += c;
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) return std::stod(digits);
    }
    if (const auto children = node.find("children"); children != node.end())
        for (const auto& child : *children)
            if (const double count = countShownIn(child); count >= 0) return count;
    return -1;
}

// The shown candy of the construction with one held or more, dragged onto the portal; whether
// there was one to drag.
bool dragAHeldCandyOntoThePortal(ChildDriver& game) {
    const nlohmann::json tree = treeOf(game);
    const nlohmann::json* portal = shownOfType(tree, "SpriteClickableBuild");
    const nlohmann::json* candy = shownNode(tree, [](const nlohmann::json& node) {
        return node.value("type", "") == "SpriteKstoneDraggable" && node.value("bounds", nlohmann::json()).is_array() &&
               countShownIn(node) > 0;
    });
    if (!portal || !candy) return false;
    const std::string from = tapOn(*candy).substr(4), to = tapOn(*portal).substr(4);
    ask(game, "drag " + from + " " + to);
    ask(game, "wait 0.3");
    return true;
}

// Whether a tap on the Demon (armor 1) paid what its click factor gives: the factor, times 3 while
// the flasks' bonus is on, less the armor; its fixed fighter's Soul of the second may come with it.
bool fPaidWithFactor(double paid, double factor) {
    for (const double bonus : {1.0, 3.0})
        if (const double byTap = factor * bonus - 1; paid >= byTap && paid <= byTap + 1) return true;
    return false;
}

// The level of a boss's fixed upgrade of that name in an event record; -1 when it has none.
int upgradeLevel(const nlohmann::json& record, const std::string& boss, const std::string& name) {
    const nlohmann::json upgrades = record.at("kmonster").at(boss).value("rgupgradeStatic", nlohmann::json::array());
    for (const auto& upgrade : upgrades)
        if (upgrade.value("name", "") == name) return upgrade.value("level", -1);
    return -1;
}

// Steps until a node of the type is shown; whether it was, within a minute of play.
bool waitForShown(ChildDriver& game, const std::string& type) {
    for (int i = 0; i < 300 && !shownOfType(treeOf(game), type); ++i) ask(game, "wait 0.2");
    return shownOfType(treeOf(game), type) != nullptr;
}

// Steps until a boss's fight stands with its figure in; whether it did.
bool waitForBossFight(ChildDriver& game) {
    for (int i = 0; i < 150; ++i) {
        const nlohmann::json tree = treeOf(game);
        if (shownOfType(tree, "SpriteBackgroundMonster") && shownOfType(tree, "SpriteJobInfoMonster") && shownNamed(tree, "touchArea"))
            return true;
        ask(game, "wait 0.2");
    }
    return false;
}

// The taunts the boss's bubble shows, without their quote marks.
std::vector<std::string> tauntsShown(ChildDriver& game) {
    std::vector<std::string> shown;
    for (const std::string& text : textsOf(game))
        if (text.size() > 2 && text.front() == '"' && text.back() == '"') shown.push_back(text.substr(1, text.size() - 2));
    return shown;
}

// The drag of a candy of the trade whose count shows some held onto its egg; none while the trade
// shows no such candy.
std::optional<std::string> dragOfAHeldCandy(ChildDriver& game) {
    const nlohmann::json tree = treeOf(game);
    const nlohmann::json* egg = shownOfType(tree, "Sprite", "tradeEgg");
    if (!egg) return std::nullopt;
    const nlohmann::json* held = shownNode(tree, [](const nlohmann::json& node) {
        if (node.value("type", "") != "SpriteKstoneDraggable") return false;
        return shownNode(node, [](const nlohmann::json& inner) {
            const std::string count = inner.value("text", "");
            return !count.empty() && count != "0" && std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
        }) != nullptr;
    });
    if (!held) return std::nullopt;
    return "drag " + tapOn(*held).substr(4) + " " + tapOn(*egg).substr(4);
}

// Fails for each of the classes that neither this game nor one quit before it showed.
void expectShown(ChildDriver& game, const std::set<std::string>& shownBefore, const std::set<std::string>& classes) {
    std::set<std::string> shown = shownClassesOf(game);
    shown.insert(shownBefore.begin(), shownBefore.end());
    for (const std::string& name : classes) EXPECT_TRUE(shown.contains(name)) << name << " was never shown";
}

class GravenwickPlayThroughLater : public gravenwick::GravenwickPlayThrough {
protected:
    // --- Starts and restarts ------------------------------------------------------------------

    // The event's record as the game holds it now, flushed to its store first.
    nlohmann::json recordNow() {
        ask(*game, "flush");
        return storedEvent();
    }

    // The player's fighters put on the monster of the id.
    int fightersOn(const std::string& id) {
        int count = 0;
        const nlohmann::json fighters = recordNow().value("workers", nlohmann::json::object());
        for (const auto& [key, fighter] : fighters.items())
            if (fighter.value("kmonster", "") == id) ++count;
        return count;
    }

    // The game quit from where it stands and started again `secondsAway` after its save, on its
    // command line with the switches given, on the event's home.
    void comeBackAfter(long long secondsAway, const std::vector<std::string>& switches = {}) {
        ask(*game, "flush");
        const auto save = game->ask("save");
        ASSERT_TRUE(save && save->at("save").contains("date"));
        const auto dateLeft = SaveHelper::dateFromText(save->at("save").at("date").get<std::string>());
        ASSERT_TRUE(dateLeft);
        const std::set<std::string> shown = shownClassesOf(*game);
        shownBefore.insert(shown.begin(), shown.end());
        ask(*game, "quit");
        ASSERT_EQ(game->waitExit(), 0);
        ASSERT_TRUE(setup.server.setClock(std::llround(*dateLeft / 1000) + secondsAway));
        auto args = halloween::gravenwickArgs(setup);
        args.insert(args.end(), switches.begin(), switches.end());
        game = std::make_unique<ChildDriver>(args);
        ASSERT_NO_FATAL_FAILURE(halloween::startGravenwick(*game, false));
    }

    // Two candies dragged onto the candy trade's egg make a Surprise Egg, open from the first new
    // game on; used from the candy menu, its row dragged up into view, the egg hatches.
    void hatchASurpriseEggTradedForTwoCandies() {
        ChildDriver& g = *game;
        const double candies = candiesHeldIn(recordNow());
        ASSERT_GE(candies, 2) << "Cthulhu's candies";
        ask(g, "tap-node ButtonBottom Stones");
        ASSERT_TRUE(waitForNode(g, "SpriteMenuStonesHalloween")) << nlohmann::json(textsOf(g)).dump();
        const auto trade = waitForNode(g, "Button", "candyTradeButton");
        ASSERT_TRUE(trade);
        ask(g, *trade);
        ASSERT_TRUE(waitForNode(g, "DlgCandyTrade"));
        // The candies' pictures come in first.
        ask(g, "wait 2");
        for (int i = 0; i < 2; ++i) {
            const auto drag = dragOfAHeldCandy(g);
            ASSERT_TRUE(drag) << "a candy held to trade: " << nlohmann::json(textsOf(g)).dump();
            ask(g, *drag);
            ask(g, "wait 0.5");
        }
        const auto eggs = [this] {
            const nlohmann::json record = recordNow();
            return record.value("stone", nlohmann::json::object()).value("Surprise Egg", 0.0) +
                   record.value("stoneBought", nlohmann::json::object()).value("Surprise Egg", 0.0);
        };
        ASSERT_EQ(eggs(), 1) << "two candies make an egg";
        ask(g, "key Escape");
        ask(g, "wait 1");
        if (!shownOfType(treeOf(g), "SpriteMenuStonesHalloween")) ask(g, "tap-node ButtonBottom Stones");
        // The candies' tab: the first, or from some level now and then the second.
        for (int i = 0; i < 10 && !shownOfType(treeOf(g), "Button", "candyUse"); ++i) {
            ask(g, i % 2 == 0 ? "tap-node ToggleButton tab_0" : "tap-node ToggleButton tab_1");
            ask(g, "wait 1");
        }
        ASSERT_TRUE(shownOfType(treeOf(g), "Button", "candyUse")) << nlohmann::json(textsOf(g)).dump();
        for (int i = 0; i < 4 && !atShownNodes(g, "tap @Button/candyUse[Surprise Egg]"); ++i) {
            const nlohmann::json tree = treeOf(g);
            const auto* list = shownOfType(tree, "ListStonesSimple", "candyList");
            ASSERT_NE(list, nullptr);
            const auto& b = list->at("bounds");
            const double x = b[0].get<double>() + b[2].get<double>() / 2;
            ask(g, "drag " + std::to_string(x) + " " + std::to_string(b[1].get<double>() + 0.9 * b[3].get<double>()) + " " +
                       std::to_string(x) + " " + std::to_string(b[1].get<double>() + 0.1 * b[3].get<double>()));
            ask(g, "wait 2");
        }
        const auto use = atShownNodes(g, "tap @Button/candyUse[Surprise Egg]");
        ASSERT_TRUE(use) << "the egg's row: " << nlohmann::json(textsOf(g)).dump();
        ask(g, *use);
        ASSERT_TRUE(waitForNode(g, "DlgSurpriseEgg")) << "the egg hatches";
        EXPECT_EQ(eggs(), 0);
        EXPECT_DOUBLE_EQ(candiesHeldIn(recordNow()), candies - 2);
        ask(g, "wait 2");
        ask(g, "key Escape");
        ask(g, "wait 1");
        if (shownOfType(treeOf(g), "SpriteMenuStonesHalloween")) {
            ask(g, "tap-node Button close");
            ask(g, "wait 1");
        }
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgSurpriseEgg")) << nlohmann::json(textsOf(g)).dump();
    }

    // The new games up to the first world, through the developer's debug panel (a start with
    // --cheat): "Add New Game" until the last game of the world, then "Add New World", which
    // meets the Demon. The game then starts again as a player's.
    void moveOnToTheFirstWorld() {
        ASSERT_NO_FATAL_FAILURE(comeBackAfter(0, {"--cheat"}));
        halloween::closeEventDialogs(*game);
        ChildDriver& g = *game;
        const nlohmann::json tree = treeOf(g);
        const nlohmann::json* cheat = findNode(tree, "Button", "cheat");
        ASSERT_NE(cheat, nullptr);
        ask(g, tapOn(*cheat));
        ASSERT_TRUE(waitForText(g, "Cheat Dlg"));
        for (int i = 0; i < 4 && recordNow().value("iNewGame", 0) < 4; ++i) {
            ASSERT_TRUE(tapTheText(g, "ADD NEW GAME"));
            ask(g, "wait 1");
        }
        ASSERT_EQ(recordNow().value("iNewGame", -1), 4) << "the last game of the world";
        ASSERT_TRUE(tapTheText(g, "ADD NEW WORLD"));
        // The mascot's words on the new world, pointing to the portal, read to her Okay.
        const std::string stPortal = "Some wrecked building has appeared in the center of town?!";
        for (int i = 0; i < 20 && !fShowsPart(g, stPortal); ++i) ask(g, "wait 0.5");
        EXPECT_TRUE(fShowsPart(g, stPortal)) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 3");
        halloween::closeEventDialogs(g);
        const nlohmann::json world = recordNow();
        ASSERT_EQ(world.value("iNewWorld", -1), 1);
        EXPECT_EQ(world.value("iNewGame", -1), 0);
        EXPECT_FALSE(world.at("kmonster").at("demon").value("fLocked", true)) << "the first world meets the Demon";
        ASSERT_NO_FATAL_FAILURE(comeBackAfter(0));
        halloween::closeEventDialogs(*game);
    }

    // --- Steps --------------------------------------------------------------------------------

    // The first world's Skeletons, named "Red Skeletons" in the chooser: their armor and every
    // price ten million times the first game's, and a Shield Break of their own from this world on.
    void meetTheRedSkeletons() {
        ChildDriver& g = *game;
        ASSERT_TRUE(halloween::openMonsterFight(g, "Red Skeletons")) << nlohmann::json(textsOf(g)).dump();
        halloween::closeEventDialogs(g);
        EXPECT_TRUE(waitForText(g, "10,000,000")) << "the armor badge: 1 x 10,000,000";
        ask(g, "tap-node ButtonBottom Upgrades");
        ask(g, "wait 1");
        ask(g, "tap-node ToggleButton tab_0");
        ask(g, "wait 1");
        for (const char* text : {"Shield Break", "Decreases Monster armor by 50%\n", "10,000,000,000"})
            EXPECT_TRUE(fShows(g, text)) << text << " in " << nlohmann::json(textsOf(g)).dump();
        ask(g, "tap-node ToggleButton tab_1");
        ask(g, "wait 1");
        // The trainings' 300 Bones and the Cursed World's 70,000, ten million times over.
        for (const char* text : {"Hunter Training", "3,000,000,000", "Cursed World", "7,000 +e8"})
            EXPECT_TRUE(fShows(g, text)) << text << " in " << nlohmann::json(textsOf(g)).dump();
        halloween::closeUpgrades(g);
        ask(g, "tap-node ButtonTouchExtendable home");
        ASSERT_TRUE(waitForEventHome(g));
    }

    // The special bosses' menu, the Demon's row: the portal's construction or, once it stands,
    // the portal.
    void openTheDemonsRow() {
        halloween::closeEventDialogs(*game);
        ask(*game, "tap-node ButtonBottom Special");
        ASSERT_TRUE(waitForNode(*game, "SpriteMenuMonSpecial"));
        ask(*game, "wait 1");
        ASSERT_TRUE(fShows(*game, "Demon")) << nlohmann::json(textsOf(*game)).dump();
        ASSERT_TRUE(tapTheText(*game, "Demon"));
    }

    // Bite Size Bags bought in the candy shop, the test store granting each, until the candies
    // held are enough for the portal; each bag's reveal shown and sent off.
    void buyCandiesForThePortal() {
        ChildDriver& g = *game;
        for (int bag = 0; bag < 4 && candiesHeldIn(recordNow()) < kPortalCandies; ++bag) {
            SCOPED_TRACE(bag);
            const double before = candiesHeldIn(recordNow());
            ask(g, "tap-node ButtonBottom Stones");
            ASSERT_TRUE(waitForNode(g, "SpriteMenuStonesHalloween")) << nlohmann::json(textsOf(g)).dump();
            // The shop's tab: the second, or from some level now and then the first.
            for (int i = 0; i < 10 && !shownOfType(treeOf(g), "Button", "buy_vornhall.special_event_micro_bag"); ++i) {
                ask(g, i % 2 == 0 ? "tap-node ToggleButton tab_1" : "tap-node ToggleButton tab_0");
                ask(g, "wait 1");
            }
            const auto buy = waitForNode(g, "Button", "buy_vornhall.special_event_micro_bag");
            ASSERT_TRUE(buy) << "the Bite Size Bag in the shop: " << nlohmann::json(textsOf(g)).dump();
            ask(g, *buy);
            ASSERT_TRUE(waitForShown(g, "DlgBuyBag")) << "the reveal shows the bag's candies";
            EXPECT_GT(candiesIn(recordNow(), "stoneBought"), 0) << "bought";
            EXPECT_GE(candiesHeldIn(recordNow()) - before, 8) << "a bag's eight candies or more";
            // The bag opened with a tap, its candies shown one by one; then its Okay sends it off.
            for (int i = 0; i < 30 && !shownNamed(treeOf(g), "okay"); ++i) {
                const nlohmann::json tree = treeOf(g);
                if (const nlohmann::json* bagShown = shownNamed(tree, "container")) ask(g, tapOn(*bagShown));
                ask(g, "wait 1");
            }
            const nlohmann::json tree = treeOf(g);
            if (const nlohmann::json* okay = shownNamed(tree, "okay")) ask(g, tapOn(*okay));
            ask(g, "wait 2");
            ASSERT_FALSE(shownOfType(treeOf(g), "DlgBuyBag")) << nlohmann::json(textsOf(g)).dump();
            // The first purchase asks the guest to register the save; not now.
            if (fShowsPart(g, "Do you want to Register?")) {
                ASSERT_TRUE(tapTheText(g, "NO"));
                ask(g, "wait 1");
            }
            if (shownOfType(treeOf(g), "SpriteMenuStonesHalloween")) {
                ask(g, "tap-node Button close");
                ask(g, "wait 1");
            }
        }
        ASSERT_GE(candiesHeldIn(recordNow()), kPortalCandies);
        const auto store = game->ask("store");
        ASSERT_TRUE(store && store->contains("pending")) << (store ? store->dump() : "no answer");
        EXPECT_TRUE(store->at("pending").empty()) << "each purchase consumed once granted";
    }

    // Twenty candies dragged one by one onto the portal's construction finish it; its benefit
    // shown and taken.
    void buildThePortalWithCandies() {
        ChildDriver& g = *game;
        const double candiesBefore = candiesHeldIn(recordNow());
        ASSERT_GE(candiesBefore, kPortalCandies);
        ASSERT_NO_FATAL_FAILURE(openTheDemonsRow());
        ASSERT_TRUE(waitForNode(g, "SpriteBackgroundBuilding")) << "the portal's construction";
        // The candies' pictures may still be on their way from the server.
        for (int i = 0; i < 60 && !shownOfType(treeOf(g), "SpriteKstoneDraggable"); ++i) ask(g, "wait 0.5");
        for (int drop = 0; drop < kPortalCandies; ++drop) {
            SCOPED_TRACE(drop);
            ASSERT_TRUE(dragAHeldCandyOntoThePortal(g)) << "a held candy beside the portal";
        }
        ASSERT_TRUE(waitForText(g, "Transport to Hell")) << nlohmann::json(textsOf(g)).dump();
        ASSERT_TRUE(tapTheText(g, "OK"));
        ask(g, "wait 1");
        EXPECT_DOUBLE_EQ(candiesHeldIn(recordNow()), candiesBefore - kPortalCandies) << "each drop took one";
        EXPECT_NE(recordNow().value("portal", nlohmann::json()).dump(), "null") << "the portal is the player's";
    }

    // A tap on the finished portal's picture opens the Demon's fight; whether it stood.
    bool enterTheDemonsFight() {
        ChildDriver& g = *game;
        if (!waitForNode(g, "SpriteBackgroundPortal")) return false;
        for (int i = 0; i < 50 && !shownNamed(treeOf(g), "portal"); ++i) ask(g, "wait 0.2");
        const nlohmann::json tree = treeOf(g);
        const nlohmann::json* portal = shownNamed(tree, "portal");
        if (!portal) return false;
        ask(g, tapOn(*portal));
        if (!waitForBossFight(g)) return false;
        // The mascot's words on the Demon, the first time, each line read to its Okay.
        ask(g, "wait 5");
        halloween::closeEventDialogs(g);
        return true;
    }

    // Taps the Demon until its bubble taunts, at most the taps given; the taunt, or "" when none.
    std::string tapTheDemonUntilItFalls(int cTapMax) {
        for (int tap = 0; tap < cTapMax; ++tap) {
            ask(*game, "tap-node Sprite touchArea");
            if (tap % 10 == 9) {
                ask(*game, "wait 0.2");
                if (const auto taunts = tauntsShown(*game); !taunts.empty()) return taunts.front();
            }
        }
        ask(*game, "wait 0.5");
        const auto taunts = tauntsShown(*game);
        return taunts.empty() ? "" : taunts.front();
    }

    // The Demon's first life felled by taps: the Souls the first taps pay buy "Holy Cleansing",
    // which doubles its click factor; the fall taunts, pays two candies and a Cthulhu reward.
    void fightTheDemonToItsFirstFall() {
        ChildDriver& g = *game;
        ASSERT_TRUE(enterTheDemonsFight()) << nlohmann::json(textsOf(g)).dump();
        // Armor 1 against the Demon's own click factor 2.
        EXPECT_TRUE(fPaidWithFactor(halloween::paidByTap(g, "Souls"), 2));
        for (int tap = 0; tap < 200 && amountOf(g, "Souls") < 100; ++tap) ask(g, "tap-node Sprite touchArea");
        ASSERT_GE(amountOf(g, "Souls"), 100) << "the taps' Souls";
        ASSERT_TRUE(halloween::buyUpgrade(g, "tab_1", "Holy Cleansing")) << nlohmann::json(textsOf(g)).dump();
        halloween::closeUpgrades(g);
        EXPECT_TRUE(fPaidWithFactor(halloween::paidByTap(g, "Souls"), 4)) << "the click factor doubled to 4";

        const double candies = candiesIn(recordNow(), "stone");
        const size_t cTokens = recordNow().value("levelbonusSpecial", nlohmann::json::array()).size();
        EXPECT_EQ(tapTheDemonUntilItFalls(600), "Ha, you think true evil can be stopped?");
        ask(g, "wait 1");
        const nlohmann::json record = recordNow();
        EXPECT_DOUBLE_EQ(candiesIn(record, "stone") - candies, 2) << "two candies a fall, earned";
        EXPECT_EQ(record.value("levelbonusSpecial", nlohmann::json::array()).size(), cTokens + 1) << "a Cthulhu reward a fall";
        EXPECT_EQ(record.at("kmonster").at("demon").value("cRegenCurrent", 0.0), 1);
        // It comes back 4.6 s after its fall, twenty times stronger.
        ask(g, "wait 5");
        EXPECT_TRUE(shownNamed(treeOf(g), "touchArea")) << "the Demon stands again";
        expectShown(g, shownBefore, {"SpriteMenuMonSpecial", "DlgLabelMonster"});
    }

    // The game quit and started again finds the first world, the finished portal that leads to
    // the Demon at its second life, the Holy Cleansing bought and the candies held.
    void restartAndFindTheFirstWorld() {
        const nlohmann::json before = recordNow();
        ASSERT_NO_FATAL_FAILURE(comeBackAfter(0));
        ChildDriver& g = *game;
        halloween::closeEventDialogs(g);
        const nlohmann::json after = recordNow();
        EXPECT_EQ(after.value("iNewWorld", -1.0), 1);
        EXPECT_EQ(after.at("stone"), before.at("stone"));
        EXPECT_EQ(after.at("stoneBought"), before.at("stoneBought"));
        EXPECT_EQ(after.at("kmonster").at("demon").value("cRegenCurrent", 0.0), 1);
        EXPECT_EQ(upgradeLevel(after, "demon", "Holy Cleansing"), 1);
        EXPECT_EQ(after.value("portal", nlohmann::json()), before.value("portal", nlohmann::json()));
        // The chooser names the monsters of the first world.
        ask(g, "tap-node ButtonTouchExtendable fight");
        ASSERT_TRUE(waitForNode(g, "SpriteMenuMonster"));
        ask(g, "wait 1");
        EXPECT_TRUE(fShows(g, "Red Skeletons")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "tap-node Button chooserClose");
        ask(g, "wait 1");
        // The Demon's row goes straight to the standing portal, and through it to the Demon.
        ASSERT_NO_FATAL_FAILURE(openTheDemonsRow());
        ASSERT_TRUE(waitForNode(g, "SpriteBackgroundPortal")) << "no construction again";
        ASSERT_TRUE(enterTheDemonsFight());
        // Its second life's armor 20 holds off Holy Cleansing's click factor 4, five times over or,
        // with the flasks' bonus on, 1.7 times: the tap is blocked and tells by how much. Only the
        // Demon's own fighter's Soul of the second may come meanwhile.
        EXPECT_LE(halloween::paidByTap(g, "Souls"), 1);
        const auto texts = textsOf(g);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
            return text == "Need 5x More Damage" || text == "Need 1.7x More Damage";
        })) << nlohmann::json(texts).dump();
        ask(g, "tap-node ButtonTouchExtendable home");
        ASSERT_TRUE(waitForEventHome(g));
    }

    // A fighter put on the Red Skeletons gathers Bones while the game stays closed a day; the
    // mascot welcomes the player back with them, and Collect sends her off with the loot kept.
    void leaveAFighterADayAndComeBack() {
        ChildDriver& g = *game;
        ASSERT_TRUE(halloween::openMonsterFight(g, "Red Skeletons")) << nlohmann::json(textsOf(g)).dump();
        halloween::closeEventDialogs(g);
        const auto box = waitForNode(g, "CheckBox");
        ASSERT_TRUE(box) << "the Skeletons' panel with its fighters";
        ask(g, *box);
        ask(g, "wait 2");
        ASSERT_EQ(fightersOn("skel"), 1) << recordNow().at("workers").dump();
        ask(g, "tap-node ButtonTouchExtendable home");
        ASSERT_TRUE(waitForEventHome(g));
        const double bones = amountOf(g, "Bones");
        const double hpDemon = recordNow().at("kmonster").at("demon").value("hpCurrent", 0.0);
        ASSERT_GT(hpDemon, 0);
        ASSERT_NO_FATAL_FAILURE(comeBackAfter(24 * 3600));
        ASSERT_TRUE(waitForNode(*game, "DlgWorkerReturn")) << nlohmann::json(textsOf(*game)).dump();
        EXPECT_TRUE(waitForText(*game, "Welcome back! Here's some loot we've collected while you've been lounging around."));
        ask(*game, "wait 2");
        // Among the loot, the Souls of the Demon's last hit points, which its own fighter took.
        EXPECT_TRUE(fShows(*game, withSeparators(hpDemon))) << withSeparators(hpDemon) << " in "
                                                            << nlohmann::json(textsOf(*game)).dump();
        EXPECT_GE(amountOf(*game, "Bones") - bones, 2 * 24 * 3600) << "two a second for the day away";
        ASSERT_TRUE(tapTextIn(*game, "DlgWorkerReturn", "Collect"));
        ask(*game, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(*game), "DlgWorkerReturn")) << "Collect closes it";
        expectShown(*game, shownBefore, {"DlgWorkerReturn"});
    }

    // The Demon's own fighter felled its second life while the game was closed: the portal leads
    // to it waiting to come back, which it does with its second taunt and the fall's spoils.
    void findTheDemonFallenWhileAway() {
        ChildDriver& g = *game;
        const nlohmann::json before = recordNow();
        ASSERT_EQ(before.at("kmonster").at("demon").value("hpCurrent", -1.0), 0) << "felled while away";
        ASSERT_NO_FATAL_FAILURE(openTheDemonsRow());
        ASSERT_TRUE(waitForNode(g, "SpriteBackgroundPortal"));
        for (int i = 0; i < 50 && !shownNamed(treeOf(g), "portal"); ++i) ask(g, "wait 0.2");
        const nlohmann::json tree = treeOf(g);
        const nlohmann::json* portal = shownNamed(tree, "portal");
        ASSERT_TRUE(portal);
        ask(g, tapOn(*portal));
        std::vector<std::string> taunts;
        for (int i = 0; i < 50 && taunts.empty(); ++i) {
            ask(g, "wait 0.2");
            taunts = tauntsShown(g);
        }
        EXPECT_EQ(taunts, std::vector<std::string>{"Your soul is mine!"});
        ask(g, "wait 6");
        const nlohmann::json after = recordNow();
        EXPECT_EQ(after.at("kmonster").at("demon").value("cRegenCurrent", 0.0), 2);
        EXPECT_GT(after.at("kmonster").at("demon").value("hpCurrent", 0.0), 0) << "it stands again";
        EXPECT_DOUBLE_EQ(candiesIn(after, "stone") - candiesIn(before, "stone"), 2) << "two candies a fall";
        EXPECT_EQ(after.value("levelbonusSpecial", nlohmann::json::array()).size(),
                  before.value("levelbonusSpecial", nlohmann::json::array()).size() + 1)
            << "a Cthulhu reward a fall";
        ask(g, "tap-node ButtonTouchExtendable home");
        ASSERT_TRUE(waitForEventHome(g));
    }

    // "Reset Game" on the home panel, answered yes: the first world and its monsters go, the
    // earned candies with them; the portal stands on.
    void resetTheWholeGame() {
        ChildDriver& g = *game;
        halloween::closeEventDialogs(g);
        ASSERT_TRUE(waitForEventHome(g));
        const nlohmann::json before = recordNow();
        ASSERT_TRUE(tapTheText(g, "RESET GAME"));
        ASSERT_TRUE(waitForText(g, "This will reset ALL your Halloween progress, for no reward. Only your Bought Candy will "
                                   "not be removed.  Are you sure you want to do this?"));
        ASSERT_TRUE(tapTheText(g, "YES"));
        ask(g, "wait 2");
        halloween::closeEventDialogs(g);
        const nlohmann::json after = recordNow();
        EXPECT_EQ(after.value("iNewWorld", -1.0), 0);
        EXPECT_EQ(after.value("iNewGame", -1.0), 0);
        ASSERT_GT(candiesIn(before, "stone"), 0) << "the Demon's";
        EXPECT_DOUBLE_EQ(candiesIn(after, "stone"), 0) << "earned candies go";
        EXPECT_EQ(after.at("stoneBought"), before.at("stoneBought")) << "bought ones stay";
        EXPECT_EQ(after.value("portal", nlohmann::json()), before.value("portal", nlohmann::json())) << "the portal stands on";
        EXPECT_EQ(after.at("kmonster").at("demon").value("fLocked", false), true);
        EXPECT_EQ(after.at("kmonster").at("demon").value("cRegenCurrent", -1.0), 0);
        EXPECT_EQ(upgradeLevel(before, "demon", "Holy Cleansing"), 1);
        EXPECT_EQ(upgradeLevel(after, "demon", "Holy Cleansing"), 0) << "the bosses start again";
        // One fighter is left, on no monster, with the permanent factors back at 1.
        const nlohmann::json fighters = after.value("workers", nlohmann::json::object());
        ASSERT_EQ(fighters.size(), 1u) << fighters.dump();
        EXPECT_FALSE(fighters.begin()->contains("kmonster")) << fighters.dump();
        for (const char* factor : {"percentClickBoostPermanent", "percentWorkBoostPermanent", "percentXPBoostPermanent"})
            EXPECT_EQ(after.value(factor, -1.0), 1) << factor;
        ask(g, "tap-node ButtonTouchExtendable fight");
        ASSERT_TRUE(waitForNode(g, "SpriteMenuMonster"));
        ask(g, "wait 1");
        EXPECT_TRUE(fShows(g, "Skeletons")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_FALSE(fShows(g, "Red Skeletons"));
        ask(g, "tap-node Button chooserClose");
        ask(g, "wait 1");
    }
};

}  // namespace

// Each chapter resumes from the file the chapter before wrote (tests/driver/fixtures/gravenwick/,
// written anew by scripts/playthrough-fixtures.sh) and checks at its end that it reached what the
// next one starts from.

// A Surprise Egg traded for two of Cthulhu's candies and hatched; the new games to the first world
// and its Red Skeletons, candies bought for the Demonic Portal
// and the portal built with them, the Demon fought to its first fall, and the game started again finding it all.
TEST_F(GravenwickPlayThroughLater, Chapter5_ThePortalAndTheDemon) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("4-cthulhu"));
    ASSERT_NO_FATAL_FAILURE(hatchASurpriseEggTradedForTwoCandies());
    ASSERT_NO_FATAL_FAILURE(moveOnToTheFirstWorld());
    ASSERT_NO_FATAL_FAILURE(meetTheRedSkeletons());
    ASSERT_NO_FATAL_FAILURE(buyCandiesForThePortal());
    ASSERT_NO_FATAL_FAILURE(buildThePortalWithCandies());
    ASSERT_NO_FATAL_FAILURE(fightTheDemonToItsFirstFall());
    ASSERT_NO_FATAL_FAILURE(restartAndFindTheFirstWorld());
    endChapter("5-demon", {"Gravenwick new games", "Gravenwick boss"});
}

// A day away with a fighter at work and the Demon felled by its own, and the whole game reset from
// the home panel.
TEST_F(GravenwickPlayThroughLater, Chapter6_ADayAwayAndAFullReset) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("5-demon"));
    ASSERT_NO_FATAL_FAILURE(leaveAFighterADayAndComeBack());
    ASSERT_NO_FATAL_FAILURE(findTheDemonFallenWhileAway());
    ASSERT_NO_FATAL_FAILURE(resetTheWholeGame());
    endChapter("6-full-reset", {"Gravenwick day away"});
}
