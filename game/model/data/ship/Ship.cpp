/*
 * Runs a ship from loading to collection: it takes on goods or an exploration, moves once a second
 * with its sailors, arrives, and waits until the goods are sold or the find is collected. setSail
 * and setExplore start the tick, addTripProgress adds the metres, and finishTrip stops the tick
 * and marks the arrival. sellCargo, the collect methods and cancelTrip bring the ship back to
 * rest. A trip has either a city or exploration data, and both kinds share the metre count, the
 * sailing stones and the sailors. While the ship is under construction, work and workers follow
 * Building instead.
 */
#include "data/ship/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/AppConfig.h"
#include "app/LangH.h"
#include "data/Gconst.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/Kability.h"
#include "data/KresourceRefined.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "data/treasure/MapTreasureSecret.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/EventStrings.h"
#include "helpers/PlayerNotices.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

constexpr const char* kKship = "kship";
constexpr const char* kStoneUsed = "fUsedSailingStone";
constexpr const char* kStoneCount = "cSailingStoneUsed";
constexpr const char* kMeters = "metersCurrent";
constexpr const char* kCity = "cityTravel";
constexpr const char* kMetersAway = "metersAway";
constexpr const char* kExploring = "stExploring";
constexpr const char* kDtick = "dtickExplore";
constexpr const char* kMap = "mapTreasure";
constexpr const char* kCargo = "cargo";

// The scene offers no more sailing stones than this on one trip.
constexpr int cSailingStoneMax = 3;
// Nothing in play travels or carries this far; a record beyond is broken or forged.
constexpr double kNumberMax = 1e300;
constexpr double kSeaHeart = 0.1;

// The seconds until two movers starting together cover the metres, each at its speed for its
// own seconds; infinity when they stop short.
double secondsToCover(double meters, double speedA, double secondsA, double speedB, double secondsB) {
    // Written as a negation so that a NaN distance ends here too.
    if (!(meters > 0)) return 0;
    const double secondsBoth = std::min(secondsA, secondsB);
    const double speedBoth = speedA + speedB;
    // Take 100 m, A at 10 m/s for 10 s and B at 15 m/s for 2 s. Together they cover 50 m in 2 s, A
    // needs 5 s more for the rest, and the answer is 7. Were A to stop after 4 s, it would add
    // only 20 m and the answer would be infinity.
    if (speedBoth * secondsBoth >= meters) return meters / speedBoth;
    const double speedLast = secondsA > secondsB ? speedA : speedB;
    const double secondsLast = std::max(secondsA, secondsB) - secondsBoth;
    const double metersLast = meters - speedBoth * secondsBoth;
    // A last mover without speed also ends here, so the division below has no zero divisor.
    if (!(speedLast * secondsLast >= metersLast)) return std::numeric_limits<double>::infinity();
    return secondsBoth + metersLast / speedLast;
}

// Map trips of the Battleship are a tenth as long as the map says.
constexpr double kBattleshipMapFactor = 10;

bool fSoundNumber(const SaveObject& value) {
    // NaN fails both comparisons and is refused along with negative numbers.
    return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= kNumberMax;
}

}  // namespace

Ship::Ship(Kship& kshipIn, int ibuildPhase, bool fSaveToPlayer) : Building(kshipIn, ibuildPhase, false), _kship(&kshipIn) {
    // createFromObject passes false, so a loaded ship is not in the player's list until it is put
    // there.
    if (fSaveToPlayer) Player::inst().rgship.push_back(this);
}

Ship::~Ship() = default;

// The cast holds because a Kship has no levels but ship levels.
BuildPhaseShip& Ship::getBuildPhaseShipCurrent() const { return static_cast<BuildPhaseShip&>(getPhaseCurrent()); }

// Cargo.

void Ship::addCargo(Kresource& kresource, double amount, bool fFromSave) {
    // Loading only notes an amount; the goods stay in the stock until setSail takes them. The
    // cargo of a saved trip has left the stock already, so what is in stock sets no limit on it.
    if (!fFromSave) amount = std::min(amount, kresource.getValue());
    amount = ensureCargoRoom(amount);
    auto it = std::find_if(_rgresvalCargo.begin(), _rgresvalCargo.end(),
                           [&](const Cargo& cargo) { return cargo.kresource == &kresource; });
    // There is one entry per resource, and a second load of the same kind adds to it. An amount
    // cut down to zero makes no new entry.
    if (it != _rgresvalCargo.end()) it->value += amount;
    else if (amount > 0) _rgresvalCargo.push_back({&kresource, amount});
    dispatch(CARGO_CHANGE);
}

