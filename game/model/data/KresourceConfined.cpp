/*
 * Models resources that are harvested out of a limited pool: a harvest moves an amount from the
 * pool into the stock kept by the base class. On each tick of the shared seconds timer the pool
 * refills at _dRegen, up to its maximum. Larger refills are split into parts, the first applied at
 * once and the rest by a delayed call whose handle is held here. For pools with a full-refill
 * time, setRegenTime derives the rate from the maximum and that time. Saving, loading and
 * resetting run the base class step first and then handle the pool.
 */
#include "data/KresourceConfined.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Gconst.h"
#include "data/Kfont.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/worker/WorkerType.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/PlayerNotices.h"

namespace {

double round2(double v) { return std::round(v * 100) / 100; }

}  // namespace

KresourceConfined::KresourceConfined(std::string name, std::string key, std::uint32_t color, std::uint32_t colorText,
                                     int iassetIcon, std::string keyHarvest, double dtickFullRefill)
    : Kresource(std::move(name), std::move(key), color, colorText, iassetIcon),
      _dtickFullRefill(dtickFullRefill),
      _dtickFullRefillOrig(dtickFullRefill),
      _keyHarvest(std::move(keyHarvest)) {
    // Registered at construction, so pools refill before any workable that gets workers later.
    subscribeRegen();
}

// The handle in _subRegen keeps the ticks coming; pauseRegen ends them by dropping it.
void KresourceConfined::subscribeRegen() {
    _subRegen = TimerGlobalSeconds::addEventListener([this] { onTimer(); });
}

void KresourceConfined::init() {
    for (auto [pool, max, rate] : {std::tuple{&Stamina, Gconst::cstamina, 0.1},
                                   std::tuple{&CasinoStamina, Gconst::cstaminaCasino, 0.01},
                                   std::tuple{&ShipStamina, Gconst::cstaminaShip, 0.1}}) {
        pool->_valueCanHarvest = max;
        pool->_valueCanHarvestTotal = max;
        pool->_dRegen = rate;
    }
}

// The pool.

void KresourceConfined::raisePoolChange() { dispatch("change"); }

// The maximum is not applied, so this can fill the pool beyond it. readjustOverSupply cuts such a
// surplus away.
void KresourceConfined::addValueCanHarvest(double v) {
    _valueCanHarvest += v;
    setfMystery(false);
    raisePoolChange();
}

void KresourceConfined::setValueCanHarvestTotal(double v) {
    _valueCanHarvestTotal = v;
    raisePoolChange();
}

void KresourceConfined::addValueCanHarvestTotal(double v, bool fAddInit) {
    setfMystery(false);
    _valueCanHarvestTotal += v;
    // The rate depends on the maximum, so it is derived again once the maximum has grown.
    if (_dtickFullRefill > 0) setRegenTime();
    // A maximum equal to v means it was 0 before, so this is the first capacity and arrives
    // filled: from 0, adding 500 gives 500 of 500. A further 200 raises only the maximum, to 700.
    if (_valueCanHarvestTotal == v && fAddInit) _valueCanHarvest += v;
    raisePoolChange();
}

void KresourceConfined::readjustOverSupply() {
    if (_valueCanHarvest <= _valueCanHarvestTotal) return;
    _valueCanHarvest = _valueCanHarvestTotal;
    raisePoolChange();
}

// Refill.

void KresourceConfined::addRegenRate(double factor) {
    // Kept to two decimals, as a loaded rate is: 0.22 * 1.1 = 0.242 is stored as 0.24.
    _dRegen = round2(_dRegen * factor);
    raisePoolChange();
}

// The time is in milliseconds and must not be 0, which callers test first. A maximum of 900 with
// 180000 refills at 900 / 180 = 5 a second.
void KresourceConfined::setRegenTime() { _dRegen = _valueCanHarvestTotal / (_dtickFullRefill / 1000); }

void KresourceConfined::triggerSheepSapphire() {
    _dtickFullRefill = 180000;
    setRegenTime();
}

void KresourceConfined::regenerateResourceSeconds(double seconds) { regenerateResourceValue(seconds * _dRegen); }

void KresourceConfined::regenerateResourceValue(double v) {
    const double before = _valueCanHarvest;
    // The cap is the larger of the maximum and the present content, so an overfull pool neither
    // gains nor loses. With a maximum of 100, 95 plus 10 stops at 100, while 130 stays 130.
    _valueCanHarvest = std::min(_valueCanHarvest + v, std::max(_valueCanHarvestTotal, _valueCanHarvest));
    if (_valueCanHarvest != before) dispatch(stEventHarvestChange);
}

