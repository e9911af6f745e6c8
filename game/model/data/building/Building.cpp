/*
 * Carries a building or ship through its levels: costs are paid, the level finishes, its benefits
 * are collected, and a refinery then turns goods into others. Live work runs from doWork through
 * addBuildProgress to finishBuild; time away runs from updateSinceSave through payOfflineWork.
 * Finishing and collecting are two steps with a flag each, and collecting a stackable copy merges
 * it into the original, which carries the count. Payments are keyed by the cost objects of the
 * current level, so a level change has to renew that map.
 */
#include "data/building/Building.h"
#include "helpers/Tutorial.h"
#include "data/ship/Kship.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/LangH.h"
#include "data/ClayFor.h"
#include "data/Gconst.h"
#include "data/JobEstimateScope.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBScratchCard.h"
#include "data/building/AttrC.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/BuildPhase.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/DebugMode.h"
#include "helpers/MathH.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/core/RandomSource.h"
#include "data/SaveFields.h"
#include "special/Kspecialevent.h"

namespace {

constexpr const char* kKind = "kbuildable";
constexpr const char* kLevel = "ibuildPhase";
constexpr const char* kFinished = "fPhaseFinished";
constexpr const char* kCollected = "fAttrbCollected";
constexpr const char* kStack = "cKbuildableComplete";
constexpr const char* kDateCollected = "dateCollected";
constexpr const char* kStoneCost = "StoneCost";
// Offline work spread over the costs gives up after this many passes; the rest is lost.
constexpr int cPassMax = 1000;
// No play reaches this many copies of one level; more would only stall the re-pricing.
constexpr double cStackMax = 1e7;
constexpr double cStoneCostMax = 1e6;

constexpr const char* kBuildProgress = "build_progress";
constexpr const char* kComplete = "complete";

void playSound(const char* name) {
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound(name);
}

// A stackable kind's level costs more for every copy the original carries.
void repriceByOriginal(Kbuildable& kbuildable, int level) {
    if (DebugMode::fDisableAddedAttrC()) return;
    // The count of a stack is carried by one building, the original; without it there is no count
    // to price by.
    const Building* original = Player::inst().findBuildingOriginal(kbuildable, level);
    if (!original) return;
    const int c = MathH::toInteger<int>(original->getCComplete());
    const BuildPhase& phase = *kbuildable.getBuildPhaseAt(level);
    for (AttrCRes* attrc : phase.getRgAttrCRes()) attrc->addCost(c, kbuildable.percentMultipleOverride());
    for (AttrCStones* attrc : phase.getRgAttrCStones()) attrc->addCost(c);
}

void dispatchKbuildcat(const Kbuildable& kbuildable, bool fFinish) {
    if (kbuildable.kbuildcat)
        Dispatcher::dispatch(hub::kbuildcat(kbuildable.kbuildcat->name), {.kbuildable = &kbuildable, .fStart = !fFinish});
}

}  // namespace

Building::Building(Kbuildable& kbuildable, int ibuildPhase, bool fSaveToPlayer)
    : Workable(&Kworker::Builder), _kbuildable(&kbuildable) {
    // setLevel comes first because resetPaid reads the costs of the level it selects. It throws on
    // an unknown level before the building enters the player's list, so no half-made building is
    // left there.
    setLevel(ibuildPhase);
    resetPaid();
    // The list holds plain pointers. createFromObject passes false and leaves it to its caller to
    // file the building.
    if (fSaveToPlayer) Player::inst().rgbuilding.push_back(this);
    dispatchKbuildcat(kbuildable, false);
    Dispatcher::dispatch(hub::buildStart, {.kbuildable = &kbuildable});
}

// Buildings live with their owner; one that goes earlier (a test's) must not stay in its lists.
Building::~Building() {
    std::erase(Player::inst().rgbuilding, this);
    std::erase(Player::inst().rgship, this);
}

void Building::setLevel(int ibuildPhase) {
    if (ibuildPhase < 0) throw std::invalid_argument("Build phase can't go lower");
    // Both checks run before anything is assigned, so a throw leaves the level as it was. Payments
    // and flags are not touched here; the callers renew them.
    BuildPhase* phase = getBuildPhaseCurrent(ibuildPhase);
    if (!phase) throw std::invalid_argument("No build phase " + std::to_string(ibuildPhase) + " of " + _kbuildable->getName());
    _ibuildPhase = ibuildPhase;
    _buildPhaseCurrent = phase;
}

void Building::resetPaid() {
    _mp_attrC_valueBuilt.clear();
    // Each cost gets an entry of 0 because getResourcesCanAdd and its future counterpart walk this
    // map and would overlook a cost without one.
    for (const AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes()) _mp_attrC_valueBuilt[attrc] = 0;
    // emplace leaves an existing entry alone, so stones already counted for this cost object are
    // kept.
    if (const AttrCStones* stones = getAttrCStone()) _mpattrCStone_valueBuilt.emplace(stones, 0);
}

Kbuildable& Building::getKbuildableOrig() const {
    Kbuildable* original = _kbuildable->getKbuildableOriginal();
    return original ? *original : *_kbuildable;
}

// Levels go on counting through new game plus: with levelMax 5, level 12 shows as 12 % 5 = 2 and
// counts as plus 12 / 5 = 2, unless its kind has a higher plus level.
int Building::ibuildPhaseDisplay() const { return level() % _kbuildable->levelMax; }

int Building::iPlus() const { return std::max(_kbuildable->iPlus(), level() / _kbuildable->levelMax); }

BuildPhase* Building::getBuildPhaseCurrent() const { return getBuildPhaseCurrent(_ibuildPhase); }

