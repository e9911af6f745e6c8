// The player's roads back to a new game: clear, the erase's reset, the log-out and the
// progress reset, and the stone conversions that go with them.
#include <algorithm>
#include <memory>

#include "data/Kability.h"
#include "data/KgenStat.h"
#include "data/NewGamePlus.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/artifacts/KartifactPower.h"
#include "data/avatar/Kavatar.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/mine/Mine.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/EventStrings.h"
#include "helpers/PlatHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"

namespace {

// The most gem stones a clear leaves; the rest count as used.
constexpr double cGemMax = 3000;

}  // namespace

// Both parameters are unnamed and change nothing here. Stones are converted rather than emptied,
// and artifacts are left alone. The lists of a game are emptied, so whatever still has to walk the
// old mines must run first, as reset does with resetWorkables.
void Player::clear(bool, int) {
    subscribeSecond();
    // The save writer copies carried keys into each section it builds, so without this the old
    // game's leftovers would be saved with the new one.
    _sectionCarried = SaveObject::object();
    for (Kability* kability : Kability::rg()) kability->lock();
    for (WorkerType* workertype : WorkerType::rg()) workertype->lock();

    _multiplierBuilding = 2;
    _multiplierMining = 2;
    _multiplierRefining = 1;
    _multiplierInMines = 1;
    setINGPSold(0);
    fNewGameStuck = false;
    cmpsShipFaster = 0;
    percentShipFaster = 1;

    fUseNewLevelPercent = true;
    fAllowBattleship = true;
    cHighestNGP = 0;
    _multiplierXP = _multiplierXPNew = _multiplierXPWork = 1;
    _cResetTimes = 0;
    iLibraryCompleted = 0;
    cResetStoneNeeded = 1;

    _fFirstCityStone = _fFirstMineStone = _fFirstSheepStone = _fFirstTreasureStone = true;
    _fFirstGemStone = _fFirstSailStone = true;
    _fSeenTreasureTutorial = _fSeenArtifactTutorial = _fSeenTimeTutorial = false;

    _cMineDeplete = 0;
    _cclickShip = 0;
    _cclickTotal = 0;
    _coinSellGoodsTotal = 0;
    _cTreasureOpened = 0;
    _cBlueprintUsed = 0;
    _cBlueprintUnclaimed = 0;
    cCityDiscovered = 0;

    _cLevelupWork = 0;
    seedResetBonus = 0;
    fTradedStaminaForBonus = false;
    meterNearestMine = 0;
    meterNearestShip = 500000;
    cShipFound = 0;
    // A found ship raises a kind's build limit, so the limits go back together with the count of
    // found ships above.
    for (Kship* kship : Kship::rg()) kship->resetMaxCanBuild();
    meterNearestCity = 3000;
    cResetBonus = 0;

    rglevelbonus.clear();
    rgdailyreward.clear();
    rgbuilding.clear();
    rgship.clear();
    _rgbuildingLoaded.clear();
    rgmine.clear();
    _rgmineKept.clear();
    rgcity.clear();
    rgmap.clear();
    rgtreasure.clear();
    cAdsWatchedTotal = 0;

    endNoticesAndPowerStone();

    // Every stone but gems and Reset Stones turns into gems; the gems are then capped.
    const double cConverted = takeStones(&KstoneOther::Reset, false);
    // With 2900 gems and 200 other stones converted, the count reaches 3100; the next step removes
    // 100 and leaves 3000.
    if (cConverted > 0) addStone(KstoneOther::Gem, cConverted);
    if (const double cGem = getStoneValueExact(KstoneOther::Gem); cGem > cGemMax)
        removeStone(KstoneOther::Gem, cGem - cGemMax);
    // Raised for every kind, held or not, and only after the conversion and the cap, so a listener
    // that reads the counts finds the settled numbers.
    for (const Kstone* kstone : Kstone::rg()) raise(EventStrings::STONE_CHANGE, kstone);

    kresourceRefine = &Kresource::Coal;
    kresourceBrickworks = &Kresource::Stone;
    // Must never be left null: the save table reads its dtick without a test.
    timeExploreMax = std::make_unique<TimeLeft>(PlatHelper::dtickExploreMaxStarting());

    // The power artifacts held act again on the new game.
    if (KartifactPower::ShipBottle.fCollected() && Kship::Battleship) Kship::Battleship->unhide();
}

