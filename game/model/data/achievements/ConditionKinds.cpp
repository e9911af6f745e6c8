/*
 * Measures, hears and words the conditions that complete achievements. Kinds with a target read
 * measured() afresh from the player, a resource or a stat, while others judge only the data of the
 * event they hear. makeListeners() ties a condition to its events, and the callbacks end in
 * heard() or checkMet(). Where the callback measures, the sender must update the state before
 * raising the event. makeConditionPlus() builds the level-n copy from the values as they stand at
 * the call, or returns null where a kind has none. The callbacks capture a plain this, so the
 * listeners must not outlive the condition that holds them.
 */
#include "data/achievements/ConditionKinds.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/KgenStat.h"
#include "data/Kmultipliercat.h"
#include "data/Kresource.h"
#include "data/NewGamePlus.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuildcat.h"
#include "data/city/Kcity.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneStamina.h"
#include "helpers/ClickHelper.h"
#include "helpers/ClickResult.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlatHelper.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/Tutorial.h"

namespace {

using Listeners = std::vector<plat::ScopedListener>;

std::string amount(double value) { return Kfont::formatInteger(value); }
std::string count(double value) { return Kfont::formatInteger(value, nullptr, false, false); }
// Gives the shortest digits that read back as the same double, whatever the locale, so a target
// held as 3.0 shows as 3 and 0.5 stays 0.5. The text is built from the end pointer because
// to_chars writes no terminating zero.
std::string shortestText(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The inline picture of a resource with a fixed value, as the card's text fields draw it.
std::string resourceToken(const Kresource& kresource, double value, std::string_view align = "right") {
    // A resource named Coin with the value 50 gives
    // resource-Coin-value=50-alignResourceLabel=right between angle brackets. The value must stay
    // a bare number, hence shortestText() and not the formatted amount().
    return "<resource-" + kresource.getName() + "-value=" + shortestText(value) + "-alignResourceLabel=" + std::string(align) +
           ">";
}

// The callback moves into the listener's own closure, so the caller's temporary may end at once.
// The event itself is dropped, since the callbacks passed here read the current state for
// themselves.
plat::ScopedListener onChange(plat::EventDispatcher& events, std::function<void()> then) {
    return plat::ScopedListener(events, plat::events::kChange, [then = std::move(then)](plat::Event&) { then(); });
}

// The player is looked up when the listener is made, so the listener belongs to the player
// instance of that moment.
plat::ScopedListener onPlayer(const char* name, std::function<void()> then) {
    return plat::ScopedListener(Player::inst().events(), name, [then = std::move(then)](plat::Event&) { then(); });
}

}  // namespace

// ---- Resources and stats ---------------------------------------------------------------------

Listeners ConditionOnChange::makeListeners() {
    // _changes belongs to the object being measured: the kinds built on this one pass in the
    // events of their resource or stat. One listener thus serves them all, and they differ in what
    // measured() reads.
    Listeners listeners;
    listeners.push_back(onChange(_changes, [this] { checkMet(); }));
    return listeners;
}

ConditionResource::ConditionResource(Kresource& kresourceIn, double valueHarvestedTotal)
    : ConditionOnChange(kresourceIn.events(), valueHarvestedTotal), kresource(kresourceIn) {}

double ConditionResource::measured() const { return kresource.getValueTotalHarvested(); }

// The copy is a new condition on the same resource, so the two complete independently. The middle
// argument of grow() is set kind by kind: 2600 here, 1000 for resources used, 100 for supplies.
std::shared_ptr<Condition> ConditionResource::makeConditionPlus(int n) {
    return std::make_shared<ConditionResource>(kresource, NewGamePlus::grow(_target, 2600.0, n));
}

// Refined resources differ only in wording; the measured total and the target work the same way
// for both.
std::string ConditionResource::getStringCondition() const {
    const bool fRefined = dynamic_cast<const KresourceRefined*>(&kresource) != nullptr;
    return LS(fRefined ? "cheevo.condition.resource.refine" : "cheevo.condition.resource.harvest",
              resourceToken(kresource, _target));
}

std::string ConditionResource::getStringProgress() const { return resourceToken(kresource, measured(), "left"); }

double ConditionResourceUse::measured() const { return kresource.getValueTotalUsed(); }

std::shared_ptr<Condition> ConditionResourceUse::makeConditionPlus(int n) {
    return std::make_shared<ConditionResourceUse>(kresource, NewGamePlus::grow(_target, 1000.0, n));
}

std::string ConditionResourceUse::getStringCondition() const {
    return LS("cheevo.condition.resourceuse", resourceToken(kresource, _target));
}

std::string ConditionResourceUse::getStringProgress() const { return resourceToken(kresource, measured(), "left"); }

ConditionGenStat::ConditionGenStat(KgenStat& kgenstatIn, double value)
    : ConditionOnChange(kgenstatIn.events(), value), kgenstat(kgenstatIn) {}

double ConditionGenStat::measured() const { return kgenstat.getValueTotal(); }

std::shared_ptr<Condition> ConditionGenStat::makeConditionPlus(int n) {
    return std::make_shared<ConditionGenStat>(kgenstat, NewGamePlus::grow(_target, 2500.0, n));
}

// Stats are single objects, so Population is recognised by its address and not by its name.
std::string ConditionGenStat::getStringCondition() const {
    if (&kgenstat == &KgenStat::Population) return LS("cheevo.condition.genstat", amount(_target));
    return "Get " + amount(_target) + " " + kgenstat.nameDisplay() + " total";
}

std::string ConditionGenStat::getStringProgress() const { return amount(measured()); }

ConditionConfined::ConditionConfined(KresourceConfined& kresourceIn, double value)
    : ConditionOnChange(kresourceIn.events(), value), kresource(kresourceIn) {}

double ConditionConfined::measured() const { return kresource.getValueCanHarvestTotal(); }

std::shared_ptr<Condition> ConditionConfined::makeConditionPlus(int n) {
    return std::make_shared<ConditionConfined>(kresource, NewGamePlus::grow(_target, 100.0, n));
}

std::string ConditionConfined::getStringCondition() const {
    return LS("cheevo.condition.confined", amount(_target), kresource.nameHarvest());
}

std::string ConditionConfined::getStringProgress() const { return kresource.getStringTotal(); }

ConditionSupply::ConditionSupply(KresourceSupply& kresourceIn, double value)
    : ConditionOnChange(kresourceIn.events(), value), kresource(kresourceIn) {}

// The target is held against the maximum supply, not the amount in hand, so a change to the
// maximum is what can meet it.
double ConditionSupply::measured() const { return kresource.valueMaxSupply(); }

std::shared_ptr<Condition> ConditionSupply::makeConditionPlus(int n) {
    return std::make_shared<ConditionSupply>(kresource, NewGamePlus::grow(_target, 100.0, n));
}

std::string ConditionSupply::getStringCondition() const {
    return LS("cheevo.condition.supply", amount(_target), kresource.getNameDisplay());
}

std::string ConditionSupply::getStringProgress() const { return kresource.getStringSupply(); }

double ConditionMultiplier::measured() const { return kmultipliercat.functionValue(); }

// The event is addressed by the category's own name, so only that category is heard. The callback
// judges the value the event carries and does not call measured(), so the sender must put the
// multiplier itself into the event.
Listeners ConditionMultiplier::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(HubEvent{kmultipliercat.name},
                                           [this](const EventData& data) { heard(data.value >= _target); }));
    return listeners;
}