// Applies no maximum and raises no event: 100 seconds at 0.1 add 10 even to a full pool, and
// updateSinceSave harvests from the result.
void KresourceConfined::regenerateResourceFromSave(double secondsLastSave) { _valueCanHarvest += secondsLastSave * _dRegen; }

void KresourceConfined::regenerateResourceAdd(double v) {
    // Not a number, nothing or a negative amount adds nothing; a pool above its maximum misses
    // nothing, and a stone must never lower it.
    if (!(v > 0)) return;
    // Limited to what is missing: at 90 of 100, a v of 30 becomes 10 and is added in parts of 0.2.
    v = std::min(v, std::max(0.0, _valueCanHarvestTotal - _valueCanHarvest));
    if (v <= 0) return;
    const double part = v / 50;
    regenerateResourceValue(part);
    // The other 49 parts are due within the second, which the shared timer counts as one tick.
    holdDelayedRegen(DelayedSeconds::call(1, [this, part] {
        for (int i = 1; i < 50; ++i) regenerateResourceValue(part);
    }));
}

void KresourceConfined::regenerateResourceFull() {
    // The counter stays above 0 until the last step of a running refill, so a second request
    // meanwhile is ignored.
    if (_cRegenFullStep > 0) return;
    // A step is the larger of one second of refill and 2 % of the seconds to full, so 51 steps
    // always reach the maximum. Taken as an amount, a pool without refill fills too instead of
    // dividing by its rate of 0.
    const double missing = std::max(0.0, _valueCanHarvestTotal - _valueCanHarvest);
    // With 500 missing and a rate of 2 the step is 10. Fifty-one steps would make 510, and
    // regenerateResourceValue trims the surplus.
    _valueRegenFullStep = std::max(_dRegen, 0.02 * missing);
    stepRegenFull();
    // The other 50 steps are due within the second, which the shared timer counts as one tick.
    holdDelayedRegen(DelayedSeconds::call(1, [this] {
        while (_cRegenFullStep > 0) stepRegenFull();
    }));
}

void KresourceConfined::holdDelayedRegen(plat::ScopedListener delayed) {
    // Several delayed refills can be pending at once, so each handle is kept. Finished ones are
    // dropped first, or the list would grow with every refill.
    std::erase_if(_rgdelayedRegen, [](const plat::ScopedListener& held) { return !held.isActive(); });
    _rgdelayedRegen.push_back(std::move(delayed));
}

void KresourceConfined::stepRegenFull() {
    regenerateResourceValue(_valueRegenFullStep);
    // Returning to 0 on step 51 ends the loop in the delayed call and lets regenerateResourceFull
    // start again.
    if (++_cRegenFullStep >= 51) _cRegenFullStep = 0;
}

// Needs a rate other than 0. With 40 missing at 0.1 a second the answer is 400.
double KresourceConfined::getSecondsResourceRegen() const { return (_valueCanHarvestTotal - _valueCanHarvest) / _dRegen; }

double KresourceConfined::getDtickUntilFull() const {
    // A result of -1 marks a pool without capacity and is not a time.
    if (_valueCanHarvestTotal <= 0) return -1;
    return getSecondsResourceRegen() * 1000;
}

void KresourceConfined::onTimer() {
    // The flag set by disableRegenTimer costs one tick and is then cleared, so several harvests
    // between two ticks still hold back only one.
    if (_fPausedHarvest) {
        _fPausedHarvest = false;
        return;
    }
    regenerateResourceSeconds(1);
}

void KresourceConfined::disableRegenTimer() {
    if (_fPauseOnHarvest) _fPausedHarvest = true;
}

void KresourceConfined::pauseRegen() { _subRegen.reset(); }

void KresourceConfined::unpauseRegen() {
    if (!_subRegen.isActive()) subscribeRegen();
}

// Texts.

std::string KresourceConfined::nameHarvest() const {
    return _keyHarvest.empty() ? LS("resource.to_total", getNameDisplay()) : LS(_keyHarvest);
}

std::string KresourceConfined::getStringRegen() const {
    return "+ " + Kfont::formatInteger(_dRegen, nullptr, true, this != &CasinoStamina) + " /sec";
}

std::string KresourceConfined::getStringLeft() const {
    // A pool filled beyond its maximum is shown as full: 130 of 100 reads as 100.
    std::string st = Kfont::formatInteger(std::min(_valueCanHarvest, _valueCanHarvestTotal));
    if (fNoMax()) st += "\n" + getNameDisplay() + " in " + nameHarvest();
    return st;
}