std::vector<Kresource*> Ship::rgkresourceCargo() const {
    std::vector<Kresource*> rg;
    for (const Cargo& cargo : _rgresvalCargo) rg.push_back(cargo.kresource);
    return rg;
}

double Ship::getCargoTotal() const {
    double sum = 0;
    for (const Cargo& cargo : _rgresvalCargo) sum += cargo.value;
    return sum;
}

double Ship::getMaxCargo() const { return getBuildPhaseShipCurrent().valueResourceMax; }

// All goods share the hold: a Knarr with room for 3000 that carries 2500 takes 500 of a further
// 1000. The inner maximum turns a total above the limit, or a limit of -1, into no room instead of
// a negative amount.
double Ship::ensureCargoRoom(double amount) const { return std::min(amount, std::max(0.0, getMaxCargo() - getCargoTotal())); }

// Drops the goods without paying for them or giving them back, so the caller settles them first,
// as sellCargo and returnCargo do.
void Ship::resetShipGoodsData() {
    _rgresvalCargo.clear();
    _cityTravel = nullptr;
}

double Ship::getCoinPayout(const City* city) const {
    // A city passed in gives the price there without sailing; otherwise the destination counts,
    // and with neither the payout is 0.
    if (!city) city = _cityTravel;
    if (!city) return 0;
    double sum = 0;
    // A kind the city does not buy fetches nothing there (such a trip is refused).
    for (const Cargo& cargo : _rgresvalCargo)
        if (city->fBuys(*cargo.kresource)) sum += cargo.value * city->getCoinResource(*cargo.kresource);
    return sum;
}

// Trips.

CommandResult<> Ship::setSail(City& city) {
    // A city pays only for what it buys; a cargo it has no price for could never be sold.
    for (const Cargo& cargo : _rgresvalCargo) {
        // This check comes before anything is changed, so a ship refused here keeps its goods and
        // its state.
        if (city.fBuys(*cargo.kresource)) continue;
        std::string refusal = LS("ship.city_not_buying", cargo.kresource->getNameDisplay());
        PlayerNotices::get().message(refusal);
        return CommandResult<>::refused(std::move(refusal));
    }
    _fTripFinished = false;
    // One kind still in stock is enough to sail; the others shrink to what can be taken, down to
    // zero.
    const bool fAnyHeld = std::any_of(_rgresvalCargo.begin(), _rgresvalCargo.end(),
                                      [](const Cargo& cargo) { return cargo.kresource->getValue() > 0; });
    if (!fAnyHeld) {
        _rgresvalCargo.clear();
        std::string refusal = LS("ship.no_resources");
        PlayerNotices::get().message(refusal);
        return CommandResult<>::refused(std::move(refusal));
    }
    _cityTravel = &city;
    for (Cargo& cargo : _rgresvalCargo) {
        // The call answers with a negative change, hence the sign. When less was taken than
        // planned, the entry is lowered to match, so that a sale or a cancelled trip deals only in
        // goods that left the stock: 500 planned and 300 taken becomes 300.
        const double taken = -cargo.kresource->subtractValue(cargo.value);
        if (taken >= cargo.value) continue;
        cargo.value = taken;
        const std::string name = cargo.kresource->getNameDisplay();
        PlayerNotices::get().message(taken > 0 ? LS("ship.less_resources", Kfont::formatInteger(taken), name)
                                               : LS("ship.lack_resources", name));
    }
    startTripTick();
    Dispatcher::dispatch(hub::shipStartSail, {.workable = this});
    Dispatcher::dispatch(hub::shipGoodsStart, {.workable = this});
    return CommandResult<>::done();
}

void Ship::startTripTick() {
    // A second subscription would move the ship twice a second, so a running one is kept.
    if (!_subTrip.isActive()) _subTrip = TimerGlobalSeconds::addEventListener([this] { addTripProgress(); });
}

void Ship::clearSailingStones() {
    _fUsedSailingStone = false;
    _cSailingStoneUsed = 0;
}

void Ship::returnCargo() {
    // After setSail the entries hold what was really taken, so the stock gets back exactly that.
    for (const Cargo& cargo : _rgresvalCargo) cargo.kresource->addValueDirect(cargo.value);
    resetShipGoodsData();
}

bool Ship::fBattleship() const { return _kship->getKbuildableOriginal() == Kship::Battleship; }