BuildPhase* Building::getBuildPhaseCurrent(int ibuildPhase) const { return _kbuildable->getBuildPhaseAt(ibuildPhase); }

BuildPhase* Building::getBuildPhaseNext() const { return _kbuildable->getBuildPhaseAt(_ibuildPhase + 1); }

std::string Building::getNameFull() const { return _kbuildable->getNameFull(level()); }

AttrCMultiplier* Building::getAttrCMultiplier() const {
    auto list = _buildPhaseCurrent->getRgAttrCMultiplier();
    return list.empty() ? nullptr : list.front();
}

AttrCStones* Building::getAttrCStone() const {
    auto list = _buildPhaseCurrent->getRgAttrCStones();
    return list.empty() ? nullptr : list.front();
}

int Building::getValueBuiltForAttrCStone(const AttrCStones& attrc) const {
    auto it = _mpattrCStone_valueBuilt.find(&attrc);
    return it == _mpattrCStone_valueBuilt.end() ? 0 : it->second;
}

bool Building::fBuildingStackable() const { return _kbuildable->fStackable(); }

bool Building::fCanBuildAnother() const { return !_buildPhaseCurrent->fBusy(); }

bool Building::fWorkerOnly() const { return _kbuildable->fWorkerOnly(); }

bool Building::fRefinery() const { return _kbuildable->kbuildcat == &Kbuildcat::Refining; }

bool Building::fAltar() const { return &getKbuildableOrig() == Kbuilding::Altar; }

bool Building::fScratchCard() const {
    const auto& rgattrB = _buildPhaseCurrent->rgattrB;
    // Just the first benefit decides; a scratch card further back in the list would not count.
    return !rgattrB.empty() && dynamic_cast<const AttrBScratchCard*>(rgattrB.front().get());
}

double Building::getPercentComplete() const {
    if (_fPhaseFinished) return 1;
    // A stone cost takes precedence: three of four stones give 0.75, whatever resources the level
    // also lists. A cost of zero gives 0 instead of a division by zero.
    if (const AttrCStones* stones = getAttrCStone())
        return stones->cStone() > 0 ? static_cast<double>(getValueBuiltForAttrCStone(*stones)) / stones->cStone() : 0;
    const double total = _buildPhaseCurrent->getTotalResourcesRequired();
    return total > 0 ? getValueResBuilt() / total : 0;
}

double Building::getValueResBuilt() const {
    // A finished level counts as fully paid whatever the map holds, since loading a finished
    // building does not fill the map.
    if (_fPhaseFinished) return _buildPhaseCurrent->getTotalResourcesRequired();
    double sum = 0;
    for (const auto& [attrc, paid] : _mp_attrC_valueBuilt) sum += paid;
    return sum;
}

double Building::getValueResLeft() const {
    return _fPhaseFinished ? 0 : _buildPhaseCurrent->getTotalResourcesRequired() - getValueResBuilt();
}

double Building::getValueBuiltForAttrC(const AttrCRes& attrc) const {
    auto it = _mp_attrC_valueBuilt.find(&attrc);
    return it == _mp_attrC_valueBuilt.end() ? 0 : it->second;
}

double Building::getValueLeftForResource(const Kresource& kresource) const {
    for (const AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes())
        if (&attrc->kresource == &kresource) return attrc->value() - getValueBuiltForAttrC(*attrc);
    return 0;
}

// Draws one unpaid cost at random, weighted by what could be paid into it now. With 100 left and
// 30 in stock the weight is 30, with 10 left and 500 in stock it is 10, so the first is drawn
// three times in four. Null means that no cost is left to pay.
AttrCRes* Building::chooseCost() const {
    std::vector<std::pair<AttrCRes*, double>> candidates;
    double total = 0;
    for (AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes()) {
        const double left = attrc->value() - getValueBuiltForAttrC(*attrc);
        if (left <= 0) continue;
        const double weight = std::min(left, attrc->kresource.getValue());
        candidates.emplace_back(attrc, weight);
        total += weight;
    }
    if (candidates.empty()) return nullptr;
    // Which cost is paid need not be reproducible, so the draw leaves the seeded stream alone.
    const double u = plat::RandomSource::unit();
    double running = 0;
    for (const auto& [attrc, weight] : candidates) {
        running += weight / total;
        if (u < running) return attrc;
    }
    // Reached when rounding keeps the sum just below 1, or when the stocks are all empty: the
    // weights then divide 0 by 0, no comparison holds, and the last unpaid cost is returned.
    return candidates.back().first;
}

bool Building::fCanAdd() const {
    if (fHasMultiplierCost()) return true;
    const AttrCRes* attrc = chooseCost();
    // One random draw is enough for the answer: a cost without stock has no weight, so it comes up
    // when the others have none either.
    return attrc && attrc->kresource.getValue() > 0;
}

