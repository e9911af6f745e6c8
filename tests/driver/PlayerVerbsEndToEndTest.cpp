// Each player verb of the driver against the command it stands for: one row sets a new game up
// alike in this process and in the game-driver child, runs the command here and the verb there,
// and both must answer the same, done or refused with the same text, and leave the same state
// where the row looks. A refused verb leaves the stored save as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "data/Kability.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NewGameBuild.h"
#include "data/artifacts/KartifactPower.h"
#include "data/avatar/Kavatar.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMine.h"
#include "data/building/BenefitFixture.h"
#include "data/building/BlueprintUnlock.h"
#include "data/building/Kbuildable.h"
#include "data/building/PlaceBuilding.h"
#include "data/city/City.h"
#include "data/city/CityCommands.h"
#include "data/city/CityDeal.h"
#include "data/city/Kcity.h"
#include "data/commands/BuildCommands.h"
#include "data/commands/SpecialEventCommands.h"
#include "data/daily/DictDailyReward.h"
#include "data/mine/Mine.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/ship/ShipCommands.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/TreasureCommands.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerCommands.h"
#include "support/CaseName.h"

namespace {

using namespace drivertest;

// What a row compares of a command's outcome. The commands return CommandResult of differing
// types, and this plain pair gives them one type, so that VerbCase can hold any of them behind the
// same std::function. A done command is expected to have an empty refusal, since the child's reply
// is read with an empty string in place of a missing "refused" field.
struct Answer {
    bool fDone = false;
    std::string refusal;
};

// Copies the two fields out, so the result may be a temporary, as it is in the rows below.
// Whatever else the result carries is dropped; what a command changed is checked through the row's
// probes.
template <class Changed>
Answer answerOf(const CommandResult<Changed>& result) {
    return {result.fDone, result.refusal};
}

// The first kind a new game shows locked in its build menu, with the lock's reason.
Kbuildable* kindLockedInANewGame() {
    // Goes by the order of Kbuildable::rg() and skips hidden kinds, ships and kinds without a
    // phase 0. The lock is read from the live state at each call. The build row calls this once
    // for its command and again for its verb, and both name the same kind because a refused build
    // leaves the lock in place.
    for (Kbuildable* kind : Kbuildable::rg()) {
        const BuildPhase* phase = kind->getBuildPhaseAt(0);
        if (!kind->fHidden() && !dynamic_cast<Kship*>(kind) && phase && phase->fLocked()) return kind;
    }
    // The test asserts that this is not reached before it runs a row, since the build row
    // dereferences the result unchecked.
    return nullptr;
}

// Where a row looks at the state its command left: the field of a look verb's answer in the child
// (of the verb's own answer without one), and the same value here.
struct Probe {
    // A line sent to the child after the verb. Empty means that the field is read from the verb's
    // own reply, and nothing more is asked.
    std::string look;
    // A JSON pointer, such as "/ships/0/state". It must exist in the answer, also when the verb
    // was refused, because the test reads it with at(), which throws on a missing field.
    std::string field;
    // Called right after the row's command and before the child is started. For a list in the
    // child's answer this has to give the length, since that is what the test compares.
    std::function<nlohmann::json()> here;
};

// One row of the table. Its settings, verb and command are functions, not values, because the
// table is built during static initialisation, while the game state they read and change is to be
// touched only inside the running test.
struct VerbCase {
    const char* name;
    // The setting in the child, before the verb.
    std::function<std::vector<std::string>()> setup;
    // Called after the row's command has run in this process, so a verb that looks up a name sees
    // the state as the command left it.
    std::function<std::string()> verb;
    // The same setting and the command in this process.
    std::function<Answer()> command;
    // Empty by default, so a row may leave it out; then only the answer is compared, and for a
    // refusal the stored save too.
    std::vector<Probe> probes = {};
};

// For rows that need nothing beyond a new game.
std::vector<std::string> none() { return {}; }

// A finished ship of the kind, as the driver's `ship KIND` gives it.
Ship& finishedShip(Kship& kind) {
    // The cast is unchecked, so this relies on placeBuilding making a Ship for a Kship. The
    // reference points to the placed building, which the caller does not own.
    auto& ship = static_cast<Ship&>(placeBuilding(kind, 0));
    ship.autoComplete(1, true);
    return ship;
}

// A finished Knarr sailing to a city found that far with one unit of a good it buys, Lumber when
// it does, as `ship Knarr METERS` does.
Ship& sailingKnarr(double meters) {
    Ship& ship = finishedShip(*Kship::Knarr);
    City& city = City::makeFound(Kcity::Basic, meters);
    // The empty list is tested before front() is called, which would be undefined on it. Lumber is
    // then loaded for a city without goods as well as for one that buys it.
    Kresource& good = city.fBuys(KresourceSupply::Lumber) || city.rgkresource().empty()
                          ? static_cast<Kresource&>(KresourceSupply::Lumber)
                          : *city.rgkresource().front();
    // Adds the one unit that is loaded on the next line, so the cargo does not depend on what a
    // new game has in stock.
    good.setValue(good.getValue() + 1);
    ship.addCargo(good, 1);
    EXPECT_TRUE(ship.setSail(city).fDone);
    return ship;
}

// The first ship's state as the driver's `ships` tells it.
nlohmann::json firstShipState() {
    // Needs at least one ship that is a Ship, as neither the list nor the cast is checked. The
    // tests run in order and the first that holds wins: a ship whose trip is finished is told as
    // arrived whatever the later flags say, and resting is what remains when none holds.
    auto* ship = dynamic_cast<Ship*>(Player::inst().rgship.front());
    return ship->fTripFinished() ? "arrived" : ship->fShipping() ? "shipping" : ship->fExploring() ? "exploring" : "resting";
}

// The probes must stay above the table. Objects in one source file are initialised in the order of
// their definitions, and the rows copy these when the table is built. The pointer counts ships
// from 0, while verbs such as "explore 1" count from 1, so both mean the first ship.
const Probe shipState{"ships", "/ships/0/state", firstShipState};
// The verb that grants stones serves as a look here: granting 0 changes nothing, and the reply
// carries the count.
const Probe gems{"stone 0 Gem", "/count", [] { return nlohmann::json(Player::inst().getStoneValue(KstoneOther::Gem)); }};
const Probe chests{"chests", "/chests", [] { return nlohmann::json(Player::inst().rgtreasure.size()); }};
const Probe pending{"worker-levels", "/pending", [] { return nlohmann::json(Player::inst().cLevelupWork()); }};
// Without a look of its own, this reads "/workers" from the verb's reply, so it suits only verbs
// that answer with that field, as dismiss does both when done and when refused.
const Probe lumberWorkers{"", "/workers", [] { return nlohmann::json(KresourceSupply::Lumber.getCWorker()); }};
const Probe ngpLevel{"ngp-state", "/level", [] { return nlohmann::json(NewGamePlus::iNewGamePlus); }};
const Probe sailingStones{"stone 0 Sailing", "/count", [] { return nlohmann::json(Player::inst().getStoneValue(KstoneOther::Sailing)); }};
const Probe blueprintsHeld{"blueprints", "/held", [] { return nlohmann::json(Player::inst().cBlueprintUnclaimed()); }};

// The first level a blueprint may unlock in a new game, as the blueprint verb names it.
std::string blueprintVerb() {
    // The candidate is copied out, so it stays valid even if the list is a temporary. The list
    // must not be empty. The line sent has the form "use-blueprint NAME LEVEL".
    const BuildableLevel level = BlueprintUnlock::rgcandidate().front();
    return "use-blueprint " + level.kbuildable->getName() + " " + std::to_string(level.level);
}

// In each row the setup lines and the first statements of the command must describe the same
// setting, or the two answers differ for a reason other than the verb. "give Coin 1000" adds and
// setValue(1000) sets; they agree because the test first brings the coin to zero on both sides.
const std::vector<VerbCase> cases{
    {"building a kind a new game has locked is refused with the lock's reason", [] { return std::vector<std::string>{}; },
     [] { return "build " + kindLockedInANewGame()->getName(); },
     [] { return answerOf(BuildCommands::build(*kindLockedInANewGame(), 0)); }},
    {"building a Farm places it", [] { return std::vector<std::string>{}; }, [] { return std::string("build Farm"); },
     [] { return answerOf(BuildCommands::build(*Kbuildable::fromName("Farm"), 0)); }},
    {"hiring on a mine without a second's coin is refused as on any job",
     [] { return std::vector<std::string>{"reward-mine Stone 1000", "give Population 50"}; },
     [] { return std::string("hire mine 1 1"); },
     [] {
         // Population gives room for a worker, which leaves the coin, zeroed by the test, as the
         // reason to refuse. The mine made here is a random one and not the child's Stone mine,
         // which does no harm as the row has no probe and only the answer is compared.
         KgenStat::Population.addValueTotal(50);
         const auto mine = Mine::getRandom(10'000, 10'800'000);
         return answerOf(WorkerCommands::hire(*mine));
     }},
    {"hiring on Lumber with coin and room puts a worker on", [] { return std::vector<std::string>{"give Coin 1000", "give Population 50"}; },
     [] { return std::string("hire Lumber 1"); },
     [] {
         KresourceRefined::Coin.setValue(1000);
         KgenStat::Population.addValueTotal(50);
         return answerOf(WorkerCommands::hire(KresourceSupply::Lumber));
     }},
    {"dismissing takes the job's last worker off", [] { return std::vector<std::string>{"give Coin 1000", "give Population 50", "hire Lumber 1"}; },
     [] { return std::string("dismiss Lumber"); },
     [] {
         KresourceRefined::Coin.setValue(1000);
         KgenStat::Population.addValueTotal(50);
         // Checked, because without this worker the dismissal below would be refused and the row
         // would compare the wrong case.
         EXPECT_TRUE(WorkerCommands::hire(KresourceSupply::Lumber).fDone);
         return answerOf(WorkerCommands::dismiss(KresourceSupply::Lumber));
     },
     {lumberWorkers}},
    {"dismissing from a job without workers is refused", none, [] { return std::string("dismiss Lumber"); },
     [] { return answerOf(WorkerCommands::dismiss(KresourceSupply::Lumber)); }, {lumberWorkers}},
    {"spending worker level-ups levels the kind up", [] { return std::vector<std::string>{"worker-levels 3", "give Coin 1000000", "give Population 1000"}; },
     [] { return std::string("levelup-workers Miner 2"); },
     [] {
         // Stands for "worker-levels 3". Only 2 of the 3 are spent, so the pending probe compares
         // a remainder and would notice a verb that spent them all.
         AttrBLevelupWorker(3).trigger();
         KresourceRefined::Coin.setValue(1'000'000);
         KgenStat::Population.addValueTotal(1000);
         return answerOf(WorkerCommands::spendLevelups(Kworker::Miner, 2));
     },
     {pending}},
    {"spending level-ups not held is refused", none, [] { return std::string("levelup-workers Miner 1"); },
     [] { return answerOf(WorkerCommands::spendLevelups(Kworker::Miner, 1)); }, {pending}},
    {"buying the worker levels back takes the gems", [] { return std::vector<std::string>{"stone 15 Gem"}; },
     [] { return std::string("buy-back-levels"); },
     [] {
         Player::inst().addStone(KstoneOther::Gem, 15, false, false);
         return answerOf(WorkerCommands::buyBackLevels(WorkerCommands::cGemBuyBack));
     },
     {gems}},
    {"buying the worker levels back short of gems is refused", none, [] { return std::string("buy-back-levels"); },
     [] { return answerOf(WorkerCommands::buyBackLevels(WorkerCommands::cGemBuyBack)); }, {gems}},
    {"exploring for a Mine sends the resting ship", [] { return std::vector<std::string>{"ship Knarr"}; },
     [] { return std::string("explore 1 Mine 60"); },
     [] { return answerOf(ShipCommands::explore(finishedShip(*Kship::Knarr), "Mine", 60'000)); }, {shipState}},
    {"exploring for a City before the ability is refused", [] { return std::vector<std::string>{"ship Knarr"}; },
     [] { return std::string("explore 1 City"); },
     [] { return answerOf(ShipCommands::explore(finishedShip(*Kship::Knarr), "City", 0)); }, {shipState}},
    {"exploring for Treasure without a map is refused", [] { return std::vector<std::string>{"ship Knarr", "ability treasuremap"}; },
     [] { return std::string("explore 1 Treasure"); },
     [] {
         // Unlocked on both sides, so that the refusal is about the missing map and not about the
         // ability, which the City row above covers.
         Kability::TreasureMap.unlock();
         return answerOf(ShipCommands::explore(finishedShip(*Kship::Knarr), "Treasure", 0));
     },
     {shipState}},
    {"cancelling a voyage brings the ship home", [] { return std::vector<std::string>{"ship Knarr 600"}; },
     [] { return std::string("cancel-voyage 1"); }, [] { return answerOf(sailingKnarr(600).cancelVoyage()); }, {shipState}},
    {"cancelling a resting ship's voyage is refused", [] { return std::vector<std::string>{"ship Knarr"}; },
     [] { return std::string("cancel-voyage 1"); }, [] { return answerOf(finishedShip(*Kship::Knarr).cancelVoyage()); }, {shipState}},
    {"plundering a city turns its ships back and pays a Gem stone", [] { return std::vector<std::string>{"ability cityplunder", "ship Knarr 600"}; },
     [] { return std::string("plunder last"); },
     [] {
         Kability::CityPlunder.unlock();
         sailingKnarr(600);
         // The city just found is the last in the list, which is what "plunder last" names in the
         // child.
         return answerOf(CityCommands::plunder(*Player::inst().rgcity.back()));
     },
     {gems, shipState}},
    {"plundering before the ability is refused", [] { return std::vector<std::string>{"ship Knarr 600"}; },
     [] { return std::string("plunder last"); },
     [] {
         sailingKnarr(600);
         return answerOf(CityCommands::plunder(*Player::inst().rgcity.back()));
     },
     {gems, shipState}},
    {"opening a chest whose lock holds is refused", [] { return std::vector<std::string>{"give-chest Grand"}; },
     [] { return std::string("open-chest 1"); },
     [] {
         // Together with the chest added on the next line, this is the counterpart of the single
         // line "give-chest Grand". The player takes ownership of the chest, and with no other
         // chest held, front() is the one that "open-chest 1" means.
         Kability::TreasureMap.unlock();
         Player::inst().addTreasure(std::make_unique<Treasure>(Ktreasure::Gold));
         return answerOf(TreasureCommands::open(*Player::inst().rgtreasure.front()));
     },
     {chests}},
    {"a Treasure stone opens a locked chest", [] { return std::vector<std::string>{"give-chest Grand", "stone 1 Treasure"}; },
     [] { return std::string("open-chest 1 stone"); },
     [] {
         Kability::TreasureMap.unlock();
         Player::inst().addTreasure(std::make_unique<Treasure>(Ktreasure::Gold));
         Player::inst().addStone(KstoneOther::Treasure, 1, false, false);
         return answerOf(TreasureCommands::openWithStone(*Player::inst().rgtreasure.front()));
     },
     {chests}},
    {"without a Treasure stone the chest stays shut", [] { return std::vector<std::string>{"give-chest Grand"}; },
     [] { return std::string("open-chest 1 stone"); },
     [] {
         Kability::TreasureMap.unlock();
         Player::inst().addTreasure(std::make_unique<Treasure>(Ktreasure::Gold));
         return answerOf(TreasureCommands::openWithStone(*Player::inst().rgtreasure.front()));
     },
     {chests}},
    {"taking a city's map deal pays its Gem stones", [] { return std::vector<std::string>{"ship Knarr 600", "city-deal 2 compass", "stone 100 Gem"}; },
     [] { return std::string("take-deal 2"); },
     [] {
         sailingKnarr(600);
         // A fixed deal, not one drawn at random, so both sides face the same price and the gems
         // left can be compared. City 2 of the child's lines is the last city here, the one the
         // Knarr sails to.
         Player::inst().rgcity.back()->addCityDeal(CityDeal::fixed("compass"));
         Player::inst().addStone(KstoneOther::Gem, 100, false, false);
         return answerOf(CityDeal::take(*Player::inst().rgcity.back()));
     },
     {gems}},
    {"taking a map deal short of its Gem stones is refused", [] { return std::vector<std::string>{"ship Knarr 600", "city-deal 2 compass"}; },
     [] { return std::string("take-deal 2"); },
     [] {
         sailingKnarr(600);
         Player::inst().rgcity.back()->addCityDeal(CityDeal::fixed("compass"));
         return answerOf(CityDeal::take(*Player::inst().rgcity.back()));
     },
     {gems}},
    {"the New Game+ round without its stone is refused", none, [] { return std::string("new-game-round"); },
     [] { return answerOf(NewGameBuild::buy(NewGameBuild::price())); }, {ngpLevel}},
    {"removing all workers takes them off every job",
     [] { return std::vector<std::string>{"give Coin 1000", "give Population 50", "hire Lumber 2"}; },
     [] { return std::string("dismiss-all"); },
     [] {
         KresourceRefined::Coin.setValue(1000);
         KgenStat::Population.addValueTotal(50);
         // Each call puts one worker on, so two calls match "hire Lumber 2".
         EXPECT_TRUE(WorkerCommands::hire(KresourceSupply::Lumber).fDone);
         EXPECT_TRUE(WorkerCommands::hire(KresourceSupply::Lumber).fDone);
         return answerOf(WorkerCommands::dismissAll());
     }},
    {"removing all workers with none on a job is refused", none, [] { return std::string("dismiss-all"); },
     [] { return answerOf(WorkerCommands::dismissAll()); }},
    {"a Sailing stone speeds a ship under way", [] { return std::vector<std::string>{"ship Knarr 600", "stone 1 Sailing"}; },
     [] { return std::string("sailing-stone 1"); },
     [] {
         Ship& ship = sailingKnarr(600);
         Player::inst().addStone(KstoneOther::Sailing, 1, false, false);
         return answerOf(ShipCommands::useSailingStone(ship));
     },
     {sailingStones}},
    {"a Sailing stone on a resting ship is refused and kept", [] { return std::vector<std::string>{"ship Knarr", "stone 1 Sailing"}; },
     [] { return std::string("sailing-stone 1"); },
     [] {
         // The same stone is held as in the row above, so only the resting ship can be the reason
         // to refuse; the probe then shows that the stone was not taken.
         Ship& ship = finishedShip(*Kship::Knarr);
         Player::inst().addStone(KstoneOther::Sailing, 1, false, false);
         return answerOf(ShipCommands::useSailingStone(ship));
     },
     {sailingStones}},
    {"upgrading a ship still being built is refused", [] { return std::vector<std::string>{"place Knarr"}; },
     [] { return std::string("upgrade-ship 1"); }, [] { return answerOf(BuildCommands::upgrade(placeBuilding(*Kship::Knarr, 0))); }},
    {"cancelling the upgrade of a ship with none under way is refused", [] { return std::vector<std::string>{"ship Knarr"}; },
     [] { return std::string("cancel-upgrade 1"); },
     [] { return answerOf(BuildCommands::cancelUpgrade(finishedShip(*Kship::Knarr))); }, {shipState}},
    {"a daily stone collected gives its rewards", [] { return std::vector<std::string>{"find daily-stone 2"}; },
     [] { return std::string("collect-daily 1"); },
     [] {
         Player::inst().addDailyRewardLevel(2);
         return answerOf(DictDailyReward::collect(*Player::inst().rgdailyreward.back()));
     }},
    {"a daily stone at its highest level is not powered up", [] { return std::vector<std::string>{"find daily-stone 7"}; },
     [] { return std::string("power-up-daily 1"); },
     [] {
         Player::inst().addDailyRewardLevel(7);
         return answerOf(DictDailyReward::powerUp(*Player::inst().rgdailyreward.back()));
     }},
    {"a blueprint lifts a level's lock", [] { return std::vector<std::string>{"blueprints 1"}; }, blueprintVerb,
     [] {
         std::make_shared<AttrBBlueprint>()->trigger();
         return answerOf(BlueprintUnlock::spend(BlueprintUnlock::rgcandidate().front()));
     },
     {blueprintsHeld}},
    {"a blueprint not held is refused", none, blueprintVerb,
     [] { return answerOf(BlueprintUnlock::spend(BlueprintUnlock::rgcandidate().front())); }, {blueprintsHeld}},
    {"a Mine stone changes a mine's kind", [] { return std::vector<std::string>{"reward-mine Stone 1000", "stone 1 Mine"}; },
     [] { return std::string("mine-stone 1 Mine"); },
     [] {
         // Stands for "reward-mine Stone 1000" and puts the mine at the end of the list, where
         // back() finds it. The row has no probe, so the kind the mine changes to is not compared.
         AttrBMine(Kresource::Stone, 1000).trigger();
         Player::inst().addStone(KstoneOther::Mine, 1, false, false);
         return answerOf(dynamic_cast<Mine*>(Player::inst().rgmine.back())->useStone(KstoneOther::Mine));
     }},
    {"a Mine stone not held is refused", [] { return std::vector<std::string>{"reward-mine Stone 1000"}; },
     [] { return std::string("mine-stone 1 Mine"); },
     [] {
         AttrBMine(Kresource::Stone, 1000).trigger();
         return answerOf(dynamic_cast<Mine*>(Player::inst().rgmine.back())->useStone(KstoneOther::Mine));
     }},
    {"a use of an owned artifact's power is spent", [] { return std::vector<std::string>{"artifact magic_mushroom"}; },
     [] { return std::string("use-artifact magic_mushroom"); },
     [] {
         KartifactPower::MagicMushroom.setCollected();
         // The answer is kept before the reset. The power is a static object that outlives the
         // test, and the reset keeps its use from reaching later tests in this process.
         const Answer used = answerOf(KartifactPower::MagicMushroom.useItem());
         KartifactPower::MagicMushroom.reset();
         return used;
     }},
    {"a power with no use left is refused",
     [] { return std::vector<std::string>{"artifact magic_mushroom", "use-artifact magic_mushroom", "use-artifact magic_mushroom",
                                          "use-artifact magic_mushroom"}; },
     [] { return std::string("use-artifact magic_mushroom"); },
     [] {
         KartifactPower::MagicMushroom.setCollected();
         // Three uses must succeed before the refused one. The child's setup likewise uses it
         // three times, which makes the verb under test the fourth use.
         for (int i = 0; i < 3; ++i) EXPECT_TRUE(KartifactPower::MagicMushroom.useItem().fDone);
         const Answer used = answerOf(KartifactPower::MagicMushroom.useItem());
         KartifactPower::MagicMushroom.reset();
         return used;
     }},
    {"recruiting the advisor before she is offered is refused", none, [] { return std::string("recruit-advisor"); },
     [] { return answerOf(Kavatar::A.buy()); }, {gems}},
    {"a code typed with no event running is refused", none, [] { return std::string("redeem-code ABC123"); },
     [] { return answerOf(SpecialEventCommands::redeemCode("ABC123")); }},
};

// The set-up comes from CatalogueTest. WithParamInterface adds only the parameter; TestWithParam
// would bring in a second testing::Test base beside the one CatalogueTest already has.
class PlayerVerbsEndToEnd : public CatalogueTest, public testing::WithParamInterface<VerbCase> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VerbCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.name; }

// Steps the game until start-up has ended: no download screen and no loading label.
bool waitStartUp(ChildDriver& game) {
    // Looks first and then waits, at most 120 times 5 seconds, which is ten minutes of game time.
    for (int i = 0; i < 120; ++i) {
        const auto texts = textsOf(game);
        // The download text must match whole, while rfind(..., 0) == 0 tests for a prefix, so
        // "Loading" followed by anything counts as still starting.
        const bool fStarting = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t == "Downloading..." || t.rfind("Loading", 0) == 0 || t.rfind("Getting Time", 0) == 0;
        });
        // A screen without any text is not taken as started, since nothing may have been drawn
        // yet.
        if (!texts.empty() && !fStarting) return true;
        if (!game.ask("wait 5")) return false;
    }
    return false;
}

nlohmann::json storedSave(ChildDriver& game) {
    // Gives null JSON when the child does not answer or its answer has no "save" field.
    const auto saved = game.ask("save");
    return saved ? saved->value("save", nlohmann::json()) : nlohmann::json();
}

}  // namespace

TEST_P(PlayerVerbsEndToEnd, AnswerAsTheCommandTheyStandFor) {
    const VerbCase& c = GetParam();
    ASSERT_NE(kindLockedInANewGame(), nullptr) << "a new game has a locked kind";
    // The coin is zeroed here before the command and in the child before the setup lines, so rows
    // that grant coin start from the same amount and rows that grant none have none.
    KresourceRefined::Coin.setValue(0);
    const Answer expected = c.command();
    std::vector<nlohmann::json> statesHere;
    // Read before anything else can change the state in this process. The values keep the order of
    // the probes, so index i below belongs to probe i.
    for (const Probe& probe : c.probes) statesHere.push_back(probe.here());

    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // Declared after setup and therefore destroyed before it, so the child goes while the server
    // it was started with still stands.
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    // The coin a new game starts with goes, as it does here.
    const double coin = amountOf(game, "Coin");
    // Taken away by giving a negative amount: 25 coins would be sent as "give Coin -25.000000".
    // The macro is needed because a fatal failure inside ask() only returns from ask(), and the
    // test would go on with a wrong setting.
    ASSERT_NO_FATAL_FAILURE(ask(game, "give Coin " + std::to_string(-coin)));
    for (const std::string& line : c.setup()) ASSERT_NO_FATAL_FAILURE(ask(game, line));
    // Writes the setting out before the save is read. Otherwise a write still pending from the
    // setup could land after the verb and look like a change made by a refused command.
    ASSERT_TRUE(game.ask("flush"));
    const nlohmann::json before = storedSave(game);

    const auto reply = game.ask(c.verb());
    ASSERT_TRUE(reply);
    SCOPED_TRACE(reply->dump());
    // The default is the opposite of what is expected, so a reply without "done" fails in both
    // cases: with true expected the missing field reads as false, and with false expected as true.
    EXPECT_EQ(reply->value("done", !expected.fDone), expected.fDone);
    // Compared for done rows too, where both sides must be empty, so a verb that is done but still
    // gives a refusal fails.
    EXPECT_EQ(reply->value("refused", std::string()), expected.refusal);
    for (std::size_t i = 0; i < c.probes.size(); ++i) {
        const Probe& probe = c.probes[i];
        const auto looked = probe.look.empty() ? reply : game.ask(probe.look);
        ASSERT_TRUE(looked) << probe.look;
        // A reference into looked, so it is valid only within this round of the loop.
        const nlohmann::json& shown = looked->at(nlohmann::json::json_pointer(probe.field));
        // A list is held to its length.
        EXPECT_EQ(shown.is_array() ? nlohmann::json(shown.size()) : shown, statesHere[i]) << probe.look << " " << probe.field;
    }
    if (!expected.fDone) {
        // Two empty refusals would pass the comparison above, so the text is checked on its own.
        EXPECT_FALSE(expected.refusal.empty()) << "a refusal tells the player why";
        EXPECT_EQ(storedSave(game), before) << "a refused command saves nothing";
    }
}

// GoogleTest needs unique names made of letters, digits and underscores, which the rows' sentences
// are not, so caseName derives one from each. A new row needs a sentence that does not come out
// the same as another's.
INSTANTIATE_TEST_SUITE_P(EveryPlayerVerb, PlayerVerbsEndToEnd, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<VerbCase>& param) { return caseName(param.param.name); });