void Ship::setExplore(double dtick, const std::string& stExplore, const MapTreasure* map) {
    // A ship that is not resting keeps its trip, and the map is not used up.
    if (!fResting()) return;
    _fTripFinished = false;
    _metersCurrent = 0;
    if (map) {
        const double metersMap = map->metersAway();
        const double meters = fBattleship() ? metersMap / kBattleshipMapFactor : metersMap;
        // The whole record goes along, so a secret map keeps the reward it leads to.
        SaveObject record = map->getObjectSave();
        // The player's list owns the map and erasing destroys it, so the distance and the record
        // are read beforehand.
        std::erase_if(Player::inst().rgmap, [map](const auto& held) { return held.get() == map; });
        _exploredata = std::make_unique<ExploreData>(meters, dtick, stExplore, std::move(record));
    } else {
        // Without a map the trip is as long as the ship can sail in the chosen time at its present
        // speed: three hours at 10 m/s make 108,000 m. Sailors and stones added later shorten the
        // time, not the distance.
        _exploredata = std::make_unique<ExploreData>(getMetersCanTravel(dtick / 1000), dtick, stExplore);
    }
    startTripTick();
    Dispatcher::dispatch(hub::shipStartSail, {.workable = this});
}

bool Ship::fCanExploreFor(const std::string& stExplore) const {
    // Asked first because the Battleship may follow maps as well. Its only other search is
    // plunder, which ends when each ship kind has been found.
    if (stExplore == ExploreData::stTreasure) return Kability::TreasureMap.fUnlocked();
    if (fBattleship())
        return stExplore == ExploreData::stPlunder && Player::inst().cShipFound < static_cast<int>(Kship::rg().size());
    if (stExplore == ExploreData::stCity) return Kability::CityExplore.fUnlocked();
    return stExplore == ExploreData::stMine;
}

void Ship::takePlunder() {
    Player& player = Player::inst();
    // The distance to the next ship grows even when no kind is left to find.
    player.meterNearestShip *= 100;
    const std::vector<Kship*> rgkship = Kship::rg();
    if (player.cShipFound >= static_cast<int>(rgkship.size())) return;
    // The count of finds is also the index of the next kind in table order. The first find
    // therefore raises the Knarr, from the table's 2 to 3.
    rgkship[static_cast<std::size_t>(player.cShipFound)]->maxCanBuild += 1;
    ++player.cShipFound;
}

CommandResult<> Ship::collectPartingGift() {
    if (KartifactPower::Lockpick.fCollected()) return CommandResult<>::refused(LS("ship.refused.gift_owned"));
    if (Player::inst().cShipFound < kShipsForLockpick) return CommandResult<>::refused(LS("ship.refused.gift_early"));
    KartifactPower::Lockpick.setCollected();
    return CommandResult<>::done();
}

void Ship::cancelTrip() {
    clearSailingStones();
    // The map must go back before resetExploreData drops its record.
    if (_exploredata && _exploredata->fTreasure()) {
        Player& player = Player::inst();
        if (_exploredata->fSecretMap()) {
            player.addMapSecret(*_exploredata->mapTreasure);
        } else {
            // Undoes the shortening in setExplore: a Battleship's trip of 500 m gives back a map
            // of 5,000 m. A secret map needs no factor, because its record still holds its own
            // distance.
            const double factor = fBattleship() ? kBattleshipMapFactor : 1;
            player.addMapMeters(_exploredata->metersAway * factor);
        }
    }
    // Called for city trips too, as it credits the metres sailed and clears them. False leaves the
    // notification alone, which finishTrip adds on arrival.
    resetExploreData(false);
    returnCargo();
    _subTrip.reset();
    removeWorkers(true);
}

CommandResult<> Ship::cancelVoyage() {
    if (fResting()) return CommandResult<>::refused(LS("ship.refused.resting"));
    // Once arrived, the trip is closed by sellCargo or by one of the collect methods.
    if (_fTripFinished) return CommandResult<>::refused(LS("ship.refused.arrived"));
    cancelTrip();
    return CommandResult<>::done();
}

void Ship::collectTreasureFound(Ktreasure& kchest) {
    // Nothing is given before arrival or on another kind of trip. The reset at the end clears the
    // arrival, so a second call does nothing.
    if (!_fTripFinished || !fExploringTreasure()) return;
    Player& player = Player::inst();
    if (_exploredata->fSecretMap()) {
        const auto map = MapTreasureSecret::createFromObject(&*_exploredata->mapTreasure);
        // A reward this build does not know stays on its map for a build that does.
        if (map->functionCollect()) map->functionCollect()->functionCollect();
        else player.addMapSecret(*_exploredata->mapTreasure);
    } else {
        // Only an ordinary map yields the chest passed in; a secret map ignores it and gives its
        // own reward.
        player.addTreasure(std::make_unique<Treasure>(kchest));
    }
    resetExploreData();
}