// Pays up to value into one cost, the named resource's or a drawn one, and returns what was paid.
// Without fSubtractValue the cost is filled and the stock stays untouched, as autoFinish needs.
double Building::addBuildProgress(double value, bool fDispatchChangeEvent, Kresource* kresource, bool fSubtractValue) {
    // A multiplier cost isn't paid in steps; the first progress finishes the level.
    if (fHasMultiplierCost()) {
        finishBuild();
        return 0;
    }
    AttrCRes* attrc = nullptr;
    if (kresource) {
        for (AttrCRes* cost : _buildPhaseCurrent->getRgAttrCRes())
            if (&cost->kresource == kresource) {
                attrc = cost;
                break;
            }
    } else {
        attrc = chooseCost();
    }
    // No cost was found: either all are paid, or the named resource is not among them. Just the
    // first case may finish the level, hence the check of what is left.
    if (!attrc) {
        // Stones alone finish a stone-cost level.
        if (getValueResLeft() <= 0 && !fHasStoneCost()) finishBuild();
        return 0;
    }
    kresourceLastAdded = &attrc->kresource;
    // A cost already paid beyond a shrunk amount, or a value that is no number, pays nothing.
    double v = std::max(0.0, std::min(value, attrc->value() - getValueBuiltForAttrC(*attrc)));
    // The stock reports its change as a negative number, so v becomes what it really gave, which
    // may be less than was asked.
    if (fSubtractValue) v = -attrc->kresource.subtractValue(v);
    _mp_attrC_valueBuilt[attrc] += v;
    Kleaderboard::addScore(v);
    if (v > 0) dispatch(kBuildProgress);
    if (fDispatchChangeEvent && v > 0) addGain(attrc->kresource, v);
    // finishBuild may remove the workers and tell listeners, so it comes after the payment is
    // booked and announced.
    if (!_fPhaseFinished && fPercentCompleted()) finishBuild();
    getClickHelper()->addXP(v);
    return v;
}

void Building::addBuildStoneProgress(Kstone& kstone) {
    AttrCStones* stones = getAttrCStone();
    if (!stones || _fPhaseFinished) return;
    const auto& allowed = stones->rgkstoneAllow();
    // The kind of stone is checked before one is taken, so a stone that doesn't fit stays with the
    // player.
    if (std::find(allowed.begin(), allowed.end(), &kstone) == allowed.end() && !stones->fAllowAll()) return;
    // A stone the player does not hold pays nothing; inside an event it comes from the event's stock.
    if (!Kspecialevent::removeStone(kstone, 1)) return;
    // The count is kept for the cost object and starts at 0 when it has no entry. With a cost of
    // three, the third stone finishes the level.
    const int paid = ++_mpattrCStone_valueBuilt[stones];
    dispatch(kBuildProgress);
    if (paid >= stones->cStone()) finishBuild();
}

void Building::finishBuild() {
    // Several paths may ask for the finish of the same level, as addBuildProgress and then doWork
    // do; the flag lets it happen once.
    if (_fPhaseFinished) return;
    removeTimerWork();
    // Set before the workers leave and the events go out, so whoever reacts already sees a
    // finished level. Its benefits wait for triggerBuildAttributes.
    _fPhaseFinished = true;
    removeWorkers();
    // The costs are triggered here, at the finish, unlike the benefits.
    for (const auto& attrc : _buildPhaseCurrent->rgattrC) attrc->trigger();
    dispatch(kComplete);
    dispatchFinished(fShownOnHud() ? std::nullopt
                                   : std::optional(LS("building.has_finished", _kbuildable->nameDisplay())));
    dispatchKbuildcat(*_kbuildable, true);
    NotMan::Game.addNotify();
    reportTutorialBuilt();
}

// The first game waits for its Farm, its Cloth Factory and its Knarr.
void Building::reportTutorialBuilt() const {
    if (!Tutorial::fEnabled) return;
    // The original kind is compared, so a new-game-plus copy counts like the building it stems
    // from.
    const Kbuildable* kind = &getKbuildableOrig();
    if (kind == Kbuilding::FarmBasic) Tutorial::dispatchEventStepDone(TutStep::FarmBuildComplete);
    else if (kind == Kbuilding::ClothFactory) Tutorial::dispatchEventStepDone(TutStep::ClothFactoryBuildComplete);
    else if (kind == Kship::Knarr) Tutorial::dispatchEventStepDone(TutStep::KnarrBuildComplete);
}

bool Building::fShownOnHud() const {
    const Workable* shown = Dispatcher::hooks().workableShown ? Dispatcher::hooks().workableShown() : nullptr;
    if (shown == this) return true;
    // A stack shows as one building: finishing any copy of the kind shown is seen already.
    const auto* building = dynamic_cast<const Building*>(shown);
    return building && fBuildingStackable() && &building->getKbuildable() == _kbuildable;
}

void Building::dispatchFinished(const std::optional<std::string>& notice) {
    // The bottom notice names this building, whose row it opens.
    if (notice) PlayerNotices::get().bottomNotice(*notice, true, this);
    // The count is taken at the time of the call, so autoComplete raises the stack before it comes
    // here.
    const double count = Player::inst().cKbuildableComplete(*_kbuildable, level());
    Dispatcher::dispatch(hub::kbuildable, {.kbuildable = _kbuildable, .workable = this, .level = level(), .count = count});
    Dispatcher::dispatch(hub::buildComplete, {.kbuildable = _kbuildable, .workable = this, .level = level()});
    playSound("Build_Complete");
    playSound("City");
}

void Building::triggerBuildAttributes() {
    // Benefits are granted once per finished level; the flag stays set until an upgrade or, for a
    // daily level, a load on another day clears it.
    if (_fAttrbCollected) return;
    for (const auto& attrb : _buildPhaseCurrent->rgattrB) attrb->trigger();
    _fAttrbCollected = true;
    if (fBuildingStackable()) {
        addCComplete();
        // Read a moment later, so collections close together all end priced for the final
        // count. The copy may be gone by then; its kind and level are not.
        auto reprice = [kbuildable = _kbuildable, ilevel = level()] { repriceByOriginal(*kbuildable, ilevel); };
        if (Dispatcher::hooks().delayedCall) {
            Dispatcher::hooks().delayedCall(0.1, reprice);
        } else {
            reprice();
        }
    }
    NotMan::Game.reset();
    _dateCollected = TimeHelper::getDateNow();
}