std::shared_ptr<Condition> ConditionMultiplier::makeConditionPlus(int n) {
    return std::make_shared<ConditionMultiplier>(NewGamePlus::grow(_target, 700.0, n), kmultipliercat);
}

std::string ConditionMultiplier::getStringCondition() const {
    return LS("cheevo.condition.multiplier", amount(_target), kmultipliercat.nameDisplay());
}

std::string ConditionMultiplier::getStringProgress() const { return amount(measured()) + "x"; }

// ---- Levels and stones -----------------------------------------------------------------------

double ConditionLevelup::measured() const { return ClickHelper::Game ? ClickHelper::Game->getLevel() : 0; }

// An event marked fWork never meets the condition, whatever its level. With a target of 10, an
// unmarked event for level 9 is not met and one for level 10 or above is, so a jump past the
// target still counts.
Listeners ConditionLevelup::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::levelChange, [this](const EventData& data) {
        heard(!data.fWork && data.level >= _target);
    }));
    return listeners;
}

// Without fPlus there is no copy. With it each level adds 55, so a target of 20 becomes 130 for n
// = 2. The copy gets fPlus as well and can be copied in turn.
std::shared_ptr<Condition> ConditionLevelup::makeConditionPlus(int n) {
    if (!fPlus) return nullptr;
    return std::make_shared<ConditionLevelup>(static_cast<int>(_target) + 55 * n, true);
}

