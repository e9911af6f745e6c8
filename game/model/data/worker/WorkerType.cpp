/*
 * Holds the work, coin and population figures of a worker type and moves them from level to level.
 * Raw values are stored finer than the game shows: the getters snap them to a grid of one over the
 * player's divisor, work upward, coin and population downward. A save is read back by level alone,
 * and the stats are replayed from the values the type holds at that moment. Types of the base game
 * also register in a shared list, which serves lookup by name and the smallest-value queries.
 */
#include "data/worker/WorkerType.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/LangH.h"
#include "data/Gconst.h"
#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/artifacts/KartifactTime.h"
#include "data/stones/KstonePower.h"
#include "helpers/MathH.h"
#include "special/Kspecialevent.h"

namespace {

std::vector<WorkerType*>& types() {
    static std::vector<WorkerType*> list;
    return list;
}

double divisor() { return Player::inst().getDivisorNGP(); }
// Scales up to whole grid units, rounds and scales back. With a divisor of 1, 2.9 becomes 3; with
// a divisor of 1000, 0.0029 becomes 0.003.
double roundUp(double v) { return std::ceil(v * divisor()) / divisor(); }
double roundDown(double v) { return std::floor(v * divisor()) / divisor(); }

}  // namespace

WorkerType::WorkerType(std::string stname, std::string key, double dcoinPerSecond, double dpop, double dworkSec,
                       double dWorkLevelIn, double dCoinLevelIn, double dPopLevelIn)
    : WorkerType(true, std::move(stname), std::move(key), dcoinPerSecond, dpop, dworkSec, dWorkLevelIn, dCoinLevelIn,
                 dPopLevelIn) {
    // Only this public constructor registers the type; the Unlisted one passes false, and the
    // destructor then leaves the list alone.
    types().push_back(this);
}

WorkerType::WorkerType(Unlisted, std::string stname, std::string key, double dcoinPerSecond, double dpop,
                       double dworkSec)
    : WorkerType(false, std::move(stname), std::move(key), dcoinPerSecond, dpop, dworkSec, percentIncrease,
                 percentIncrease, percentIncrease) {}

// The constructor values are kept twice: a working copy that levels and scaling change, and an
// original that reset() restores.
WorkerType::WorkerType(bool fListed, std::string stname, std::string key, double dcoinPerSecond, double dpop,
                       double dworkSec, double dWorkLevelIn, double dCoinLevelIn, double dPopLevelIn)
    : dWorkLevel(dWorkLevelIn),
      dCoinLevel(dCoinLevelIn),
      dPopLevel(dPopLevelIn),
      _dcoinPerSecond(dcoinPerSecond),
      _dpop(dpop),
      _dworkSec(dworkSec),
      _stnameBase(std::move(stname)),
      _key(std::move(key)),
      _dcoinOrig(dcoinPerSecond),
      _dpopOrig(dpop),
      _dworkOrig(dworkSec),
      _fListed(fListed) {}

WorkerType::~WorkerType() {
    if (_fListed) std::erase(types(), this);
}

const std::vector<WorkerType*>& WorkerType::rg() { return types(); }

WorkerType* WorkerType::fromName(std::string_view name) {
    for (WorkerType* type : types())
        if (type->stname() == name) return type;
    return nullptr;
}

// Boosts are applied to a copy and multiply each other, and rounding comes once at the end. A raw
// 2 with Beads and a multiplier of 2 gives 4.4, so 5 at a divisor of 1. The raw stat never
// contains a boost, so one that ends leaves nothing to undo.
double WorkerType::dworkSec() const {
    double work = _dworkSec;
    if (KartifactTime::Beads.fCollected()) work *= 1.1;
    const Player& player = Player::inst();
    if (player.fHasPowerStone() && !player.fPowerStonePaused()) work *= player.kstonePower()->multiplier;
    return roundUp(work);
}

double WorkerType::dpop() const { return roundDown(_dpop); }

double WorkerType::dcoinPerSecond() const { return roundDown(_dcoinPerSecond); }

// Save records and lookups use this text as their key, which is why it is built once and then
// stays fixed. The plus signs are counted from the untouched base name, not from the stripped
// copy. During an event the numeral is empty but the blank before it remains.
const std::string& WorkerType::stname() const {
    if (_stnameDisplay.empty()) {
        std::string base = _stnameBase;
        std::erase(base, '+');
        const int iPlus = NewGamePlus::getPlusFromName(_stnameBase) + NewGamePlus::iNewNewGamePlus;
        const std::string numeral = Kspecialevent::current ? std::string() : Kfont::toRoman(iPlus);
        _stnameDisplay = base + " " + numeral;
    }
    return _stnameDisplay;
}

std::string WorkerType::nameDisplay() const { return LS(_key); }

const SaveFields<WorkerType>& WorkerType::fields() {
    using F = SaveFields<WorkerType>;
    // Only the level is read back: the stats follow from it.
    static const F table({
        F::integer("level", 1, levelMax, &WorkerType::level, [](WorkerType& type, double v) { type.level = v; })
            .required(),
        F::number("dpop", &WorkerType::_dpop, nullptr),
        F::number("dcoinPerSecond", &WorkerType::_dcoinPerSecond, nullptr),
        F::number("dworkSec", &WorkerType::_dworkSec, nullptr),
    });
    return table;
}

SaveObject WorkerType::getObjectSave() const { return fields().write(*this); }