// Marks the level collected without triggering its benefits. The date matters as much as the flag:
// on load it decides whether the altar opens again.
void Building::setAltarCollected() {
    _fAttrbCollected = true;
    _dateCollected = TimeHelper::getDateNow();
}

double Building::addCComplete(int cCompleteOverride) {
    Building* original = Player::inst().findBuildingOriginal(*_kbuildable, level());
    if (!original) return 0;
    // A negative override adds one copy, while 0 adds none: a stack of 4 becomes 5 by default and
    // 7 with an override of 3.
    original->_cKbuildableComplete += cCompleteOverride >= 0 ? cCompleteOverride : 1;
    // The original stays as the one building of its stack; another copy hands over its last used
    // resource and leaves the player's list.
    if (original != this) {
        original->kresourceLastAdded = kresourceLastAdded;
        Player::inst().removeBuilding(*this);
    }
    return original->_cKbuildableComplete;
}

void Building::autoComplete(int cComplete, bool fCollected, bool fTrigger) {
    // Research levels are left out: their progress runs by date and is handed over in
    // BuildPhaseResearch.
    if (dynamic_cast<const BuildPhaseResearch*>(_buildPhaseCurrent)) return;
    // The stack grows before repriceByOriginal runs below, as that reads the count from the
    // original.
    if (fBuildingStackable()) addCComplete(cComplete);
    for (const AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes()) _mp_attrC_valueBuilt[attrc] = attrc->value();
    _fPhaseFinished = true;
    if (fCollected) {
        _fAttrbCollected = true;
        if (fTrigger)
            for (const auto& attrb : _buildPhaseCurrent->rgattrB)
                for (int i = 0; i < cComplete; ++i) attrb->trigger();
        _dateCollected = TimeHelper::getDateNow();
    }
    if (fBuildingStackable() && !DebugMode::fDisableAddedAttrC()) {
        Building* original = Player::inst().findBuildingOriginal(*_kbuildable, level());
        if (!original) return;
        repriceByOriginal(*_kbuildable, level());
        // The copy may have been merged into the original above, so the original has to carry the
        // collected flag too.
        original->_fAttrbCollected = true;
    }
    dispatchFinished(std::nullopt);
    dispatchKbuildcat(*_kbuildable, true);
}

void Building::autoFinish() {
    constexpr int cSteps = 30;
    if (_fPhaseFinished) return;
    // Each step offers a thirtieth of the total to a single cost, 100 out of 3000, and takes
    // nothing from the stock. A step is cut at what its cost still needs, so the fill can take
    // more than thirty steps.
    addBuildProgress(_buildPhaseCurrent->getTotalResourcesRequired() / cSteps, true, nullptr, false);
    dispatch("update_view");
    if (_fPhaseFinished) return;
    // The animated fill belongs to the display loop; without one the level fills at once.
    if (Dispatcher::hooks().delayedCall) {
        Dispatcher::hooks().delayedCall(0.05, [this] { autoFinish(); });
    } else {
        autoFinish();
    }
}

bool Building::fCanUpgrade() const {
    // Only ships rise level by level. With levelMax 5 and new game plus 1 the last level is 5 × 2
    // - 1 = 9, so a ship at 8 can still be upgraded and one at 9 cannot.
    return _fPhaseFinished && _kbuildable->kbuildcat == &Kbuildcat::Ship &&
           level() < _kbuildable->levelMax * (Player::inst().iNewGamePlus() + 1) - 1;
}

void Building::upgrade() {
    // If there is no next level this throws before anything else has changed. resetPaid has to
    // follow, so that its entries belong to the new level's costs.
    setLevel(_ibuildPhase + 1);
    resetPaid();
    _fPhaseFinished = false;
    _fAttrbCollected = false;
}

// Returns to the finished level below, so it needs a level of at least 1: setLevel throws for a
// negative one.
void Building::cancelUpgrade() {
    removeWorkers();
    // The refund must come before the map is cleared and the level changes, because the entries
    // are the only note of what was paid into this level.
    for (const auto& [attrc, paid] : _mp_attrC_valueBuilt) attrc->kresource.addValueDirect(paid);
    _mp_attrC_valueBuilt.clear();
    setLevel(_ibuildPhase - 1);
    // The lower level was finished and collected before the upgrade, so both flags are set back
    // without granting anything again.
    _fPhaseFinished = true;
    _fAttrbCollected = true;
}

void Building::debugUpgrade() {
    setLevel((Player::inst().iNewGamePlus() + 1) * _kbuildable->levelMax - 1);
    _fPhaseFinished = true;
    _fAttrbCollected = true;
}

// A cost can shrink after it was partly paid: with 120 paid and a new cost of 100, 20 go back to
// the stock and the payment is set to 100.
void Building::updateOverCost() {
    for (auto& [attrc, paid] : _mp_attrC_valueBuilt) {
        if (paid <= attrc->value()) continue;
        attrc->kresource.addValueDirect(paid - attrc->value());
        paid = attrc->value();
    }
}

void Building::divideValues(double num) {
    // Stone counts stay as they are; just resource payments and a bank tier's deposit are scaled.
    for (auto& [attrc, paid] : _mp_attrC_valueBuilt) paid /= num;
    if (auto* bank = dynamic_cast<BuildPhaseBank*>(_buildPhaseCurrent); bank && bank->bankData())
        bank->getBankData().divideValues(num);
}

void Building::reset(bool fCompleteErase) {
    Workable::reset(fCompleteErase);
    if (fCompleteErase) _mp_attrC_valueBuilt.clear();
}

// The save record.