std::string ConditionLevelup::getStringCondition() const { return LS("cheevo.condition.levelup", _target); }
std::string ConditionLevelup::getStringProgress() const { return shortestText(measured()); }

namespace {
// With fRemoveStamina set, a stamina stone is replaced by its power stone. The constructor does
// this once, so the count, the listener's filter and the displayed name all speak of the same
// stone. A condition built before the flag changes keeps the stone it was given.
const Kstone& inPlay(const Kstone& kstone) {
    const auto* stamina = dynamic_cast<const KstoneStamina*>(&kstone);
    if (PlatHelper::fRemoveStamina && stamina) return stamina->getKstonePower();
    return kstone;
}
}  // namespace

ConditionStoneUse::ConditionStoneUse(const Kstone& kstoneIn, int countIn) : ConditionMeasured(countIn), kstone(inPlay(kstoneIn)) {
    // A count below 1 is refused, as a player who never used the stone would already have reached
    // it.
    if (countIn < 1) throw std::invalid_argument("No");
}

double ConditionStoneUse::measured() const { return Player::inst().getValueStoneUsed(kstone); }

// The filter names both the stone and the target, so the hub decides when the moment has come and
// the callback reports it as met without measuring. The filter takes the target's value when
// listening starts; a later change to _target does not reach it.
Listeners ConditionStoneUse::makeListeners() {
    Listeners listeners;
    listeners.push_back(
        Dispatcher::listen(hub::stoneUsed, {.kstone = &kstone, .value = _target}, [this] { heard(true); }));
    return listeners;
}

// The target is multiplied, not grown: 5 stones become 15 for n = 2.
std::shared_ptr<Condition> ConditionStoneUse::makeConditionPlus(int n) {
    return std::make_shared<ConditionStoneUse>(kstone, static_cast<int>(_target) * (n + 1));
}

std::string ConditionStoneUse::getStringCondition() const {
    return LS("cheevo.condition.stoneuse", shortestText(_target), kstone.nameDisplay());
}

std::string ConditionStoneUse::getStringProgress() const { return shortestText(measured()) + " / " + shortestText(_target); }

// ---- The player's counters -------------------------------------------------------------------

Listeners ConditionPlayerCount::makeListeners() {
    // eventName() is virtual and is asked only when listening starts, when the object is complete.
    // Called from a base constructor it could not reach the derived kind's name.
    Listeners listeners;
    listeners.push_back(onPlayer(eventName(), [this] { checkMet(); }));
    return listeners;
}

double ConditionTreasureOpen::measured() const { return Player::inst().cTreasureOpened(); }
const char* ConditionTreasureOpen::eventName() const { return "treasure_open"; }
// The step is linear: a target of 10 becomes 10 + 12 * 3 = 46 for n = 3.
std::shared_ptr<Condition> ConditionTreasureOpen::makeConditionPlus(int n) {
    return std::make_shared<ConditionTreasureOpen>(_target + 12 * n);
}
std::string ConditionTreasureOpen::getStringCondition() const {
    return LS("cheevo.condition.treasureopen", count(_target));
}
std::string ConditionTreasureOpen::getStringProgress() const { return count(measured()); }

double ConditionClickShip::measured() const { return Player::inst().cclickShip(); }
const char* ConditionClickShip::eventName() const { return "ship_click"; }
std::shared_ptr<Condition> ConditionClickShip::makeConditionPlus(int n) {
    return std::make_shared<ConditionClickShip>(_target + 1000 * n);
}
std::string ConditionClickShip::getStringCondition() const { return LS("cheevo.condition.clickship", _target); }
std::string ConditionClickShip::getStringProgress() const { return count(measured()); }