City* Ship::collectCityFound() {
    City* city = getCityExplored();
    if (!city) return nullptr;
    Player& player = Player::inst();
    player.cCityDiscovered += 1;
    // Only the ship's exploration data goes. The city belongs to the player's list, so the pointer
    // stays good.
    resetExploreData();
    const std::string& stkcity = city->kcity().stname;
    Dispatcher::dispatch(hub::cityFind, {.count = static_cast<double>(player.getCountKcity(&stkcity)),
                                         .value = player.cCityDiscovered});
    return city;
}

Mine* Ship::collectMineFound() {
    Mine* mine = getMineExplored();
    if (!mine) return nullptr;
    Dispatcher::dispatch(hub::mineFind);
    resetExploreData();
    return mine;
}

std::optional<Ship::PlunderFound> Ship::collectPlunderFound() {
    if (!_fTripFinished || !fExploringPlunder()) {
        if (_exploredata) resetExploreData();
        return std::nullopt;
    }
    const Player& player = Player::inst();
    const std::vector<Kship*>& rgkship = Kship::rg();
    std::optional<PlunderFound> found;
    // Read before takePlunder raises the limit and moves the count on, so the answer names the
    // kind just found with its limit before the raise. When no kind is left the answer is empty,
    // yet the trip is still closed.
    if (player.cShipFound >= 0 && player.cShipFound < static_cast<int>(rgkship.size())) {
        Kship* kship = rgkship[static_cast<std::size_t>(player.cShipFound)];
        found = PlunderFound{kship, kship->maxCanBuild};
    }
    takePlunder();
    resetExploreData();
    return found;
}

// Ends an exploration and clears the metre count, which must come after the credit for experience:
// 10,800 m sailed give 5,400.
void Ship::resetExploreData(bool fRemoveNotify) {
    // Half the way covered counts as experience, for cargo trips too.
    if (ClickHelper* clickhelper = getClickHelper()) clickhelper->addXP(_metersCurrent / 2);
    _exploredata.reset();
    _fTripFinished = false;
    _metersCurrent = 0;
    if (fRemoveNotify) NotMan::Game.removeNotify();
}

void Ship::finishTrip(bool fDlg) {
    // Arrival has to count once; a repeat would report the distance and add the notification
    // again.
    if (_fTripFinished) return;
    clearSailingStones();
    Dispatcher::dispatch(hub::exploreDist, {.workable = this, .value = getMetersTotalTravel()});
    _subTrip.reset();
    removeWorkers(true);
    // Set before TRIP_COMPLETE goes out, so that its listeners find the ship arrived.
    _fTripFinished = true;
    dispatch(TRIP_COMPLETE);
    if (fDlg && !fShownOnHud()) PlayerNotices::get().bottomNotice(LS("ship.arrived", getNameFull()), true, this);
    NotMan::Game.addNotify();
}

std::vector<Kresource*> Ship::sellCargo() {
    // Listed now, because the goods are cleared before the method answers.
    const std::vector<Kresource*> rgkresourceSold = rgkresourceCargo();
    Player& player = Player::inst();
    const double payout = getCoinPayout();
    player.setCoinSellGoodsTotal(player.coinSellGoodsTotal() + payout);
    // Both events go out while the cargo and the city are still set, so listeners can read what
    // was sold and where. The price table is local to this method, so a listener must copy what it
    // wants to keep.
    Dispatcher::dispatch(hub::sellGoods, {.workable = this});
    MpKresourceValue prices;
    if (_cityTravel)
        for (const CityPrice& price : _cityTravel->rgresval()) prices[price.kresource] = price.value;
    Dispatcher::dispatch(hub::sellValue, {.workable = this, .mpkresource_value = &prices});
    KresourceRefined::Coin.addValueDirect(payout);
    resetShipGoodsData();
    _fTripFinished = false;
    _metersCurrent = 0;
    NotMan::Game.removeNotify();
    return rgkresourceSold;
}

void Ship::upgrade() {
    // The trip ends before the level changes: goods and a followed map go back and the sailors
    // leave.
    cancelTrip();
    Building::upgrade();
}

void Ship::reset(bool fCompleteErase) {
    Building::reset(fCompleteErase);
    cancelTrip();
}

void Ship::divideValues(double num) {
    Building::divideValues(num);
    // The way covered and the length of an exploration shrink together, so its progress stays the
    // same: 500 of 1,000 m divided by 10 is 50 of 100.
    _metersCurrent /= num;
    if (_exploredata) _exploredata->metersAway /= num;
}

bool Ship::useSailingStone() {
    // With no stone to take, the trip stays as it is. Otherwise getMps counts the stone from its
    // next call on.
    if (!Player::inst().removeStone(KstoneOther::Sailing)) return false;
    _fUsedSailingStone = true;
    ++_cSailingStoneUsed;
    return true;
}

