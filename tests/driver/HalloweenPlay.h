#pragma once
// Steps a Gravenwick player takes, shared by the driver tests that play the Halloween event: the
// start, a save moved ahead to a later monster, the fight of a monster opened from the chooser,
// upgrades bought from the Upgrades menu and what a tap pays.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"

namespace drivertest::halloween {

inline std::vector<std::string> gravenwickArgs(const GameSetup& setup) {
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    return args;
}

// The event's home with its pictures in; a first run's mascot sent off.
inline void startGravenwick(ChildDriver& game, bool fFirstRun) {
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitForEventHome(game)) << nlohmann::json(textsOf(game)).dump();
    waitForDownloads(game);
    if (fFirstRun) dismissEventTutorial(game);
}

// One value of the event's save: its path under the event's record ("kmonster.were.fLocked") and
// its JSON text ("false", "1e9", "\"text\"").
using SaveValue = std::pair<std::string, std::string>;

// Rewrites the event's save the game left in the setup's data folder by the JSON function and its
// arguments after the save ("json_set", ", '$.path', json('1')"); the error, or "" when written.
inline std::string rewriteEventSave(const GameSetup& setup, const std::string& function, const std::string& arguments) {
    const std::string sql = "UPDATE texts SET data = " + function + "(data" + arguments +
                            ") WHERE name = 'save' AND key = 'objectSave'";
    const auto file = setup.dir.path() / "data" / "store.sqlite";
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) error = "cannot open the store";
    else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) error = sqlite3_errmsg(db);
    else if (sqlite3_changes(db) != 1) error = "no event save in the store";
    sqlite3_close(db);
    return error;
}

// Writes the values into the event's save, as a save from further on in the event would hold
// them; the error, or "" when written.
inline std::string patchEventSave(const GameSetup& setup, const std::vector<SaveValue>& values) {
    std::string arguments;
    for (const auto& [path, json] : values) arguments += ", '$.Special_Event.halloween_event." + path + "', json('" + json + "')";
    return rewriteEventSave(setup, "json_set", arguments);
}

// Takes the keys at the paths out of the event's save, as a save written before them lacks them;
// the error, or "" when done.
inline std::string dropFromEventSave(const GameSetup& setup, const std::vector<std::string>& paths) {
    std::string arguments;
    for (const std::string& path : paths) arguments += ", '$.Special_Event.halloween_event." + path + "'";
    return rewriteEventSave(setup, "json_remove", arguments);
}