double ConditionMineDeplete::measured() const { return Player::inst().cMineDeplete(); }
const char* ConditionMineDeplete::eventName() const { return "mine_deplete"; }
std::string ConditionMineDeplete::getStringCondition() const {
    return LS("cheevo.condition.minedeplete", count(_target));
}
std::string ConditionMineDeplete::getStringProgress() const { return count(measured()); }

// A value of -1 stands for every blueprint of the given new-game-plus level and is turned into
// that total here, once. With any other value the level has no effect on the target.
ConditionBlueprint::ConditionBlueprint(double value, int iNewGamePlus)
    : ConditionPlayerCount(value == -1 ? Kbuildable::getBlueprintTotal(iNewGamePlus) : value) {}
double ConditionBlueprint::measured() const { return Player::inst().cBlueprintUsed(); }
const char* ConditionBlueprint::eventName() const { return "blueprint_used"; }
// Adds the level-0 total once per level: with a total of 40 and a target of 40, n = 2 asks for
// 120. The sum is passed as a plain value, so the copy's constructor does not look up a total of
// its own.
std::shared_ptr<Condition> ConditionBlueprint::makeConditionPlus(int n) {
    return std::make_shared<ConditionBlueprint>(_target + n * Kbuildable::getBlueprintTotal(0), n);
}
std::string ConditionBlueprint::getStringCondition() const { return LS("cheevo.condition.blueprint", amount(_target)); }
std::string ConditionBlueprint::getStringProgress() const { return amount(measured()); }

// Without a kcity the count covers all discovered cities; with one it covers only cities of that
// kind.
double ConditionCityFind::measured() const {
    const Player& player = Player::inst();
    return kcity ? player.getCountKcity(&kcity->stname) : player.cCityDiscovered;
}

Listeners ConditionCityFind::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::cityFind, [this](const EventData&) { checkMet(); }));
    return listeners;
}

// A condition on one kind of city has no copy. The general one asks for 5 more per level, so 10
// cities become 20 for n = 2.
std::shared_ptr<Condition> ConditionCityFind::makeConditionPlus(int n) {
    if (kcity) return nullptr;
    return std::make_shared<ConditionCityFind>(static_cast<int>(_target) + 5 * n);
}

std::string ConditionCityFind::getStringCondition() const {
    return LS("cheevo.condition.cityfind", shortestText(_target), kcity ? kcity->nameDisplay() : LS("kcity.cities"));
}

std::string ConditionCityFind::getStringProgress() const { return shortestText(measured()) + "/" + shortestText(_target); }

double ConditionGemTrade::measured() const { return Player::inst().cGemsUsedTraded(); }

// The event only says that something was traded. The amount comes from the player's total, which
// must already include the trade, or the condition would lag until the next one.
Listeners ConditionGemTrade::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::gemTrade, [this] { checkMet(); }));
    return listeners;
}

std::shared_ptr<Condition> ConditionGemTrade::makeConditionPlus(int n) {
    return std::make_shared<ConditionGemTrade>(static_cast<int>(_target) + 100 * n);
}

std::string ConditionGemTrade::getStringCondition() const { return "Use " + shortestText(_target) + " Gem Stones in Crafting"; }
std::string ConditionGemTrade::getStringProgress() const { return shortestText(measured()) + "/" + shortestText(_target); }

double ConditionSellGoods::measured() const { return Player::inst().coinSellGoodsTotal(); }

Listeners ConditionSellGoods::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::sellGoods, [this] { checkMet(); }));
    return listeners;
}

std::shared_ptr<Condition> ConditionSellGoods::makeConditionPlus(int n) {
    return std::make_shared<ConditionSellGoods>(NewGamePlus::grow(_target, 2500.0, n));
}

std::string ConditionSellGoods::getStringCondition() const { return LS("cheevo.condition.sellgoods", amount(_target)); }

// The coin is looked up by name and may not be found; the progress then falls back to the bare
// amount without a picture.
std::string ConditionSellGoods::getStringProgress() const {
    const Kresource* coin = Kresource::fromName("Coin");
    return coin ? resourceToken(*coin, measured()) : amount(measured());
}