std::string KresourceConfined::getStringTotal() const {
    return fNoMax() ? std::string() : Kfont::formatInteger(_valueCanHarvestTotal);
}

std::string KresourceConfined::getStringMenu() const {
    if (fNoMax()) return Kfont::formatInteger(_valueCanHarvest) + " " + getNameDisplay() + " in " + nameHarvest();
    return getStringLeft() + " / " + getStringTotal();
}

// Work.

double KresourceConfined::harvestValue(double d) {
    d = std::min(d, _valueCanHarvest);
    if (d > 0) {
        // The pool is reduced before addHarvested raises the change, so listeners already see the
        // new content.
        _valueCanHarvest -= d;
        addHarvested(d);
        if (this == &Wool && !KartifactPower::Sapphire.fCollected() && _valueTotalHarvested > 1000000000)
            KartifactPower::Sapphire.setCollected();
    } else if (d == 0 && !AutoClicker::fClickFrame) {
        // Reached when the pool is empty or nothing was asked for. The workers go home, except
        // during an auto-clicker frame, where the empty harvest passes silently.
        PlayerNotices::get().bottomNotice(LS("resource.confined.depleted", getNameDisplay()), false, this);
        removeWorkers();
    }
    return d;
}

bool KresourceConfined::fWorkerAddAllowed(const WorkerType& workertype) {
    // A worker is taken on only if the pool holds at least one second of its work.
    if (_valueCanHarvest < workertype.dworkSec()) {
        setError(LS("resource.confined.not_enough"));
        return false;
    }
    return Kresource::fWorkerAddAllowed(workertype);
}

void KresourceConfined::doWork(std::size_t i) {
    const WorkerType* worker = _rgworker[i];
    const bool fPaid = KresourceRefined::Coin.subtractValueFull(worker->dcoinPerSecond());
    const double work = worker->dworkSec();
    // Work is done for a full second or not at all: with 3 left in the pool and work of 5, the
    // worker leaves and the 3 remain.
    if (fPaid && _valueCanHarvest >= work) {
        const double harvested = harvestValue(work);
        getClickHelper()->addXP(harvested);
        addGain(*this, harvested);
    } else {
        removeWorker(true);
    }
}

void KresourceConfined::updateSinceSave(double seconds, double secondsLastSave) {
    const double valueBefore = _value;
    const double poolBefore = _valueCanHarvest;
    regenerateResourceFromSave(secondsLastSave);
    // Without work seconds there is nothing to harvest; an empty harvest would send the workers
    // home with a "depleted" notice while the pool is full.
    if (seconds > 0) {
        for (std::size_t i = 0; i < _rgworker.size(); ++i) {
            // The share and the wage are read before the harvest, because harvestValue can remove
            // the workers when the pool is empty.
            const WorkerType* worker = _rgworker[i];
            const double share = worker->dworkSec() * seconds;
            const double coin = worker->dcoinPerSecond();
            const double harvested = harvestValue(share);
            getClickHelper()->addXP(harvested);
            // Nothing harvested means the workers may already be gone, so the walk must not go on
            // over the list.
            if (harvested <= 0) return;
            // The wage shrinks with the harvest: at 2 coins a second for 50 seconds, getting 40 of
            // a share of 100 costs 2 * 50 * 40 / 100 = 40.
            KresourceRefined::Coin.subtractValue(std::round(coin * seconds * harvested / share));
        }
    }
    if (_valueCanHarvest < 0) _valueCanHarvest = 0;
    // A changed pool counts only if it started below its maximum; refill on top of a full pool
    // alone is not worth a row.
    if (_value != valueBefore || (_valueCanHarvest != poolBefore && poolBefore < _valueCanHarvestTotal)) {
        if (this == &Stamina) return;
        setValuePrev(valueBefore);
        addReturnRow();
    }
}

double KresourceConfined::getSecondsJobLasts(double secondsMax, bool fFuture, bool) const {
    if (_rgworker.empty()) return 0;
    const double work = getWorkPerSecond();
    const double rate = getKresourceUsedPerSecond() + _dRegen;
    double seconds;
    if (fFuture) {
        // Here the job would start after secondsMax, so only the other flows drain the pool until
        // then. A pool of 100 at a rate of -1 holds 40 after 60 seconds, which work of 4 uses up
        // in 10.
        if (rate >= 0) return secondsNeverEnds;
        // The rate already holds the refill, so the estimate needs no further extension.
        seconds = std::max(0.0, _valueCanHarvest + rate * secondsMax) / work;
    } else {
        // Inflow that keeps pace with the work never empties the pool. Otherwise 100 in the pool,
        // work of 5 and a rate of 1 last 100 / (5 - 1) = 25 seconds.
        if (rate >= work) return secondsNeverEnds;
        // The pool drains at the work less what flows in; the refill that arrives meanwhile is
        // the sum of the series the step-by-step extension would add.
        seconds = _valueCanHarvest / (work - rate);
    }
    return std::min(seconds, secondsMax);
}