double Ship::addProgress(double meters, bool fClick) {
    // Clicks move the ship without fuel. A tick either burns a full second's fuel or does not move
    // the ship at all; what is left below that amount stays in stock.
    if (!fClick) {
        if (Kresource* fuel = kresourceFuel()) {
            const double use = getFuelPerSecond();
            if (fuel->getValue() < use) {
                meters = 0;
                _mpkresourceFuel.clear();
                if (!_fDlgShown) PlayerNotices::get().bottomNotice(LS("ship.error.fuel", fuel->getNameDisplay(), getNameFull()), true, this);
                // Limits the notice to one per shortage: set when the fuel falls short, cleared by
                // the next tick that can burn.
                _fDlgShown = true;
            } else {
                fuel->subtractValueFull(use);
                // Noted as a negative change for SHIP_SAIL and cleared once that is sent, so the
                // next event starts from nothing.
                _mpkresourceFuel[fuel] -= use;
                _fDlgShown = false;
            }
        }
    }
    if (!(meters > 0)) return 0;
    _metersCurrent += meters;
    dispatch(SHIP_SAIL, {.mpkresource_value = &_mpkresourceFuel, .value = meters});
    _mpkresourceFuel.clear();
    return meters;
}

// Starts from the level's own speed, without sailing stones, the Sea Heart or the player's ship
// bonuses. A first-level Clipper at 3 m/s gives 0.75 m times the multiplier.
double Ship::getMeterPerClick() const { return getBuildPhaseShipCurrent().mpsDefault / 4 * Player::inst().multiplierKstone(); }

void Ship::addTripProgress() {
    // A level that is not in the kind's list, as can follow from removeBuildPhasePlus, has no
    // speed to sail with.
    if (!_kship->getBuildPhaseAt(level())) return;
    // Capped at the metres left, so the ship does not sail past its goal. The sailors below are
    // capped the same way, each against what is left by then.
    addProgress(std::min(getMetersLeftTravel(), getMps()));
    // A sailor left unpaid goes at once; the next one takes its place in the list.
    for (std::size_t i = 0; i < _rgworker.size();) {
        const WorkerType* worker = _rgworker[i];
        if (!KresourceRefined::Coin.subtractValueFull(worker->dcoinPerSecond())) {
            cutWorker(i);
            continue;
        }
        const double meters = std::min(getMetersLeftTravel(), worker->dworkSec());
        _metersCurrent += meters;
        addGain(Kresource::None, meters);
        ++i;
    }
    // Tested after the loop, because finishTrip removes the sailors the loop is walking over.
    if (_metersCurrent >= getMetersTotalTravel()) finishTrip();
    dispatch(EventStrings::UPDATE_TIME_LEFT);
    dispatch(CHANGE);
}

// Speed, time and state.

double Ship::getMps() const {
    const Player& player = Player::inst();
    // The flat bonus comes first, then the percentage factor, the artifact and the stones. A base
    // of 200 with no flat bonus and a factor of 1 becomes 220 with the Sea Heart, and 2,200 with
    // one sailing stone as well.
    double mps = (getBuildPhaseShipCurrent().mpsDefault + player.cmpsShipFaster) * player.percentShipFaster;
    if (KartifactPower::SeaHeart.fCollected()) mps += mps * kSeaHeart;
    if (_fUsedSailingStone) mps *= getMultiplierSailingStone();
    return mps;
}

// No stone gives 1, then 10, 100 and 1,000 for one to three; a higher count adds nothing.
double Ship::getMultiplierSailingStone() const { return std::pow(10, std::min(_cSailingStoneUsed, cSailingStoneMax)); }

double Ship::getMetersCanTravel(double seconds) const {
    const double meters = seconds * getMps();
    // Zero seconds at infinite speed is NaN, which would fail every later comparison, so the
    // largest double takes its place.
    return std::isnan(meters) ? std::numeric_limits<double>::max() : meters;
}

double Ship::getMetersTotalTravel() const {
    if (_cityTravel) return _cityTravel->metersAway();
    return _exploredata ? _exploredata->metersAway : 0;
}

double Ship::getSecondsArrive() const {
    const double c = TimeHelper::getSecondsCoinLasts();
    const double j = getSecondsJobLasts(TimeHelper::secondsNoEnd);
    // The coin outlasts the trip, so the sailors help to the end.
    if (c > j) return j;
    const double speed = getMps();
    const double withSailors = getWorkPerSecond() + speed;
    // The sailors help while the coin lasts, then the ship goes on alone. With 1,000 m left, 10
    // m/s from each side and coin for 20 s, 400 m are done together, the other 600 m take 60 s,
    // and the answer is 80.
    return c + (getMetersLeftTravel() - c * withSailors) / speed;
}