// ---- Buildings -------------------------------------------------------------------------------

double ConditionBuilding::measured() const {
    // Without a building kind there is nothing to count, so the result is 0 and a target of 1 or
    // more is out of reach.
    return kbuildable ? Player::inst().cKbuildableComplete(*kbuildable, level) : 0;
}

// The closed form can be met only by its event. Without this test, a building finished earlier
// could complete it from the player's count.
bool ConditionBuilding::fAlreadyCompleted() const { return !fClosedForm() && measured() >= _target; }

// There are three cases: the closed form hears buildingCompleteSave, a known kind hears the hub
// event filtered by kind, level and count, and a missing kind gets no listener. In the last case
// fListening() stays false, so each beginListeners() call comes through here again.
Listeners ConditionBuilding::makeListeners() {
    Listeners listeners;
    if (fClosedForm()) {
        listeners.push_back(Dispatcher::listen(hub::buildingCompleteSave, [this] { heard(true); }));
    } else if (kbuildable) {
        listeners.push_back(Dispatcher::listen(hub::kbuildable, {.kbuildable = kbuildable, .level = level, .count = _target},
                                               [this] { heard(true); }));
    }
    return listeners;
}

// Only the building kind moves to level n; its level, count and fWhilePlaying carry over
// unchanged. A kind without a level-n counterpart gives no copy.
std::shared_ptr<Condition> ConditionBuilding::makeConditionPlus(int n) {
    Kbuildable* plus = kbuildable ? kbuildable->getKbuildablePlus(n) : nullptr;
    if (!plus) return nullptr;
    return std::make_shared<ConditionBuilding>(plus, level, static_cast<int>(_target), fWhilePlaying);
}

std::string ConditionBuilding::getStringCondition() const {
    if (fClosedForm() || !kbuildable) return LS("cheevo.condition.building.closed");
    if (_target > 1) return LS("cheevo.condition.building.many", shortestText(_target), kbuildable->getNameFull(level));
    return LS("cheevo.condition.building.one", kbuildable->getNameFull(level));
}

// A count is shown only for several buildings, as in 2/5. For a single one, or in the closed form,
// the empty text means no progress to show.
std::string ConditionBuilding::getStringProgress() const {
    if (fClosedForm() || _target <= 1) return "";
    return shortestText(measured()) + "/" + shortestText(_target);
}

bool ConditionBuildCat::fAlreadyCompleted() const { return Player::inst().findBuildingWithCat(kbuildcat, fFinish) != nullptr; }

Listeners ConditionBuildCat::makeListeners() {
    Listeners listeners;
    // A start event carries fStart true and meets a condition that waits for the beginning, where
    // fFinish is false. An event with fStart false meets one that waits for the finish. The two
    // flags must therefore differ.
    listeners.push_back(Dispatcher::listen(hub::kbuildcat(kbuildcat.name), [this](const EventData& data) {
        heard(data.fStart != fFinish);
    }));
    return listeners;
}

std::string ConditionBuildCat::getStringCondition() const {
    return fFinish ? LS("cheevo.condition.buildcat.finish", kbuildcat.nameDisplay())
                   : LS("cheevo.condition.buildcat.begin", kbuildcat.name);
}

// A negative count means every building that can be completed at this level, and the total is
// worked out once, here. The base is initialised before the members, so this expression must use
// the parameters: level, kbuildcat and iNGP are not set yet.
ConditionBuildLevel::ConditionBuildLevel(int levelIn, const Kbuildcat* kbuildcatIn, int cNeededIn, int iNGPIn)
    : ConditionMeasured(cNeededIn >= 0 ? cNeededIn : Kbuildable::getCBuildCanCompleteAtLevel(levelIn, kbuildcatIn, iNGPIn)),
      level(levelIn), kbuildcat(kbuildcatIn), cNeeded(cNeededIn), iNGP(iNGPIn) {}

double ConditionBuildLevel::measured() const { return Player::inst().getCBuildCompleteAtLevel(level, kbuildcat, iNGP); }

Listeners ConditionBuildLevel::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::buildComplete, [this] { checkMet(); }));
    return listeners;
}