// Shared by reset and resetProgress. In reset it has to follow clear, which would otherwise empty
// the city added here. The basic city is added only when no level is skipped.
void Player::init() {
    kresourceRefine = &Kresource::Coal;
    kresourceBrickworks = &Kresource::Stone;
    if (iNGPSkip() == 0) rgcity.push_back(City::makeBasic());
    fGaveBackWorkerLevels = true;
    fGaveBackWorkerLevels2 = true;
}

// The workables are reset first because clear empties rgmine, after which resetWorkables would
// find no mine to reset.
void Player::reset(bool fComplete) {
    resetWorkables(fComplete);
    clear();
    init();
    // The artifacts stay: their uses come back, and the lasting powers held act again on the
    // values just set back.
    if (!fComplete) Kartifact::resetSoft();
    KartifactPower::triggerKept();
    if (fComplete) setFDivideNGP(false);
}

// Unlike clear, this drops the stones and their used counts without turning anything into gems,
// and it leaves buildings, cities and multipliers as they are. With leaderinfo empty, the next
// save has no such key.
void Player::clearOut() {
    Kartifact::resetAll();
    mpkstone_value.clear();
    _mpkstone_valueUsed.clear();
    leaderinfo.reset();
    fLoggedIn = false;
    Kavatar::resetComplete();
    NotMan::Game.reset();
}

void Player::addResetBonus() {
    if (iNGPSkip() > 0) addShips();
}

// With no bonus left it returns false and keeps the old seed. Otherwise one bonus is spent and the
// seed becomes the current date, or 0 when no date is to be had.
bool Player::removeResetBonus() {
    if (cResetBonus <= 0) return false;
    --cResetBonus;
    seedResetBonus = TimeHelper::getDateNow().value_or(0);
    return true;
}

// Passing null spares no kind but gems, so Reset Stones are converted too, and the stones taken
// count as used. Both differ from the conversion in clear, and no cap follows.
void Player::convertNonGemStones() {
    const double cConverted = takeStones(nullptr, true);
    addStone(KstoneOther::Gem, cConverted, false);
}

// Returns the sum of the stones taken: with 5 of one kind, 7 of another and 3 gems it gives 12 and
// the gems stay at 3. It walks the kinds and not the map, so an entry erased by removeStone cannot
// break the loop.
double Player::takeStones(const Kstone* kstoneKept, bool fCountAsUsed) {
    double cTaken = 0;
    for (Kstone* kstone : Kstone::rg()) {
        if (kstone == &KstoneOther::Gem || kstone == kstoneKept) continue;
        const auto it = mpkstone_value.find(kstone);
        if (it == mpkstone_value.end()) continue;
        const double count = it->second;
        cTaken += count;
        removeStone(*kstone, count, fCountAsUsed);
    }
    return cTaken;
}

double Player::getStoneValueExact(const Kstone& kstone) const {
    const auto it = mpkstone_value.find(&kstone);
    return it == mpkstone_value.end() ? 0 : it->second;
}

// The progress reset.

void Player::resetProgress() {
    // Level checks and experience stay locked through all the steps below; endProgressReset lifts
    // both locks on success and on failure.
    ClickHelper::addLevelCheckLock("progressresetnew");
    if (ClickHelper::Game) ClickHelper::Game->fXPLock = true;
    try {
        // Taken once, so the steps that use it agree on one number. addShips and
        // keepBuildingsOfSkippedLevels ask iNGPSkip again themselves, which matters when steps are
        // moved.
        const int skip = iNGPSkip();
        NewGamePlus::divideOnLoad(skip);
        resetWorkables(false);
        init();
        keepBuildingsOfSkippedLevels();
        Kbuildable::resetBuildPhase(false);
        if (KartifactPower::ShipBottle.fCollected() && Kship::Battleship) Kship::Battleship->unhide();
        Kartifact::resetSoft();
        // Walks a copy, as dropping can change rgship. The old ships must go before addShips runs,
        // or the new ones would be dropped with them.
        for (Building* ship : std::vector<Building*>(rgship)) dropBuilding(*ship);
        // These gains stack, since this path never calls clear: two resets from 1 give 1.5625 for
        // experience and 1.44 for ship speed.
        _multiplierXPNew *= 1.25;
        percentShipFaster *= 1.2;
        ++_cResetTimes;
        endNoticesAndPowerStone();
        NewGamePlus::adjustValuesProgress(cDivisor() - skip);
        if (skip > 0) addShips();
        if (skip > 1) unhideLateKinds();
        if (skip > 0) placeFreeWonders();
        setINGPSold(skip);
        Cheevo::cheevomanDefault().reset(false);
        Kavatar::resetGlobal(false);
        if (!fNewLevelSystem) moveToNewLevelSystem();
        NewGamePlus::initNewGamePlus(skip, false);
    } catch (...) {
        // Whoever puts the game back after a failure finds the level checks and experience running.
        endProgressReset();
        // Passed on so the caller learns of the failure; the steps already done are not undone
        // here.
        throw;
    }
    endProgressReset();
}

