/*
 * Keeps a stock under a movable cap. In play, harvestValue and doWork cut each gain to the room
 * left. After an absence, updateSinceSave lets the stock run past the cap, and readjustOverSupply
 * later brings it back and hands the excess to building sites. The cap is part of the save record,
 * so it is written, checked and loaded after the base fields.
 */
#include "data/KresourceSupply.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/worker/WorkerType.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlayerNotices.h"

KresourceSupply::KresourceSupply(std::string name, std::string key, std::uint32_t color, bool fMined, int iassetIcon,
                                 double valueMaxSupply)
    : Kresource(std::move(name), std::move(key), color, 0xFFFFFF, iassetIcon, fMined),
      _valueMaxSupply(valueMaxSupply) {}

// The stock stays as it is, but a change is still raised because the cap moved.
void KresourceSupply::addValueSupply(double v) {
    _valueMaxSupply += v;
    raiseChange();
}

// With 290 in stock and a cap of 300, asking for 20 gives 10. With 320 in stock it gives -20,
// which is why callers clamp the result at zero.
double KresourceSupply::valueCanHarvest(double d) const {
    return _value + d > _valueMaxSupply ? _valueMaxSupply - _value : d;
}

std::string KresourceSupply::getStringSupply() const { return Kfont::formatInteger(_valueMaxSupply); }

double KresourceSupply::harvestValue(double d) {
    if (_value + d > _valueMaxSupply) {
        d = std::max(0.0, _valueMaxSupply - _value);
        // Clicks made by the auto clicker skip the notice, which would otherwise come up again on
        // every such click against a full stock.
        if (!AutoClicker::fClickFrame)
            PlayerNotices::get().bottomNotice(LS("resource.supply.full", getNameDisplay()), false);
    }
    return Kresource::harvestValue(d);
}

bool KresourceSupply::fWorkerAddAllowed(const WorkerType& workertype) {
    if (_value >= _valueMaxSupply) {
        setError(LS("resource.supply.max"));
        return false;
    }
    return Kresource::fWorkerAddAllowed(workertype);
}

void KresourceSupply::doWork(std::size_t i) {
    const WorkerType* worker = _rgworker[i];
    const double work = worker->dworkSec();
    const double coin = worker->dcoinPerSecond();
    const double d = std::max(0.0, valueCanHarvest(work));
    // With work 5, room 2 and a wage of 10, the worker adds 2 and is paid 2 / 5 * 10 = 4. Zero
    // work never gets here, since d is then 0 too, so the division has a non-zero divisor. The
    // base harvest is called directly, which avoids the full-stock notice.
    if (d < work) {
        // The cap cuts the work: the worker is paid for what it did and goes home.
        const double harvested = Kresource::harvestValue(d);
        KresourceRefined::Coin.subtractValue(d / work * coin);
        removeWorker(true);
        getClickHelper()->addXP(harvested);
        return;
    }
    if (KresourceRefined::Coin.subtractValueFull(coin)) {
        const double harvested = harvestValue(work);
        addGain(*this, harvested);
        getClickHelper()->addXP(harvested);
    } else {
        removeWorker(true);
    }
}

// The cap is ignored here on purpose: the overshoot is what readjustOverSupply shares out. The
// stock from before the gain is stored as the previous value, which that method compares against
// before it adds the return row.
void KresourceSupply::updateSinceSave(double seconds, double) {
    const double valueBefore = _value;
    for (const WorkerType* worker : _rgworker) {
        const double gathered = worker->dworkSec() * seconds;
        addValueDirect(gathered);
        if (gathered > 0) getClickHelper()->addXP(gathered);
        KresourceRefined::Coin.subtractValue(std::round(worker->dcoinPerSecond() * seconds));
    }
    setValuePrev(valueBefore);
}

void KresourceSupply::readjustOverSupply() {
    // An amount saved above the supply (from rewards) survives.
    const double cap = std::max(_valueMaxSupply, _valueAtSave);
    if (_value > cap) {
        const double excess = _value - cap;
        setValue(cap);
        // All needs are collected before any progress is added, so each share rests on the same
        // sum. With an excess of 200 and needs of 100 and 300, the sites get 50 and 150. If no
        // site has a need, the list stays empty, nothing is divided by the zero sum, and the
        // excess is gone.
        std::vector<std::pair<Building*, double>> rgneed;
        double sum = 0;
        for (Building* building : Player::inst().rgbuildable()) {
            if (building->fPhaseFinished() || building->getCWorker() == 0) continue;
            const double need = building->getValueLeftForResource(*this);
            if (need <= 0) continue;
            rgneed.emplace_back(building, need);
            sum += need;
        }
        // The excess goes straight into each building's cost of this resource: it has already
        // left the stock, so it must not be taken from the stock a second time.
        for (auto [building, need] : rgneed)
            building->addBuildProgress(need / sum * excess, false, this, false);
    }
    if (_value != valuePrev()) addReturnRow();
}

double KresourceSupply::getValueNeededByBuildings() const {
    double sum = 0;
    for (const Building* building : Player::inst().rgbuildable())
        if (!building->fPhaseFinished() && building->getCWorker() > 0)
            sum += building->getValueLeftForResource(*this);
    return sum;
}

// With a cap of 300, 180 in stock and work of 4 per second, the room of 120 lasts 30 seconds.
// Looking ahead with sites that need 80 more, it is 200 / 4 = 50 seconds.
double KresourceSupply::getSecondsJobLasts(double secondsMax, bool fFuture, bool) const {
    if (_rgworker.empty()) return 0;
    const double rate = getKresourceUsedPerSecond();
    const double work = getWorkPerSecond();
    // Ahead, the harvesters work until the supply is full and what the sites still take is met;
    // the stock running out under the sites' draw does not end their job: they refill it.
    if (fFuture) return (getValueNeededByBuildings() + _valueMaxSupply - _value) / work;
    if (rate == 0) return secondsMax;
    return std::min(secondsMax, (_valueMaxSupply - _value) / work);
}

// The cap shrinks by the same divisor that is passed to the base class for the stock.
void KresourceSupply::divideValue(double n) {
    Kresource::divideValue(n);
    _valueMaxSupply /= n;
}

void KresourceSupply::reset(bool fCompleteErase) {
    Kresource::reset(fCompleteErase);
    // A complete erase returns to the 300 that Lumber is created with. Otherwise the cap grows
    // with the player's cHighestNGP: 500 at 0, 500000 at 1. That count must therefore be up to
    // date before this reset runs.
    _valueMaxSupply = fCompleteErase ? 300 : 500 * std::pow(1000.0, Player::inst().cHighestNGP);
}

const SaveFields<KresourceSupply>& KresourceSupply::fields() {
    using F = SaveFields<KresourceSupply>;
    static const F table({F::number("valueMaxSupply", &KresourceSupply::_valueMaxSupply).in(SaveGroup::Capacity)});
    return table;
}

SaveObject KresourceSupply::getObjectSave() const {
    SaveObject record = Kresource::getObjectSave();
    fields().write(*this, record);
    return record;
}

std::string KresourceSupply::checkObject(const SaveObject& record) const {
    if (std::string why = Kresource::checkObject(record); !why.empty()) return why;
    return fields().check(record);
}

void KresourceSupply::loadDataFromObject(const SaveObject& record) {
    Kresource::loadDataFromObject(record);
    fields().read(*this, record);
}
