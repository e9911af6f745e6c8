#pragma once
// Every screen of the base game that a player can reach, each with the driver lines that bring it
// up and take it down again. The catalogue test looks at each for layout faults at every screen
// size, scripts/screenshots.sh photographs each and bench/ScreenFrameBench.cpp times its frame. A
// new screen or dialog gets its line here when it is built.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/building/Kbuildable.h"
#include "data/building/Kbuildcat.h"

namespace drivertest {

// A new game, or a city far on: every kind of building, ship, mine, chest, stone and worker there;
// or a new game with the guided tutorial on, where the arrow's target is the only control that answers,
// or a game reopened an hour after it was closed with workers on Lumber, during Earth Day;
// or the Gravenwick edition's new game, which starts in the Halloween event, or its fifth new game
// with every monster of the ladder met, or its new game in debug mode (`--cheat`); or a city at the
// event's level that entered Halloween in its window, or that game opened again after the window.
enum class City { New, Late, Tutorial, Away, Gravenwick, GravenwickLate, GravenwickCheat, HalloweenCity, HalloweenOver };

struct CatalogueEntry {
    std::string name;
    City city;
    // From the home screen with nothing open; a line "maybe LINE" is sent once, and what it looks
    // for need not be there. "@TYPE/NAME" in a line stands for the middle of that shown node, for
    // a tap or drag on what moves with the screen size; "@TYPE/NAME[TEXT]" for the one beside
    // that text, as a row's button. "server asset-delay SECONDS" holds the local server's files
    // back, as a slow network does.
    std::vector<std::string> open;
    // Back to that again, as far as it is there: an Escape that finds no dialog asks to quit, which
    // the test answers; a line aimed at a node not shown is left out.
    std::vector<std::string> close;
    // The menu or dialog class it is the catalogue's look at, as the class table names it: a
    // shown node of that type or name once it is open. None for a screen of its own.
    std::string shows = {};
};

// What turns a new game into the late city: run once, after start-up.
inline const std::vector<std::string> kLateCitySetup = {
    "give Coin 1000000000", "give Population 500", "give Experience 1000000",
    "give Lumber 100000", "give Wool 100000", "give Stone 100000",
    "build Farm", "finish", "build Cloth Factory", "finish",
    "worker-levels 3",
    "ship Knarr", "ship Clipper 600",
    "reward-mine Stone 150",
    "give-chest Common", "give-chest Rare",
    "stone 3 Common Power", "stone 2 Mine",
    "wait 2",
};

// What the late Gravenwick game's save holds beyond a first run's, by its path under the event's
// record, as JSON: the fifth new game, the ladder's monsters unlocked, taps past their armor, and the
// special bosses' menu open with the T-Rex, the Demon and Krampus unlocked, a Cthulhu reward waiting,
// Cthulhu Forever felled and not yet collected, the T-Rex felled by a tap, the Moon Generator bought, its first cookies due,
// and a fighter on the Mummies.
inline const std::vector<std::pair<std::string, std::string>> kGravenwickLateSave = {
    {"iNewGame", "4"},
    {"kmonster.mumm.fLocked", "false"}, {"kmonster.zomb.fLocked", "false"}, {"kmonster.were.fLocked", "false"},
    {"kmonster.vamp.fLocked", "false"}, {"kmonster.alien.fLocked", "false"}, {"kmonster.orvd.fLocked", "false"},
    {"kmonster.mumm.multiplierClick", "1e4"}, {"kmonster.zomb.multiplierClick", "1e6"},
    {"kmonster.were.multiplierClick", "1e8"}, {"kmonster.vamp.multiplierClick", "1e10"},
    {"kmonster.alien.multiplierClick", "1e12"}, {"kmonster.orvd.multiplierClick", "1e15"},
    {"fSpecialMonLocked", "false"}, {"kmonster.trex.fLocked", "false"}, {"kmonster.demon.fLocked", "false"},
    {"kmonster.kramp.fLocked", "false"}, {"levelbonusSpecial", "[{\"level\": -1}]"},
    {"kmonster.cthul5.fLocked", "false"}, {"kmonster.cthul5.hpCurrent", "0"}, {"kmonster.cthul5.percentHp", "0"}, {"kmonster.trex.multiplierClick", "1e40"},
    {"fItemCookieBought", "true"}, {"workers.\"fighter0 \".kmonster", "\"mumm\""},
};

// What makes a new city one at the event's level, on a day of the event's window; it then enters
// the event.
inline const std::vector<std::string> kHalloweenCitySetup = {"give Experience 100000", "wait 1"};

// What the away game did before it was closed; the test then moves the server's clock on an hour.
inline const std::vector<std::string> kAwaySetup = {"give Coin 100000", "give Population 20", "hire Lumber 2", "wait 2", "flush"};

inline const std::vector<CatalogueEntry> kCatalogue = {
    // The home screen and what its panel opens.
    {"home", City::New, {}, {}},
    // The Halloween event's home, as the Gravenwick edition starts, and its reset question.
    {"halloween-home", City::Gravenwick, {}, {}, "SpriteJobInfoHomeHalloween"},
    {"halloween-reset", City::Gravenwick, {"tap-text \"RESET GAME\""}, {"tap-text NO", "wait 1"}, "DlgYesNo"},
    {"halloween-chooser", City::Gravenwick, {"tap-node ButtonTouchExtendable fight", "wait 1"},
     {"tap-node Button chooserClose", "wait 1"}, "SpriteMenuMonster"},
    // The Skeletons' fight, as the chooser opens it, its mascot's lines read.
    {"halloween-fight", City::Gravenwick,
     {"tap-node ButtonTouchExtendable fight", "wait 1", "tap-text Skeletons", "wait 5", "maybe tap-text OKAY", "wait 1"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "SpriteJobInfoMonster"},
    {"halloween-ghost", City::Gravenwick, {"tap-node ButtonBottom Ghost", "wait 2"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "SpriteBackgroundMonster"},
    // The ghost back five minutes in, its trap's window opened by the first tap, its bar counting.
    {"halloween-ghost-window", City::Gravenwick,
     {"clock +300", "wait 2", "tap-node ButtonBottom Ghost", "wait 5", "maybe tap-text OKAY", "wait 1", "tap-node Sprite touchArea",
      "wait 1"},
     {"wait 12", "tap-node ButtonTouchExtendable home", "wait 2"}, "ghostWindow"},
    // The special bosses' menu, every boss locked in a new game.
    {"halloween-bosses", City::Gravenwick, {"tap-node ButtonBottom Special", "wait 1"}, {"tap-node Button close"},
     "SpriteMenuMonSpecial"},
    {"halloween-candy", City::Gravenwick, {"tap-node ButtonBottom Stones", "wait 2"}, {"tap-node Button close", "wait 1"},
     "SpriteMenuStonesHalloween"},
    {"halloween-candy-shop", City::Gravenwick, {"tap-node ButtonBottom Stones", "wait 2", "tap-node ToggleButton tab_1", "wait 2"},
     {"tap-node Button close", "wait 1"}, "ListBuySpecial"},
    // The event's Upgrades menu on the home screen: its Skills tab, then its trainings and unlocks.
    {"halloween-upgrades", City::Gravenwick, {"tap-node ButtonBottom Upgrades", "wait 1"}, {"tap-node Button close", "wait 1"},
     "SpriteMenuUpgradeHalloween"},
    {"halloween-upgrades-general", City::Gravenwick,
     {"tap-node ButtonBottom Upgrades", "wait 1", "tap-node ToggleButton tab_1", "wait 1"}, {"tap-node Button close", "wait 1"},
     "SpriteMenuUpgradeHalloween"},
    // On the Ghost's fight its Skills: the Ghost's own upgrades and its candy offers.
    {"halloween-upgrades-skills", City::Gravenwick,
     {"tap-node ButtonBottom Ghost", "wait 2", "tap-node ButtonBottom Upgrades", "wait 1"},
     {"tap-node Button close", "wait 1", "tap-node ButtonTouchExtendable home", "wait 2"}, "SpriteMenuUpgradeHalloween"},
    // The Mummies' fight, which "Cursed World" opens, with its gun meter, before the inbox's level
    // rewards raise the level; from here on the Mummies are unlocked and the Bones spent.
    // The list is dragged up by the row above, as the row itself lies under the bottom bar.
    {"halloween-fight-mummies", City::Gravenwick,
     {"maybe tap-node ButtonTouchExtendable home", "wait 2", "give Bones 100000", "tap-node ButtonBottom Upgrades", "wait 1", "tap-node ToggleButton tab_1", "wait 1",
      "drag @TextField/upgradeName[Self Training] 120 150", "wait 1", "tap @Button/upgradeButton[Cursed World]", "wait 5",
      "maybe tap-text OKAY", "wait 1", "maybe tap-text OKAY", "wait 1"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "SpriteBurstMeter"},
    // Its inbox, empty and then with the rewards of three levels, one of them open, and its achievements.
    {"halloween-updates", City::Gravenwick, {"tap-node ButtonBottom Updates", "wait 1"}, {"tap-node Button close", "wait 1"},
     "SpriteMenuUpdatesHalloween"},
    {"halloween-level-bonus", City::Gravenwick,
     {"give Experience 2200", "wait 1", "tap-node ButtonBottom Updates", "wait 1", "tap-node ItemRendererListUpdateH levelbonus_2", "wait 1"},
     {"key Escape", "wait 1", "tap-node Button close", "wait 1"}, "DlgLevelBonusCandy"},
    // The Halloween edition's settings, from the home panel's gear.
    {"halloween-settings", City::Gravenwick, {"tap-node Button settings", "wait 1"}, {"key Escape", "wait 1"}, "DlgSettingsHallow"},
    // The fifth new game starts with the Moon Generator's first gift of cookies.
    {"halloween-moon-cookie", City::GravenwickLate, {"until \"+5 Moon Cookie!\" 10", "wait 4"}, {"tap-text OKAY", "wait 1"},
     "DlgMoonCookie"},
    // The fifth new game: the chooser with every monster of the ladder, the candy trade unlocked.
    {"halloween-late-chooser", City::GravenwickLate, {"tap-node ButtonTouchExtendable fight", "wait 1"},
     {"tap-node Button chooserClose", "wait 1"}, "SpriteMenuMonster"},
    // The Aliens' fight from the chooser dragged down to their row: the UFO over its field, the
    // sheep come in.
    {"halloween-ufo", City::GravenwickLate,
     {"tap-node ButtonTouchExtendable fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1",
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1",
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1",
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "tap-text Aliens", "wait 5", "maybe tap-text OKAY", "wait 6"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "ufoField"},
    {"halloween-candy-trade", City::GravenwickLate,
     {"tap-node ButtonBottom Stones", "wait 2", "tap-node Button candyTradeButton", "wait 1"},
     {"key Escape", "wait 1", "tap-node Button close", "wait 1"}, "DlgCandyTrade"},
    // Krampus's fight from the Special menu, its lines read: the basket and the candy cane.
    {"halloween-krampus", City::GravenwickLate,
     {"tap-node ButtonBottom Special", "wait 1", "tap-text Krampus", "wait 5", "maybe tap-text OKAY", "wait 1", "maybe tap-text OKAY",
      "wait 1"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "krampusGame"},
    // A Surprise Egg used from the candy menu, its row dragged up into view: the egg hatching.
    {"halloween-surprise-egg", City::GravenwickLate,
     {"stone 1 Surprise Egg", "tap-node ButtonBottom Stones", "wait 2", "drag @ListStonesSimple/candyList @ButtonTouchExtendable/fight",
      "wait 1", "drag @ListStonesSimple/candyList @ButtonTouchExtendable/fight", "wait 2", "tap @Button/candyUse[Surprise Egg]", "wait 3"},
     {"key Escape", "wait 1", "tap-node Button close", "wait 1"}, "DlgSurpriseEgg"},
    // The Cthulhu reward waiting in the inbox: its chooser of three rewards.
    {"halloween-cthulhu-reward", City::GravenwickLate,
     {"tap-node ButtonBottom Updates", "wait 1", "tap-node ItemRendererListUpdateH token", "wait 2"},
     {"key Escape", "wait 1", "tap-node Button close", "wait 1"}, "DlgLevelBonusCthulhu"},
    // The Demon's row of the bosses' menu: the portal's construction, its twenty candies to drop.
    {"halloween-portal", City::GravenwickLate, {"tap-node ButtonBottom Special", "wait 1", "tap-text Demon", "wait 5"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "SpriteBackgroundBuilding"},
    // Twenty candies dropped on the portal's construction finish it: what it gave, then its scene
    // with the arrow pointing into it, and a tap on the portal: the Demon's fight, its lines read,
    // the paddle and the ball.
    {"halloween-portal-built", City::GravenwickLate,
     {"stone 20 Pixie Sticks", "tap-node ButtonBottom Special", "wait 1", "tap-text Demon", "wait 5",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3",
      "drag @SpriteKstoneDraggable @SpriteClickableBuild", "wait 0.3", "drag @SpriteKstoneDraggable @SpriteClickableBuild",
      "until \"Transport to Hell\" 10", "wait 1"},
     {"tap-text OK", "wait 2"}, "DlgAttrBCollect"},
    {"halloween-portal-finished", City::GravenwickLate, {"wait 2"}, {}, "SpriteBackgroundPortal"},
    {"halloween-demon-fight", City::GravenwickLate,
     {"tap @Sprite/portal", "until OKAY 20", "tap-text OKAY", "wait 1", "maybe tap-text OKAY", "wait 1"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "pong"},
    // The T-Rex's fight from the Special menu, its lines read: the meteor's charge and its button.
    {"halloween-rex", City::GravenwickLate,
     {"tap-node ButtonBottom Special", "wait 1", "tap-text T-Rex", "wait 5", "maybe tap-text OKAY", "wait 1", "maybe tap-text OKAY",
      "wait 1"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "controlsRex"},
    // The T-Rex felled by a tap: its taunt in the bubble as it falls.
    {"halloween-boss-taunt", City::GravenwickLate,
     {"tap-node ButtonBottom Special", "wait 1", "tap-text T-Rex", "wait 3", "tap-node Sprite touchArea", "wait 1"},
     {"wait 5", "tap-node ButtonTouchExtendable home", "wait 2"}, "DlgLabelMonster"},
    // The Vampires' fight, the chooser dragged back to its top (it stays where the Aliens left it),
    // then down to their row: the heart and its stakes.
    {"halloween-vampire-fight", City::GravenwickLate,
     {"tap-node ButtonTouchExtendable fight", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1",
      "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1",
      "drag @SpriteMenuMonster 200 40", "wait 1",
      "drag @SpriteMenuMonster 200 40", "wait 1", "drag @SpriteMenuMonster 200 40", "wait 1", "tap-text Vampires",
      "wait 5", "maybe tap-text OKAY", "wait 20"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "SpriteJobInfoMonster"},
    // The Orvids' fight, the chooser dragged to its end: the empty pie waiting for its slices.
    {"halloween-orvid-fight", City::GravenwickLate,
     {"tap-node ButtonTouchExtendable fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", 
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "tap-text Orvids", "wait 5", "maybe tap-text OKAY", "wait 2"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "pieEmpty"},
    // The Zombies' and the Werewolves' fights, the chooser dragged back to its top: the meter with
    // its arrow, the moon gauge counting to the next full moon.
    {"halloween-zombie-fight", City::GravenwickLate,
     {"tap-node ButtonTouchExtendable fight", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", 
      "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "tap-text Zombies", "wait 5", "maybe tap-text OKAY", "wait 2"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "SpriteMeter"},
    // A tap on the Zombies once their Hands pass five million: the mascot's offer of the Evil Eye Ward.
    {"halloween-ward-offer", City::GravenwickLate,
     {"give Hands 6000000", "tap-node ButtonTouchExtendable fight", "wait 1", "tap-text Zombies", "wait 3", "tap-node Sprite touchArea",
      "wait 4"},
     {"tap-node Button close", "wait 1", "tap-node ButtonTouchExtendable home", "wait 2"}, "DlgUpsellKbuybag"},
    {"halloween-werewolf-fight", City::GravenwickLate,
     {"tap-node ButtonTouchExtendable fight", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", 
      "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @ListMonster @SpriteBottomBar/bottomBar", "wait 1", "drag @SpriteMenuMonster 200 40", "wait 1", "drag @SpriteMenuMonster 200 40", "wait 1", "tap-text Werewolves", "wait 5", "maybe tap-text OKAY", "wait 2"},
     {"tap-node ButtonTouchExtendable home", "wait 2"}, "moonGauge"},
    // An hour away with a fighter on the Mummies: the mascot's welcome back with what it gathered.
    {"halloween-welcome-back", City::GravenwickLate, {"clock +3600", "wait 3"}, {"tap-text Collect", "wait 1"}, "DlgWorkerReturn"},
    // Last of its game, as it starts the next world: Cthulhu Forever's fight, which collects it,
    // the mascot's first words on it under the story of the world won, and over them her word on
    // the next world, each read and sent off in turn.
    {"halloween-new-world", City::GravenwickLate,
     {"tap-node ButtonTouchExtendable fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1",
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1",
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1",
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1",
      "drag @ListMonster @ButtonTouchExtendable/fight", "wait 1", "tap-text \"Cthulhu Forever\"", "until \"Perhaps if we repair it\" 30",
      "wait 4"},
     {"key Escape", "wait 1"}, "DlgSpecialEvent"},
    {"halloween-story", City::GravenwickLate, {"wait 1"}, {"key Escape", "wait 1", "key Escape", "wait 1"}, "DlgCompleteGame"},
    // The event's debug panel, from the HUD's unseen button in debug mode.
    {"halloween-cheat", City::GravenwickCheat, {"tap @Button/cheat", "wait 1"}, {"tap-node Button close", "wait 1"},
     "DlgCheatHalloween"},
    // The city's Halloween: its home, counting down to the event's end; and at the first start
    // after its window, the mascot's thanks.
    {"halloween-city-home", City::HalloweenCity, {}, {}, "SpriteJobInfoHomeHalloween"},
    {"halloween-finish", City::HalloweenOver, {"until \"Thanks for helping me out!\" 60", "wait 3"}, {"key Escape", "wait 2"},
     "DlgHalloweenFinish"},
    {"halloween-cheevo", City::Gravenwick, {"tap-node ButtonBottom Cheevo", "wait 1"}, {"tap-node Button close", "wait 1"},
     "SpriteMenuCheevo"},
    {"settings", City::New, {"settings-dialog"}, {"key Escape"}, "DlgSettings"},
    {"news", City::New, {"tap-text NEWS"}, {"key Escape"}, "DlgNews"},
    {"stats", City::New, {"tap-text STATS"}, {"key Escape"}, "DlgStats"},
    {"credits", City::New, {"tap-text CREDITS"}, {"key Escape"}, "DlgCredits"},
    {"other-games", City::New, {"tap-text \"OTHER GAMES\""}, {"key Escape"}, "DlgOtherGames"},
    {"game-links", City::New, {"tap-text \"GAME LINKS\""}, {"key Escape"}, "DlgLinks"},
    {"login", City::New, {"open login"}, {"key Escape"}},
    {"register", City::New, {"open register"}, {"key Escape"}},
    {"name", City::New, {"open name"}, {"key Escape"}},
    {"gem-code", City::New, {"open gem-code"}, {"key Escape"}},
    {"achievements", City::New, {"tap-text Achievements"}, {"tap-text Achievements", "wait 1"}},
    // The first-use explanations, each brought by its first find as play brings it. They come
    // before anything spends a Gem stone (a kind already used is not explained), and they are eight,
    // so the entries after them keep the runs they fall in.
    {"explain-stone", City::New, {"find stone 1 Sheep", "wait 9"}, {"tap-text OKAY", "wait 1"}, "DlgStoneTutorial"},
    {"explain-stone-simple", City::New, {"find stone 1 Gem", "wait 5"}, {"tap-text OKAY", "wait 1"}, "DlgStoneTutSimple"},
    {"explain-chest", City::New, {"find chest Common", "wait 3"}, {"tap-text OKAY", "wait 1"}, "DlgTreasureTutorial"},
    {"explain-resource", City::New, {"find resource Coal 10", "wait 3"}, {"tap-text OKAY", "wait 1"}, "DlgResourceTutorial"},
    {"explain-population", City::New, {"find population 5", "wait 4"}, {"tap-text OK", "wait 1"}, "DlgPopTutorial"},
    {"explain-stone-city", City::New, {"find stone 1 City", "wait 9"}, {"tap-text OKAY", "wait 1"}},
    {"explain-stone-treasure", City::New, {"find stone 1 Treasure", "wait 9"}, {"tap-text OKAY", "wait 1"}},
    {"explain-stone-mine", City::New, {"find stone 1 Mine", "wait 8"}, {"tap-text OKAY", "wait 1"}},
    // The bottom bar's menus, in a new game and in the late city.
    {"menu-build", City::New, {"menu build"}, {"tap-node Button close"}, "SpriteMenuBuilding"},
    {"menu-ships", City::New, {"menu ships"}, {"tap-node Button close"}, "SpriteMenuShip2"},
    {"menu-mines", City::New, {"menu mines"}, {"tap-node Button close"}, "SpriteMenuMine"},
    {"menu-treasure", City::New, {"menu treasure"}, {"key Escape", "tap-node Button close"}, "SpriteMenuTreasure"},
    {"menu-cities", City::New, {"menu cities"}, {"tap-node Button close"}, "SpriteMenuCities"},
    {"menu-workers", City::New, {"menu workers"}, {"tap-node Button close"}, "SpriteMenuWorkers"},
    {"menu-updates", City::New, {"menu updates"}, {"tap-node Button close"}, "SpriteMenuUpdates"},
    {"menu-cart", City::New, {"menu cart"}, {"tap-node Button close"}, "SpriteMenuBuy2"},
    {"menu-stones", City::New, {"menu stones"}, {"tap-node Button close"}, "SpriteMenuStones"},
    {"late-menu-build", City::Late, {"menu build"}, {"tap-node Button close"}},
    {"late-menu-ships", City::Late, {"menu ships"}, {"tap-node Button close"}},
    {"late-menu-mines", City::Late, {"menu mines"}, {"tap-node Button close"}},
    {"late-menu-treasure", City::Late, {"menu treasure"}, {"tap-node Button close"}},
    {"late-menu-cities", City::Late, {"menu cities"}, {"tap-node Button close"}},
    {"late-menu-workers", City::Late, {"menu workers"}, {"tap-node Button close"}},
    {"late-menu-updates", City::Late, {"menu updates"}, {"tap-node Button close"}},
    {"late-menu-stones", City::Late, {"menu stones"}, {"tap-node Button close"}},
    // Scenes and their panels.
    {"scene-lumber", City::New, {"job Lumber"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    {"scene-wool", City::New, {"job Wool"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    {"scene-construction", City::New, {"give Coin 100000", "build Farm"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    {"scene-finished", City::New, {"give Coin 100000", "build Farm", "finish"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    // The question a full reset asks first, and a Bank's interest collected. Two, so that the
    // entries after them keep their runs.
    {"full-reset-question", City::New, {"reset-chooser", "wait 1", "tap-text \"FULL RESET\"", "wait 1"},
     {"tap-text NO", "wait 1", "key Escape", "wait 1"}, "DlgYesNo"},
    {"bank-collect", City::New,
     {"give Lumber 20000", "place Bank", "wait 1", "finish", "wait 3", "tap-node Button invest", "wait 2",
      "tap-node ButtonTouchExtendable resourceCheck", "wait 2", "tap-text \"SET MAX\"", "tap-text OK", "wait 60", "tap-node Button collect", "wait 2"},
     // The interest is a guest's first loot: the invitation to register follows it.
     {"tap-text OK", "wait 2", "tap-text NO", "wait 1", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgResValChange"},
    {"late-scene-mine", City::Late, {"mine 1"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-scene-ship", City::Late, {"ship-scene 1"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-scene-ship-at-sea", City::Late, {"ship-scene 2"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    // Dialogs of play.
    {"reset-chooser", City::New, {"reset-chooser"}, {"key Escape"}, "DlgPrePreReset"},
    {"late-reset-chooser", City::Late, {"ngp-state 6", "reset-chooser"}, {"key Escape"}},
    {"level-bonus", City::New, {"levelup", "wait 2"}, {"key Escape"}, "DlgLevelBonus"},
    {"level-bonus-got", City::New, {"levelup", "wait 2", "tap-text CHOOSE", "wait 1"}, {"tap-text OK"}, "DlgAttrBCollect"},
    {"late-stats", City::Late, {"menu workers", "wait 1", "tap-text STATS"}, {"key Escape", "tap-node Button close"}},
    {"late-worker-info", City::Late, {"menu workers", "wait 1", "tap-node Image worker_picture"}, {"key Escape", "tap-node Button close"}},
    {"late-worker-levelup", City::Late, {"menu updates", "wait 1", "tap-node ItemRendererListUpdate"}, {"tap-text CLOSE"}, "DlgWorkerLevelup"},
    {"late-chest", City::Late, {"menu treasure", "wait 1", "tap-node ItemRendererListTreasure", "wait 1"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-ship-explore", City::Late, {"ship-scene 1", "wait 2", "tap-text EXPLORE"}, {"key Escape", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgExplore"},
    // The guided tutorial's first screens, each reached by tapping where the arrow points.
    {"tutorial-first", City::Tutorial, {}, {}, "DlgLabel"},
    {"tutorial-resources", City::Tutorial, {"tap-node ButtonTouchExtendable resources", "wait 1"}, {}, "SpriteMenuResources"},
    {"late-ship-goods", City::Late, {"ship-scene 1", "wait 2", "tap-text \"SHIP GOODS\""}, {"key Escape", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgShipGoods"},
    // How much of a good a new Knarr takes, and the price drop its sale brings. Two, so that the
    // entries after them keep their runs.
    {"late-ship-goods-amount", City::Late,
     {"ship Knarr", "ship-scene last", "wait 2", "tap-text \"SHIP GOODS\"", "wait 1", "tap-text CHOOSE", "wait 1", "tap-text \"VILLAGE 500M\"", "wait 1",
      "tap-text ADD", "wait 2", "tap-node ButtonTouchExtendable resourceCheck", "wait 1"},
     {"key Escape", "wait 1", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgChooseValue"},
    {"late-city-downgrade", City::Late,
     {"ship Knarr", "ship-scene last", "wait 2", "tap-text \"SHIP GOODS\"", "wait 1", "tap-text CHOOSE", "wait 1", "tap-text \"VILLAGE 500M\"", "wait 1",
      "tap-text ADD", "wait 2", "tap-node ButtonTouchExtendable resourceCheck", "wait 1", "tap-text \"SET MAX\"", "tap-text OK", "wait 1",
      "tap-text SAIL", "wait 2", "arrive last", "wait 3", "tap-text COLLECT", "wait 4"},
     {"tap-text OKAY", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgCityDowngrade"},
    // Stones and artifacts: the forges, a time stone charging, the artifacts' dialogs.
    {"gem-offer", City::New, {"stone 2 Gem", "menu stones", "wait 1", "tap-node Button stoneTrade", "wait 1", "tap-node ButtonTouchExtendable wheelUp", "tap-node Button buttonForge", "wait 1", "tap-text YES", "wait 1", "tap-node Button buttonOkay", "wait 4"}, {"tap-node Button offerNo", "wait 1", "tap-node Button close"}, "DlgApprenticeUpsell"},
    {"forge-stone", City::New, {"stone 100 Gem", "menu stones", "wait 1", "tap-node Button stoneTrade", "wait 1"}, {"key Escape", "wait 1", "tap-node Button close"}, "DlgTradeStone"},
    {"forge-stone-finish", City::New, {"stone 100 Gem", "menu stones", "wait 1", "tap-node Button stoneTrade", "wait 1", "tap-node ButtonTouchExtendable wheelUp", "tap-node Button buttonForge", "wait 1", "tap-text YES", "wait 2"}, {"tap-node Button buttonOkay", "wait 4", "tap-node Button close"}, "DlgTradeStoneFinish"},
    {"forge-levelup", City::New, {"stone 100 Gem", "menu stones", "wait 1", "tap-node ToggleButton tab_1", "wait 1", "tap-node Button levelupTrade", "wait 1"}, {"key Escape", "wait 1", "tap-node Button close"}, "DlgTradeLevelup"},
    {"stone-charging", City::New, {"stone 10 Gem", "use-stone Common Time", "wait 3"}, {"wait 12"}, "DlgStoneTimeUse"},
    // The shelves' one explanation was closed by "menu-treasure" in the same run; were it up, the
    // tap would land on it and the Okay close it.
    {"artifact-shelf", City::New, {"menu treasure", "wait 1", "tap-node ToggleButton tab_2", "wait 2", "tap-node Sprite artifact_sea_heart", "wait 4"}, {"tap-text OKAY", "wait 1", "tap-node Button close"}},
    {"artifact-found-power", City::New, {"artifact dragon", "wait 5"}, {"tap-text OKAY"}, "DlgUnlockArtifact"},
    // Next to each other, these two fall in different runs, so each grants the button as a first find.
    {"artifact-red-button", City::New, {"artifact red_button", "wait 5"}, {"tap-text OKAY"}},
    {"artifact-holidays", City::New, {"artifact red_button", "wait 5", "tap-node Image artifactPicture", "wait 2"}, {"key Escape", "wait 1", "tap-text OKAY"}},
    {"artifact-gem-forge", City::New, {"artifact crystal_ball", "wait 8"}, {"tap-text OKAY"}, "DlgUnlockGemForge"},
    // A city's deals, on the first city found, before the trips below find cities nearer; each
    // looked at once its description has faded in.
    {"late-city-deal-trade", City::Late, {"city-deal 1 trade", "menu cities", "until Distance:  500 m 30", "tap-node ItemRendererCity", "until TRADE 30", "tap-node Button cityTrade", "wait 3"}, {"key Escape", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgCityDeal"},
    {"late-city-deal-map", City::Late, {"stone 10 Gem", "city-deal 1 compass", "menu cities", "until Distance:  500 m 30", "tap-node ItemRendererCity", "until TRADE 30", "tap-node Button cityTrade", "wait 3"}, {"key Escape", "tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-secret-map", City::Late, {"stone 10 Gem", "city-deal 1 gems", "menu cities", "until Distance:  500 m 30", "tap-node ItemRendererCity", "until TRADE 30", "tap-node Button cityTrade", "until PAY GEMS 10", "tap-node Button dealPay", "wait 2"}, {"tap-text OKAY", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgSecretMap"},
    // The ends of exploring trips, each brought on at once: the card of a mine and of a city found,
    // the treasure a map led to (its map bought from the first city, so before the trips below
    // find cities nearer) and a Battleship's plunder. The cargo sale is "late-ship-arriving".
    {"late-trip-mine", City::Late, {"ship-scene 1", "wait 2", "explore 1 Mine 60", "wait 1", "arrive 1", "until \"You've discovered a new Mine!\" 10", "wait 1"},
     {"tap-text OKAY", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-trip-city", City::Late, {"ability cityexplore", "ship-scene 1", "wait 2", "explore 1 City", "wait 1", "arrive 1", "until \"You've discovered a new City!\" 10", "wait 1"},
     {"tap-text OKAY", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-trip-treasure", City::Late, {"stone 10 Gem", "city-deal 1 gems", "menu cities", "until Distance:  500 m 30", "tap-node ItemRendererCity", "until TRADE 30", "tap-node Button cityTrade", "until PAY GEMS 10", "tap-node Button dealPay", "wait 2", "tap-text OKAY", "wait 1", "ship-scene 1", "wait 2", "explore 1 Treasure", "wait 1", "arrive 1", "wait 4"},
     {"tap-node Button treasureMap", "wait 10", "tap-text OKAY", "wait 1", "tap-node Button treasureOkay", "wait 1", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgTreasureFound"},
    {"late-trip-plunder", City::Late, {"ship Battleship", "ship-scene last", "wait 2", "explore last Plunder", "wait 1", "arrive last", "wait 4"},
     {"tap-text OKAY", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgPlunderFound"},
    // States met in play: a ship arriving with its sale, a building to build again, a Knarr at sea,
    // the harvest count on its bar with the icon at hand.
    {"late-ship-arriving", City::Late, {"ship Knarr 30", "ship-scene last", "wait 45"},
     {"tap-text COLLECT", "wait 4", "tap-text OKAY", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgSellGoods"},
    {"late-build-another", City::Late, {"place Keep", "finish", "wait 2"}, {"key Escape", "tap-node ButtonTouchExtendable home", "wait 1"}},
    // What a building brings once its construction is tapped to its end, each kind of row: the
    // population's (a Keep), a supply's maximum (a Lumber Yard), a pool's capacity (a Farm).
    {"late-keep-got", City::Late, {"place Keep", "wait 1", "tap-repeat @SpriteClickableBuild 480", "until \"What you Got:\" 10", "wait 1"},
     {"tap-text OK", "wait 4", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgAttrBCollect"},
    {"late-lumber-yard-got", City::Late, {"place Lumber Yard", "wait 1", "tap-repeat @SpriteClickableBuild 480", "until \"What you Got:\" 10", "wait 1"},
     {"tap-text OK", "wait 4", "tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-farm-got", City::Late, {"place Farm", "wait 1", "tap-repeat @SpriteClickableBuild 480", "until \"What you Got:\" 10", "wait 1"},
     {"tap-text OK", "wait 4", "tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-knarr-at-sea", City::Late, {"ship Knarr 100000", "ship-scene last", "wait 2"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-scene-lumber", City::Late, {"job Lumber", "wait 1", "job Lumber"}, {"tap-node ButtonTouchExtendable home", "wait 1"}},
    // A treasure trip's find, before and after the tap that burns the map away. The first chest of
    // the game explains itself over it.
    {"late-treasure-found", City::Late, {"find map 40", "explore 1 Treasure", "wait 63"},
     {"tap-node Button treasureMap", "wait 10", "tap-text OKAY", "wait 1", "tap-node Button treasureOkay", "wait 1", "tap-node ButtonTouchExtendable home", "wait 1"}},
    {"late-treasure-found-prize", City::Late, {"find map 40", "explore 1 Treasure", "wait 63", "tap-node Button treasureMap", "wait 10"},
     {"tap-text OKAY", "wait 1", "tap-node Button treasureOkay", "wait 1", "tap-node ButtonTouchExtendable home", "wait 1"}},
    {"blueprint", City::New, {"blueprints 1", "menu updates", "wait 1", "tap-node TextField updateBlueprints", "wait 2"}, {"tap-node Button blueprint", "wait 3", "tap-text OK", "wait 1", "tap-node Button close"}, "DlgBlueprint"},
    {"blueprint-spent", City::New, {"blueprints 1", "menu updates", "wait 1", "tap-node TextField updateBlueprints", "until \"What can you Build now?\" 30", "tap-node Button blueprint", "wait 3"}, {"tap-text OK", "wait 1", "tap-node Button close"}},
    // The advisor: new game plus 1 offers her at the top of the inbox, her step dialog follows her
    // recruiting, and her card then heads the side tab. Each goes there from the start, as the
    // entries alternate runs; the shop's and the leaderboards' entries after them ask nothing of her.
    {"advisor-offer", City::New, {"ngp-state 1", "stone 25 Gem", "menu updates", "wait 1", "tap-node ItemRendererListUpdate updateAvatar", "until Zoruzo 30", "wait 2"}, {"key Escape", "wait 1", "tap-node Button close"}, "DlgAvatarOffer"},
    {"advisor-step", City::New, {"ngp-state 1", "stone 25 Gem", "menu updates", "wait 1", "tap-node ItemRendererListUpdate updateAvatar", "until Zoruzo 30", "wait 2", "tap-node Button avatarBuy", "wait 1", "tap-text YES", "until \"First, let me\" 30", "wait 2"}, {"tap-node Button avatarOkay", "wait 1", "tap-node Button close"}, "DlgAvatarStep"},
    {"advisor-side-tab", City::New, {"ngp-state 1", "stone 25 Gem", "menu updates", "wait 1", "tap-node ItemRendererListUpdate updateAvatar", "until Zoruzo 30", "wait 2", "tap-node Button avatarBuy", "wait 1", "tap-text YES", "until \"First, let me\" 30", "wait 2", "tap-node Button avatarOkay", "wait 1", "tap-node Button close", "wait 1", "tap-text Achievements", "wait 2"}, {"tap-text Achievements", "wait 1"}},
    // The advisor's own notice over the bottom bar: a Paper Mill takes no taps, only workers, as she says.
    {"advisor-notice", City::New, {"place Paper Mill", "wait 1", "finish", "wait 2", "tap-node SpriteBackgroundRefinery", "wait 1"}, {"wait 5", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgLabelAvatar"},
    // The shop: a bag bought from Cart through the test store shows its reveal, with the first gem
    // stone's explanation over it and a guest's invitation to register after it; the daily free
    // gem collected from its row.
    {"cart-bag-reveal", City::New, {"menu cart", "wait 1", "tap-node Button buy_vornhall.pouch_of_gems", "wait 2"},
     {"tap-node Image container", "wait 8", "tap-text OKAY", "wait 2", "tap-text OKAY", "wait 2", "key Escape", "wait 2", "tap-text NO", "wait 1"}, "DlgBuyBag"},
    {"cart-free-gem", City::New, {"menu cart", "wait 1", "tap-node Button buyFreeGem", "wait 1"},
     {"tap-text OKAY", "wait 1", "tap-node Button close"}, "DlgOkay"},
    {"late-menu-cart", City::Late, {"menu cart", "wait 1"}, {"tap-node Button close"}},
    // The offers, each opened as the moment that brings it in play does.
    {"offer-starter-pack", City::New, {"offer starter-pack", "wait 2"}, {"tap-node Button offerNo", "wait 1"}, "DlgUpsellStarter"},
    {"offer-flash-sale", City::New, {"offer flash-sale", "wait 2"}, {"tap-node Button offerNo", "wait 1"}, "DlgFlashSale"},
    {"offer-no-ads", City::New, {"offer no-ads", "wait 2"}, {"tap-node Button offerNo", "wait 1"}, "DlgNoAdsUpsell"},
    {"offer-support", City::New, {"offer support", "wait 2"}, {"tap-node Button offerNo", "wait 1"}, "DlgSupportUpsell"},
    {"offer-auto-click", City::New, {"offer auto-click", "wait 2"}, {"tap-node Button offerNo", "wait 1"}, "DlgUpsellAutoClick"},
    {"offer-battleship", City::New, {"offer battleship-upsell", "wait 2"}, {"tap-node Button offerNo", "wait 1"}, "DlgBattleshipUpsell"},
    {"battleship", City::New, {"offer battleship", "wait 2"}, {"tap-text OKAY", "wait 1"}, "DlgBattleship"},
    // The away game: the welcome-back summary stands over the home screen as it starts.
    {"welcome-back", City::Away, {"wait 5"}, {"tap-text OK"}, "DlgReturnUpdates"},
    {"earth-day", City::Away, {"menu updates", "wait 1", "tap-node ItemRendererListUpdate", "wait 2"}, {"key Escape", "tap-node Button close"}},
    // The daily stone from its inbox row: its choice, the explanation a permanent one brings (a
    // guest's first loot, which the invitation to register follows), and a stone powered up for
    // tomorrow. The two from the inbox share a part: in the other, the bag's question to a guest
    // stands over the menu.
    {"daily-stone", City::New, {"find daily-stone 1", "menu updates", "wait 1", "tap-node DobDailyStone", "until \"Either Collect or Power up your Daily Stone!\" 30", "wait 1"},
     {"key Escape", "wait 1", "tap-node Button close"}, "DlgDailyReward"},
    {"daily-stone-permanent", City::New, {"find daily-stone 1 permanent", "wait 10"}, {"tap-text OKAY", "wait 2", "tap-text NO", "wait 1"}, "DlgDailyRewardTutorial"},
    {"daily-stone-powered", City::New, {"find daily-stone 2", "menu updates", "wait 1", "tap-node DobDailyStone", "until \"Either Collect or Power up your Daily Stone!\" 30", "tap-text \"POWER UP\"", "wait 4"},
     {"tap-text OKAY", "wait 1", "tap-node Button close"}, "DlgDailyRewardPowerup"},
    // The Updates menu's leaderboards, last of their cities so that no entry above changes runs. The
    // menu keeps the tab it showed, so each goes back to the inbox, which later openings expect.
    {"menu-leaderboard", City::New, {"menu updates", "wait 1", "tap-node ToggleButton tab_1", "wait 2"},
     {"tap-node ToggleButton tab_0", "tap-node Button close"}},
    {"late-menu-leaderboard", City::Late, {"menu updates", "wait 1", "tap-node ToggleButton tab_1", "wait 2"},
     {"tap-node ToggleButton tab_0", "tap-node Button close"}},
    // The Super Mine Stone dropped on a mine, and a Treasure Stone on a chest, each aimed at where
    // its picture stands.
    {"late-mine-choice", City::Late, {"tap-node ButtonTouchExtendable home", "wait 1", "stone 1 Super Mine", "mine 1", "wait 2", "drag @SpriteKstoneDraggable/superMineStone @SpriteClickable", "wait 2"},
     {"key Escape", "wait 1", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgMineChoose"},
    {"late-chest-loot", City::Late,
     {"tap-node ButtonTouchExtendable home", "wait 1", "give-chest Common", "stone 1 Treasure", "menu treasure", "wait 1", "tap-node ToggleButton tab_0", "wait 1",
      "tap-node ItemRendererListTreasure", "wait 2", "drag @SpriteKstoneDraggable/treasureStone @Sprite/treasureChest", "wait 2"},
     {"tap-repeat @Image/container 30", "wait 2", "tap-text OKAY", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgLoot"},
    // The New Game+ stone's question, from its row at the foot of the other stones.
    {"late-new-game-stone", City::Late,
     {"stone 1 New Game+", "menu stones", "wait 1", "tap-node ToggleButton tab_1", "wait 1", "drag @ListStones @ButtonTouchExtendable/stones", "wait 1",
      "drag @ListStones @ButtonTouchExtendable/stones", "wait 1", "drag @ListStones @ButtonTouchExtendable/stones", "wait 1", "tap @Button/stoneUse[New Game Stone]", "wait 2"},
     {"tap-text NO", "wait 1", "tap-node Button close", "wait 1"}, "DlgNewGameBuild"},
    // The Big Red Button charging for a trip to New Year's: last of its city, as the trip spends the
    // button and keeps the holiday on for the rest of the run; the late city has not found it yet.
    {"late-red-button-charging", City::Late,
     {"stone 10 Gem", "artifact red_button", "wait 5", "tap-node Image artifactPicture", "wait 2", "tap-node Button holidayGo", "wait 1",
      "tap-text YES", "wait 2"},
     {"wait 6"}},
    // An Altar's daily gift, waiting to be collected on its finished scene.
    {"altar-gift", City::New, {"place Altars", "wait 1", "finish uncollected", "wait 3"},
     {"tap-text OK", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgAttrBCollectDaily"},
    // A Casino's scratch card as it comes, and with a tile of each row scratched open; a tap
    // scratches a tile on a desktop.
    {"casino-card", City::New, {"place Casino", "wait 1", "finish uncollected", "wait 3"},
     {"tap @Sprite/rewardTile", "wait 2", "tap @Sprite/multiplierTile", "wait 4", "tap-node Button collect", "wait 2", "tap-text OK", "wait 2",
      "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgScratchCasino"},
    {"casino-card-scratched", City::New,
     {"place Casino", "wait 1", "finish uncollected", "wait 3", "tap @Sprite/rewardTile", "wait 2", "tap @Sprite/multiplierTile", "wait 4"},
     {"tap-node Button collect", "wait 2", "tap-text OK", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}},
    // The wait while a gem code is looked up, its list held back by a slow network.
    {"gem-code-wait", City::New, {"server asset-delay 20", "open gem-code", "type ABCD1234", "key Return", "wait 1"},
     {"server asset-delay 0", "until \"Sorry, I can't find a Gem Code that matches.\" 3600", "tap-text OKAY", "wait 1"}, "DlgDob"},
    // A reset bonus waiting in the inbox, as a save of an older version holds one, and its choice.
    {"reset-bonus", City::New, {"reset-bonus 1", "menu updates", "wait 1", "tap @ItemRendererListUpdate[You have 1 Reset Stones\nto Use!]", "wait 2"},
     {"tap-text CHOOSE", "wait 2", "tap-text OK", "wait 1", "tap-node Button close", "wait 1"}, "DlgResetBonus"},
    // A Library's research ended by a Majestic Time stone, its reward revealed; finishing the
    // Library pays it and starts its research.
    {"research-reward", City::New,
     {"place Library", "wait 1", "finish", "wait 3", "tap-text OK", "wait 1", "maybe tap-text OK", "wait 1", "stone 10 Gem",
      "use-stone Majestic Time", "wait 15"},
     {"tap-text OKAY", "wait 2", "tap-node ButtonTouchExtendable home", "wait 1"}, "DlgAttrbSpecial"},
    // The new game's last: the progress reset's summary and the new new game plus, each last of
    // its run as they move the game's new game plus. The stones of new game plus 50 are a guest's
    // loot, so the invitation to register comes first unless the run has asked it already.
    {"reset-summary", City::New, {"ngp-state 6", "reset-chooser", "wait 1", "tap-text \"PROGRESS RESET\"", "wait 2"}, {"key Escape", "wait 1"}, "DlgPreReset"},
    {"new-new-game", City::New, {"ngp-state 50", "job Lumber", "wait 2", "maybe tap-text NO", "wait 1", "tap-node ButtonTouchExtendable home", "wait 2", "tap-text \"New New Game Plus\"", "wait 2"},
     {"key Escape", "wait 1"}, "DlgNewNewGame"},
    // Last of the new city's, as it leaves the game in December: the home screen of the Winter
    // period with its gem sale, at a date before the run's own, so no time away is caught up.
    {"home-winter-sale", City::New, {"clock 2025-12-20T12:00", "job Lumber", "wait 1", "tap-node ButtonTouchExtendable home", "wait 2"}, {}},
};

// The pages of the menus, looked at in the late city in runs of their own: every tab, every kind's
// page in the build menu (its description and costs), a ship's page from the ships menu and
// every drop-down opened.
inline std::vector<CatalogueEntry> menuPages() {
    const std::vector<std::string> close = {"tap-node PickerList", "wait 1", "tap-node Button close", "wait 1", "tap-node Button close", "wait 1"};
    std::vector<CatalogueEntry> pages;
    auto page = [&](std::string name, std::vector<std::string> open) {
        open.push_back("wait 2");
        pages.push_back({std::move(name), City::Late, std::move(open), close});
    };
    for (int tab = 0; tab < 4; ++tab) page("build-tab-" + std::to_string(tab), {"menu build", "wait 1", "tap-node ToggleButton tab_" + std::to_string(tab)});
    for (const Kbuildable* kind : Kbuildable::rg()) {
        const auto& tabs = Kbuildcat::rgMenuBuild();
        if (std::find(tabs.begin(), tabs.end(), kind->kbuildcat) != tabs.end())
            page("describe-" + kind->getName(), {"describe " + kind->getName()});
    }
    page("ship-page-knarr", {"menu ships", "wait 1", "tap-node SpriteShipMenuSmall slot Knarr 0"});
    page("ship-page-clipper", {"menu ships", "wait 1", "tap-node SpriteShipMenuSmall slot Clipper 0"});
    page("ship-page-free-slot", {"menu ships", "wait 1", "tap-node SpriteShipMenuSmall slot Knarr 1"});
    for (int tab = 0; tab < 3; ++tab) page("treasure-tab-" + std::to_string(tab), {"menu treasure", "wait 1", "tap-node ToggleButton tab_" + std::to_string(tab)});
    for (int tab = 0; tab < 2; ++tab) page("stones-tab-" + std::to_string(tab), {"menu stones", "wait 1", "tap-node ToggleButton tab_" + std::to_string(tab)});
    for (const char* menu : {"mines", "treasure", "workers"})
        page(std::string("picker-") + menu, {std::string("menu ") + menu, "wait 1", "tap-node PickerList"});
    page("picker-leaderboard", {"menu updates", "wait 1", "tap-node ToggleButton tab_1", "wait 2", "tap-node PickerList"});
    // The Updates menu keeps the tab it showed; the inbox again for the pages after.
    pages.back().close.insert(pages.back().close.begin() + 2, "tap-node ToggleButton tab_0");
    page("resources", {"tap-node ButtonTouchExtendable resources"});
    return pages;
}

// A finding a player accepts, allowed by name: its kind, the screen (the entry's name; "*" for
// every screen where the same thing stands on purpose), a part of the faulty node's path or text,
// for what clashes with it (what is drawn over it, the other text or row) a part of its path or
// text, and why a player would accept it. What stands over a screen on purpose is allowed only
// over the nodes it was meant to cover.
struct AllowedFinding {
    std::string kind;
    std::string screen;
    std::string node;
    std::string over;
    std::string reason;
};

// The resources menu hangs from the top of the screen over the top bar, the job panel and the
// HUD's buttons beside them while it is open, by the player's own asking (its icon, a kind's page).
inline const std::string kResourcesMenuOverTheBar =
    "the resources menu the player opened hangs over the top bar and the job panel; its rows tell what they told, and closing it brings them back";

inline const std::vector<AllowedFinding> kAllowedFindings = {
    {"text-covered", "*", "Game/SpriteUI/SpriteTopbar/", "SpriteMenuResources", kResourcesMenuOverTheBar},
    {"text-covered", "*", "Game/SpriteUI/SpriteJobInfo", "SpriteMenuResources", kResourcesMenuOverTheBar},
    {"control-covered", "*", "Game/SpriteUI/SpriteTopbar/", "SpriteMenuResources", kResourcesMenuOverTheBar},
    {"control-covered", "*", "Game/SpriteUI/SpriteJobInfo", "SpriteMenuResources", kResourcesMenuOverTheBar},
    {"control-covered", "*", "Game/SpriteUI/ButtonTouchExtendable", "SpriteMenuResources", kResourcesMenuOverTheBar},
    // A drop-down opened lies over the rows of the list it filters until a choice closes it.
    {"text-covered", "*", "/rows/", "pickerDropDown", "the drop-down the player opened lies over the list it filters, and a choice closes it"},
    {"text-covered", "picker-leaderboard", "leaderPanel/leaderTop/TextField", "pickerDropDown",
     "the drop-down the player opened lies over the list it filters, and a choice closes it"},
    {"control-covered", "*", "/rows/", "pickerDropDown", "the drop-down the player opened takes the taps over the list it filters until a choice closes it"},
    // The pop-up of a worker tapped stands over the HUD above the workers menu for its few seconds.
    {"text-covered", "late-worker-info", "Game/SpriteUI/SpriteTopbar/", "worker_info", "the worker's pop-up the player tapped for covers the top bar for a few seconds"},
    {"text-covered", "late-worker-info", "Game/SpriteUI/SpriteJobInfo", "worker_info", "the worker's pop-up the player tapped for covers the job panel for a few seconds"},
    {"text-covered", "late-worker-info", "SpriteMenuWorkers/TabBar", "worker_info", "the worker's pop-up the player tapped for covers the menu's one tab for a few seconds"},
    // The guided tutorial lets only its arrow's target take taps.
    {"control-covered", "tutorial-resources", "SpriteMenuResources/Button \"close\"", "tutorialBlock",
     "the guided tutorial keeps every tap for its arrow's target, which the player is asked to tap"},
    {"low-contrast", "*", "DlgWorkerLevelup/SpriteSelectorWork/TextField", "",
     "the next-level numbers of the worker kinds not chosen are faded so the chosen kind stands out, and still read at a contrast of 3"},
    // The sheep the UFO's hook hunts walk across the field, past the armor badge, on the Aliens'
    // fight and the Cthulhus' that share it.
    {"text-covered", "*", "badgeArmor/TextField", "sheepUfo",
     "a sheep walking across the field passes over the armor badge for a moment; the badge reads again as it walks on"},
    // The Demon's ball flies across the fight, for a moment beside the armor badge.
    {"text-past-panel", "halloween-demon-fight", "badgeArmor/TextField", "pong",
     "the Demon's ball and paddle are no panel of the armor badge: the ball flying past takes the game's bounds over the badge for a moment"},
    // A pie slice is thrown up from below the screen and falls back out of sight if not caught.
    {"text-past-stage", "halloween-orvid-fight", "/pie/piePiece", "",
     "a slice in flight rises from below the screen and sinks back below it; its label reads while it is up for the catch"},
};

}  // namespace drivertest