double Ship::getDtickWithWorkers(double dtick) const {
    const double speed = getMps();
    const double meters = dtick / 1000 * speed;
    // The same distance sailed with a full crew: three hours at 1 m/s are 10,800 m, and five
    // sailors adding 1 m/s each bring that down to 1,800 s. Times go in and come out in
    // milliseconds.
    return meters / (speed + getWorkerTypeUnlocked()->dworkSec() * getCworkerMax()) * 1000;
}

Kresource* Ship::kresourceFuel() const { return getBuildPhaseShipCurrent().kresourceFuel; }

double Ship::getFuelPerSecond() const {
    const double use = getBuildPhaseShipCurrent().valueFueldUsedPerSec;
    return KartifactPower::Earth.fCollected() ? use / 2 : use;
}

double Ship::getCworkerMax() const { return getBuildPhaseShipCurrent().cworkerMax; }

std::string Ship::getStPop() const {
    return Kfont::formatInteger(static_cast<double>(getCWorker())) + " / " + Kfont::formatInteger(getCworkerMax());
}

// Workers.

bool Ship::addWorker(bool fOverrideCheck, WorkerType* workertypeOverride) {
    // Asked before Building, so that even fOverrideCheck puts no sailor on a ship that has
    // arrived.
    if (fPhaseFinished() && _fTripFinished) return false;
    return Building::addWorker(fOverrideCheck, workertypeOverride);
}

bool Ship::fWorkerAddAllowed(const WorkerType& workertype) {
    if (!fPhaseFinished()) {
        const bool fAllowed = Building::fWorkerAddAllowed(workertype);
        if (!fAllowed && !fCanAdd()) setError(LS("ship.error.resources"));
        return fAllowed;
    }
    // A finished ship takes sailors only under way and up to its limit, which is 5 for a Galley.
    // Arrived, resting and full share one message. Whatever passes goes to Workable's rule, with
    // Building's left out.
    if (_fTripFinished || fResting() || static_cast<double>(getCWorker()) >= getCworkerMax()) {
        setError(LS("ship.error.full"));
        return false;
    }
    return Workable::fWorkerAddAllowed(workertype);
}

WorkerType* Ship::getWorkerTypeUnlocked() const { return &getKworker()->workerType(); }

// The kind of worker changes with the state of the ship, so a builder's place is never offered on
// a finished one.
Kworker* Ship::getKworker() const { return fPhaseFinished() ? &Kworker::Sailor : &Kworker::Builder; }

bool Ship::fWorkableCurrent() const { return !fPhaseFinished() || !fResting(); }

// A ship under way moves without any sailors, so it has a time to show even with none aboard.
bool Ship::fShowTimeLeft() const { return getCWorker() > 0 || (!fResting() && !_fTripFinished); }

bool Ship::fNeedsCollected() const { return _fTripFinished || Building::fNeedsCollected(); }

double Ship::getValueKresourceUsedPerSecond(const Kresource& kresource) const {
    // Fuel is not reported here; addProgress takes it from the stock itself.
    return fPhaseFinished() ? 0 : Building::getValueKresourceUsedPerSecond(kresource);
}

double Ship::getSecondsJobLasts(double secondsMax, bool fFuture, bool fIgnoreResources) const {
    if (!fPhaseFinished()) return Building::getSecondsJobLasts(secondsMax, fFuture, fIgnoreResources);
    if (fResting()) return secondsMax;
    // Takes for granted that fuel and coin last: 1,200 m at 10 m/s in all is 120 s. Without any
    // speed the quotient is infinite or NaN, and secondsMax comes back, since std::min keeps its
    // first argument unless the second is smaller.
    return std::min(secondsMax, getMetersLeftTravel() / (getWorkPerSecond() + getMps()));
}

// Sailors are paid by the trip tick; the work tick only reports.
void Ship::doWork(std::size_t i) {
    if (!fPhaseFinished()) Building::doWork(i);
}