// Ships move up three levels per n, so level 2 becomes 5 for n = 1, while other categories keep
// their level and change only iNGP. Passing cNeeded and not _target keeps a negative count
// negative, so the copy works out the total for its own level.
std::shared_ptr<Condition> ConditionBuildLevel::makeConditionPlus(int n) {
    const int levelPlus = kbuildcat == &Kbuildcat::Ship ? level + 3 * n : level;
    return std::make_shared<ConditionBuildLevel>(levelPlus, kbuildcat, cNeeded, n);
}

// Levels count from 0 but are shown from 1, so level 2 reads as 3. The negative count is tested
// first, so a condition on all ships gets the general "all" text and not the ship text.
std::string ConditionBuildLevel::getStringCondition() const {
    const std::string cat = kbuildcat ? kbuildcat->nameDisplay() : LS("kbuildcat.buildings");
    if (cNeeded < 0) return LS("cheevo.condition.buildlevel.all", shortestText(level + 1), cat);
    if (kbuildcat == &Kbuildcat::Ship) return LS("cheevo.condition.buildlevel.ship", shortestText(_target), shortestText(level + 1));
    return LS("cheevo.condition.buildlevel.many", shortestText(_target), shortestText(level + 1), cat);
}

std::string ConditionBuildLevel::getStringProgress() const { return shortestText(measured()) + "/" + shortestText(_target); }

// ---- Workers and ships -----------------------------------------------------------------------

double ConditionWorker::measured() const { return KgenStat::Population.getValueUsed(); }

// measured() counts the workers in use everywhere, which says nothing about one kind of building.
// A condition tied to a kind is therefore never met by the state alone and waits for its event.
bool ConditionWorker::fAlreadyCompleted() const { return !kbuildable && measured() >= _target; }

Listeners ConditionWorker::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::worker, [this](const EventData& data) {
        // With a kind, the event must name that kind and carry enough workers itself: for a target
        // of 10, an event of 50 for another kind is not met. Without a kind the event's data is
        // ignored and the overall count decides.
        heard(kbuildable ? data.kbuildable == kbuildable && data.value >= _target : measured() >= _target);
    }));
    return listeners;
}

std::shared_ptr<Condition> ConditionWorker::makeConditionPlus(int n) {
    const Kbuildable* plus = kbuildable ? kbuildable->getKbuildablePlus(n) : nullptr;
    // A job of a kind without a level-n kind has no copy: one without its kind would ask for
    // workers anywhere.
    if (kbuildable && !plus) return nullptr;
    return std::make_shared<ConditionWorker>(NewGamePlus::grow(_target, 2500.0, n), plus);
}

std::string ConditionWorker::getStringCondition() const {
    if (!kbuildable) return LS("cheevo.condition.worker", amount(_target));
    if (_target > 1) return LS("cheevo.condition.worker.generic", amount(_target));
    return LS("cheevo.condition.worker.specific", amount(_target), kbuildable->nameDisplay());
}

// Counts the ships under way at this moment, not voyages made, so the figure falls again when a
// ship rests. Entries of rgship that are not of class Ship are passed over.
double ConditionShipSail::measured() const {
    int c = 0;
    for (const Building* building : Player::inst().rgship)
        if (const auto* ship = dynamic_cast<const Ship*>(building); ship && !ship->fResting()) ++c;
    return c;
}

Listeners ConditionShipSail::makeListeners() {
    Listeners listeners;
    // The ship must have stopped resting before this event is raised, or the count would miss it.
    listeners.push_back(Dispatcher::listen(hub::shipStartSail, [this] { checkMet(); }));
    return listeners;
}

std::string ConditionShipSail::getStringCondition() const {
    return LS("cheevo.condition.sellvalue.shipsail", shortestText(_target));
}

std::string ConditionShipSail::getStringProgress() const { return shortestText(measured()); }

// ---- Time and the tutorial -------------------------------------------------------------------