SaveObject Building::getObjectSave() const {
    // Payments sit beside the fixed keys, each under its resource's name. The stack count, the
    // collection date and the stone count are written only for levels that use them.
    SaveObject record = SaveObject::object();
    record[kKind] = _kbuildable->getName();
    record[kLevel] = _ibuildPhase;
    record[kFinished] = _fPhaseFinished;
    record[kCollected] = _fAttrbCollected;
    if (fBuildingStackable()) record[kStack] = _cKbuildableComplete;
    if (fDaily() && _fPhaseFinished && _dateCollected) record[kDateCollected] = SaveHelper::dateToText(*_dateCollected);
    // A JSON copy holds no infinity or NaN: an amount that overflowed is written as the largest one.
    for (const AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes()) {
        const double paid = getValueBuiltForAttrC(*attrc);
        record[attrc->kresource.getName()] = std::isfinite(paid) ? paid : std::numeric_limits<double>::max();
    }
    if (const AttrCStones* stones = getAttrCStone()) record[kStoneCost] = getValueBuiltForAttrCStone(*stones);
    writeWorkersToObject(record);
    return record;
}

// Returns an empty text for an acceptable record, or else the reason it is refused. Apart from the
// building's kind a key may be missing, as createFromObject has a default for it; a key that is
// present must have the type and range the loading code expects.
std::string Building::checkObject(const SaveObject& record) {
    if (!record.is_object()) return "the building record is not a map";
    const auto kind = record.find(kKind);
    if (kind == record.end() || !kind->is_string()) return std::string(kKind) + " is not a text";
    const std::string name = kind->get<std::string>();
    if (const auto it = record.find(kLevel); it != record.end()) {
        // The range is written as a negated "inside" test, so a NaN, for which both comparisons
        // are false, is refused too.
        if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= 1e6))
            return name + ": " + kLevel + " is out of range";
    }
    for (const char* key : {kFinished, kCollected})
        if (const auto it = record.find(key); it != record.end() && !it->is_boolean())
            return name + ": " + key + " is not true or false";
    if (const auto it = record.find(kStack); it != record.end()) {
        if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= cStackMax))
            return name + ": " + kStack + " is out of range";
    }
    if (const auto it = record.find(kStoneCost); it != record.end()) {
        // No level asks for more stones than a whole number a player could drop.
        if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= cStoneCostMax) ||
            it->get<double>() != std::floor(it->get<double>()))
            return name + ": " + kStoneCost + " is out of range";
    }
    if (const auto it = record.find(kDateCollected); it != record.end() && !it->is_string() && !it->is_null())
        return name + ": " + kDateCollected + " is not a text";
    for (const Kresource* kresource : Kresource::rgTotal())
        if (const auto it = record.find(kresource->getName()); it != record.end() && !it->is_number() && !it->is_null())
            return name + ": " + kresource->getName() + " is not a number";
    // Builders while the level is built, refiners once a refinery is finished.
    for (const Kworker* kworker : {&Kworker::Builder, &Kworker::Refiner}) {
        for (const WorkerType* type : kworker->rgworkerType()) {
            const auto it = record.find(type->stname());
            if (it == record.end()) continue;
            // A value that is no number becomes -1 and so fails the same range test as a negative
            // count.
            const double c = it->is_number() ? it->get<double>() : -1;
            // A count beyond the game's worker limit cannot come from play and would stall the load.
            if (!(c >= 0 && c <= Gconst::cWorkerMax) || c != std::floor(c))
                return name + ": the count of " + type->stname() + " is out of range";
        }
    }
    return {};
}

std::unique_ptr<Building> Building::createFromObject(const SaveObject& record, Kbuildable* kbuilding) {
    Kbuildable* kind = kbuilding;
    // A kind passed in by the caller wins over the name in the record.
    if (!kind) kind = Kbuilding::fromNameBuilding(record.value(kKind, std::string()));
    if (!kind) return nullptr;
    const int level = MathH::toInteger<int>(std::floor(record.value(kLevel, 0.0)));
    // Checked here so that a level the kind does not have yields null, where the constructor would
    // throw.
    if (!kind->getBuildPhaseAt(level)) return nullptr;
    auto building = std::make_unique<Building>(*kind, level, false);
    // The level state is read before the workers, because the finished flag tells getKworker
    // whether builders or refiners work here.
    building->readLevelState(record);
    building->addWorkersFromObject(record);
    return building;
}

void Building::readLevelState(const SaveObject& record) {
    setAttrCCurrent(record);
    if (const AttrCStones* stones = getAttrCStone())
        _mpattrCStone_valueBuilt[stones] = MathH::toInteger<int>(record.value(kStoneCost, 0.0));
    if (fBuildingStackable()) _cKbuildableComplete = record.value(kStack, 0.0);
    _fAttrbCollected = record.value(kCollected, false);
    // A daily level's collected flag holds only for the day it was set: collected yesterday, it is
    // open again today.
    if (fDaily()) {
        const auto it = record.find(kDateCollected);
        _dateCollected = it != record.end() && it->is_string() ? SaveHelper::dateFromText(it->get<std::string>())
                                                               : std::nullopt;
        // A date that cannot be read counts as another day: the altar can be collected again.
        if (!_dateCollected || TimeHelper::fDifferentDay(_dateCollected, TimeHelper::getDateNow()))
            _fAttrbCollected = false;
    }
    if (DebugMode::fResetAltar()) _fAttrbCollected = false;
    // Benefits whose effect no save keeps take effect again on every load.
    const int levelLast = _fPhaseFinished ? _ibuildPhase : _ibuildPhase - 1;
    for (int i = 0; i <= levelLast; ++i)
        for (const auto& attrb : _kbuildable->getBuildPhaseAt(i)->rgattrB)
            if (attrb->fTriggerBuildAttrOnLoad()) attrb->trigger();
}