void Ship::updateSinceSave(double secondsWork, double secondsAway) {
    if (!fPhaseFinished()) {
        Building::updateSinceSave(secondsWork, 0);
        return;
    }
    if (fResting()) return;
    Kresource* fuel = kresourceFuel();
    const double fuelPerSecond = getFuelPerSecond();
    double secondsOwn = secondsAway;
    // Fuel limits the ship's own time but not the sailors'. The test keeps a zero rate from being
    // a divisor.
    if (fuel) secondsOwn = fuelPerSecond > 0 ? std::min(fuel->getValue() / fuelPerSecond, secondsOwn) : secondsOwn;
    const double mps = getMps();
    double workPerSecond = 0;
    for (const WorkerType* worker : _rgworker) workPerSecond += worker->dworkSec();
    // As in play, the ship and its sailors move together until one of them stops or it arrives;
    // fuel burns and sailors are paid only up to the arrival.
    const double secondsArrive = secondsToCover(getMetersLeftTravel(), mps, secondsOwn, workPerSecond, secondsWork);
    // With 1,000 m left, the ship at 5 m/s for 300 s and sailors at 20 m/s for 30 s, they cover
    // 750 m in the first 30 s and the ship needs 50 s more. It arrives after 80 s, so fuel is
    // charged for 80 s and pay for 30 s, and 400 + 600 m make up the way.
    secondsOwn = std::min(secondsOwn, secondsArrive);
    secondsWork = std::min(secondsWork, secondsArrive);
    for (const WorkerType* worker : _rgworker) KresourceRefined::Coin.subtractValue(worker->dcoinPerSecond() * secondsWork);
    if (fuel) fuel->subtractValue(fuelPerSecond * secondsOwn);
    const double meters = mps * secondsOwn + workPerSecond * secondsWork;
    // A ship that did not move, or had nothing left to sail, gets no row in the report.
    if (!(meters > 0)) return;
    _metersCurrent += meters;
    if (std::isfinite(secondsArrive)) {
        // Set to the exact total, because the sum of products can miss it by rounding. finishTrip
        // is told false, as the return row informs the player instead of a notice.
        _metersCurrent = getMetersTotalTravel();
        finishTrip(false);
    }
    PlayerNotices::get().addReturnRow(*this);
}

// The save record.

SaveObject Ship::getObjectSave() const {
    SaveObject record = Building::getObjectSave();
    record[kKship] = _kship->getName();
    record[kStoneUsed] = _fUsedSailingStone;
    record[kStoneCount] = _cSailingStoneUsed;
    // A JSON copy holds no NaN; a trip that lost its count starts again.
    record[kMeters] = std::isnan(_metersCurrent) && !fResting() ? 0.0 : _metersCurrent;
    if (_cityTravel) record[kCity] = _cityTravel->id();
    if (_exploredata) {
        // Saved as it is being sailed, with the Battleship's shortening already applied, so
        // loading must not divide it again.
        record[kMetersAway] = _exploredata->metersAway;
        record[kExploring] = _exploredata->stExplore();
        record[kDtick] = _exploredata->dtickExplore;
        if (_exploredata->mapTreasure) record[kMap] = *_exploredata->mapTreasure;
    }
    SaveObject cargo = SaveObject::object();
    // Goods are keyed by the resource's name, so a renamed resource would no longer be found on
    // loading.
    for (const Cargo& entry : _rgresvalCargo) cargo[entry.kresource->getName()] = entry.value;
    record[kCargo] = std::move(cargo);
    return record;
}

// Gives the reason a record is refused, or an empty string. It has to pass before
// createFromObject, which looks up the kind and the city without a test of its own. cityIds must
// be in ascending order for the binary search.
std::string Ship::checkObject(const SaveObject& record, const std::vector<double>& cityIds, int iNewGamePlus) {
    if (std::string why = Building::checkObject(record); !why.empty()) return why;
    const auto kind = record.find(kKship);
    if (kind == record.end() || !kind->is_string() || !Kship::fromName(kind->get<std::string>()))
        return "kship names no ship kind";
    const std::string name = kind->get<std::string>();
    const double level = record.value("ibuildPhase", 0.0);
    // Each round adds three levels: with one new-game-plus round 0 to 5 are accepted and 6 is
    // refused.
    if (level < 0 || level >= Kship::cLevelsPerCycle * (iNewGamePlus + 1.0)) return name + ": ibuildPhase names no level";
    if (const auto it = record.find(kStoneUsed); it != record.end() && !it->is_boolean())
        return name + ": " + kStoneUsed + " is not true or false";
    if (const auto it = record.find(kStoneCount); it != record.end()) {
        // Only the whole numbers 0 to 3 pass.
        if (!fSoundNumber(*it) || it->get<double>() > cSailingStoneMax || it->get<double>() != std::floor(it->get<double>()))
            return name + ": " + kStoneCount + " is out of range";
    }
    for (const char* key : {kMeters, kMetersAway, kDtick})
        if (const auto it = record.find(key); it != record.end() && !fSoundNumber(*it))
            return name + ": " + key + " is out of range";
    if (const auto it = record.find(kExploring); it != record.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) return name + ": " + kExploring + " names no search";
        // A ship is on one trip at a time.
        if (record.contains(kCity)) return name + ": " + kExploring + " and " + kCity + " both set";
    }
    if (const auto it = record.find(kMap); it != record.end() && !it->is_object()) return name + ": " + kMap + " is not a map";
    if (const auto it = record.find(kCity); it != record.end()) {
        if (!it->is_number() || !std::binary_search(cityIds.begin(), cityIds.end(), it->get<double>()))
            return name + ": no city with the id of " + kCity;
    }
    if (const auto it = record.find(kCargo); it != record.end()) {
        if (!it->is_object()) return name + ": " + kCargo + " is not a map";
        for (const auto& [key, value] : it->items())
            if (Kresource::fromName(key) && !fSoundNumber(value)) return name + ": the cargo of " + key + " is out of range";
    }
    for (const WorkerType* type : Kworker::Sailor.rgworkerType()) {
        const auto it = record.find(type->stname());
        if (it == record.end()) continue;
        // A count is stored as a JSON number, which may hold a fraction; only whole sailors up to
        // the limit are accepted.
        if (!fSoundNumber(*it) || it->get<double>() > Gconst::cWorkerMax || it->get<double>() != std::floor(it->get<double>()))
            return name + ": the count of " + type->stname() + " is out of range";
    }
    return {};
}