ConditionTime::ConditionTime(int days, int hours, int minutes, bool fPlayedIn)
    : ConditionMeasured(86'400'000.0 * days + 3'600'000.0 * hours + 60'000.0 * minutes), fPlayed(fPlayedIn) {}

// The target is in milliseconds, so both player figures must be too: 1 day, 2 hours and 30 minutes
// make 86,400,000 + 7,200,000 + 1,800,000 = 95,400,000. The constructor's factors are doubles, so
// 30 days, 2,592,000,000, do not overflow an int.
double ConditionTime::measured() const {
    const Player& player = Player::inst();
    return fPlayed ? player.dtickPlayed : player.dtickTotal();
}

Listeners ConditionTime::makeListeners() {
    Listeners listeners;
    // Passing time raises no event of its own, so the condition is checked again whenever the
    // global timer calls.
    listeners.push_back(TimerGlobalSeconds::addEventListener([this] { checkMet(); }));
    return listeners;
}

std::string ConditionTime::getStringCondition() const {
    return LS(fPlayed ? "cheevo.condition.time.play" : "cheevo.condition.time.install", TimeLeft(_target).getString());
}

std::string ConditionTime::getStringProgress() const { return TimeLeft(measured()).getStringShort(); }

bool ConditionTutorial::fAlreadyCompleted() const { return Tutorial::fFinished(); }

Listeners ConditionTutorial::makeListeners() {
    Listeners listeners;
    // Also heard when a loaded save ends a tutorial cut short, which earns nothing.
    listeners.push_back(Dispatcher::listen(hub::tutorialComplete, [this] { heard(Tutorial::fFinished()); }));
    return listeners;
}

std::string ConditionTutorial::getStringCondition() const { return LS("cheevo.condition.tutorial"); }

// ---- Moments of play -------------------------------------------------------------------------

std::string ConditionMoment::getStringCondition() const {
    // Only a text that starts with "cheevo." is a key to translate; any other text is shown as it
    // stands. Searching backwards from position 0 tests the start alone, so the same word further
    // in does not count.
    return _stCondition.rfind("cheevo.", 0) == 0 ? LS(_stCondition) : _stCondition;
}

Listeners ConditionMoment::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(HubEvent{name}, [this](const EventData& data) {
        // The casino's moment is a tap that finds a power stone; every other is met by its event.
        if (name == hub::casinoLoot.name) {
            // A tap without a click result, or with one that holds no loot, leaves loot null. The
            // cast of a null pointer is null again, so such a tap is simply not met.
            const auto* loot = data.clickresult ? data.clickresult->loot().get() : nullptr;
            heard(dynamic_cast<const KstonePower*>(loot) != nullptr);
            return;
        }
        heard(true);
    }));
    return listeners;
}

// Each event is judged alone and nothing is added up here: for 1000 meters, events of 500 and then
// 600 do not meet it, while one of 1000 does.
Listeners ConditionExploreDist::makeListeners() {
    Listeners listeners;
    listeners.push_back(
        Dispatcher::listen(hub::exploreDist, [this](const EventData& data) { heard(data.value >= meters); }));
    return listeners;
}

std::shared_ptr<Condition> ConditionExploreDist::makeConditionPlus(int n) {
    return std::make_shared<ConditionExploreDist>(NewGamePlus::grow(meters, 2500.0, n));
}

std::string ConditionExploreDist::getStringCondition() const {
    return LS("cheevo.condition.exploredist", amount(meters));
}

Listeners ConditionSellValue::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::sellValue, [this](const EventData& data) {
        if (!data.mpkresource_value) return;
        bool fMet = false;
        // One entry must reach the value by itself: for a value of 100, prices of 60 and 50 are
        // not met. Without a kresource an entry of any resource will do.
        for (const auto& [kresourcePrice, price] : *data.mpkresource_value)
            if ((!kresource || kresourcePrice == kresource) && price >= value) fMet = true;
        heard(fMet);
    }));
    return listeners;
}

// The price stays the same at every level. A new object is made all the same, so the copy has its
// own listeners and completion and is not shared with the original.
std::shared_ptr<Condition> ConditionSellValue::makeConditionPlus(int /*n*/) {
    return std::make_shared<ConditionSellValue>(value, kresource);
}

std::string ConditionSellValue::getStringCondition() const {
    if (!kresource) return LS("cheevo.condition.sellvalue.generic", shortestText(value));
    return LS("cheevo.condition.sellvalue.specific", kresource->getNameDisplay(), shortestText(value));
}