void KresourceConfined::divideValue(double n) {
    if (this == &ShipStamina || this == &CasinoStamina) return;
    Kresource::divideValue(n);
    _valueCanHarvest /= n;
    _valueCanHarvestTotal /= n;
    // Derived from the divided maximum, so the time to refill an empty pool stays the same.
    if (_dtickFullRefill > 0) setRegenTime();
}

void KresourceConfined::reset(bool fCompleteErase) {
    Kresource::reset(fCompleteErase);
    // The refill starts afresh: no step still due, no tick held back by a harvest before it.
    _rgdelayedRegen.clear();
    _cRegenFullStep = 0;
    _fPausedHarvest = false;
    // The reset takes the Sapphire too; the artifact shortens the refill again once it is back.
    _dtickFullRefill = _dtickFullRefillOrig;
    // With cHighestNGP at 1 this is 500 * 1000 = 500000, the starting maximum of Wool and InnCoin
    // after a partial reset.
    const double fromNGP = 500 * std::pow(1000.0, Player::inst().cHighestNGP);
    if (this == &Wool) {
        _dRegen = 0.22;
        _valueCanHarvestTotal = fCompleteErase ? 0 : fromNGP;
    } else if (this == &Stamina) {
        _valueCanHarvestTotal = Gconst::cstamina;
        _dRegen = 0.1;
    } else if (this == &CasinoStamina) {
        _valueCanHarvestTotal = Gconst::cstaminaCasino;
        _dRegen = 0.01;
    } else if (this == &ShipStamina) {
        _valueCanHarvestTotal = Gconst::cstaminaShip;
        _dRegen = 0.1;
    } else if (this == &InnCoin) {
        _valueCanHarvestTotal = fCompleteErase ? 0 : fromNGP;
        _dRegen = 0;
    } else {
        _valueCanHarvestTotal = 0;
    }
    _valueCanHarvest = _valueCanHarvestTotal;
    // Comes after the branches because it needs the new maximum. For a pool with a refill time it
    // replaces the rate set there.
    if (_dtickFullRefill > 0) setRegenTime();
    raisePoolChange();
}

// Save record.

const SaveFields<KresourceConfined>& KresourceConfined::fields() {
    using F = SaveFields<KresourceConfined>;
    static const F table({
        F::number("valueCanHarvest", &KresourceConfined::_valueCanHarvest).nullKeeps().in(SaveGroup::Amount),
        F::number("valueCanHarvestTotal", &KresourceConfined::_valueCanHarvestTotal,
                  [](KresourceConfined& k, double v) {
                      // A pool with Magic in its name keeps its present maximum whatever the
                      // record says.
                      if (k.getName().find("Magic") == std::string::npos) k._valueCanHarvestTotal = v;
                  })
            .nullKeeps()
            .in(SaveGroup::Capacity),
        F::number("dRegen", &KresourceConfined::_dRegen, [](KresourceConfined& k, double v) { k._dRegen = round2(v); })
            .nullKeeps()
            .in(SaveGroup::Rate),
    });
    return table;
}

SaveObject KresourceConfined::getObjectSave() const {
    SaveObject record = Kresource::getObjectSave();
    // The pool's keys go into the same record as the base class's, so their names must not clash.
    fields().write(*this, record);
    return record;
}

std::string KresourceConfined::checkObject(const SaveObject& record) const {
    if (std::string why = Kresource::checkObject(record); !why.empty()) return why;
    return fields().check(record);
}

void KresourceConfined::loadDataFromObject(const SaveObject& record) {
    Kresource::loadDataFromObject(record);
    fields().read(*this, record);
    // The casino maximum follows the constant, even when the record holds another number.
    if (this == &CasinoStamina) _valueCanHarvestTotal = Gconst::cstaminaCasino;
    // Runs last because it uses the loaded maximum; for pools with a refill time it overrides the
    // dRegen just read.
    if (_dtickFullRefill > 0) setRegenTime();
}
