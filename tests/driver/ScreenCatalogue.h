#pragma once
// Every screen of the base game that a player can reach, each with the driver lines that bring it
// up and take it down again. The catalogue test looks at each for layout faults at every screen
// size, and scripts/screenshots.sh photographs each. A new screen or dialog gets its line here when
// it is built.
#include <string>
#include <vector>

namespace drivertest {

// A new game, or a city far on: every kind of building, ship, mine, chest, stone and worker there.
enum class City { New, Late };

struct CatalogueEntry {
    std::string name;
    City city;
    std::vector<std::string> open;   // from the home screen with nothing open
    std::vector<std::string> close;  // back to that again
};

// What turns a new game into the late city: run once, after start-up.
inline const std::vector<std::string> kLateCitySetup = {
    "give Coin 1000000000", "give Population 500", "give Experience 1000000",
    "give Lumber 100000", "give Wool 100000", "give Stone 100000",
    "build Farm", "finish", "build Cloth Factory", "finish",
    "hire Lumber 3", "hire Wool 2", "worker-levels 3",
    "ship Knarr", "ship Clipper 600",
    "reward-mine Stone 150",
    "give-chest Common", "give-chest Rare",
    "stone 3 Common Power", "stone 2 Mine",
    "wait 2",
};

inline const std::vector<CatalogueEntry> kCatalogue = {
    // The home screen and what its panel opens.
    {"home", City::New, {}, {}},
    {"settings", City::New, {"settings-dialog"}, {"key Escape"}},
    {"news", City::New, {"tap-text NEWS"}, {"key Escape"}},
    {"stats", City::New, {"tap-text STATS"}, {"key Escape"}},
    {"credits", City::New, {"tap-text CREDITS"}, {"key Escape"}},
    {"other-games", City::New, {"tap-text \"OTHER GAMES\""}, {"key Escape"}},
    {"game-links", City::New, {"tap-text \"GAME LINKS\""}, {"key Escape"}},
    {"login", City::New, {"open login"}, {"key Escape"}},
    {"register", City::New, {"open register"}, {"key Escape"}},
    {"name", City::New, {"open name"}, {"key Escape"}},
    {"gem-code", City::New, {"open gem-code"}, {"key Escape"}},
    // The bottom bar's menus, in a new game and in the late city.
    {"menu-build", City::New, {"menu build"}, {"menu build"}},
    {"menu-ships", City::New, {"menu ships"}, {"menu ships"}},
    {"menu-mines", City::New, {"menu mines"}, {"menu mines"}},
    {"menu-treasure", City::New, {"menu treasure"}, {"menu treasure"}},
    {"menu-cities", City::New, {"menu cities"}, {"menu cities"}},
    {"menu-workers", City::New, {"menu workers"}, {"menu workers"}},
    {"menu-updates", City::New, {"menu updates"}, {"menu updates"}},
    {"menu-cart", City::New, {"menu cart"}, {"menu cart"}},
    {"menu-stones", City::New, {"menu stones"}, {"menu stones"}},
    {"late-menu-build", City::Late, {"menu build"}, {"menu build"}},
    {"late-menu-ships", City::Late, {"menu ships"}, {"menu ships"}},
    {"late-menu-mines", City::Late, {"menu mines"}, {"menu mines"}},
    {"late-menu-treasure", City::Late, {"menu treasure"}, {"menu treasure"}},
    {"late-menu-cities", City::Late, {"menu cities"}, {"menu cities"}},
    {"late-menu-workers", City::Late, {"menu workers"}, {"menu workers"}},
    {"late-menu-updates", City::Late, {"menu updates"}, {"menu updates"}},
    {"late-menu-stones", City::Late, {"menu stones"}, {"menu stones"}},
    // Scenes and their panels.
    {"scene-lumber", City::New, {"job Lumber"}, {}},
    {"scene-wool", City::New, {"job Wool"}, {}},
    {"scene-construction", City::New, {"give Coin 100000", "build Farm"}, {}},
    {"scene-finished", City::New, {"give Coin 100000", "build Farm", "finish"}, {}},
    {"late-scene-mine", City::Late, {"mine 1"}, {}},
    {"late-scene-ship", City::Late, {"ship-scene 1"}, {}},
    {"late-scene-ship-at-sea", City::Late, {"ship-scene 2"}, {}},
    // Dialogs of play.
    {"reset-chooser", City::New, {"reset-chooser"}, {"key Escape"}},
    {"late-reset-chooser", City::Late, {"ngp-state 6", "reset-chooser"}, {"key Escape"}},
    {"level-bonus", City::New, {"levelup", "wait 2"}, {"key Escape"}},
    {"late-worker-info", City::Late, {"menu workers", "wait 1", "tap-node Image worker_picture"}, {"key Escape", "menu workers"}},
    {"late-worker-levelup", City::Late, {"menu updates", "wait 1", "tap-node ItemRendererListUpdate"}, {"tap-text CLOSE"}},
    {"late-chest", City::Late, {"menu treasure", "wait 1", "tap-node ItemRendererListTreasure", "wait 1"}, {"job Lumber"}},
    {"late-ship-explore", City::Late, {"ship-scene 1", "wait 2", "tap-text EXPLORE"}, {"key Escape", "job Lumber"}},
    {"late-ship-goods", City::Late, {"ship-scene 1", "wait 2", "tap-text \"SHIP GOODS\""}, {"key Escape", "job Lumber"}},
    {"late-stats", City::Late, {"menu workers", "wait 1", "tap-text STATS"}, {"key Escape", "menu workers"}},
};

// A finding that is right on purpose, allowed by name: its kind, the screen ("*": any; else the
// entry's name), a part of a node's path or text, and why it is right. A fault not mended yet
// stays here only with "known fault" in its reason.
struct AllowedFinding {
    std::string kind;
    std::string screen;
    std::string node;
    std::string reason;
};

inline const std::vector<AllowedFinding> kAllowedFindings = {
};

}  // namespace drivertest