void Building::setAttrCCurrent(const SaveObject& record) {
    _fPhaseFinished = record.value(kFinished, false);
    // A finished level needs no payments, as getValueResBuilt answers with the full total. For an
    // unfinished one, a resource missing from the record keeps the 0 that resetPaid gave it.
    if (_fPhaseFinished) return;
    for (const AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes()) {
        const auto it = record.find(attrc->kresource.getName());
        if (it != record.end())
            _mp_attrC_valueBuilt[attrc] = clampToGroup(SaveFields<Building>::amount(*it), SaveGroup::Amount);
    }
}

bool Building::fDaily() const {
    return std::any_of(_buildPhaseCurrent->rgattrB.begin(), _buildPhaseCurrent->rgattrB.end(),
                       [](const auto& attrb) { return dynamic_cast<const AttrBDaily*>(attrb.get()) != nullptr; });
}

// Workers.

bool Building::fWorkableCurrent() const {
    // Stones and multiplier costs can't be paid by work, so such a level takes no builders. A
    // refinery stays workable after it is finished, since that is when it refines.
    return (!_fPhaseFinished && !fHasStoneCost() && !fHasMultiplierCost()) || fRefinery();
}

Kworker* Building::getKworker() const {
    // The same building employs builders until it is finished and refiners from then on.
    return _fPhaseFinished && fRefinery() ? &Kworker::Refiner : Workable::getKworker();
}

WorkerType* Building::getWorkerTypeUnlocked() const {
    if (WorkerType* remembered = workertypeRemembered()) return remembered;
    return &getKworker()->workerType();
}

bool Building::fWorkerAddAllowed(const WorkerType& workertype) {
    const bool fEnough = fCanAdd() && !_fPhaseFinished;
    if (!fEnough) setError(LS("building.resource_error"));
    bool fRefineOk = true;
    // A finished refinery needs both its source and the current fuel in stock, or a new worker
    // would have nothing to do.
    if (_fPhaseFinished && fRefinery()) {
        const Kresource* source = getKresourceRefinedFrom();
        if (!source || source->getValue() <= 0 || Player::inst().kresourceRefine->getValue() <= 0) {
            setError(LS("building.resource_error.refine"));
            fRefineOk = false;
        }
    }
    // fEnough is false for a finished building by its definition, so there the decision rests on
    // fRefineOk.
    if (!fWorkableCurrent() || !(fEnough || _fPhaseFinished) || !fRefineOk) return false;
    return Workable::fWorkerAddAllowed(workertype);
}

std::optional<std::string> Building::getStringAllWorkersRemoved() const {
    return LS("building.worker_removed.refine", _cRemoved, getWorkerTypeUnlocked()->nameDisplay(), getNameFull());
}

// Gives the change per second: negative for what is used, positive for what is made. queueOf
// relies on this sign and turns it round.
double Building::getValueKresourceUsedPerSecond(const Kresource& kresource) const {
    const double work = getWorkPerSecond();
    if (_fPhaseFinished) {
        if (!fRefinery()) return 0;
        const auto [out, in] = outIn();
        // One unit of work takes in units of the source, gives out units of the product and burns
        // one unit of fuel.
        if (&kresource == getKresourceRefinedFrom()) return -in * work;
        if (&kresource == getKresourceRefined()) return out * work;
        if (&kresource == Player::inst().kresourceRefine) return -work;
        return 0;
    }
    double sum = 0;
    double left = 0;
    for (const AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes()) {
        const double r = attrc->value() - getValueBuiltForAttrC(*attrc);
        if (r <= 0) continue;
        sum += r;
        if (&attrc->kresource == &kresource) left = r;
    }
    // Work is spread by what each cost still needs. With 30 and 10 left and a work of 4 per
    // second, the first resource loses 3 and the second 1.
    return sum > 0 ? -(left / sum) * work : 0;
}

double Building::getSecondsJobLasts(double secondsMax, bool fFuture, bool fIgnoreResources) const {
    const double work = getWorkPerSecond();
    // Also keeps the divisions by work below from dividing by zero.
    if (_rgworker.empty() || work <= 0) return 0;
    if (_fPhaseFinished) {
        if (!fRefinery()) return 0;
        const Kresource* source = getKresourceRefinedFrom();
        const Kresource* fuel = Player::inst().kresourceRefine;
        if (!source) return 0;
        const double held = fFuture ? source->getValueFuturePositive(secondsMax) : source->getValue();
        const double fuelHeld = fFuture ? fuel->getValueFuturePositive(secondsMax) : fuel->getValue();
        // What runs out first ends the job. At a work of 2 with 5 of the source per unit, 100 held
        // last 10 seconds; 30 of fuel would last 15, so the answer is 10, if secondsMax allows it.
        return std::min({secondsMax, held / (work * outIn().second), fuelHeld / work});
    }
    const double payable = fFuture ? getResourcesCanAddFuture(secondsMax) : getResourcesCanAdd(fIgnoreResources);
    // An overpaid cost can make the sum negative; it then counts as no time at all.
    return std::min(secondsMax, std::max(0.0, payable) / work);
}

double Building::getResourcesCanAdd(bool fIgnoreResources) const {
    double sum = 0;
    for (const auto& [attrc, paid] : _mp_attrC_valueBuilt) {
        const double left = attrc->value() - paid;
        // A cost can take no more than it lacks and no more than the stock holds. Ignoring
        // resources leaves just the first limit.
        sum += fIgnoreResources ? left : std::min(left, attrc->kresource.getValue());
    }
    return sum;
}

double Building::getResourcesCanAddFuture(double secondsMax) const {
    double sum = 0;
    // Each resource contributes just this building's share of it, since other buildings may draw
    // on the same stock.
    for (const auto& [attrc, paid] : _mp_attrC_valueBuilt) sum += getReserve(attrc->kresource, secondsMax);
    return sum;
}

