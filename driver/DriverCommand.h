#pragma once
#include <optional>
#include <string>
#include <variant>

// One line of a driver script, parsed.
namespace driver {

struct Wait { double seconds; };
struct Until { std::string text; double seconds; };
struct Tap { double x, y; };
struct TapText { std::string text; };
// A tap on the choice tile whose caption holds the text; captions let taps through to their tile.
struct TapChoice { std::string text; };
// A tap on the middle of the first shown object of that type (and name), depth first, as the
// tree lists them: `tap-node ItemRendererListTreasure`, `tap-node ButtonBottom Ships`.
struct TapNode { std::string type; std::string name; };
struct Texts {};
struct Tree {};
// The type names of every menu and dialog put on the stage since start, in name order; a dialog
// of a general type that a class names for itself (a DlgOkay named DlgStoneTutorial) adds its name.
struct ShownClasses {};
struct Shot { std::string file; };
struct Save {};
// Saves the game and writes the store out to disk at once, as the autosave and its flush do;
// answers whether the store reached the disk.
struct Flush {};
struct Deactivate {};
struct Activate {};
struct Quit {};
// Text typed into the focused field, as the keyboard's text input sends it.
struct Type { std::string text; };
// One key press: Backspace, Delete, Tab, Return, Left, Right, Home, End or Escape.
struct Key { std::string name; };
// Opens one of the native-dialog flows: login, register, name or gem-code.
struct Open { std::string flow; };

// Shows the scene and panel of a resource's job, as the HUD's job switch does: Lumber, Wool...
struct Job { std::string resource; };
// Builds a building of the kind at its first level, as the build menu does, and shows its
// construction scene; refused as the menu refuses it. Placed past the menu's rules, for a test
// (`place KIND`), a kind still locked can be built too.
struct Build { std::string kind; bool fPastRules = false; };
// Finishes the building the last Build placed, without payment, and shows its finished scene;
// uncollected, what the level brings waits there to be collected, as after building it. A
// Library's research then starts, as after paying for it.
struct Finish { bool fCollected = true; };
// How much of a resource the player holds, and for a pool what it can hold.
struct Amount { std::string resource; };
// Adds an amount to what the player holds of a resource, or to the total of a stat such as
// Population (negative takes away). A resource given is no longer a mystery.
struct Give { std::string resource; double value = 0; };
// The bottom notices the game has queued so far, oldest first.
struct Notices {};
// Gains the experience the next level needs, as play does, so the level is reached in play.
struct LevelUp {};

// Hands the player one stone of the kind (Common Power...) and uses it, as a stone dropped on the
// scene is used.
struct UseStone { std::string kind; };

// A press at one point of the stage, moved to another and released there, as a finger drags.
struct Drag { double x1, y1, x2, y2; };
// The left mouse button pressed at one point of the stage, held there for that many seconds of
// frames and let go, as the window's mouse sends it: `hold 270 600 1`.
struct Hold { double x, y, seconds; };
// The mouse moved over the stage to the point with no button down, as the window sends it:
// `hover 270 600`.
struct Hover { double x, y; };
// Shows the scene and panel of the player's Nth mine (from 1), as the mines list does.
struct MineOpen { int n; };
// Grants a mine of the resource holding that many units, as a reward does.
struct MineReward { std::string resource; double value; };
// The player's mines in order, each with its kind, the units left and its miners.
struct Mines {};
// Gives the player stones of a kind by its internal name: `stone 2 Mine`; with 0 it only tells the
// count held.
struct Stone { double count; std::string kind; };
// Gives the player a finished ship of a kind: `ship Knarr`. With metres it also sails to a city
// found that far away, carrying one unit of a good the city buys (Lumber when it buys Lumber):
// `ship Knarr 600`.
struct ShipPlace { std::string kind; std::optional<double> meters; };

// Opens a menu of the HUD as its button does: `menu build`, `menu workers`, `menu stones`; the
// bottom bar's menus are named by their buttons.
struct MenuOpen { std::string menu; };
// Opens the build menu on a kind's page at a level (the first when not given), as a link to the
// kind does: `describe Farm`, `describe Paper Mill 2`.
struct Describe { std::string kind; int level = 0; };
// Puts up to that many more workers on a resource's job as its arrow does, each held to the hire
// rules, until one is refused: `hire Lumber 3`; `hire mine 1 2` puts them on the first mine.
struct Hire { std::string resource; int count = 0; };
// Takes the last worker off a resource's job as its left arrow does: `dismiss Lumber`, `dismiss mine 1`.
struct Dismiss { std::string resource; };
// Spends that many pending worker level-ups on a worker kind by its shown name, as the level-up
// dialog's buttons do: `levelup-workers Miner 5`.
struct WorkerLevelup { std::string kind; int count; };
// Buys every worker level back for the dialog's gems, as its Reset does.
struct LevelsBuyBack {};

// The player's ships in order, each with its kind, its state (building, resting, shipping,
// exploring, arrived), the metres covered of the trip's, the cargo and what it will fetch.
struct Ships {};
// The player's found cities in order, each with its id, kind, distance, prices and deal.
struct Cities {};
// Sends the player's Nth ship (from 1; 0 for "last", the newest), resting, exploring for City, Mine, Treasure or Plunder as
// the exploration chooser does: a treasure trip follows the player's first map, a mine trip lasts
// the seconds given (the chooser's seven minutes without): `explore 1 Mine 600`.
struct Explore { int n; std::string target; std::optional<double> seconds; };
// Brings the trip of the player's Nth ship (from 1; 0 for "last") to its end, as the cheat panel's Finish
// Current Trip does: the ship arrives at its next second of sailing: `arrive 1`.
struct TripEnd { int n; };
// Cancels the trip of the player's Nth ship (from 1; 0 for "last") as its panel's Cancel does.
struct VoyageCancel { int n; };
// Takes the deal of the player's Nth found city as its dialog's Pay does, or with `rose` for a use
// of the Love Rose: `take-deal 1`.
struct DealTake { int n; bool fRose; };
// Plunders the player's Nth found city (from 1; 0 for "last", the newest) as its panel's Plunder does.
struct Plunder { int n; };
// Opens the player's Nth chest (from 1) as its last broken lock does, or with `stone` for a
// Treasure stone as dropping one on it does: `open-chest 1 stone`.
struct ChestOpen { int n; bool fStone; };
// Collects the day's free gem as the shop's free row does.
struct FreeGem {};
// Drops a Sailing stone on the player's Nth ship (from 1; 0 for "last") under way, as its scene takes one.
struct SailingStone { int n; };
// Starts the next level of the player's Nth finished ship (from 1; 0 for "last") as its Upgrade does.
struct ShipUpgrade { int n; };
// Gives up the upgrade under way of the player's Nth ship (from 1; 0 for "last") as its Cancel does.
struct UpgradeCancel { int n; };
// Takes every worker off every job, as the workers menu's Remove All does.
struct DismissAll {};
// Collects the player's Nth daily stone (from 1) as its dialog does, or powers it up for
// tomorrow as its Power Up does: `collect-daily 1`, `power-up-daily 1`.
struct DailyStone { int n; bool fPowerUp; };
// Spends a blueprint on a kind's level (from 0) as touching the blueprint does: `use-blueprint Farm 1`.
struct BlueprintUse { std::string kind; int level; };
// Uses a stone on the player's Nth mine (from 1) by the stone's internal name, as dropping it does:
// `mine-stone 1 Mine`.
struct MineStone { int n; std::string kind; };
// Spends a use of an owned artifact's power by its id, as its button does: `use-artifact mushroom`.
struct ArtifactUse { std::string id; };
// Types a code on the running event's home panel as its Redeem does: `redeem-code ABC123`.
struct CodeRedeem { std::string text; };
// Recruits the advisor as her offer's price button does.
struct AdvisorRecruit {};
// Goes to the next New Game+ for the New Game+ stone's price, as its dialog's Yes does.
struct NewGameRound {};
// Gives the player's Nth city (from 1) a deal of a kind, as a City stone may: one of the fixed
// secret maps (extractor, compass, skull), or the first generated trade or gem map: `city-deal 2 gems`.
struct CityDealGive { int n; std::string kind; };
// Unlocks an ability by the end of its language key, as a building's benefit does: `ability cityexplore`.
struct AbilityUnlock { std::string key; };
// Shows the player's Nth ship (from 1; 0 for the last, as `ship-scene last` names it) as the ships
// menu does: its trip's outcome once arrived.
struct ShipOpen { int n; };
// Opens the edition's settings dialog as the home panel's gear does.
struct SettingsOpen {};
// Opens an offer as the moment that brings it in play does: `offer starter-pack`, `offer flash-sale`,
// `offer support`, `offer auto-click`, `offer battleship-upsell` or `offer battleship`.
struct OfferOpen { std::string name; };

// Hands the player a closed chest of a kind by the first word of its name (Common, Rare, Grand,
// Majestic), with the treasure-map ability that finding chests needs: `give-chest Common`.
struct GiveChest { std::string kind; };
// The player's chests in order, each with its kind and the locks it has left.
struct Chests {};
// Taps one point N times, each tap followed by 0.1 s of frames, as a steady finger does.
struct TapRepeat { double x, y; int count; };

// The new-game-plus state: level, highest reached, progress-reset price, resets made and Reset
// Stones held. With a
// level the run is first raised or lowered to it, as new game plus does: `ngp-state 6`.
struct NgpState { std::optional<int> level; };
// Opens the chooser between the progress reset and the full reset, with its close button.
struct ResetChooser {};

// Each worker kind's level and the pending worker level-ups. With a count it first grants that
// many level-ups naming no kind, as a reward does: `worker-levels 5`.
struct WorkerLevels { std::optional<int> cGrant; };

// What the running game holds, to see that long play does not pile it up: display objects on the
// stage, listeners of the one-second timer, calls waiting on the timer and on the frame clock, live
// particles and loaded textures.
struct Counts {};
// Draws that many frames, one frame of play before each, and tells how long each draw took (ms)
// and how many draw calls the last made: what a frame of the screen shown costs.
struct Frames { int count; };

// Every artifact with whether it is owned and its uses left (for a powered one), in shelf order.
struct Artifacts {};
// Grants the artifact of an id as the game grants it: `artifact ruby`.
struct ArtifactGrant { std::string id; };
// The calendar: the active periods, the period a Red Button trip forces on with its time left,
// and whether the button is charged.
struct Calendar {};
// The events: the edition played, the event that runs with its calendar period and the time left
// to the period's end, the event the calendar offers, and every event window open now.
struct EventState {};
// Enters the event the calendar offers, or the one of that id, as the home screen's Go button
// does: `goto-event`, `goto-event test`.
struct GotoEvent { std::string id; };
// Leaves the running event for the city's home screen, as the event HUD's home button does.
struct LeaveEvent {};
// The game's clock: with a UTC date (`clock 2026-10-20`, `clock 2026-10-20T12:00`) or seconds on
// (`clock +3600`) the game time moves there as a reload of the server's time brings it, and the
// time away is caught up as on a return to the game; always tells the game time.
struct Clock {
    std::optional<double> date;
    std::optional<double> secondsAdd;
};
// The achievements as the side tab has them: whether the list has loaded, the current ones in
// order with their task, progress and state, and the daily quest.
struct Achievements {};
// Collects a current achievement (from 1, in the side tab's order) or, with 0, the daily quest,
// as the Collect button of its card does: `collect-achievement 1`.
struct CollectAchievement { int n; };

// The blueprints held and used and the building levels still locked behind one. With a count it
// first grants that many blueprints, as a level's reward does: `blueprints 1`.
struct Blueprints { std::optional<int> cGrant; };

// Gives reset bonuses waiting to be chosen in the inbox, as a save of an older version holds
// them: `reset-bonus 1`.
struct ResetBonus { int count; };

// Hands out what play hands out, with the first-use explanation a first find brings as in play:
// `find stone 1 Sheep` (a stone found in a chest, bag or reward), `find chest Common` (a treasure
// trip's chest), `find resource Coal 10` (a first harvest), `find population 5` (a finished house),
// `find map 100` (a treasure map of that many meters, as a chest's loot holds one).
struct Find { std::string what; std::string kind; double count = 0; };

// The guided tutorial: whether it runs, the current step's name and the control the arrow points
// at, with its bounds in stage units.
struct TutorialState {};

// The advisor: whether she is offered, recruited and was ever paid for, her price, the index of
// her current task and its goal as the side tab shows it.
struct AdvisorState {};

// The layout faults on screen now (cut, overlapping, covered or faint texts, buttons whose taps go
// elsewhere or that lie under the bottom bar), each naming its nodes and the screen given.
struct Layout { std::string screen; };
// The test store: with an answer (confirm, cancel or fail) it gives that one to the purchases
// from now on; always tells which store runs, its answer and the purchases it holds pending.
struct StoreState { std::string answer; };
// Holds or lets go a save lock of that reason, as a reset or a reload holds one.
struct SaveLock { std::string reason; bool fHold = true; };

using Command = std::variant<Wait, Until, Tap, TapText, TapChoice, Texts, Tree, Shot, Save, Flush, Deactivate, Activate, Quit, Type, Key,
                             Open, Job, Build, Finish, Amount, Give, Notices, LevelUp, UseStone, Drag, MineOpen, MineReward, Mines,
                             Stone, ShipPlace, MenuOpen, Hire, Ships, Cities, Explore, TripEnd, CityDealGive, AbilityUnlock, ShipOpen, GiveChest, Chests, TapRepeat, SettingsOpen, OfferOpen, NgpState, ResetChooser, Counts, Frames, WorkerLevels,
                             Artifacts, ArtifactGrant, Calendar, EventState, GotoEvent, LeaveEvent, Clock, Achievements, CollectAchievement, Blueprints, ResetBonus, Layout, TapNode, TutorialState,
                             StoreState, SaveLock, Find, AdvisorState, ShownClasses, Hold, Hover, Describe, Dismiss, WorkerLevelup,
                             LevelsBuyBack, VoyageCancel, Plunder, ChestOpen, FreeGem, NewGameRound, DealTake, SailingStone, ShipUpgrade,
                             UpgradeCancel, DismissAll, DailyStone, BlueprintUse, MineStone, ArtifactUse, CodeRedeem,
                             AdvisorRecruit>;

// The SDL key of a Key command's name, or SDLK_UNKNOWN.
int keycodeOf(const std::string& name);

struct ParseResult {
    std::optional<Command> command;  // none for a blank line or a comment
    std::string error;               // set when the line is not a command
};

// Texts may be written bare or in double quotes: `until Getting Time 10`, `tap-text "OK"`.
ParseResult parseCommand(const std::string& line);

}  // namespace driver