std::unique_ptr<Ship> Ship::createFromObject(const SaveObject& record) {
    Kship& kind = *Kship::fromName(record.at(kKship).get<std::string>());
    auto ship = std::make_unique<Ship>(kind, static_cast<int>(record.value("ibuildPhase", 0.0)), false);
    ship->readLevelState(record);
    // Stones and metres are read only along with a trip; a resting ship is left without them.
    if (record.contains(kCity) || record.contains(kExploring)) {
        ship->_fUsedSailingStone = record.value(kStoneUsed, false);
        ship->_cSailingStoneUsed = static_cast<int>(record.value(kStoneCount, 0.0));
        // Saves from before the count kept only the flag: one stone.
        if (ship->_fUsedSailingStone && ship->_cSailingStoneUsed == 0) ship->_cSailingStoneUsed = 1;
        ship->_metersCurrent = record.value(kMeters, 0.0);
        if (record.contains(kExploring)) {
            std::optional<SaveObject> map;
            if (const auto it = record.find(kMap); it != record.end()) map = *it;
            ship->_exploredata = std::make_unique<ExploreData>(record.value(kMetersAway, 0.0),
                                                               record.value(kDtick, ExploreData::dtickDefault),
                                                               record.at(kExploring).get<std::string>(), std::move(map));
        } else {
            ship->_cityTravel = &City::fromId(record.at(kCity).get<double>());
        }
        // Ship writes no mark for an arrived trip. One saved with its full distance covered starts
        // ticking again, and the next addTripProgress finds it complete and finishes it.
        ship->startTripTick();
        // The trip is restored before the sailors are added, as fWorkerAddAllowed turns them away
        // from a resting ship. The line after this block serves a ship under construction, so the
        // workers are read once at most.
        if (ship->fPhaseFinished()) ship->addWorkersFromObject(record);
    }
    if (!ship->fPhaseFinished()) ship->addWorkersFromObject(record);
    if (const auto cargo = record.find(kCargo); cargo != record.end()) {
        // Going through the known resources drops any other name in the record. The stock sets no
        // limit here, but the room in the hold still does.
        for (Kresource* kresource : Kresource::rgTotal()) {
            const auto it = cargo->find(kresource->getName());
            if (it != cargo->end()) ship->addCargo(*kresource, it->get<double>(), true);
        }
    }
    // Also keeps a trip saved to a city that does not buy its cargo from failing when it is shown.
    ship->checkDestination();
    return ship;
}

void Ship::checkDestination() {
    // With no goods aboard there is nothing a city could fail to buy.
    if (!_cityTravel || _rgresvalCargo.empty()) return;
    auto fBuysAll = [this](const City& city) {
        return std::all_of(_rgresvalCargo.begin(), _rgresvalCargo.end(),
                           [&city](const Cargo& cargo) { return city.fBuys(*cargo.kresource); });
    };
    if (fBuysAll(*_cityTravel)) return;
    for (const auto& city : Player::inst().rgcity) {
        // Only a city whose fInvalidID() holds can take over the trip, and the first of them that
        // buys the whole cargo is chosen.
        if (city->fInvalidID() && fBuysAll(*city)) {
            _cityTravel = city.get();
            return;
        }
    }
    // With no city to sell to, the goods go back to the stock and the ship can be loaded afresh.
    cancelTrip();
    PlayerNotices::get().message(
        std::string("For some reason a ship couldn't find the City it's sailing to and its trip has been cancelled.  "
                    "Email me at ") +
        AppConfig::current().supportAddress + " if this is a problem");
}