namespace {

// Every unfinished consumer of the resource uses it at its own rate until its need is met; one
// that is done leaves the stock to the others, and once the stock runs out the last phase is
// shared by rate.
JobEstimateScope::Queue queueOf(const Kresource& kresource, double secondsMax) {
    JobEstimateScope::Queue queue;
    queue.future = kresource.getValueFuturePositive(secondsMax);
    const Player& player = Player::inst();
    for (const std::vector<Building*>* list : {&player.rgbuilding, &player.rgship}) {
        for (const Building* other : *list) {
            if (other->fPhaseFinished()) continue;
            const double need = other->getValueLeftForResource(kresource);
            // Written so that a NaN is skipped as well; one in the queue would upset the sort and
            // the sums.
            if (!(need > 0)) continue;
            const double rate = -other->getValueKresourceUsedPerSecond(kresource);
            if (!(rate > 0)) continue;
            queue.draws.push_back({other, rate, need / rate});
        }
    }
    // reserveIn walks the consumers in the order they finish, so this order is a condition for its
    // result.
    std::stable_sort(queue.draws.begin(), queue.draws.end(),
                     [](const JobEstimateScope::Draw& a, const JobEstimateScope::Draw& b) { return a.secondsLast < b.secondsLast; });
    for (const JobEstimateScope::Draw& draw : queue.draws) queue.rateAll += draw.rate;
    return queue;
}

// What the building's own rate takes from the stock before it runs out.
double reserveIn(const Building* self, const JobEstimateScope::Queue& queue) {
    const auto own = std::find_if(queue.draws.begin(), queue.draws.end(),
                                  [self](const JobEstimateScope::Draw& draw) { return draw.building == self; });
    // A building that needs none of the resource, has no work rate or stands in neither list of
    // the player has no share.
    if (own == queue.draws.end()) return 0;
    const double rateOwn = own->rate;
    double rateAll = queue.rateAll;
    double reserve = 0;
    double used = 0;
    double secondsPrev = 0;
    for (const JobEstimateScope::Draw& draw : queue.draws) {
        const double phase = draw.secondsLast - secondsPrev;
        used += phase * rateAll;
        if (used >= queue.future) {
            // The stock ends inside this phase; the time by which the demand overshoots is cut
            // off.
            const double shortened = phase - (used - queue.future) / rateAll;
            return reserve + rateOwn * shortened;
        }
        // Its own need met, it can count on the whole of it, a fraction paid at play included:
        // rounded, the time away would end just short of finishing the level.
        if (draw.building == self) return rateOwn * draw.secondsLast;
        // A half rounds down.
        reserve += std::ceil(rateOwn * phase - 0.5);
        // This consumer is done, so from here on the stock is used more slowly.
        rateAll -= draw.rate;
        secondsPrev = draw.secondsLast;
    }
    return reserve;
}

}  // namespace

double Building::getReserve(const Kresource& kresource, double secondsMax) const {
    JobEstimateScope* scope = JobEstimateScope::open(secondsMax);
    if (!scope) return reserveIn(this, queueOf(kresource, secondsMax));
    auto it = scope->queues.find(&kresource);
    // While a scope is open, the queue of a resource is built once and shared by the estimates of
    // all buildings. Payments or rates that change meanwhile are not seen until a new scope opens.
    if (it == scope->queues.end()) it = scope->queues.emplace(&kresource, queueOf(kresource, secondsMax)).first;
    return reserveIn(this, it->second);
}

void Building::updateSinceSave(double seconds, double) {
    if ((_fPhaseFinished && !fRefinery()) || _rgworker.empty()) return;
    // The job may end before the time away does: after an hour with goods for 1000 seconds, work
    // and wages both count 1000 seconds. It is worked out before the wages and goods are taken.
    const double secondsWork = getSecondsJobLasts(seconds);
    double work = 0;
    // This loop must be over before payOfflineWork runs, as finishing the level there removes the
    // workers it walks through.
    for (const WorkerType* worker : _rgworker) {
        work += worker->dworkSec() * secondsWork;
        KresourceRefined::Coin.subtractValue(worker->dcoinPerSecond() * secondsWork);
    }
    if (!_fPhaseFinished) {
        payOfflineWork(work);
    } else if (Kresource* product = getKresourceRefined(); product && getKresourceRefinedFrom()) {
        const auto [out, in] = outIn();
        product->harvestValue(work * out);
        getKresourceRefinedFrom()->subtractValue(work * in);
        // Fuel is used one for one with work, whatever the ratio between source and product.
        Player::inst().kresourceRefine->subtractValue(work);
        getClickHelper()->addXP(work * out);
    }
    PlayerNotices::get().addReturnRow(*this);
}