// Finishes a start that makeListeners() put off. With a value of 1000, dividing by 10 leaves 100,
// and only then does listening begin. fDivided must be set before beginListeners(), or
// makeListeners() would put the start off again. Each call divides once more, and v must not be 0.
void ConditionBank::divideValues(double v) {
    value /= v;
    fDivided = true;
    if (_fWaitingForDivision) {
        _fWaitingForDivision = false;
        beginListeners();
    }
}

Listeners ConditionBank::makeListeners() {
    Listeners listeners;
    // While the player's numbers are still to be divided, listening would test deposits against
    // the undivided value. The empty list keeps fListening() false, which lets the later
    // beginListeners() call from divideValues() through.
    if (Player::inst().fDivideNGP() && !fDivided) {
        _fWaitingForDivision = true;
        return listeners;
    }
    listeners.push_back(Dispatcher::listen(hub::vestFull, [this](const EventData& data) {
        if (!data.mpkresource_value) return;
        bool fMet = false;
        // Deposits are not added together: one entry of the wanted resource, or of any resource
        // when kresource is null, must reach the value by itself.
        for (const auto& [kresourceDeposit, deposit] : *data.mpkresource_value)
            if ((!kresource || kresourceDeposit == kresource) && deposit >= value) fMet = true;
        heard(fMet);
    }));
    return listeners;
}

std::shared_ptr<Condition> ConditionBank::makeConditionPlus(int n) {
    return std::make_shared<ConditionBank>(kresource, NewGamePlus::grow(value, 2500.0, n));
}

std::string ConditionBank::getStringCondition() const {
    return LS("cheevo.condition.bank", amount(value),
              kresource ? kresource->getNameDisplay() : LS("cheevo.condition.bank.resource"));
}

Listeners ConditionAltar::makeListeners() {
    Listeners listeners;
    listeners.push_back(Dispatcher::listen(hub::altarCollect, [this](const EventData& data) {
        const AttrB* benefit = data.attrb;
        bool fMet = false;
        if (gift == Gift::Resource) {
            const auto* res = dynamic_cast<const AttrBRes*>(benefit);
            // The resource is compared by address, so it must be the very same object. With
            // kresource null no gift matches.
            fMet = res && &res->kresource == kresource;
        } else if (gift == Gift::Stone) {
            const auto* stone = dynamic_cast<const AttrBStone*>(benefit);
            const Kstone* kstone = stone ? &stone->kstone() : nullptr;
            // The category is matched by its exact spelling, and a text other than these three is
            // never met. A benefit that is no stone leaves kstone null, which fails each cast.
            fMet = (stStoneCat == "Stamina" && dynamic_cast<const KstoneStamina*>(kstone)) ||
                   (stStoneCat == "Power" && dynamic_cast<const KstonePower*>(kstone)) ||
                   (stStoneCat == "Other" && dynamic_cast<const KstoneOther*>(kstone));
        } else if (kmultcat) {
            // Each multiplier category is paired with its own benefit class, and both must agree.
            // A category outside these four is never met, so a new one needs a line here.
            fMet = (kmultcat == &Kmultipliercat::Refining && dynamic_cast<const AttrBMultiplierRefine*>(benefit)) ||
                   (kmultcat == &Kmultipliercat::Mining && dynamic_cast<const AttrBMultiplierMine*>(benefit)) ||
                   (kmultcat == &Kmultipliercat::Building && dynamic_cast<const AttrBMultiplierBuild*>(benefit)) ||
                   (kmultcat == &Kmultipliercat::XP && dynamic_cast<const AttrBMultiplierXP*>(benefit));
        }
        heard(fMet);
    }));
    return listeners;
}

// A missing resource or category leaves an empty name in the text, so the condition can still be
// shown.
std::string ConditionAltar::getStringCondition() const {
    if (gift == Gift::Resource) return LS("cheevo.condition.altar_resource", kresource ? kresource->getNameDisplay() : "");
    if (gift == Gift::Stone) return LS("cheevo.condition.altar_stone", LS(stStoneCat));
    return LS("cheevo.condition.altar_multiplier", kmultcat ? kmultcat->nameDisplay() : "");
}