std::string WorkerType::checkObject(const SaveObject& record) { return fields().check(record); }

// The type must hold its level 1 stats when this is called, because the steps start from the
// current values; on a type already raised they would compound. Level 1 means n is 0, and no step
// is taken.
void WorkerType::loadFromObject(const SaveObject& record) {
    fields().read(*this, record);
    const int n = static_cast<int>(level) - 1;
    const double dpopLoaded = getDpopNextLevel(n);
    const double dcoinLoaded = getDcoinNextLevel(n);
    const double dworkLoaded = getWorkNextLevel(n);
    _dpop = dpopLoaded;
    _dcoinPerSecond = dcoinLoaded;
    _dworkSec = dworkLoaded;
}

void WorkerType::levelup(bool, bool fSetLevel) {
    // Workers leave while the old stats still hold, since assigned workers read their figures from
    // this type and a change under them would alter what they use.
    Player::inst().removeWorkersOfType(*this);
    // Without fSetLevel the stats rise and the level number stays.
    if (fSetLevel) level += 1;
    // Work is stored rounded after each step, while coin and population keep their fractions and
    // are rounded only when read.
    _dworkSec = roundUp(_dworkSec * dWorkLevel);
    _dpop *= dPopLevel;
    _dcoinPerSecond *= dCoinLevel;
}

double WorkerType::getWorkNext() const { return roundUp(_dworkSec * dWorkLevel); }
double WorkerType::getDpopNext() const { return roundDown(_dpop * dPopLevel); }
double WorkerType::getDcoinNext() const { return roundDown(_dcoinPerSecond * dCoinLevel); }

// Rounds at every step, as levelup() does, so the preview equals the real result. At a divisor of
// 1, three steps from 2 give 3, 5 and 8; rounding once at the end would give 7.
double WorkerType::getWorkNextLevel(int n) const {
    double work = _dworkSec;
    for (int i = 0; i < n; ++i) work = roundUp(work * dWorkLevel);
    return work;
}

// Rounds only after the last step, because levelup() keeps the fraction. At a divisor of 1, two
// steps from 1 give 2.1025, so 2; rounding down each time would stay at 1 for ever.
double WorkerType::getDpopNextLevel(int n) const {
    double pop = _dpop;
    for (int i = 0; i < n; ++i) pop *= dPopLevel;
    return roundDown(pop);
}

double WorkerType::getDcoinNextLevel(int n) const {
    double coin = _dcoinPerSecond;
    for (int i = 0; i < n; ++i) coin *= dCoinLevel;
    return roundDown(coin);
}

void WorkerType::reset(bool fGiveBonus, bool fCompleteErase, bool fDivide) {
    // Saved before the level is overwritten, as the bonus below is counted from it: level 8 hands
    // back 7 level-ups, level 1 none.
    const double levelOld = level;
    level = 1;
    _dcoinPerSecond = _dcoinOrig;
    _dpop = _dpopOrig;
    _dworkSec = _dworkOrig;
    // The originals are undivided, so the restored stats need bringing to the present scale. With
    // iNGPSold at 1, a starting coin of 1 becomes 0.001.
    if (fDivide) divideValues(std::pow(1000.0, Player::inst().iNGPSold()));
    if (fGiveBonus) Player::inst().addLevelupWork(MathH::toInteger<int>(levelOld - 1));
    if (!fCompleteErase) level = std::ceil(Player::inst().cHighestNGP * Gconst::cResetWorkBonus);
}

void WorkerType::divideValues(double num) {
    _dcoinPerSecond /= num;
    _dpop /= num;
    _dworkSec /= num;
}

void WorkerType::multiplyValues(double num) {
    _dcoinPerSecond *= num;
    _dpop *= num;
    _dworkSec *= num;
}

// The starting types, population exactly 1, stay unlocked.
void WorkerType::lock() {
    if (_dpop != 1) _fUnlocked = false;
}

double WorkerType::getPopulationLevelup() {
    double smallest = std::numeric_limits<double>::max();
    // Multiplying by the divisor takes the stored population back out of its divided scale. With
    // no types listed, the largest double is returned.
    for (const WorkerType* type : types()) smallest = std::min(smallest, type->_dpop * divisor());
    return smallest;
}

double WorkerType::getCoinLevelup() {
    // Answers the empty list before the search, which would otherwise return infinity. At the
    // default factor of 1.45 the result is 4350.
    if (types().empty()) return 3000 * percentIncrease;
    double smallest = std::numeric_limits<double>::infinity();
    for (const WorkerType* type : types()) smallest = std::min(smallest, type->dCoinLevel);
    return 3000 * smallest;
}

// Follows the work figure of a type that starts at 2, with the same rounding at each step, without
// needing such a type. At a divisor of 1, levelIn of 3 gives 8; 0 gives 2.
double WorkerType::getWorkNextLevelStatic(double levelIn) {
    double work = 2;
    for (int i = 0; i < MathH::toInteger<int>(levelIn); ++i) work = std::ceil(work * percentIncrease * divisor()) / divisor();
    return work;
}

double WorkerType::getStartingPopulationReset() {
    // The level is cut to a whole number before the steps are taken. A product below 1 means no
    // step, so the work figure stays 2 and the result is 200 million.
    return 100000000 * getWorkNextLevelStatic(std::trunc(Gconst::cResetWorkBonus * Player::inst().cHighestNGP));
}