void Player::resetWorkables(bool fComplete) {
    for (Building* building : rgbuildable()) building->reset(fComplete);
    for (Workable* mine : rgmine) mine->reset(fComplete);
}

void Player::keepBuildingsOfSkippedLevels() {
    const int skip = iNGPSkip();
    for (Building* building : std::vector<Building*>(rgbuilding)) {
        // Tested on the original kind, so copies made for higher levels follow the same rule. With
        // a skip of 2, Altars of plus 0 and 1 stay, while one of plus 2 goes if its kind is
        // enabled for New Game Plus.
        const Kbuildable& original = building->getKbuildableOrig();
        const bool fAltarKept = &original == Kbuilding::Altar && building->iPlus() < skip;
        if (!fAltarKept && original.fNGPEnabled()) dropBuilding(*building);
    }
}

void Player::endNoticesAndPowerStone() {
    NotMan::Game.removeAllNotify();
    onPowerComplete();
}

void Player::addShips() {
    for (Kship* kship : Kship::rg()) {
        // With a skip of 2 and a levelMax of 10 the ships start at level 20. A kind without a
        // build phase there gets none.
        const int level = iNGPSkip() * kship->levelMax;
        if (!kship->getBuildPhaseAt(level)) continue;
        for (int i = 0; i < kship->maxCanBuild; ++i) {
            auto ship = std::make_unique<Ship>(*kship, level, false);
            // The plain pointer is stored before the move, after which ship would be null.
            rgship.push_back(ship.get());
            keepBuilding(std::move(ship));
        }
    }
}

void Player::unhideLateKinds() {
    Kavatar::A.resetUnlock();
    for (Kbuilding* kbuilding : {Kbuilding::University, Kbuilding::PaperMill, Kbuilding::Observatory, Kbuilding::Library})
        kbuilding->unhide();
}

void Player::placeFreeWonders() {
    for (Kbuilding* kbuilding : {Kbuilding::Inn, Kbuilding::Time_Portal}) {
        auto building = std::make_unique<Building>(*kbuilding);
        building->autoComplete(1, true);
        keepBuilding(std::move(building));
    }
    for (Kability* kability : Kability::rg()) kability->unlock();
}

void Player::moveToNewLevelSystem() {
    _multiplierXPWork = 1;
    // A lock under its own name, since the progress reset still holds another. The flag turns on
    // only after the old experience is reset, and the level is asked for after that.
    ClickHelper::addLevelCheckLock("newlevelsystem");
    Kresource::Experience.reset(false);
    fNewLevelSystem = true;
    if (ClickHelper::Game) ClickHelper::Game->getLevel();
    Kresource::Experience.raiseChange();
    ClickHelper::removeLevelCheckLock("newlevelsystem");
    Dispatcher::dispatch(hub::newLevelSystem);
}

// The level is asked for once experience runs again but before the check lock goes. The change
// events come last, so listeners find both locks lifted.
void Player::endProgressReset() {
    if (ClickHelper::Game) {
        ClickHelper::Game->fXPLock = false;
        ClickHelper::Game->getLevel();
    }
    ClickHelper::removeLevelCheckLock("progressresetnew");
    KresourceRefined::Coin.raiseChange();
    KgenStat::Population.events().dispatchEventWith(plat::events::kChange);
}