// The value at the path under the event's record in the save the game left, as JSON text; ""
// when there is none.
inline std::string eventSaveValue(const GameSetup& setup, const std::string& path) {
    const auto file = setup.dir.path() / "data" / "store.sqlite";
    sqlite3* db = nullptr;
    std::string value;
    sqlite3_stmt* query = nullptr;
    const std::string sql = "SELECT json_extract(data, '$.Special_Event.halloween_event.' || ?) FROM texts "
                            "WHERE name = 'save' AND key = 'objectSave'";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(query, 1, path.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
        if (const auto* text = sqlite3_column_text(query, 0)) value = reinterpret_cast<const char*>(text);
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

// A first run started and quit at once, so the store holds an event save to patch; with the
// command line given, or Gravenwick's.
inline void writeFirstSave(const GameSetup& setup, const std::vector<std::string>& args = {}) {
    ChildDriver game(args.empty() ? gravenwickArgs(setup) : args);
    startGravenwick(game, true);
    ask(game, "flush");
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// The mascot's and the monsters' words, each sent off by its Okay, the one drawn last first.
inline void closeEventDialogs(ChildDriver& game) {
    for (int i = 0; i < 20 && fShows(game, "OKAY"); ++i) {
        const nlohmann::json tree = treeOf(game);
        if (!tree.contains("children")) return;
        const nlohmann::json* okay = nullptr;
        for (const auto& child : tree.at("children"))
            if (child.value("type", "") == "DlgSpecialEvent" && child.value("visible", true))
                if (const auto* button = shownWithText(child, "OKAY")) okay = button;
        if (!okay) return;
        // A dialog still growing in has no bounds yet.
        if (okay->value("bounds", nlohmann::json()).is_array()) ask(game, tapOn(*okay));
        ask(game, "wait 1");
    }
}

// Fight, the chooser dragged until the monster's row shows inside its list (a row scrolled out
// of it keeps its texts), a tap on it, and steps until its fight screen stands (with the shown
// node of the type and name, when given); whether it stood.
inline bool openMonsterFight(ChildDriver& game, const std::string& title, const std::string& type = "",
                             const std::string& name = "") {
    ask(game, "tap-node ButtonTouchExtendable fight");
    if (!waitForNode(game, "SpriteMenuMonster")) return false;
    ask(game, "wait 1");
    for (int i = 0; i < 12; ++i) {
        const nlohmann::json chooser = treeOf(game);
        const nlohmann::json* list = shownOfType(chooser, "ListMonster");
        if (!list) return false;
        const auto& b = list->at("bounds");
        const double x = b[0].get<double>() + b[2].get<double>() / 2, yTop = b[1].get<double>() + 20,
                     yBottom = b[1].get<double>() + b[3].get<double>() - 20;
        const nlohmann::json* row = shownWithText(*list, title);
        const double y = row ? row->at("bounds")[1].get<double>() + row->at("bounds")[3].get<double>() / 2 : yBottom + 1;
        if (y < yTop || y > yBottom) {
            // Rows above come down with a drag down, rows below (or not yet met) up with one up.
            const std::string from = std::to_string(y < yTop ? yTop : yBottom), to = std::to_string(y < yTop ? yBottom : yTop);
            ask(game, "drag " + std::to_string(x) + " " + from + " " + std::to_string(x) + " " + to);
            ask(game, "wait 1");
            continue;
        }
        ask(game, tapOn(*row));
        for (int j = 0; j < 50; ++j) {
            const nlohmann::json tree = treeOf(game);
            if (shownOfType(tree, "SpriteBackgroundMonster") && !shownOfType(tree, "SpriteMenuMonster") &&
                (type.empty() || shownOfType(tree, type, name)))
                return true;
            ask(game, "wait 0.2");
        }
    }
    return false;
}

inline bool fUpgradesShown(ChildDriver& game) { return shownOfType(treeOf(game), "SpriteMenuUpgradeHalloween"); }

// Taps Upgrade on the row of that name in the Upgrades menu's tab ("tab_0": the current monster's,
// "tab_1": the general ones), the list dragged up from inside until the row's button shows in it;
// whether it was tapped. While the first run's tutorial runs, a purchase may have the mascot
// speak and the menu close.
inline bool buyUpgrade(ChildDriver& game, const std::string& tab, const std::string& name) {
    closeEventDialogs(game);
    if (!fUpgradesShown(game)) {
        ask(game, "tap-node ButtonBottom Upgrades");
        ask(game, "wait 1");
    }
    ask(game, "tap-node ToggleButton " + tab);
    ask(game, "wait 1");
    for (int i = 0; i < 12; ++i) {
        const nlohmann::json tree = treeOf(game);
        const nlohmann::json* list = shownOfType(tree, "ListUpgrade");
        const nlohmann::json* button = shownNear(tree, "Button", "upgradeButton", name);
        if (!list) return false;
        const auto& b = list->at("bounds");
        const double yTop = b[1].get<double>(), yBottom = yTop + b[3].get<double>();
        if (button) {
            const auto& r = button->at("bounds");
            if (r[1].get<double>() >= yTop && r[1].get<double>() + r[3].get<double>() <= yBottom) {
                ask(game, tapOn(*button));
                ask(game, "wait 0.5");
                if (!fUpgradesShown(game)) dismissEventTutorial(game);
                return true;
            }
        }
        // A third of the list further each time, from inside it.
        const std::string x = std::to_string(b[0].get<double>() + 20);
        ask(game, "drag " + x + " " + std::to_string(yBottom - 10) + " " + x + " " + std::to_string(yBottom - 10 - b[3].get<double>() / 3));
        ask(game, "wait 1");
    }
    return false;
}

inline void closeUpgrades(ChildDriver& game) {
    if (!fUpgradesShown(game)) return;
    ask(game, "tap-node Button close");
    ask(game, "wait 1");
}

// What one tap on the monster of the fight screen pays in the resource.
inline double paidByTap(ChildDriver& game, const std::string& resource) {
    const double before = amountOf(game, resource);
    ask(game, "tap-node Sprite touchArea");
    ask(game, "wait 0.3");
    return amountOf(game, resource) - before;
}

// What the layout check finds wrong on the fight screen about the nodes whose record holds the
// part, one a line; "" when nothing.
inline std::string fightFindingsAbout(ChildDriver& game, const std::string& part) {
    const auto answer = game.ask("layout fight");
    if (!answer || !answer->contains("findings")) return "no answer";
    std::string findings;
    for (const auto& finding : answer->at("findings"))
        if (finding.dump().find(part) != std::string::npos) findings += finding.dump() + "\n";
    return findings;
}

}  // namespace drivertest::halloween