// Offline work goes to the costs in proportion to what each still needs; what a cost cannot
// take, being full or out of stock, is carried to the next one and into further passes.
void Building::payOfflineWork(double work) {
    const auto& rgattrC = _buildPhaseCurrent->rgattrC;
    const bool fStoneCost = std::any_of(rgattrC.begin(), rgattrC.end(), [](const auto& attrc) {
        return dynamic_cast<const AttrCStones*>(attrc.get()) != nullptr;
    });
    if (fHasMultiplierCost() || fStoneCost) return;
    // Taken once before the passes, so later passes still divide by the need at the start.
    const double needed = getValueResLeft();
    if (!(needed > 0)) return;
    double added = 0;
    double remainder = 0;
    for (int passes = 0; passes < cPassMax;) {
        for (AttrCRes* attrc : _buildPhaseCurrent->getRgAttrCRes()) {
            const double left = attrc->value() - getValueBuiltForAttrC(*attrc);
            if (left < 0) continue;
            // With a work of 50 and needs of 80 and 20, the first cost is asked for 40 and the
            // second for 10.
            double x = std::ceil(work * left / needed);
            // If the first cost's stock gives 25 of its 40, 15 are carried over. The second is
            // then asked for 25, takes the 20 it lacks and passes 5 on. A carry of 1 or less is
            // dropped as rounding.
            if (remainder > 1) x += remainder;
            remainder = 0;
            if (x > left) {
                remainder = x - left;
                x = left;
            }
            x = std::ceil(x);
            // The payment is what the stock really gave; the shortfall joins the remainder below.
            const double taken = -attrc->kresource.subtractValue(x);
            added += taken;
            if (x - taken > 1) remainder += x - taken;
            _mp_attrC_valueBuilt[attrc] += taken;
            getClickHelper()->addXP(taken);
            // Shares are rounded up, so the work counts as spent once less than one unit of it is
            // left.
            if (added >= work - 1) break;
        }
        ++passes;
        // Another pass makes sense only while work is left over, some unpaid cost has stock and
        // the level is not complete. In the example both stocks that matter are used up, so the
        // last 5 are lost.
        if (!(remainder > 0) || !fCanAdd() || fPercentCompleted()) break;
    }
    const auto costs = _buildPhaseCurrent->getRgAttrCRes();
    const bool fAllPaid = std::all_of(costs.begin(), costs.end(),
                                      [this](const AttrCRes* attrc) { return getValueBuiltForAttrC(*attrc) >= attrc->value(); });
    if (fAllPaid) {
        finishBuild();
        // Sent in addition to finishBuild's own events, to tell that the level was completed
        // during the time away.
        if (_fPhaseFinished) Dispatcher::dispatch(hub::buildingCompleteSave, {.kbuildable = _kbuildable, .workable = this});
        return;
    }
    dispatch(kBuildProgress);
}

// Does one second of work for worker i of the list. The worker may be removed on the way, so the
// caller can't count on the list keeping its length.
void Building::doWork(std::size_t i) {
    if (_fPhaseFinished) {
        if (fRefinery()) {
            doRefine(i);
        } else {
            // A finished building that doesn't refine has no work left, so workers still on it are
            // sent off.
            removeWorkers();
        }
        return;
    }
    const WorkerType* worker = _rgworker[i];
    const bool fPaid = KresourceRefined::Coin.subtractValueFull(worker->dcoinPerSecond());
    if (fPaid && fCanAdd()) {
        addBuildProgress(worker->dworkSec(), true);
    } else {
        // The worker leaves when the wage can't be paid in full or no unpaid cost has stock.
        removeWorker(true);
    }
    if (!_fPhaseFinished && fPercentCompleted()) finishBuild();
}

// Refineries.

Kresource* Building::getKresourceRefined() const {
    // A ship's kind is no Kbuilding, so it has no product and null is returned.
    const auto* kbuilding = dynamic_cast<const Kbuilding*>(&getKbuildableOrig());
    return kbuilding ? kbuilding->getRefinedResource() : nullptr;
}

Kresource* Building::getKresourceRefinedFrom() const {
    // The Brick Works' source is set here and not asked of its product, unlike that of other
    // refineries.
    if (&getKbuildableOrig() == Kbuilding::BrickWorks) return &Kresource::Clay;
    const Kresource* product = getKresourceRefined();
    return product ? product->getKresourceRefinedFrom() : nullptr;
}

// The ratio is the amount of source for one unit of product: 0.1 makes ten coins from one unit,
// and 4 takes four units for one product. Oil as fuel halves it, so the same source gives twice as
// much.
double Building::getRatioRefined() const {
    const Kresource* product = getKresourceRefined();
    double r = 1;
    if (product == &KresourceRefined::Coin) {
        r = 0.1;
    } else if (product && getKresourceRefinedFrom() == &Kresource::Clay) {
        r = ClayFor::getRatio(*product);
    }
    if (Player::inst().kresourceRefine == &KresourceRefined::Oil) r /= 2;
    return r;
}

std::pair<double, double> Building::outIn() const {
    const double r = getRatioRefined();
    // The smaller side is one unit for each unit of work: a ratio of 0.1 gives 10 out for 1 in, a
    // ratio of 4 gives 1 out for 4 in. Oil turns these into 20 for 1 and 1 for 2.
    return r < 1 ? std::pair{1 / r, 1.0} : std::pair{1.0, r};
}

void Building::doRefine(std::size_t i) {
    const WorkerType* worker = _rgworker[i];
    const double w = worker->dworkSec();
    Kresource* product = getKresourceRefined();
    Kresource* source = getKresourceRefinedFrom();
    Kresource* fuel = Player::inst().kresourceRefine;
    const bool fPaid = KresourceRefined::Coin.subtractValueFull(worker->dcoinPerSecond());
    const auto [out, in] = outIn();
    // A second takes w × in of the source and w of fuel, so it runs only when both are held:
    // goods are never made from less than they take.
    const bool fStock = product && source && source->getValue() >= w * in && fuel->getValue() >= w;
    if (!fPaid || !fStock) {
        removeWorker(true);
        return;
    }
    // The gain shown and the experience follow what the harvest reports, not what was asked for.
    // With w at 2 and a ratio of 4, 2 are asked for, and 8 of the source and 2 of fuel are used.
    const double made = product->harvestValue(w * out);
    source->subtractValue(w * in);
    fuel->subtractValue(w);
    addGain(*product, made);
    getClickHelper()->addXP(made);
}
