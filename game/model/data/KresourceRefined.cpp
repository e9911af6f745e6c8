/*
 * Books a refined good and pays for it from other stocks. harvestValue adds only the product and
 * leaves the source alone; doWork calls it for one worker and then takes the source and Coal
 * itself, after Coin has covered the wage. updateSinceSave sends a whole absence through the same
 * harvestValue.
 */
#include "data/KresourceRefined.h"

#include <cmath>

#include "app/LangH.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlayerNotices.h"

KresourceRefined::KresourceRefined(std::string name, std::string key, Kresource& source, std::uint32_t color,
                                   std::uint32_t colorText, int iassetIcon, bool fUnlocked, bool fWorkerOnly,
                                   bool fHidden)
    : Kresource(std::move(name), std::move(key), color, colorText, iassetIcon, false, fHidden),
      _source(&source),
      _fUnlockedRefine(fUnlocked),
      _fWorkerOnly(fWorkerOnly) {}

void KresourceRefined::onTryRefine() {
    if (this == &Paper) PlayerNotices::get().advisorNotice(LS("resource.paper.no_touch"), false);
}

// Replaces the base version without calling it, so total, change event and tutorial check are
// handled here. The old total is kept because the tutorial check needs the value from before the
// addition.
double KresourceRefined::harvestValue(double d) {
    setfMystery(false);
    if (d > 0) {
        const double totalBefore = _valueTotalHarvested;
        _value += d;
        _valueTotalHarvested += d;
        raiseChange(d);
        checkTutorialTotal(totalBefore);
    }
    if (_value == 0) removeWorkers();
    return d;
}

void KresourceRefined::doWork(std::size_t i) {
    const WorkerType* worker = _rgworker[i];
    const double work = worker->dworkSec();
    // Coin paid for a second without source or Coal is not returned: the worker still came.
    const bool fPaid = Coin.subtractValueFull(worker->dcoinPerSecond());
    // Any source and Coal above zero are enough for a full step. For Oil the source is Coal
    // itself, so work of 3 is taken from Coal twice, 6 in all.
    if (fPaid && _source->getValue() > 0 && Coal.getValue() > 0) {
        const double harvested = harvestValue(work);
        _source->subtractValue(work);
        Coal.subtractValue(work);
        addGain(*this, harvested);
        getClickHelper()->addXP(harvested);
    } else {
        removeWorker(true);
    }
}

void KresourceRefined::updateSinceSave(double seconds, double) {
    const double valueBefore = _value;
    for (std::size_t i = 0; i < _rgworker.size(); ++i) {
        const WorkerType* worker = _rgworker[i];
        const double coin = worker->dcoinPerSecond();
        const double harvested = harvestValue(worker->dworkSec() * seconds);
        // harvestValue can dismiss the workers when the stock is zero, so the loop stops once
        // nothing was gained.
        if (harvested <= 0) break;
        getClickHelper()->addXP(harvested);
        Coin.subtractValue(std::round(coin * seconds));
    }
    setValuePrev(valueBefore);
    if (_value != valueBefore) addReturnRow();
}

double KresourceRefined::getSecondsJobLasts(double secondsMax, bool fFuture, bool) const {
    // Without workers the division below would have no rate to divide by.
    if (_rgworker.empty()) return secondsMax;
    const double work = getWorkPerSecond();
    const double extra = fFuture ? secondsMax * (_source->getKresourceUsedPerSecond() + work) : 0;
    return std::min(secondsMax, (_source->getValue() + extra) / work);
}

void KresourceRefined::reset(bool fCompleteErase) {
    Kresource::reset(fCompleteErase);
    _fUnlockedRefine = false;
}
