/*
 * Keeps the state of the one player: multipliers, mines, cities, treasures, rewards, stones,
 * buildings and ships, with the timers that run beside them. Setters store a value first and then
 * announce it, through the player's own events, the hub or the number style. The lists of mines
 * and buildings hold plain pointers, while separate owning lists hold the objects handed over by
 * keepMine and keepBuilding, so dropping one has to clear both. A one-second duty drives the play
 * time, the offers and the workers' work. Selling levels reaches this state through divideValues
 * and setCDivisor.
 */
#include "data/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "data/Gconst.h"
#include "data/Kability.h"
#include "data/Kfont.h"
#include "data/Kmultipliercat.h"
#include "data/NewGamePlus.h"
#include "data/NotMan.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrBDaily.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Ship.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/mine/Mine.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "data/worker/WorkerType.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/EventStrings.h"
#include "helpers/MathH.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "special/Kspecialevent.h"

namespace {

constexpr double dtickStarterPackWait = 432'000'000;  // five days of played plus waited time

// Finds the object by address and destroys it, so after true the caller's reference is dead. An
// item that is not in the list leaves it unchanged.
template <class T>
bool eraseOwned(std::vector<std::unique_ptr<T>>& list, const T& item) {
    auto it = std::find_if(list.begin(), list.end(), [&item](const auto& p) { return p.get() == &item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Compares addresses, not contents: an equal but separate object is not found.
template <class T>
bool containsOwned(const std::vector<std::unique_ptr<T>>& list, const T& item) {
    return std::any_of(list.begin(), list.end(), [&item](const auto& p) { return p.get() == &item; });
}

}  // namespace

// Created on the first call and never deleted here, so other static objects can still reach it
// while the program shuts down.
Player& Player::inst() {
    static Player* player = new Player(Token{});
    return *player;
}

Player::Player(Token)
    : timeExploreMax(std::make_unique<TimeLeft>(PlatHelper::dtickExploreMaxStarting())), kresourceRefine(&Kresource::Coal),
      kresourceBrickworks(&Kresource::Stone) {
    if (DebugMode::fAddPlayerDebugStuff())
        _multiplierBuilding = _multiplierMining = _multiplierRefining = DebugMode::multipler;
    subscribeSecond();
}

Player::~Player() = default;

void Player::subscribeSecond() {
    // The duty stays for the whole run; only a rebuilt shared timer (a fresh start) can have lost it.
    if (!_subSecond.isActive()) _subSecond = TimerGlobalSeconds::addEventListener([this] { onSecond(); });
}

// Goes to listeners of the player's own dispatcher, not to the hub. kstone tells them which stone
// changed.
void Player::raise(std::string_view name, const Kstone* kstone) {
    EventData data;
    data.kstone = kstone;
    _events.dispatchEventWith(std::string(name), false, data);
}

// Kfont holds its own copies of these values, so every change has to go through the setters below.
// Writing _cDivisor directly would leave number formatting with the old divisor.
void Player::syncNumberStyle() const {
    Kfont::style.fDivideNGP = _fDivideNGP;
    Kfont::style.iNGPSold = _iNGPSold;
    Kfont::style.divisorNGP = getDivisorNGP();
}

void Player::setFDivideNGP(bool f) {
    _fDivideNGP = f;
    syncNumberStyle();
}

void Player::setINGPSold(int i) {
    _iNGPSold = i;
    syncNumberStyle();
}

void Player::setCDivisor(int c) {
    _cDivisor = c;
    syncNumberStyle();
}

int Player::iNewGamePlus() const { return NewGamePlus::iNewGamePlus; }

// The one-second duty.

void Player::onSecond() {
    // In milliseconds, like the five-day wait of 5 × 86,400,000 = 432,000,000 that it counts
    // towards.
    dtickPlayed += 1000;
    if (!PlatHelper::fUnderground() && !fSeenStarterPack &&
        (dtickTotal() > dtickStarterPackWait || DebugMode::fSupportUpsell())) {
        // Marked before the offer, so the next tick cannot make it again.
        fSeenStarterPack = true;
        PlayerNotices::get().offerStarterPack();
    }
    // _fCanCollect remembers that the hub was told, so the gem is announced once and not every
    // second. collectFreeGem clears it for the next day.
    if (!_fCanCollect && fCanCollectFreeGem()) {
        _fCanCollect = true;
        Dispatcher::dispatch(hub::freeGem, {.fShow = true});
    }
    if (Workable::fWorkerUsed()) ClickHelperWork::onWork();
}

// Without a stored date no gem has been taken yet, so one is due. Otherwise the day has to differ;
// the hours passed do not matter.
bool Player::fCanCollectFreeGem() const {
    return !dateFreeGem || TimeHelper::fDifferentDay(dateFreeGem, TimeHelper::getDateNow());
}

void Player::collectFreeGem() {
    // A second call on the same day (a double tap on the shop row) must not give a second gem,
    // and without game time the gem could not be dated, so every call would give one.
    if (!fCanCollectFreeGem() || !TimeHelper::fHasDate()) return;
    // From here on a second call today fails the check above, even one made by a listener of the
    // events below.
    dateFreeGem = TimeHelper::getDateNow();
    PlayerNotices::get().message("You got a Free Gem Stone! Come back tomorrow for another!");
    _fCanCollect = false;
    Dispatcher::dispatch(hub::freeGem, {.fShow = false});
    addStone(KstoneOther::Gem, 1);
}

void Player::initStarterPackTimer() {
    if (!timeleftStarterPack) return;
    _subStarterPackComplete =
        plat::ScopedListener(timeleftStarterPack->events(), plat::events::kComplete, [this](plat::Event&) {
            _subStarterPackComplete.reset();
            // Moved aside instead of destroyed, because this runs inside an event that the timer
            // itself is sending.
            _timeleftStarterPackEnded = std::move(timeleftStarterPack);
            Dispatcher::dispatch(hub::starterPack);
        });
}

void Player::resetAds() {
    // A count of -1 is filled even when no new day has begun. The number is set, not added, so
    // unused views do not carry over.
    if (TimeHelper::fNewDaySinceStartup || cAdsCanWatch == -1)
        cAdsCanWatch = KartifactPower::Theater_Mask.fCollected() ? 4 : 2;
    if (TimeHelper::fNewDaySinceStartup) Kspecialevent::resetAds();
}

// Takes the given seconds off the countdowns that exist; a missing one is skipped.
void Player::updateSinceSave(double seconds) {
    if (_timeleftPower) _timeleftPower->removeSeconds(seconds);
    if (timeleftStarterPack) timeleftStarterPack->removeSeconds(seconds);
    Ktimespecial::updateSinceSave(seconds);
}

// The power stone.

void Player::setKstonePower(const KstonePower& kstonePower) {
    // A stone used while another runs replaces it: the earlier countdown goes with it, so it
    // cannot end the new stone when it runs out.
    _subPowerComplete.reset();
    _timeleftPowerEnded.reset();
    // Only the address is kept, so the stone has to outlive its countdown.
    _kstonePower = &kstonePower;
    _timeleftPower = std::make_unique<TimeLeft>(kstonePower.dtick(), true);
    _subPowerComplete =
        plat::ScopedListener(_timeleftPower->events(), plat::events::kComplete, [this](plat::Event&) { onPowerComplete(); });
    // Raised once the stone and its countdown are both in place, so listeners can read them.
    raise(EventStrings::POWER_STONE_ADDED);
}

// Clearing the stone puts multiplierKstone back to 1. The finished timer is moved aside, not
// destroyed, because this is called from its own event; the next setKstonePower frees it.
void Player::onPowerComplete() {
    _kstonePower = nullptr;
    if (_timeleftPower) {
        _subPowerComplete.reset();
        _timeleftPowerEnded = std::move(_timeleftPower);
    }
}

bool Player::fPowerStonePaused() const { return _kstonePower != nullptr && _timeleftPower && _timeleftPower->fPaused; }

// Without a countdown nothing is paused, Stamina included. The auto clicker is switched off here,
// and unpausePowerStoneTimer does not switch it on again.
void Player::pausePowerStoneTimer() {
    if (!_timeleftPower) return;
    KresourceConfined::Stamina.pauseRegen();
    _timeleftPower->pause();
    AutoClicker::deactivate();
}

void Player::unpausePowerStoneTimer() {
    if (!_timeleftPower) return;
    KresourceConfined::Stamina.unpauseRegen();
    _timeleftPower->unpause();
}

// Coal turns to Oil, and anything else turns to Coal.
void Player::switchKresourceRefine() {
    kresourceRefine = kresourceRefine == &Kresource::Coal ? &KresourceRefined::Oil : &Kresource::Coal;
}

std::vector<Kresource*> Player::rgkresourceBrickworks() {
    std::vector<Kresource*> rgkresource;
    for (Kresource* kresource : Kresource::rg())
        if (kresource->fMined() && kresource != &Kresource::Clay) rgkresource.push_back(kresource);
    return rgkresource;
}

// Multipliers and division.

double Player::multiplierKstone() const { return _kstonePower ? _kstonePower->multiplier : 1; }
// A stored multiplier of 3 under a stone of 2 gives 6. The stone is never written into the stored
// value, so its end needs no undoing.
double Player::multiplierBuilding() const { return _multiplierBuilding * multiplierKstone(); }
double Player::multiplierMining() const { return _multiplierMining * multiplierKstone(); }
double Player::multiplierRefining() const { return _multiplierRefining * multiplierKstone(); }

// The event carries the stored value, without the power stone's share. The two setters below do
// the same.
void Player::setMultiplierBuilding(double value) {
    _multiplierBuilding = value;
    Dispatcher::dispatch(HubEvent{Kmultipliercat::Building.name}, {.value = value});
}

void Player::setMultiplierMining(double value) {
    _multiplierMining = value;
    Dispatcher::dispatch(HubEvent{Kmultipliercat::Mining.name}, {.value = value});
}

void Player::setMultiplierRefining(double value) {
    _multiplierRefining = value;
    Dispatcher::dispatch(HubEvent{Kmultipliercat::Refining.name}, {.value = value});
}

// Compares the stored values, so a running power stone does not affect the result.
double Player::getMultiplierMin() const { return std::min({_multiplierBuilding, _multiplierMining, _multiplierRefining}); }

// A divisor count of 2 gives 1,000,000, and 0 gives 1.
double Player::getDivisorNGP() const { return std::pow(1000.0, _cDivisor); }

// num may lie below 1 and then multiplies: NewGamePlus::multiplyOnLoad passes the inverse of its
// factor. It must not be 0.
void Player::divideValues(double num) {
    _multiplierBuilding /= num;
    _multiplierMining /= num;
    _multiplierRefining /= num;
    _coinSellGoodsTotal /= num;
    meterNearestCity /= num;
    meterNearestShip /= num;
    // No find may lie closer than the fastest ship gets in one second.
    meterNearestCity = std::max(meterNearestCity, getMpsFastest());
    cmpsShipFaster /= num;
    // rgmine holds Workables; entries that are not a Mine are passed over.
    for (Workable* workable : rgmine)
        if (auto* mine = dynamic_cast<Mine*>(workable)) mine->divideValues(num);
    for (Building* building : rgbuildable()) building->divideValues(num);
    for (const auto& city : rgcity) city->divideValues(num);
    for (const auto& map : rgmap) map->divideValues(num);
}

// The new level system gives the experience held. The old one works from the highest level ever
// reached, not the current one: with a record of 0 and nothing divided the result is 1 / 1 × 10000
// = 10000.
double Player::getXPReset() const {
    if (fNewLevelSystem) return Kresource::Experience.getValue();
    return std::pow(Gconst::multiplierNGPResource, cHighestNGP) / getDivisorNGP() * 10000;
}

// Mines and cities.

void Player::addMine(Workable& mine) {
    // Stores only the address; the object must be kept alive elsewhere, for instance by keepMine.
    rgmine.push_back(&mine);
    // Each mine pushes the next one about 4 percent farther out: 0 becomes 200, then 208, then
    // 216.
    meterNearestMine = meterNearestMine == 0 ? 200 : std::round(meterNearestMine * 1.04);
}

// Takes the mine off the list but leaves an object held in _rgmineKept alive, unlike dropMine.
// Listeners can therefore still look at it during the event.
void Player::removeMine(Workable& mine) {
    auto it = std::find(rgmine.begin(), rgmine.end(), &mine);
    if (it != rgmine.end()) rgmine.erase(it);
    ++_cMineDeplete;
    raise(EventStrings::MINE_DEPLETE);
}

// The plain pointer goes first and the owning entry second, so the list never points to a
// destroyed mine. If the player owned it, the reference is dead afterwards.
void Player::dropMine(Workable& mine) {
    std::erase(rgmine, &mine);
    std::erase_if(_rgmineKept, [&mine](const auto& kept) { return kept.get() == &mine; });
}

bool Player::fIsMine(const Workable& workable) const {
    return std::find(rgmine.begin(), rgmine.end(), &workable) != rgmine.end();
}

void Player::addCity(std::unique_ptr<City> city) {
    rgcity.push_back(std::move(city));
    // The next city lies seven times as far: 100 becomes 700. The distance never falls below what
    // the fastest ship covers in one second.
    meterNearestCity = std::max(getMpsFastest(), std::round(meterNearestCity * 7));
}

void Player::removeCity(const City& city) {
    // No ship may sail on to a city that is gone: its cargo comes back first.
    for (Building* building : std::vector<Building*>(rgship))
        if (auto* ship = dynamic_cast<Ship*>(building); ship && ship->getCityTravel() == &city) ship->cancelTrip();
    // Destroys the city, so it has to follow the loop that compares ships' destinations with its
    // address.
    eraseOwned(rgcity, city);
}

// Null counts all cities; otherwise only those whose kind has the given name.
int Player::getCountKcity(const std::string* stkcity) const {
    if (!stkcity) return static_cast<int>(rgcity.size());
    return static_cast<int>(std::count_if(rgcity.begin(), rgcity.end(),
                                          [stkcity](const auto& city) { return city->kcity().stname == *stkcity; }));
}

// Starts at 1, so the result is at least 1 even without ships. A ship whose phase is unfinished
// does not count.
double Player::getMpsFastest() const {
    double mps = 1;
    for (const Building* ship : rgship)
        if (ship->fPhaseFinished()) mps = std::max(mps, ship->getMps());
    return mps;
}

// Takes ownership only; addMine is what puts a mine on the working list.
void Player::keepMine(std::unique_ptr<Mine> mine) { _rgmineKept.push_back(std::move(mine)); }

void Player::addTreasure(std::unique_ptr<Treasure> treasure) {
    rgtreasure.push_back(std::move(treasure));
    // The first chest of a game explains chests, once; the mark is saved with the player.
    if (!_fSeenTreasureTutorial && !PlayerNotices::get().fSilenced()) {
        // Not reached while notices are silenced, so a later chest can still bring the
        // explanation.
        _fSeenTreasureTutorial = true;
        PlayerNotices::get().explainTreasure();
    }
}

// Hands ownership to the caller, so the chest lives on after it has left the list. Null means the
// player did not hold it.
std::unique_ptr<Treasure> Player::removeTreasure(const Treasure& treasure) {
    auto it = std::find_if(rgtreasure.begin(), rgtreasure.end(), [&](const auto& held) { return held.get() == &treasure; });
    if (it == rgtreasure.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the chest.
    std::unique_ptr<Treasure> removed = std::move(*it);
    rgtreasure.erase(it);
    return removed;
}

void Player::addMapMeters(double meters) { rgmap.push_back(std::make_unique<MapTreasure>(meters)); }

void Player::addMap(std::unique_ptr<MapTreasure> map) { rgmap.push_back(std::move(map)); }

// A record that yields no map adds nothing.
void Player::addMapSecret(const SaveObject& record) {
    if (auto map = MapTreasure::createFromObject(&record)) rgmap.push_back(std::move(map));
}

void Player::addDtickExploreMax(double dtick) {
    // Puts a new object in place of the old one, so pointers or listeners tied to the old TimeLeft
    // must not be used afterwards.
    timeExploreMax = std::make_unique<TimeLeft>(timeExploreMax->dtick() + dtick);
}

// Level bonuses and daily rewards.

void Player::addLevelBonus(double level) {
    rglevelbonus.push_back(std::make_unique<LevelBonus>(level));
    NotMan::Game.addNotify();
}

void Player::removeLevelBonus(const LevelBonus& levelbonus) {
    // The badge is recounted only if the bonus was really held; by then the bonus is destroyed.
    if (eraseOwned(rglevelbonus, levelbonus)) NotMan::Game.removeNotify();
}

bool Player::fHasLevelBonusSpecific(const LevelBonus& levelbonus) const { return containsOwned(rglevelbonus, levelbonus); }

void Player::addDailyRewardLevel(int level, bool fPermanent, bool fNotify) {
    // A second permanent reward is ignored unless debug mode is on. Others may be held in any
    // number.
    if (fPermanent && fHasDailyRewardPermanent() && !DebugMode::fEnabled) return;
    rgdailyreward.push_back(std::make_unique<DailyReward>(level, 0, fPermanent));
    if (fNotify) NotMan::Game.addNotify();
    if (fPermanent) PlayerNotices::get().explainDailyStone();
}

void Player::removeDailyReward(const DailyReward& dailyreward) {
    eraseOwned(rgdailyreward, dailyreward);
    NotMan::Game.removeNotify();
}

bool Player::fHasDailyRewardPermanent() const {
    return std::any_of(rgdailyreward.begin(), rgdailyreward.end(), [](const auto& d) { return d->fPermanent(); });
}

bool Player::fHasDailyRewardSpecific(const DailyReward& dailyreward) const { return containsOwned(rgdailyreward, dailyreward); }

// Counts only the rewards that ask to be shown, which can be fewer than the player holds.
double Player::cDailyRewardShow() const {
    return static_cast<double>(std::count_if(rgdailyreward.begin(), rgdailyreward.end(), [](const auto& d) { return d->fShow(); }));
}

// Gives the levels in list order, such as "3,7", and an empty string when there are no rewards.
std::string Player::getStringDailyRewardLevels() const {
    std::string st;
    for (const auto& dailyreward : rgdailyreward) {
        if (!st.empty()) st += ",";
        st += std::to_string(dailyreward->levelCurrent());
    }
    return st;
}

// Blueprints and worker level-ups.

void Player::addBlueprint(bool) {
    // Only the step from 0 to 1 sounds the notice, since the badge shows all unclaimed blueprints
    // as a single entry.
    if (++_cBlueprintUnclaimed == 1) NotMan::Game.addNotify();
}

// Returns false and changes nothing when none is left. Otherwise one moves from unclaimed to used
// before listeners hear of it.
bool Player::removeBlueprint() {
    if (_cBlueprintUnclaimed <= 0) return false;
    --_cBlueprintUnclaimed;
    ++_cBlueprintUsed;
    raise(EventStrings::BLUEPRINT_USED);
    // reset recounts without the horn that addNotify would play.
    NotMan::Game.reset();
    return true;
}

void Player::addLevelupWork(int c) {
    // Read before the count is added: going from 0 to 2 notifies once, and from 2 to 3 not at all.
    bool fNonePending = _cLevelupWork == 0;
    _cLevelupWork += c;
    if (fNonePending) NotMan::Game.addNotify();
}

bool Player::removeLevelupWork(int c) {
    // All or nothing: with 2 pending, a request for 3 takes none and returns false.
    if (_cLevelupWork < c) return false;
    _cLevelupWork -= c;
    raise(EventStrings::LEVEL_CHANGE_WORK);
    // The badge counts the row once, but the row tells how many are left.
    NotMan::Game.reset();
    return true;
}

// Stones.

void Player::addStone(Kstone& kstone, double count, bool fTutorialPossible, bool fTutorialNow) {
    // Null for a stone of another class, which then skips the explanation and is simply added.
    const auto* other = dynamic_cast<const KstoneOther*>(&kstone);
    // The explanation is for a true first time: none of this stone used yet and no
    // new-new-game-plus round begun.
    if (other && fTutorialPossible && !PlayerNotices::get().fSilenced() && getValueStoneUsed(kstone) == 0 && NewGamePlus::iNewNewGamePlus == 0) {
        // Pairs each kind with the address of its own first-time flag, so clearing it through the
        // pointer changes the player. A kind missing from the table gets no explanation.
        const std::pair<const KstoneOther*, bool*> flags[] = {
            {&KstoneOther::Sheep, &_fFirstSheepStone}, {&KstoneOther::Treasure, &_fFirstTreasureStone},
            {&KstoneOther::City, &_fFirstCityStone},   {&KstoneOther::Mine, &_fFirstMineStone},
            {&KstoneOther::Gem, &_fFirstGemStone},     {&KstoneOther::Sailing, &_fFirstSailStone},
            {&KstoneOther::NewGameBuild, &_fFirstNewGameStone}};
        for (const auto& [kind, fFirst] : flags) {
            if (kind != other) continue;
            // A count of 0 or less leaves the flag set for a later real gain.
            if (*fFirst && count > 0) {
                *fFirst = false;
                if (fTutorialNow) {
                    // The stone's own popup comes first; without a frame loop there is nothing to wait for.
                    if (Dispatcher::hooks().delayedCall)
                        Dispatcher::hooks().delayedCall(3, [other] { PlayerNotices::get().explainStone(*other); });
                    else
                        PlayerNotices::get().explainStone(*other);
                } else {
                    // Kept for later when the caller does not want the popup now; the flag is
                    // already cleared, so it is queued once.
                    PlayerNotices::get().queueStoneExplanation(*other);
                }
            }
            break;
        }
    }
    // Gaining one of these two makes it visible.
    if (&kstone == &KstoneOther::Reset || &kstone == &KstoneOther::NewGameBuild) kstone.unhide();
    // The first stone of a kind creates its entry, starting at 0.
    mpkstone_value[&kstone] += count;
    kstone.events().dispatchEventWith(plat::events::kChange);
    raise(EventStrings::STONE_CHANGE, &kstone);
}

// Takes the whole count or nothing: with 1 held, a request for 2 returns false, with no sound and
// no event.
bool Player::removeStone(Kstone& kstone, double count, bool fCountAsUsed) {
    auto it = mpkstone_value.find(&kstone);
    if (it == mpkstone_value.end() || it->second < count) return false;
    if (!kstone.getKsound().empty() && Dispatcher::hooks().playSound) Dispatcher::hooks().playSound(kstone.getKsound());
    it->second -= count;
    // Recorded before the events, so listeners see the stock and the used total agree.
    if (fCountAsUsed) addStoneUsed(kstone, count);
    raise(EventStrings::STONE_CHANGE, &kstone);
    kstone.events().dispatchEventWith(plat::events::kChange);
    return true;
}

// The event carries the running total and not this call's count: after uses of 2 and 3 it reports
// 5.
void Player::addStoneUsed(const Kstone& kstone, double count, bool fReport) {
    double& used = _mpkstone_valueUsed[&kstone];
    used += count;
    if (fReport) Dispatcher::dispatch(hub::stoneUsed, {.kstone = &kstone, .value = used});
}

// A stone never gained has no entry and counts as 0. Looking it up does not create one.
int Player::getStoneValue(const Kstone& kstone) const {
    auto it = mpkstone_value.find(&kstone);
    return it == mpkstone_value.end() ? 0 : MathH::toInteger<int>(it->second);
}

int Player::cGem() const { return getStoneValue(KstoneOther::Gem); }

double Player::getValueStoneUsed(const Kstone& kstone) const {
    auto it = _mpkstone_valueUsed.find(&kstone);
    return it == _mpkstone_valueUsed.end() ? 0 : it->second;
}

// Counters, tutorials and codes.

void Player::setCTreasureOpened(double c) {
    _cTreasureOpened = c;
    raise(EventStrings::TREASURE_OPEN);
}

void Player::setCGemsUsedTraded(int c) {
    _cGemsUsedTraded = c;
    Dispatcher::dispatch(hub::gemTrade);
}

void Player::addClickShip() {
    ++_cclickShip;
    raise(EventStrings::SHIP_CLICK);
}

void Player::checkArtifactTutorial() {
    const auto& rgkartifact = Kartifact::rg();
    // Its words greet a find, so a player who owns no artifact yet is told at a later look.
    if (_fSeenArtifactTutorial || std::none_of(rgkartifact.begin(), rgkartifact.end(), [](const Kartifact* kartifact) {
            return kartifact->fCollected();
        }))
        return;
    PlayerNotices::get().message(LS("tutorial.artifact"));
    _fSeenArtifactTutorial = true;
}

void Player::checkTimeTutorial() {
    if (!_fSeenTimeTutorial) PlayerNotices::get().message(LS("tutorial.time_stones"));
    _fSeenTimeTutorial = true;
}

// Each code ends with a comma, giving "A,B,". fHasCode splits at the commas, so a code must not
// contain one itself.
void Player::addCodeUsed(const std::string& code) { stCode += code + ","; }

// Compares whole pieces, so a stored "ABC" does not match "AB".
bool Player::fHasCode(const std::string& code) const {
    std::size_t start = 0;
    while (start < stCode.size()) {
        std::size_t end = stCode.find(',', start);
        // A last piece without its comma is still read to the end of the string.
        if (end == std::string::npos) end = stCode.size();
        if (stCode.compare(start, end - start, code) == 0 && end - start == code.size()) return true;
        start = end + 1;
    }
    return false;
}

// Buildings, ships and workers.

std::vector<Building*> Player::rgbuildable() const {
    // Builds a new list, so callers may add or drop buildings while walking it. Buildings come
    // first, then ships.
    std::vector<Building*> list = rgbuilding;
    list.insert(list.end(), rgship.begin(), rgship.end());
    return list;
}

int Player::cKbuildableComplete(const Kbuildable& kbuildable, int level) const {
    int c = 0;
    for (const Building* building : rgbuilding) {
        if (&building->getKbuildable() != &kbuildable || building->level() != level || !building->fPhaseFinished()) continue;
        // A kind that can be built several times keeps its copies in one object, so a finished one
        // with four copies adds 4; a single-build kind adds 1.
        c += kbuildable.maxCanBuild > 1 ? MathH::toInteger<int>(building->getCComplete()) : 1;
    }
    // One ship climbs through the levels. A ship at level 3 therefore counts for 0, 1 and 2
    // whatever its phase, and for 3 only once that phase is finished.
    for (const Building* ship : rgship)
        if (&ship->getKbuildable() == &kbuildable && (ship->level() > level || (ship->level() == level && ship->fPhaseFinished())))
            ++c;
    return c;
}

bool Player::fKbuildableComplete(const Kbuildable& kbuildable, int level) const {
    for (const Building* building : rgbuilding) {
        if (&building->getKbuildable() != &kbuildable || building->level() != level || !building->fPhaseFinished()) continue;
        // A repeatable Library passes only from its second copy on: a count of 1 gives false and 2
        // gives true.
        if (kbuildable.getKbuildableOriginal() == Kbuilding::Library && kbuildable.maxCanBuild > 1)
            return building->getCComplete() > 1;
        return true;
    }
    for (const Building* ship : rgship)
        if (&ship->getKbuildable() == &kbuildable && (ship->level() > level || (ship->level() == level && ship->fPhaseFinished())))
            return true;
    return false;
}

// Of several matches, an unfinished one replaces a finished pick, and one with uncollected
// benefits replaces a collected pick. NewGameBuild::buildRound relies on this to finish a building
// already begun. Null when there is no match.
Building* Player::findBuilding(const Kbuildable& kbuildable, int level) const {
    Building* pick = nullptr;
    for (Building* building : rgbuilding) {
        if (&building->getKbuildable() != &kbuildable || building->level() != level) continue;
        if (!pick || (pick->fPhaseFinished() && !building->fPhaseFinished()) ||
            (pick->fAttrbCollected() && !building->fAttrbCollected()))
            pick = building;
    }
    return pick;
}

// Leans the other way from findBuilding: a finished match replaces an unfinished pick, and a
// larger completed count replaces a smaller one. With fIncludePlus, copies of the kind from other
// plus levels match too.
Building* Player::findBuildingOriginal(const Kbuildable& kbuildable, int level, bool fIncludePlus) const {
    Building* pick = nullptr;
    for (Building* building : rgbuilding) {
        const bool fKind = &building->getKbuildable() == &kbuildable ||
                           (fIncludePlus && &building->getKbuildableOrig() == &kbuildable);
        if (!fKind || building->level() != level) continue;
        if (!pick || (!pick->fPhaseFinished() && building->fPhaseFinished()) || building->getCComplete() > pick->getCComplete())
            pick = building;
    }
    return pick;
}

int Player::findCBuildingComplete(const Kbuildable& kbuildable, int level) const {
    const Building* original = findBuildingOriginal(kbuildable, level);
    return original ? MathH::toInteger<int>(original->getCComplete()) : 0;
}

// findBuilding favours unfinished matches, so this can be false where fKbuildableComplete, which
// accepts any finished one, is true.
bool Player::fBuildingCompleted(const Kbuildable& kbuildable, int level) const {
    const Building* building = findBuilding(kbuildable, level);
    return building && building->fPhaseFinished();
}

// Compares original kinds, so a finished copy from any plus level is enough.
bool Player::fBuildingCompletedAnyNGP(const Kbuildable& kbuildableOriginal, int level) const {
    return std::any_of(rgbuilding.begin(), rgbuilding.end(), [&](const Building* b) {
        return &b->getKbuildableOrig() == &kbuildableOriginal && b->level() == level && b->fPhaseFinished();
    });
}

Building* Player::findBuildingWithCat(const Kbuildcat& kbuildcat, bool fFinishedOnly) const {
    for (Building* building : rgbuilding)
        if (building->getKbuildable().kbuildcat == &kbuildcat && (!fFinishedOnly || building->fPhaseFinished()))
            return building;
    return nullptr;
}

// Gives -1 when no building of the kind is finished, so that level 0 stays a real answer. All plus
// levels of the kind are searched.
int Player::findLevelHighest(const Kbuildable& kbuildableOriginal) const {
    int highest = -1;
    for (const Building* building : rgbuilding)
        if (&building->getKbuildableOrig() == &kbuildableOriginal && building->fPhaseFinished())
            highest = std::max(highest, building->level());
    return highest;
}

std::vector<Building*> Player::findShips(const Kbuildable& kship) const {
    std::vector<Building*> list;
    for (Building* ship : rgship)
        if (&ship->getKbuildable() == &kship) list.push_back(ship);
    return list;
}

// Takes the count from the first match, finished or not, and gives 0 when there is none.
int Player::getKbuildableAmountBuilt(const Kbuildable& kbuildable) const {
    for (const Building* building : rgbuildable())
        if (&building->getKbuildable() == &kbuildable) return MathH::toInteger<int>(building->getCComplete());
    return 0;
}

int Player::getCBuildCompleteAtLevel(int level, const Kbuildcat* kbuildcat, int iNGP) const {
    int c = 0;
    for (const Building* building : rgbuildable()) {
        const Kbuildable& kind = building->getKbuildable();
        const bool fShipCat = kind.kbuildcat == &Kbuildcat::Ship;
        // Without a category every kind except ships counts; with one, only that category does.
        const bool fCat = kbuildcat ? kind.kbuildcat == kbuildcat : !fShipCat;
        if (!kind.fHiddenOriginal() && building->iPlus() == iNGP && building->level() == level &&
            building->fPhaseFinished() && fCat) {
            ++c;
        } else if (kbuildcat == &Kbuildcat::Ship && fShipCat && building->level() > level) {
            // A ship already past the asked level counts whatever its phase or plus level, because
            // the same ship went through the lower levels.
            ++c;
        }
    }
    return c;
}

// Expects the building to be on the list and throws otherwise; ships are not searched. The object
// itself is not destroyed, unlike in dropBuilding.
void Player::removeBuilding(const Building& building) {
    auto it = std::find(rgbuilding.begin(), rgbuilding.end(), &building);
    if (it == rgbuilding.end()) throw std::logic_error("Building not found");
    rgbuilding.erase(it);
}

// Takes ownership only and does not enter the building in rgbuilding or rgship.
void Player::keepBuilding(std::unique_ptr<Building> building) { _rgbuildingLoaded.push_back(std::move(building)); }

// Works for buildings and ships and accepts one that is on neither list. The pointers go before
// the owning entry, whose removal destroys the object and leaves the reference dead.
void Player::dropBuilding(const Building& building) {
    std::erase(rgbuilding, &building);
    std::erase(rgship, &building);
    std::erase_if(_rgbuildingLoaded, [&building](const auto& owned) { return owned.get() == &building; });
}

// Lists what workers can be on now: workable buildings and ships, mines that have workers, and in
// every case Lumber and Wool. The worker methods below all search this list.
std::vector<Workable*> Player::rgworkable() const {
    std::vector<Workable*> list;
    for (Building* building : rgbuildable())
        if (building->fWorkableCurrent()) list.push_back(building);
    for (Workable* mine : rgmine)
        if (mine->getCWorker() > 0) list.push_back(mine);
    list.push_back(&KresourceSupply::Lumber);
    list.push_back(&KresourceConfined::Wool);
    return list;
}

// Unlike rgworkable, takes everything, whatever its state and with or without workers.
std::vector<Workable*> Player::rgworkableAll() const {
    std::vector<Workable*> list;
    for (Building* building : rgbuildable()) list.push_back(building);
    for (Kresource* kresource : Kresource::rgTotal()) list.push_back(kresource);
    list.insert(list.end(), rgmine.begin(), rgmine.end());
    return list;
}

// Altars are left out, because NotMan counts them separately by kind of reward.
std::vector<Building*> Player::getRgBuildingNotCollected() const {
    std::vector<Building*> list;
    for (Building* building : rgbuilding)
        if (building->fNeedsCollected() && !building->fAltar()) list.push_back(building);
    for (Building* ship : rgship)
        if (ship->fNeedsCollected()) list.push_back(ship);
    return list;
}

std::vector<Building*> Player::getRgAltarNotCollected() const {
    std::vector<Building*> list;
    for (Building* building : rgbuilding)
        if (building->fNeedsCollected() && building->fAltar()) list.push_back(building);
    return list;
}

// Counts kinds of reward, not altars, so the result is 0 to 3: three altars with a harvest and one
// with a stone give 2.
int Player::getCNotifyAltarNotCollected() const {
    bool fHarvest = false, fMultiplier = false, fStone = false;
    for (const Building* altar : getRgAltarNotCollected()) {
        const auto& rgattrB = altar->getPhaseCurrent().rgattrB;
        if (rgattrB.empty()) continue;
        // Only the first reward of the phase decides the altar's kind.
        const AttrB* first = rgattrB.front().get();
        fHarvest |= dynamic_cast<const AttrBDailyRandomHarvest*>(first) != nullptr;
        fMultiplier |= dynamic_cast<const AttrBDailyRandomMultiplier*>(first) != nullptr;
        fStone |= dynamic_cast<const AttrBDailyRandomStone*>(first) != nullptr;
    }
    return int{fHarvest} + int{fMultiplier} + int{fStone};
}

// The list is complete before the first worker leaves, so emptying a mine cannot disturb the walk.
void Player::removeAllWorkers() {
    for (Workable* workable : rgworkable()) workable->removeWorkers();
}

// Matches the exact worker type by address; removeKworkers matches by Kworker instead. Places
// without workers are skipped.
void Player::removeWorkersOfType(const WorkerType& workertype) {
    for (Workable* workable : rgworkable())
        if (workable->getCWorker() > 0 && workable->getWorkerTypeUnlocked() == &workertype) workable->removeWorkers();
}

void Player::removeKworkers(const Kworker& kworker) {
    for (Workable* workable : rgworkable())
        if (workable->getCWorker() > 0 && workable->getKworker() == &kworker) workable->removeWorkers();
}

// A type still set on a place with no workers does not count as assigned.
bool Player::fWorkerTypeAssigned(const WorkerType& workertype) const {
    auto rg = rgworkable();
    return std::any_of(rg.begin(), rg.end(), [&workertype](const Workable* w) {
        return w->getCWorker() > 0 && w->getWorkerTypeUnlocked() == &workertype;
    });
}

bool Player::fKworkerAssigned(const Kworker& kworker) const {
    auto rg = rgworkable();
    return std::any_of(rg.begin(), rg.end(),
                       [&kworker](const Workable* w) { return w->getCWorker() > 0 && w->getKworker() == &kworker; });
}
